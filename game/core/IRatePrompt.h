#pragma once
// What a won level asks of the rate-us prompt.

class IRatePrompt {
public:
    virtual ~IRatePrompt() = default;
    /// Shows the rate prompt when it is due; true when it was shown.
    virtual bool ShowRateWindow() = 0;
};
