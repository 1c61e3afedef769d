/*
 * Plays the part of an ad mediation SDK without fetching any ad: calls are written to a journal,
 * and their outcomes arrive later as events run by ServicePump. What happens is decided by
 * process-wide settings, while each object keeps its own loaded units, banners and the one
 * full-screen ad on show. The expected order is SetSdkKey, InitializeSdk, the initialised event,
 * then load and, once loaded, show; calls made too early are answered with a failure event.
 * Banners have their own path, in which visibility and loading are tracked separately.
 */
#include "engine/services/AdMediation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/ServicePump.h"

namespace engine {
namespace {

// The simulated world that all instances share. The initial values here are also what
// ResetSettings goes back to.
struct Settings {
    AdSimulation formats[4];
    double initDelay = 0.2;
    bool tablet = false;
    std::string countryCode = "US";
    ConsentDialogState consentDialog = ConsentDialogState::DoesNotApply;
};
// A function-local static is built on first use, so the settings can be changed before any
// AdMediationStandIn exists.
Settings& settings() {
    static Settings s;
    return s;
}

// Keeps the index inside the four-entry array: a format cast from an outside number, say 7, uses
// slot 0.
int formatIndex(AdFormat f) {
    int i = static_cast<int>(f);
    return i >= 0 && i < 4 ? i : 0;
}

// The word is built into journal names: "Rewarded" gives "loadRewarded" and "onRewardedLoaded".
// Changing one renames those entries. The labels that go into AdInfo come from adFormatLabel
// instead.
const char* formatWord(AdFormat f) {
    switch (f) {
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::Banner: return "Banner";
        case AdFormat::MRec: return "MRec";
        default: return "Interstitial";
    }
}

const char* positionName(BannerPosition p) {
    switch (p) {
        case BannerPosition::TopLeft: return "TopLeft";
        case BannerPosition::TopCenter: return "TopCenter";
        case BannerPosition::TopRight: return "TopRight";
        case BannerPosition::Centered: return "Centered";
        case BannerPosition::CenterLeft: return "CenterLeft";
        case BannerPosition::CenterRight: return "CenterRight";
        case BannerPosition::BottomLeft: return "BottomLeft";
        case BannerPosition::BottomCenter: return "BottomCenter";
        case BannerPosition::BottomRight: return "BottomRight";
    }
    // Reached only by a number cast to the enum that matches no position.
    return "BottomCenter";
}

bool validPosition(BannerPosition p) {
    int v = static_cast<int>(p);
    return v >= 0 && v <= 8;
}

// The journal gets the code, its name and the message; the third text of an AdErrorInfo, such as
// "no ad from any network", reaches event handlers only.
nlohmann::ordered_json errorJson(const AdErrorInfo& e) {
    return {{"code", static_cast<int>(e.code)}, {"codeName", enumName(e.code)}, {"message", e.message}};
}

}  // namespace

const char* adFormatLabel(AdFormat f) {
    switch (f) {
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Banner: return "BANNER";
        case AdFormat::MRec: return "MREC";
        default: return "INTER";
    }
}

const char* enumName(AdErrorCode c) {
    switch (c) {
        case AdErrorCode::Unspecified: return "Unspecified";
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::AdLoadFailed: return "AdLoadFailed";
        case AdErrorCode::AdDisplayFailed: return "AdDisplayFailed";
        case AdErrorCode::NetworkError: return "NetworkError";
        case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
        case AdErrorCode::NoNetwork: return "NoNetwork";
        case AdErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case AdErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
        case AdErrorCode::SdkNotInitialized: return "SdkNotInitialized";
        case AdErrorCode::InvalidAdUnitId: return "InvalidAdUnitId";
    }
    return "Unspecified";
}

void AdMediationStandIn::SetSimulation(AdFormat format, const AdSimulation& simulation) {
    // Loads and shows copy their simulation when they are called, so a change here does not alter
    // the fill, delays or reward of one already under way.
    settings().formats[formatIndex(format)] = simulation;
}
AdSimulation AdMediationStandIn::Simulation(AdFormat format) { return settings().formats[formatIndex(format)]; }
// The test is written so that NaN, like a negative delay, becomes 0.
void AdMediationStandIn::SetInitDelay(double seconds) { settings().initDelay = seconds >= 0 ? seconds : 0; }
void AdMediationStandIn::SetTablet(bool tablet) { settings().tablet = tablet; }
void AdMediationStandIn::SetCountryCode(std::string code) { settings().countryCode = std::move(code); }
void AdMediationStandIn::SetConsentDialogState(ConsentDialogState state) { settings().consentDialog = state; }
// Resets the shared settings only; an instance stays initialised and keeps its loaded units and
// banners.
void AdMediationStandIn::ResetSettings() { settings() = Settings{}; }

bool AdMediationStandIn::IsTablet() const { return settings().tablet; }

// The width passed in plays no part; only the tablet setting picks the height.
float AdMediationStandIn::GetAdaptiveBannerHeight(float) const { return settings().tablet ? 90.0f : 50.0f; }

// Gives each unit id a short, stable name, so the journal can tell units apart without holding
// their ids. With two rewarded units named so far, the next becomes "rewarded-3". The map is keyed
// by the id alone, so a unit keeps the name from its first use even if it is later used with
// another format.
std::string AdMediationStandIn::alias(AdFormat format, const std::string& unit) {
    // An empty id gets a fixed name and uses up no number.
    if (unit.empty()) return "none";
    auto it = aliases_.find(unit);
    if (it != aliases_.end()) return it->second;
    std::string word = formatWord(format);
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    word[0] = char(std::tolower(static_cast<unsigned char>(word[0])));
    std::string name = word + "-" + std::to_string(++aliasCount_[format]);
    aliases_.emplace(unit, name);
    return name;
}

// Reads the settings at the moment of the call, not those copied when the load or show began. If
// the network name, revenue or country changes while a load is pending, its event carries the new
// values.
AdInfo AdMediationStandIn::info(AdFormat format, const std::string& unit, const std::string& placement, bool withRevenue) const {
    const AdSimulation& sim = settings().formats[formatIndex(format)];
    AdInfo i;
    i.adUnitIdentifier = unit;
    i.adFormat = adFormatLabel(format);
    i.networkName = sim.networkName;
    i.placement = placement;
    i.revenue = withRevenue ? sim.revenue : 0;
    i.countryCode = settings().countryCode;
    return i;
}

// ---- initialisation and consent ------------------------------------------------------------

void AdMediationStandIn::SetSdkKey(const std::string& sdkKey) {
    // Only whether a key was given is remembered, not the key itself.
    hasKey_ = !sdkKey.empty();
    journal_.record("setSdkKey", {{"sdkKey", hiddenKey(sdkKey)}});
}

void AdMediationStandIn::SetUserId(const std::string& userId) { journal_.record("setUserId", {{"userId", hiddenKey(userId)}}); }

void AdMediationStandIn::InitializeSdk() {
    journal_.record("initializeSdk");
    // A repeated call is journalled but starts nothing, so the initialised event is not sent a
    // second time.
    if (initialized_ || initializing_) {
        Log::Info("Ad mediation: the SDK is already started");
        return;
    }
    // A missing key does not stop the start: the instance still becomes initialised and accepts
    // loads, and only isSuccessfullyInitialized in the event tells the difference.
    if (!hasKey_) Log::Error("Ad mediation: InitializeSdk without an SDK key; the SDK starts unconfigured");
    initializing_ = true;
    // The callback captures this, as the others below do, so the object has to outlive whatever it
    // has waiting in the pump.
    ServicePump::Get().after(settings().initDelay, [this] {
        // The flags change before the event goes out, so a handler can load ads straight from it.
        initializing_ = false;
        initialized_ = true;
        SdkConfiguration c;
        // The key is checked here, after the delay, so one set while the SDK was starting still
        // counts.
        c.isSuccessfullyInitialized = hasKey_;
        c.countryCode = settings().countryCode;
        c.consentDialogState = settings().consentDialog;
        journal_.record("onSdkInitialized", {{"isSuccessfullyInitialized", c.isSuccessfullyInitialized},
                                             {"countryCode", c.countryCode},
                                             {"consentDialogState", static_cast<int>(c.consentDialogState)}});
        OnSdkInitializedEvent(c);
    });
}

void AdMediationStandIn::SetHasUserConsent(bool consent) {
    hasUserConsent_ = consent;
    journal_.record("setHasUserConsent", {{"value", consent}});
}

void AdMediationStandIn::SetIsAgeRestrictedUser(bool restricted) {
    ageRestricted_ = restricted;
    journal_.record("setIsAgeRestrictedUser", {{"value", restricted}});
}

void AdMediationStandIn::SetDoNotSell(bool doNotSell) {
    doNotSell_ = doNotSell;
    journal_.record("setDoNotSell", {{"value", doNotSell}});
}

// ---- full-screen ads ---------------------------------------------------------------------------

void AdMediationStandIn::LoadInterstitial(const std::string& adUnitId) { load(AdFormat::Interstitial, adUnitId); }
void AdMediationStandIn::LoadRewardedAd(const std::string& adUnitId) { load(AdFormat::Rewarded, adUnitId); }
void AdMediationStandIn::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    show(AdFormat::Interstitial, adUnitId, placement);
}
void AdMediationStandIn::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    show(AdFormat::Rewarded, adUnitId, placement);
}

bool AdMediationStandIn::IsInterstitialReady(const std::string& adUnitId) const {
    // Looks up with find because operator[] would insert an entry for an unknown unit, which a
    // const method cannot do. An id that was never loaded is simply not ready.
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.ready;
}
bool AdMediationStandIn::IsRewardedAdReady(const std::string& adUnitId) const { return IsInterstitialReady(adUnitId); }

// Decides at once whether the load is allowed, but reports success and failure alike through an
// event after the simulated load delay. Unspecified serves as "no refusal" here and in show and
// CreateBanner.
void AdMediationStandIn::load(AdFormat format, const std::string& unit) {
    const std::string word = formatWord(format);
    const std::string name = alias(format, unit);
    journal_.record("load" + word, {{"unit", name}});
    const AdSimulation sim = settings().formats[formatIndex(format)];
    AdErrorInfo refusal;
    if (unit.empty()) refusal = {AdErrorCode::InvalidAdUnitId, "No ad unit id", ""};
    else if (!initialized_) refusal = {AdErrorCode::SdkNotInitialized, "The SDK is not initialised", ""};
    if (refusal.code == AdErrorCode::Unspecified) {
        Unit& u = units_[unit];
        // A second request for a loading or loaded unit gets no event of its own; the first
        // request's event has to serve both.
        if (u.loading || u.ready) {
            Log::Info("Ad mediation: {0} {1} is already {2}", word, name, u.ready ? "loaded" : "loading");
            return;
        }
        u.loading = true;
    } else {
        Log::Error("Ad mediation: cannot load {0} {1}: {2}", word, name, refusal.message);
    }
    ServicePump::Get().after(sim.loadDelay, [this, format, unit, name, word, sim, refusal] {
        // Cleared before any event, so a failure handler can call load again at once without being
        // turned away as already loading. A refused load never set the flag and leaves units_
        // alone.
        if (refusal.code == AdErrorCode::Unspecified) units_[unit].loading = false;
        if (refusal.code == AdErrorCode::Unspecified && sim.fill) {
            // Set before the event so that a handler can show the ad from inside it.
            units_[unit].ready = true;
            journal_.record("on" + word + "Loaded", {{"unit", name}});
            events(format).OnAdLoadedEvent(unit, info(format, unit, "", false));
            return;
        }
        // An accepted load that gets here had its fill switched off and reports NoFill; a refused
        // one passes on its own reason.
        AdErrorInfo e = refusal.code == AdErrorCode::Unspecified ? AdErrorInfo{AdErrorCode::NoFill, "No fill", "no ad from any network"} : refusal;
        journal_.record("on" + word + "LoadFailed", {{"unit", name}, {"error", errorJson(e)}});
        events(format).OnAdLoadFailedEvent(unit, e);
    });
}

// Shows a loaded ad once. A successful show sends displayed, revenue paid and, if simulated,
// clicked in one callback; after the display time come the reward, for a rewarded ad that grants
// one, and hidden. A refused show sends only the display-failed event.
void AdMediationStandIn::show(AdFormat format, const std::string& unit, const std::string& placement) {
    const std::string word = formatWord(format);
    const std::string name = alias(format, unit);
    journal_.record("show" + word, {{"unit", name}, {"placement", placement}});
    const AdSimulation sim = settings().formats[formatIndex(format)];
    AdErrorInfo refusal;
    // The first reason that applies wins: with another ad on show, a unit that is not loaded
    // reports FullscreenAdAlreadyShowing, not FullscreenAdNotReady. The simulated display failure
    // is reached only by an ad that could otherwise be shown.
    if (!initialized_) refusal = {AdErrorCode::SdkNotInitialized, "The SDK is not initialised", ""};
    else if (!showingUnit_.empty()) refusal = {AdErrorCode::FullscreenAdAlreadyShowing, "Another ad is showing", ""};
    else if (!units_[unit].ready) refusal = {AdErrorCode::FullscreenAdNotReady, "The ad is not ready", ""};
    else if (sim.displayFails) refusal = {AdErrorCode::AdDisplayFailed, "The ad failed to display", ""};

    if (refusal.code != AdErrorCode::Unspecified) {
        // The other refusals leave the unit as it is, so an ad turned away because another was
        // showing can be shown afterwards without a new load.
        if (refusal.code == AdErrorCode::AdDisplayFailed) units_[unit].ready = false;  // a failed display spends the ad
        ServicePump::Get().afterFrames(0, [this, format, unit, name, word, placement, refusal] {
            journal_.record("on" + word + "DisplayFailed", {{"unit", name}, {"error", errorJson(refusal)}});
            events(format).OnAdDisplayFailedEvent(unit, refusal, info(format, unit, placement, false));
        });
        return;
    }
    // The ad is spent as soon as the show is accepted, so the unit's next ad can be loaded while
    // this one is still up.
    units_[unit].ready = false;
    // One slot serves interstitials and rewarded ads together, and it is taken now rather than in
    // the callback, so a second show right after this one is refused. An empty string means no ad
    // is up; an empty unit id never gets here, since load refuses it and it is never ready.
    showingUnit_ = unit;
    ServicePump::Get().afterFrames(0, [this, format, unit, name, word, placement, sim] {
        // Built once and passed to each event of this display, so they all agree even if the
        // settings change while the ad is up.
        const AdInfo shown = info(format, unit, placement, true);
        journal_.record("on" + word + "Displayed", {{"unit", name}, {"placement", placement}});
        events(format).OnAdDisplayedEvent(unit, shown);
        journal_.record("on" + word + "RevenuePaid", {{"unit", name},
                                                      {"networkName", shown.networkName},
                                                      {"revenue", shown.revenue},
                                                      {"placement", placement},
                                                      {"adFormat", shown.adFormat},
                                                      {"countryCode", shown.countryCode}});
        events(format).OnAdRevenuePaidEvent(unit, shown);
        if (sim.clicked) {
            journal_.record("on" + word + "Clicked", {{"unit", name}});
            events(format).OnAdClickedEvent(unit, shown);
        }
        // The display time counts from the displayed callback, not from the call to show.
        ServicePump::Get().after(sim.displayDuration, [this, format, unit, name, word, sim, shown] {
            // The reward comes before the hidden event, so a handler that acts on closing already
            // knows whether it was earned.
            if (format == AdFormat::Rewarded && sim.grantsReward) {
                AdReward reward{sim.rewardLabel, sim.rewardAmount};
                journal_.record("onRewardedReceivedReward", {{"unit", name}, {"label", reward.label}, {"amount", reward.amount}});
                Rewarded.OnAdReceivedRewardEvent(unit, reward, shown);
            }
            // Freed before the hidden event, so its handler can show the next ad at once. During
            // the reward event the slot is still taken, and a show from there is refused.
            showingUnit_.clear();
            journal_.record("on" + word + "Hidden", {{"unit", name}});
            events(format).OnAdHiddenEvent(unit, shown);
        });
    });
}

// ---- banners -----------------------------------------------------------------------------------

AdMediationStandIn::BannerState* AdMediationStandIn::banner(const std::string& unit, const char* op) {
    // The pointer leads into banners_, so it must not be used after the entry is erased. The op
    // text only names the caller in the log.
    auto it = banners_.find(unit);
    if (it != banners_.end()) return &it->second;
    Log::Error("Ad mediation: {0} for a banner that was not created", op);
    return nullptr;
}

void AdMediationStandIn::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    const std::string name = alias(AdFormat::Banner, adUnitId);
    // Corrected before the journal entry is written, so the journal names the position really
    // used.
    if (!validPosition(position)) {
        Log::Error("Ad mediation: banner position {0} is not one of 0..8; using bottom centre", static_cast<int>(position));
        position = BannerPosition::BottomCenter;
    }
    journal_.record("createBanner", {{"unit", name}, {"position", positionName(position)}});
    const AdSimulation sim = settings().formats[formatIndex(AdFormat::Banner)];
    AdErrorInfo refusal;
    if (adUnitId.empty()) refusal = {AdErrorCode::InvalidAdUnitId, "No ad unit id", ""};
    else if (!initialized_) refusal = {AdErrorCode::SdkNotInitialized, "The SDK is not initialised", ""};
    else if (!sim.fill) refusal = {AdErrorCode::NoFill, "No fill", "no ad from any network"};
    uint64_t generation = 0;
    // A banner without fill still gets its entry, so it can be shown, moved or hidden although it
    // never loads. The other two refusals create none and keep generation 0.
    if (refusal.code != AdErrorCode::SdkNotInitialized && refusal.code != AdErrorCode::InvalidAdUnitId) {
        BannerState& b = banners_[adUnitId];
        // Creating a banner again under the same id starts afresh: visibility, colour, width and
        // extra parameters from before are gone.
        b = BannerState{};
        b.view.position = position;
        b.generation = generation = ++bannerGeneration_;
    } else {
        Log::Error("Ad mediation: cannot create banner {0}: {1}", name, refusal.message);
    }
    ServicePump::Get().after(sim.loadDelay, [this, adUnitId, name, refusal, generation] {
        auto it = banners_.find(adUnitId);
        const bool current = it != banners_.end() && it->second.generation == generation;
        // If a banner created as generation 4 is replaced by generation 5 before its load ends,
        // the first callback finds 5 and stops without an event. Refused calls carry 0 and go on
        // to report their failure. Past this line, an accepted load can rely on the iterator being
        // valid.
        if (generation != 0 && !current) return;  // destroyed or re-created meanwhile
        if (refusal.code == AdErrorCode::Unspecified) {
            it->second.view.loaded = true;
            journal_.record("onBannerLoaded", {{"unit", name}});
            Banner.OnAdLoadedEvent(adUnitId, info(AdFormat::Banner, adUnitId, "", false));
            // Looked up again because the loaded handler may have destroyed the banner, which
            // would leave the old iterator dangling.
            if (it = banners_.find(adUnitId); it != banners_.end() && it->second.view.visible) bannerRevenue(adUnitId);
            return;
        }
        journal_.record("onBannerLoadFailed", {{"unit", name}, {"error", errorJson(refusal)}});
        Banner.OnAdLoadFailedEvent(adUnitId, refusal);
    });
}

void AdMediationStandIn::bannerRevenue(const std::string& unit) {
    ServicePump::Get().afterFrames(0, [this, unit] {
        auto it = banners_.find(unit);
        // Checked again when the callback runs: a banner hidden or destroyed since the request
        // earns nothing.
        if (it == banners_.end() || !it->second.view.visible || !it->second.view.loaded) return;
        const AdInfo shown = info(AdFormat::Banner, unit, "", true);
        journal_.record("onBannerRevenuePaid", {{"unit", alias(AdFormat::Banner, unit)},
                                                {"networkName", shown.networkName},
                                                {"revenue", shown.revenue},
                                                {"placement", ""},
                                                {"adFormat", shown.adFormat},
                                                {"countryCode", shown.countryCode}});
        Banner.OnAdRevenuePaidEvent(unit, shown);
    });
}

void AdMediationStandIn::SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) {
    journal_.record("setBannerBackgroundColor", {{"unit", alias(AdFormat::Banner, adUnitId)}, {"color", {color.r, color.g, color.b, color.a}}});
    if (auto* b = banner(adUnitId, "SetBannerBackgroundColor")) b->view.backgroundColor = color;
}

void AdMediationStandIn::SetBannerWidth(const std::string& adUnitId, float width) {
    journal_.record("setBannerWidth", {{"unit", alias(AdFormat::Banner, adUnitId)}, {"width", width}});
    // Written as a negated test so that NaN is turned away along with negative widths; 0 is
    // accepted.
    if (!(width >= 0)) {
        Log::Error("Ad mediation: banner width {0} is not usable; it keeps its width", width);
        return;
    }
    if (auto* b = banner(adUnitId, "SetBannerWidth")) b->view.width = width;
}

void AdMediationStandIn::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    journal_.record("setBannerExtraParameter", {{"unit", alias(AdFormat::Banner, adUnitId)}, {"key", key}, {"value", value}});
    if (auto* b = banner(adUnitId, "SetBannerExtraParameter")) {
        auto& list = b->view.extraParameters;
        // A key already present has its value replaced in place, so keys stay unique and keep the
        // order in which they were first set.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == key; });
        if (it != list.end()) it->second = value;
        else list.emplace_back(key, value);
    }
}

void AdMediationStandIn::ShowBanner(const std::string& adUnitId) {
    journal_.record("showBanner", {{"unit", alias(AdFormat::Banner, adUnitId)}});
    if (auto* b = banner(adUnitId, "ShowBanner")) {
        const bool wasVisible = b->view.visible;
        b->view.visible = true;
        // Only the change from hidden to visible earns revenue: showing a visible banner again
        // does not, while hiding and showing it does. A banner shown before it has loaded earns
        // nothing here; the load callback sees that it is visible and asks for the revenue then.
        if (!wasVisible && b->view.loaded) bannerRevenue(adUnitId);
    }
}

void AdMediationStandIn::HideBanner(const std::string& adUnitId) {
    journal_.record("hideBanner", {{"unit", alias(AdFormat::Banner, adUnitId)}});
    // The banner stays loaded, so a later ShowBanner needs no new load.
    if (auto* b = banner(adUnitId, "HideBanner")) b->view.visible = false;
}

void AdMediationStandIn::DestroyBanner(const std::string& adUnitId) {
    journal_.record("destroyBanner", {{"unit", alias(AdFormat::Banner, adUnitId)}});
    // A load still pending finds the entry gone and ends without an event. The alias is kept, so a
    // banner created again under this id has the same name in the journal.
    if (banner(adUnitId, "DestroyBanner")) banners_.erase(adUnitId);
}

void AdMediationStandIn::UpdateBannerPosition(const std::string& adUnitId, BannerPosition position) {
    // Unlike CreateBanner, a bad position is not replaced by a default, and the call returns
    // before it is journalled.
    if (!validPosition(position)) {
        Log::Error("Ad mediation: banner position {0} is not one of 0..8; the banner stays", static_cast<int>(position));
        return;
    }
    journal_.record("updateBannerPosition", {{"unit", alias(AdFormat::Banner, adUnitId)}, {"position", positionName(position)}});
    if (auto* b = banner(adUnitId, "UpdateBannerPosition")) b->view.position = position;
}

std::optional<BannerView> AdMediationStandIn::GetBanner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return std::nullopt;
    // Returns a copy, which does not follow later changes to the banner.
    return it->second.view;
}

void AdMediationStandIn::ShowMediationDebugger() {
    debuggerShown_ = true;
    journal_.record("showMediationDebugger");
}

}  // namespace engine
