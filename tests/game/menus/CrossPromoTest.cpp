/*
 * Checks when the cross-promotion button and banner show, which game they open and what they
 * report to analytics. Each test writes the remote settings as JSON into the shared sections
 * object first and only then makes the component, which reads them as its object becomes active.
 * Presses are made by calling the component directly, and their effects are read from the
 * fixture's lists of opened addresses and analytics events. Wrong or missing settings are followed
 * through the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SuitsFixtures.h"
#include "engine/core/Log.h"
#include "game/menus/CrossPromo.h"

using PellixScripts::CrossPromoBanner;
using PellixScripts::CrossPromoMainMenu;
using ::testing::ElementsAre;
using Type = CrossPromoBanner::BannerType;

namespace {

class CrossPromo : public suitstest::MetaTest {
protected:
    /// A banner with entries of the given types (urls "u2", "u3", ...), enabled.
    CrossPromoBanner* Banner(std::vector<Type> types) {
        auto* go = engine::GameObject::Create("Banner");
        // Kept inactive while the image and entries are filled in, so the banner wakes with all of
        // them in place when it is activated at the end.
        go->SetActive(false);
        auto* image = go->AddComponent<engine::Image>();
        auto* banner = go->AddComponent<CrossPromoBanner>();
        banner->image = engine::Ref<engine::Image>(image);
        for (Type t : types) {
            CrossPromoBanner::PromoBanner b;
            b.bannerType = t;
            // The number is the enum's value and not the position in the list, so crossGameB,
            // which is 3, gets "u3" wherever it stands.
            b.url = "https://example.org/u" + std::to_string(static_cast<int>(t));
            b.sprite = engine::Sprite::Load("promo/" + PellixScripts::BannerName(t));
            banner->promoBanners.push_back(b);
        }
        go->SetActive(true);
        return banner;
    }
    /// Whether the main-menu button shows when the menu is made.
    bool MenuButtonShows() {
        auto* button = engine::GameObject::Create("Button");
        auto* menu = engine::GameObject::Create("Menu");
        // As with the banner, the menu must not wake before it has its button.
        menu->SetActive(false);
        menu->AddComponent<CrossPromoMainMenu>()->promoBanner = engine::Ref<engine::GameObject>(button);
        menu->SetActive(true);
        return button->activeSelf();
    }
};

}  // namespace

TEST_F(CrossPromo, MainMenuButtonByItsRule) {
    struct Case {
        const char* name;
        const char* settings;
        int passed;
        bool shows;
        const char* log;
    };
    // With no settings the minimum is 3 levels, so 2 hides the button and 3 shows it. Switching it
    // off wins over 10 passed levels, and a minimum of 0 shows it to a new player.
    const Case cases[] = {
        {"twoLevels", "", 2, false, "Кросс-промо: не пройден минимальный уровень [3], текущий: 2"},
        {"threeLevels", "", 3, true, nullptr},
        {"off", R"({"enableInMainMenu":false})", 10, false, "Кросс-промо выключено в настройках"},
        {"lowerMinimum", R"({"minLevelForMainMenu":0})", 0, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store drops the levels passed in the case before, so the last case really starts
        // from none.
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        sections->crossPromoSettings = c.settings;
        Passed(c.passed);
        engine::LogCapture log;
        EXPECT_EQ(MenuButtonShows(), c.shows);
        if (c.log) {
            EXPECT_TRUE(log.contains(c.log)) << c.log;
        }
    }
}

TEST_F(CrossPromo, MainMenuButtonOpensTheSequelWhateverTheBanner) {
    // Type 3 is crossGameB, yet the button must still report crossGameA and open its own sequel
    // address.
    sections->crossPromoSettings = R"({"bannerType":3})";
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<CrossPromoMainMenu>();
    menu->CrossPromoButton();
    EXPECT_THAT(analytics->events, ElementsAre("crossPromo crossProject=crossGameA place=mainMenu"));
    EXPECT_THAT(opened, ElementsAre(menu->sequelUrl));
}

TEST_F(CrossPromo, BannerShowsAndOpensTheGameTheSettingsChoose) {
    sections->crossPromoSettings = R"({"bannerType":3})";
    // The chosen game stands second, so falling back to the first entry could not pass for a right
    // choice.
    CrossPromoBanner* banner = Banner({Type::crossGameA, Type::crossGameB, Type::crossGameC});
    EXPECT_EQ(banner->bannerType, Type::crossGameB);
    EXPECT_EQ(banner->image->sprite, banner->promoBanners[1].sprite);
    banner->OnPress();
    EXPECT_THAT(analytics->events, ElementsAre("crossPromo crossProject=crossGameB place=chapterSelect"));
    EXPECT_THAT(opened, ElementsAre("https://example.org/u3"));
}

TEST_F(CrossPromo, BannerWithoutItsTypeFallsBackToTheFirstEntry) {
    // Type 4 is crossGameC, which has no entry here. The picture and address then come from the
    // first entry, crossGameB, while analytics still name the type the settings asked for.
    sections->crossPromoSettings = R"({"bannerType":4})";
    engine::LogCapture log;
    CrossPromoBanner* banner = Banner({Type::crossGameB, Type::crossGameA});
    EXPECT_TRUE(log.containsError("Не найдены настройки для кросс-промо баннера: crossGameC, установлен дефолтный (2)"));
    EXPECT_EQ(banner->image->sprite, banner->promoBanners[0].sprite);
    banner->OnPress();
    EXPECT_THAT(opened, ElementsAre("https://example.org/u3"));
    EXPECT_THAT(analytics->events, ElementsAre("crossPromo crossProject=crossGameC place=chapterSelect"));

    // A type the game does not know, from the remote configuration, is named by its number.
    sections->crossPromoSettings = R"({"bannerType":7})";
    // Cleared so that the message below can only come from the second banner.
    log.clear();
    Banner({Type::crossGameA});
    EXPECT_TRUE(log.containsError("Не найдены настройки для кросс-промо баннера: 7, установлен дефолтный (2)"));
}

TEST_F(CrossPromo, BannerWithoutEntriesHidesItself) {
    CrossPromoBanner* banner = Banner({});
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    // Called directly, since the banner is hidden; with no entry to use, a press must open
    // nothing.
    banner->OnPress();
    EXPECT_TRUE(opened.empty());
}
