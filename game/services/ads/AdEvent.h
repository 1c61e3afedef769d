#pragma once
// The life-cycle events of one ad. The sources raise 1, 3, 4, 5, 6, 9, 11, 12 and 13 only.
#include <string_view>

enum class AdEvent {
    none = 0,
    interstitialStarted = 1,
    interstitialOpened = 2,
    interstitialEnded = 3,
    interstitialClosed = 4,
    interstitialFailed = 5,
    interstitialClicked = 6,
    interstitialLoadingFailed = 7,
    rewardedStarted = 8,
    rewardedOpened = 9,
    rewardedEnd = 10,
    rewardedEnded = 11,
    rewardedClosed = 12,
    rewardedFailed = 13,
    rewardedClicked = 14,
};

constexpr std::string_view enumName(AdEvent e) {
    switch (e) {
        case AdEvent::none: return "none";
        case AdEvent::interstitialStarted: return "interstitialStarted";
        case AdEvent::interstitialOpened: return "interstitialOpened";
        case AdEvent::interstitialEnded: return "interstitialEnded";
        case AdEvent::interstitialClosed: return "interstitialClosed";
        case AdEvent::interstitialFailed: return "interstitialFailed";
        case AdEvent::interstitialClicked: return "interstitialClicked";
        case AdEvent::interstitialLoadingFailed: return "interstitialLoadingFailed";
        case AdEvent::rewardedStarted: return "rewardedStarted";
        case AdEvent::rewardedOpened: return "rewardedOpened";
        case AdEvent::rewardedEnd: return "rewardedEnd";
        case AdEvent::rewardedEnded: return "rewardedEnded";
        case AdEvent::rewardedClosed: return "rewardedClosed";
        case AdEvent::rewardedFailed: return "rewardedFailed";
        case AdEvent::rewardedClicked: return "rewardedClicked";
    }
    return "none";
}
