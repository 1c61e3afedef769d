#pragma once
// How the banner is created on one kind of screen: the members "phoneBanner" and "padBanner" of
// the settings section "bannerSettings".
#include <nlohmann/json.hpp>

struct BannerParameters {
    /// No banner is created.
    bool off = false;
    bool useAdaptive = true;
    bool useSpecificWidth = false;
    /// Banner width when `useSpecificWidth`.
    int specificWidth = 320;
    bool useScreenPartForWidth = false;
    /// Divisor of the screen width in pixels when `useScreenPartForWidth`.
    int screenPartForWidth = 1;
    /// Scale the screen for the banner.
    bool useScaleForBanner = true;

    static BannerParameters PhoneDefaults() { return {}; }
    static BannerParameters PadDefaults() {
        BannerParameters p;
        p.specificWidth = 728;
        p.useScaleForBanner = false;
        return p;
    }
    /// The parameters for a tablet or a phone: the defaults, overwritten from the section's text.
    static BannerParameters ForScreen(bool tablet);
};

void fromJson(const nlohmann::ordered_json& j, BannerParameters& r);
