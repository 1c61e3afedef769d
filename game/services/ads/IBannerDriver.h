#pragma once
// What the ad-mediation source asks of the banner driver.

class IBannerDriver {
public:
    virtual ~IBannerDriver() = default;
    /// Loads the banner through the ad service; called once the mediation SDK has started.
    virtual void Init() = 0;
    /// Decides whether the freshly loaded banner shows.
    virtual void ShowBanner() = 0;
};
