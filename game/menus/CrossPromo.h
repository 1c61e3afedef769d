#pragma once
// Promotion of the maker's other games: a banner on the chapter pager and a main-menu button.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class SettingsController;

namespace PellixScripts {

class CrossPromoBanner : public engine::Behaviour {
    ENGINE_COMPONENT(CrossPromoBanner)
public:
    /// The games; the names are what analytics receives.
    ENGINE_MEMBER_ENUM(BannerType, "", crossGameA = 2, crossGameB = 3, crossGameC = 4)

    struct PromoBanner {
        BannerType bannerType = BannerType::crossGameA;
        /// The game's store page.
        std::string url;
        /// Carried in the data only.
        std::string iosUrl;
        engine::SpritePtr sprite;

        static void describeRecord(engine::RecordSchema<PromoBanner>& s);
    };

    engine::Ref<engine::Image> image;
    BannerType bannerType = BannerType::crossGameA;
    std::vector<PromoBanner> promoBanners;

    void OnEnable() override;
    /// The first entry of the banner's type; the first entry of all (logged) when none has it;
    /// null for an empty list.
    const PromoBanner* GetPromoBanner() const;
    void OnPress();
};

/// The name sent to analytics; the number as text for a value the enumeration lacks.
std::string BannerName(CrossPromoBanner::BannerType t);

/// The record of the section "crossPromoSettings".
struct CrossPromoSettings {
    CrossPromoBanner::BannerType bannerType = CrossPromoBanner::BannerType::crossGameA;
    bool enableInMainMenu = true;
    int minLevelForMainMenu = 3;

    static CrossPromoSettings GetSettings();
    static CrossPromoSettings GetSettings(const SettingsController& holder);
    std::string ToJSON() const;
};

void fromJson(const nlohmann::ordered_json& j, CrossPromoSettings& r);

class CrossPromoMainMenu : public engine::Behaviour {
    ENGINE_COMPONENT(CrossPromoMainMenu)
public:
    /// The main-menu button.
    engine::Ref<engine::GameObject> promoBanner;
    /// The store page of the maker's sequel.
    std::string sequelUrl = "https://play.google.com/store/apps/details?id=com.pellix.sequel";

    void Awake() override;
    bool IsPromoReady() const;
    void CrossPromoButton();
};

}  // namespace PellixScripts
