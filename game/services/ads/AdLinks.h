#pragma once
// What the ad service and its sources ask of other parts of the game, each reached through the
// service holder: the waiting spinner, the temporary mute of all sound, the banner driver and the
// room history. Each answers its safe default when the service is not there.

struct AdLinks {
    /// Shows or hides the waiting spinner (touches not blocked); the time-out is unscaled seconds.
    static void TurnWaitingSpinner(bool on, float timeoutSeconds);
    /// Pauses (true) or resumes all sound output while an ad holds the screen.
    static void MuteAllTemp(bool mute);
    /// Starts the banner driver once the ad-mediation SDK has started.
    static void BannerDriverInit();
    /// Lets the banner driver decide whether the freshly loaded banner shows.
    static void BannerDriverShowBanner();
    /// Whether the first room of the room history is a level.
    static bool RootRoomIsLevel();
};
