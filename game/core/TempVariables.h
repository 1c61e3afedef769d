#pragma once
// Flags and counters that live until the game quits; never stored.

struct TempVariables {
    /// The first level of a chapter is to play its intro.
    bool showIntro = false;
    /// The rate-us prompt was shown after the last level.
    bool rateShownAfterLevel = false;
    /// Interstitials shown in this run of the game.
    int sessionInterstitialCounter = 0;
    /// The main menu has looked for newly opened chapters in this run.
    bool checkedNewChapters = false;
    /// Suit offers made in this run.
    int suitOfferThisSessionCount = 0;
    /// Levels passed in this run.
    int sessionPassedLevelsCounter = 0;
    /// The mediation provider has been initialised.
    bool gdprPassed = false;
};
