#pragma once
// What the ad service and its sources reach in other parts of the game: the waiting spinner, the
// temporary mute of all sound, the banner driver and the room history. Each is one replaceable
// function, so the ad code does not depend on how those parts are built, and tests can watch.
#include <functional>

struct AdLinks {
    /// Shows or hides the waiting spinner (touches not blocked); the time-out is unscaled seconds.
    std::function<void(bool on, float timeoutSeconds)> turnWaitingSpinner;
    /// Pauses (true) or resumes all sound output while an ad holds the screen.
    std::function<void(bool mute)> muteAllTemp;
    /// Starts the banner driver once the ad-mediation SDK has started.
    std::function<void()> bannerDriverInit;
    /// Lets the banner driver decide whether the freshly loaded banner shows.
    std::function<void()> bannerDriverShowBanner;
    /// Whether the first room of the room history is a level.
    std::function<bool()> rootRoomIsLevel;

    /// The process-wide links.
    static AdLinks& Get();
    /// Back to the built-in links: the waiting spinner, the sound manager's temporary mute, and
    /// the service holder's banner driver and room history.
    static void Reset();

    static void TurnWaitingSpinner(bool on, float timeoutSeconds);
    static void MuteAllTemp(bool mute);
    static void BannerDriverInit();
    static void BannerDriverShowBanner();
    static bool RootRoomIsLevel();
};
