/*
 * Chooses which promotion banner to show and opens the promoted game's link when it is pressed, on
 * the chapter pager and in the main menu. Both components read CrossPromoSettings afresh through
 * the game manager, and the defaults stand in when the manager, its settings or the section is
 * absent. The banner stores its type in OnEnable, and later presses look the entry up again by
 * that stored type. The menu button is shown or hidden in Awake. Both press handlers report
 * through SendPress before the link is opened.
 */
#include "game/menus/CrossPromo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/LinkOpener.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/SettingsController.h"
#include "game/menus/MenuTools.h"
#include "game/services/analytics/IAnalyticsController.h"

using engine::Log;

namespace PellixScripts {

namespace {

// The sound plays even when there is no manager or analytics controller; only the event is dropped
// then. `place` is turned into a std::string, so it must not be null.
void SendPress(const std::string& project, const char* place) {
    MenuTools::PlaySound("ButtonInterface1");
    IGameManager* gm = GameManager::Existing();
    if (IAnalyticsController* analytics = gm ? gm->AnalyticsController() : nullptr)
        analytics->LogCustomEvent("crossPromo", AnalyticsData{{"crossProject", project}, {"place", std::string(place)}});
}

}  // namespace

// For example, 3 gives "crossGameB", while 7 has no name and gives "7".
std::string BannerName(CrossPromoBanner::BannerType t) {
    const std::string_view name = enumName(t);
    return name.empty() ? std::to_string(static_cast<int>(t)) : std::string(name);
}

// ---- settings ----------------------------------------------------------------------------------

void fromJson(const nlohmann::ordered_json& j, CrossPromoSettings& r) {
    engine::json::get(j, "bannerType", r.bannerType);
    engine::json::get(j, "enableInMainMenu", r.enableInMainMenu);
    engine::json::get(j, "minLevelForMainMenu", r.minLevelForMainMenu);
}

CrossPromoSettings CrossPromoSettings::GetSettings() {
    IGameManager* gm = GameManager::Existing();
    const SettingsController* holder = gm ? gm->GameSettings() : nullptr;
    return holder ? GetSettings(*holder) : CrossPromoSettings{};
}

CrossPromoSettings CrossPromoSettings::GetSettings(const SettingsController& holder) {
    // Starts from the defaults, so without a stored section the result is crossGameA, enabled,
    // from level 3.
    CrossPromoSettings r;
    if (auto text = holder.GetByName(SettName::crossPromoSettings)) engine::json::overwriteFromJson(r, *text, "crossPromoSettings");
    return r;
}

// Writes the three keys that fromJson reads, so the two must change together. The type goes out as
// its number, 2 for crossGameA.
std::string CrossPromoSettings::ToJSON() const {
    nlohmann::ordered_json j;
    j["bannerType"] = static_cast<int>(bannerType);
    j["enableInMainMenu"] = enableInMainMenu;
    j["minLevelForMainMenu"] = minLevelForMainMenu;
    return engine::json::dumpCompact(j);
}

// ---- the banner --------------------------------------------------------------------------------

void CrossPromoBanner::PromoBanner::describeRecord(engine::RecordSchema<PromoBanner>& s) {
    s.field("bannerType", &PromoBanner::bannerType)
        .field("url", &PromoBanner::url)
        .field("iosUrl", &PromoBanner::iosUrl)
        .field("sprite", &PromoBanner::sprite);
}

void CrossPromoBanner::OnEnable() {
    // Must precede GetPromoBanner, which searches by this member.
    bannerType = CrossPromoSettings::GetSettings().bannerType;
    const PromoBanner* banner = GetPromoBanner();
    if (!banner) {
        // Nothing to advertise: no empty frame on the screen.
        Log::Error("CrossPromoBanner: no banners; the banner is hidden");
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Image* i = image.get()) i->SetSprite(banner->sprite);
}

// The pointer leads into promoBanners and is valid only until that vector changes.
const CrossPromoBanner::PromoBanner* CrossPromoBanner::GetPromoBanner() const {
    if (promoBanners.empty()) return nullptr;
    for (const PromoBanner& b : promoBanners)
        if (b.bannerType == bannerType) return &b;
    Log::Error("Не найдены настройки для кросс-промо баннера: {0}, установлен дефолтный (2)", BannerName(bannerType));
    return &promoBanners.front();
}

void CrossPromoBanner::OnPress() {
    const PromoBanner* banner = GetPromoBanner();
    if (!banner) return;
    SendPress(BannerName(bannerType), "chapterSelect");
    engine::LinkOpener::OpenURL(banner->url);
}

void CrossPromoBanner::describe(engine::Schema& s) {
    s.field("image", &CrossPromoBanner::image).field("promoBanners", &CrossPromoBanner::promoBanners);
    s.method("OnPress", &CrossPromoBanner::OnPress);
}
ENGINE_REGISTER(CrossPromoBanner)

// ---- the main-menu button ----------------------------------------------------------------------

void CrossPromoMainMenu::Awake() {
    if (engine::GameObject* button = promoBanner.get()) button->SetActive(IsPromoReady());
}

// The switch is tested before the level. With a minimum of 3, three passed levels are enough and
// two are not.
bool CrossPromoMainMenu::IsPromoReady() const {
    const CrossPromoSettings settings = CrossPromoSettings::GetSettings();
    if (!settings.enableInMainMenu) {
        Log::Info("Кросс-промо выключено в настройках");
        return false;
    }
    IGameManager* gm = GameManager::Existing();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    // Without the state tools the player counts as having passed no level, so the button shows
    // only for a minimum of 0 or less.
    const int passed = tools ? tools->HowManyLevelsPassed() : 0;
    if (passed >= settings.minLevelForMainMenu) return true;
    Log::Info("Кросс-промо: не пройден минимальный уровень [{0}], текущий: {1}", settings.minLevelForMainMenu, passed);
    return false;
}

// The project name is fixed here while the link comes from the component's field, so a change of
// the promoted game touches both.
void CrossPromoMainMenu::CrossPromoButton() {
    SendPress("crossGameA", "mainMenu");
    engine::LinkOpener::OpenURL(sequelUrl);
}

void CrossPromoMainMenu::describe(engine::Schema& s) {
    s.field("promoBanner", &CrossPromoMainMenu::promoBanner).field("sequelUrl", &CrossPromoMainMenu::sequelUrl);
    s.method("CrossPromoButton", &CrossPromoMainMenu::CrossPromoButton);
}
ENGINE_REGISTER(CrossPromoMainMenu)

}  // namespace PellixScripts
