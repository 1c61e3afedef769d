#pragma once

/// The suits service, as start-up uses it.
class IPellixHatsController {
public:
    virtual ~IPellixHatsController() = default;
    /// Re-reads the suits settings (after the remote update).
    virtual void UpdateSettings() = 0;
};
