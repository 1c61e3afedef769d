/*
 * Drives the banner code against an ad service that answers nothing by itself, and checks the
 * calls that reach it, the driver's flags and the log. The first group goes through the services
 * holder: ad service, loader and room controller are put in, the banner driver is taken out, and
 * room changes or loader events then push it. The second group builds a small scene by hand, adds
 * a scaler and lets one frame pass before looking at which frames are active. Journals are cleared
 * between steps, so each expectation covers one step.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/core/ILoader.h"
#include "game/core/Loader.h"
#include "game/core/RoomController.h"
#include "game/level/CameraResizer.h"
#include "game/services/ServicesFixture.h"
#include "game/services/ads/BannerInLevel.h"
#include "game/services/ads/BannerScale.h"
#include "game/services/ads/BannerSettings.h"
#include "game/services/ads/BannerSimulator.h"
#include "game/services/ads/IAdController.h"

using ::testing::ElementsAre;

namespace {

// An ad service that keeps the banner load's answer for the test to give, and writes its banner calls.
class BannerAds : public IAdController {
public:
    void Init() override {}
    void ShowRewarded(const std::string&, std::function<void(AdState)>) override {}
    void ShowInterstitial(const std::string&, std::function<void(AdState)>) override {}
    const std::function<void(AdEvent)>& GetOnAdEvent() const override { return onAdEvent; }
    void SetOnAdEvent(std::function<void(AdEvent)> f) override { onAdEvent = std::move(f); }
    bool IsInitialized() const override { return true; }
    void ShowBanner() override { calls.push_back("show"); }
    void HideBanner() override { calls.push_back("hide"); }
    // Keeps the callback without calling it, so the load stays open until a test calls `answer`. A
    // later load replaces the kept callback. The request itself is not written to `calls`, which
    // is why an empty `calls` still allows for a pending load.
    void LoadBanner(std::function<void(bool)> cb) override { answer = std::move(cb); }
    void SetBannerPosition(BannerPosition p) override { calls.push_back(std::string("edge ") + std::string(enumName(p))); }

    std::function<void(AdEvent)> onAdEvent;
    // Empty until a load is requested, so a test must check it before calling it.
    std::function<void(bool)> answer;
    std::vector<std::string> calls;
};

// Puts a banner driver on top of the shared services, with the ad service, loader and room
// controller it works with.
class Banner : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        servicestest::ServicesTest::SetUp();
        auto a = std::make_shared<BannerAds>();
        ads = a.get();
        // The local shared pointer ends with this method, so the raw `ads` stays usable just as
        // long as the holder keeps its share.
        holder->SetAdController(a);
        loader = holder->gameObject()->AddComponent<::Loader>();
        holder->SetLoader(loader);
        rooms = holder->gameObject()->AddComponent<PellixScripts::RoomController>();
        rooms->SetLoader(loader);
        holder->SetRoomController(rooms);
        // Asked for last, once the ad service, loader and rooms are all in the holder.
        driver = holder->BannerSimulator();
    }
    BannerAds* ads = nullptr;
    ::Loader* loader = nullptr;
    PellixScripts::RoomController* rooms = nullptr;
    BannerSimulator* driver = nullptr;
};

TEST_F(Banner, TheDriverIsMadeOnceFromItsResourceWithItsFirstChildOff) {
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(holder->BannerSimulator(), driver);
    EXPECT_FALSE(driver->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(driver->bannerTop);
    EXPECT_TRUE(driver->bannerBottom);
}

// The capture starts after Init, so the message comes from the show or hide requests. Neither
// request gets through to the ad service while the load is unanswered.
TEST_F(Banner, BeforeTheLoadAnswersNothingIsHidden) {
    driver->Init();
    engine::LogCapture log;
    driver->ShowBanner();
    driver->HideBanner();
    EXPECT_TRUE(log.contains("Баннер не загружен"));
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_FALSE(driver->loaded);
}

TEST_F(Banner, AFailedLoadStillCountsAsLoadedAndEveryChangeEndsHidden) {
    driver->Init();
    // Shows that Init has asked for the load; calling an empty function would throw.
    ASSERT_TRUE(ads->answer);
    ads->answer(false);
    // `loaded` means that the load was answered, not that it succeeded: the answer false sets it
    // too, and leads to one hide.
    EXPECT_TRUE(driver->loaded);
    EXPECT_THAT(ads->calls, ElementsAre("hide"));
    ads->calls.clear();

    // levelPause is among the default banner rooms, yet after the failed load the change still
    // ends in a hide.
    rooms->SetCurrentRoom(RoomType::levelPause);
    EXPECT_THAT(ads->calls, ElementsAre("hide"));
    EXPECT_FALSE(driver->bannerShowed);
    ads->calls.clear();

    // During a covered load a room change only logs; the curtains opening checks again.
    loader->OnStartNewLoadingProcess().invoke(RoomType::level);
    EXPECT_TRUE(driver->hideMode);
    ads->calls.clear();
    engine::LogCapture log;
    rooms->SetCurrentRoom(RoomType::level);
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_TRUE(log.contains("OnRoomChange, hidemode:True"));
    loader->OnCurtainsOpened().invoke();
    // Opening the curtains ends hide mode and makes the check that the room change skipped, hence
    // the single hide.
    EXPECT_FALSE(driver->hideMode);
    EXPECT_TRUE(log.contains("OnCurtainsOpened: level"));
    EXPECT_THAT(ads->calls, ElementsAre("hide"));
    EXPECT_FALSE(driver->bannerShowed);
}

// The driver's Init is not called here, so no load was answered: edge changes go through without
// one. The journal is read once after all steps, with two moves to the top from before the setter
// and one to the bottom from it.
TEST_F(Banner, LevelsAndSettersPutTheBannerAtTheirEdge) {
    auto* go = engine::GameObject::Create("Level");
    auto* inLevel = go->AddComponent<BannerInLevel>();
    auto* setter = go->AddComponent<BannerStateSetter>();
    inLevel->Configurate(nullptr);
    rooms->SetCurrentRoom(RoomType::levelComplete);
    engine::LogCapture log;
    setter->SetBannerBottom();
    EXPECT_THAT(ads->calls, ElementsAre("edge top", "edge top", "edge bottom"));
    EXPECT_TRUE(log.contains("BannerStateSetter: SetBannerBottom"));
    EXPECT_EQ(driver->currentPosition, BannerPosition::bottom);
    go->SetActive(false);
    ads->calls.clear();
    rooms->SetCurrentRoom(RoomType::level);
    EXPECT_TRUE(ads->calls.empty()) << "a disabled level component no longer listens";
}

// The section is replaced between two reads with no reset, so the second read must not come from a
// cache. Of 4, 17, 99 and 12, the first and last are rooms and keep their order; 17 and 99 are
// dropped with one error each.
TEST_F(Banner, SettingsReadFreshAndDropRoomsThatDoNotExist) {
    EXPECT_THAT(BannerSettings::GetSettings().bannerRooms,
                ElementsAre(RoomType::levelComplete, RoomType::findStarsPanel, RoomType::skipLevelPanel, RoomType::levelPause));
    setSection(SettName::bannerSettings, R"({"bannerRooms":[4,17,99,12],"minLevel":5,"padBanner":{"specificWidth":500}})");
    engine::LogCapture log;
    const BannerSettings s = BannerSettings::GetSettings();
    EXPECT_THAT(s.bannerRooms, ElementsAre(RoomType::mainMenu, RoomType::level));
    EXPECT_EQ(log.errorCount(), 2);
    EXPECT_EQ(s.minLevel, 5);
    EXPECT_EQ(s.padBanner.specificWidth, 500);
    // A partly given block keeps its other defaults, and so does the phone block that the section
    // leaves out.
    EXPECT_FALSE(s.padBanner.useScaleForBanner);
    EXPECT_TRUE(s.phoneBanner.useScaleForBanner);
    // Rooms are written as numbers in list order. The 30 characters end just inside the next key,
    // so this also pins the list as the first entry.
    EXPECT_EQ(BannerSettings{}.ToJSON().substr(0, 30), R"({"bannerRooms":[9,14,16,10],"b)");
}

class ScreenScaling : public servicestest::ServicesTest {
protected:
    // A main camera with a fitting component and an inactive side frame, and a level UI root
    // (inactive) with its borders beside an active canvas frame.
    void buildScene() {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        cam->AddComponent<CameraResizer>()->autoUpdate = false;
        frame = engine::GameObject::Create("SideFrames");
        frame->transform()->SetParent(cam->transform(), false);
        // Starts inactive so that finding it active later proves that a scaler switched it on.
        frame->SetActive(false);
        auto* canvas = engine::GameObject::Create("LevelCanvas");
        auto* ui = engine::GameObject::Create("UI");
        ui->transform()->SetParent(canvas->transform(), false);
        ui->AddComponent<BannerScaleUIRoot>();
        auto* borders = engine::GameObject::Create("LevelBorders");
        borders->transform()->SetParent(ui->transform(), false);
        canvasFrame = engine::GameObject::Create("CanvasFrame");
        canvasFrame->transform()->SetParent(ui->transform(), false);
        // Turned off last, with its component inside, so the scaler has to find the root while it
        // is inactive. The canvas frame keeps its own active flag, which is what `activeSelf`
        // reads.
        ui->SetActive(false);
    }
    engine::GameObject* frame = nullptr;
    engine::GameObject* canvasFrame = nullptr;
};

TEST_F(ScreenScaling, LevelScalerHidesTheCanvasFrameAndShowsTheSideFrames) {
    buildScene();
    engine::LogCapture log;
    engine::GameObject::Create("Scaler")->AddComponent<BannerLevelScale>();
    frames(1);
    EXPECT_FALSE(canvasFrame->activeSelf());
    EXPECT_TRUE(frame->activeSelf());
    // Other information lines may appear too, but no error may.
    EXPECT_THAT(log.texts(engine::LogLevel::Info),
                ::testing::IsSupersetOf({"Баннер неактивен, не применяем изменения экрана", "Экран телефона, включаем рамки"}));
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(ScreenScaling, MenuScalerShowsTheSideFrames) {
    buildScene();
    engine::GameObject::Create("Scaler")->AddComponent<BannerMenuSceneScale>();
    frames(1);
    EXPECT_TRUE(frame->activeSelf());
    // Unlike the level scaler, the menu one leaves the canvas frame on.
    EXPECT_TRUE(canvasFrame->activeSelf());
}

// No scene is built. Both errors are expected, so the first missing object must not stop the
// search for the second.
TEST_F(ScreenScaling, AMissingSceneObjectIsLoggedNotFatal) {
    engine::LogCapture log;
    engine::GameObject::Create("Scaler")->AddComponent<BannerLevelScale>();
    frames(1);
    EXPECT_TRUE(log.containsError("the scene has no BannerScaleUIRoot"));
    EXPECT_TRUE(log.containsError("the main camera has no CameraResizer"));
}

}  // namespace
