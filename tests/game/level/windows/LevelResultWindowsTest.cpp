// The level's result windows from their resources, on a level session: the level-complete show
// step by step, its buttons, the pause window's label, blink and continue, and the two windows
// nothing opens.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Resources.h"
#include "engine/localization/Localization.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WinStorage.h"
#include "game/level/windows/Win_FailPanel.h"
#include "game/level/windows/Win_LevelComplete.h"
#include "game/level/windows/Win_LevelPause.h"
#include "game/level/windows/Win_LivesOver.h"
#include "game/services/ads/IAdController.h"
#include "tests/game/level/LevelSessionFixtures.h"

namespace sessiontest {

// The three describe bodies are empty, so these types put no fields in their schemas. The
// definitions must stay outside the anonymous namespace below, since a member can only be defined
// in a namespace that encloses its class.
void SessionHero::describe(engine::Schema&) {}
ENGINE_REGISTER(SessionHero)
void SessionProbe::describe(engine::Schema&) {}
ENGINE_REGISTER(SessionProbe)
void SessionPausable::describe(engine::Schema&) {}
ENGINE_REGISTER(SessionPausable)

namespace {

using engine::Time;
using WindowsSystem::CanvasWins;
using WindowsSystem::WindowsManager;

/// Answers every rewarded video with one result, at once.
class FakeAds : public IAdController {
public:
    // Read at the moment of each ShowRewarded call, so a test can change it between cases on the
    // same object.
    AdState answer = AdState::completed;
    std::vector<std::string> placements;
    void Init() override {}
    // The callback runs before this returns, so a test can check the reward on the line after the
    // button press, with no frame in between.
    void ShowRewarded(const std::string& placement, std::function<void(AdState)> onEnd) override {
        placements.push_back(placement);
        // Calling an empty std::function throws, so a caller that passes no callback is let
        // through here.
        if (onEnd) onEnd(answer);
    }
    // Interstitials ignore `answer` and leave no entry in `placements`; they complete at once.
    void ShowInterstitial(const std::string&, std::function<void(AdState)> onEnd) override {
        if (onEnd) onEnd(AdState::completed);
    }
    const std::function<void(AdEvent)>& GetOnAdEvent() const override { return onAdEvent_; }
    void SetOnAdEvent(std::function<void(AdEvent)> fn) override { onAdEvent_ = std::move(fn); }
    bool IsInitialized() const override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadBanner(std::function<void(bool)>) override {}
    void SetBannerPosition(BannerPosition) override {}

private:
    std::function<void(AdEvent)> onAdEvent_;
};

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const auto& t : texts)
        if (t == text) return true;
    return false;
}

class LevelResultWindowsTest : public LevelSessionTest {
protected:
    // The hooks are static and outlive a test. They are cleared on both sides because the gallery
    // test installs a lambda that refers to its own locals, which must not be called once that
    // test has ended.
    LevelResultWindowsTest() { Win_LevelComplete::Hooks() = {}; }
    ~LevelResultWindowsTest() override { Win_LevelComplete::Hooks() = {}; }

    // Test time in seconds, multiplied out from a frame count so that no rounding error builds up.
    // Only Step() moves it: frames() and runUntil() leave it where it was, so after those
    // arrivedAt tells that the window arrived, not when.
    float Now() const { return float(frame_) * kDt; }
    // The count goes up after the frame has run. A callback fired inside the Nth step therefore
    // reads (N-1)*kDt, while the loop around it reads N*kDt; the time tolerances below have to
    // cover that one frame.
    void Step() {
        frames(1);
        ++frame_;
    }

    /// Wins the level; the level-complete window is made but not shown yet.
    Win_LevelComplete* Win(int stars) {
        // Stars are numbered from 1 and have to be reported before the exit, which ends the run
        // and makes the window from what was found so far.
        for (int i = 1; i <= stars; ++i) hub->onStarFound().invoke(i);
        hub->onPellixExit().invoke();
        WindowsSystem::WindowContainer* window = Container<Win_LevelComplete>();
        if (!window) return nullptr;
        // Set before any frame runs, so the arrival can't be missed. The callback holds this
        // fixture and writes its arrivedAt.
        window->SetOnShowWindow([this] { arrivedAt = Now(); });
        return window->GetContent()->gameObject()->GetComponent<Win_LevelComplete>();
    }
    /// The container made for a panel with a T, shown or not.
    template <class T>
    static WindowsSystem::WindowContainer* Container() {
        // Searches the manager's pool and not the scene, so a window that has not been shown yet
        // is found too. The pool keeps ownership of the container that is returned.
        for (auto& c : WindowsManager::instance()->pool)
            if (c && c->GetContent() && c->GetContent()->gameObject()->GetComponent<T>()) return c.get();
        return nullptr;
    }
    /// Opens a window of `kind` as its opener would; null when it cannot.
    WindowsSystem::WindowContainer* Open(CanvasWins kind) {
        // A kind without a panel gives null here and skips both creation and Show(), so callers
        // can assert on the result alone.
        engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(kind);
        auto* window = panel ? WindowsManager::instance()->CreateWindow(panel) : nullptr;
        if (window) window->Show();
        return window;
    }
    static float Scale(engine::GameObject* o) { return o->transform()->localScale().x; }
    // The path is relative to the root's own transform, with slashes between the levels, as in
    // "Box/Face/Eyes/Open".
    static engine::GameObject* Child(engine::Component* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    int frame_ = 0;
    // Empty until the show callback of the window made by Win() fires; a test that wins more than
    // once has to reset it before each win.
    std::optional<float> arrivedAt;
};

// ---- the level-complete window ---------------------------------------------------------------

TEST_F(LevelResultWindowsTest, TheShowFollowsItsTimelineForTheStarsOfTheRun) {
    // With stars, the jump comes one frame after the last star: for three stars, at 1.0 s plus
    // kDt. Without stars it comes after a fixed 0.5 s. The cases run from few stars to many, so
    // each run with stars also beats whatever an earlier case may have stored, and a new record is
    // due.
    struct Case {
        int stars;
        std::vector<float> starTimes;  // from the panel's arrival
        float jumpTime;
        bool newRecord;
    } cases[] = {
        {0, {}, 0.5f, false},
        {1, {0.0f}, 0.0f + kDt, true},
        {3, {0.0f, 0.5f, 1.0f}, 1.0f + kDt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        StartLevel("L1_3");
        frame_ = 0;
        arrivedAt.reset();
        Win_LevelComplete* win = Win(c.stars);
        ASSERT_NE(win, nullptr);
        engine::LogCapture log;  // from after the win's own cheer
        // The order matters: it pairs each button with its entry in buttonDelays below.
        engine::GameObject* buttons[] = {win->buttonRestart.get(), win->buttonLevels.get(), win->buttonNext.get()};
        std::vector<std::optional<float>> starSeen(3), buttonSeen(3);
        std::optional<float> jumpSeen;
        std::optional<float> lowest;
        // Four seconds cover the longest case: 1 s for the panel, 1 s to the third star and the
        // jump, and 1 s more to the last button. That leaves about a second for the last tweens to
        // reach full scale.
        while (Now() < 4) {
            Step();
            if (!lowest || win->transform()->localPosition().y > *lowest) lowest = win->transform()->localPosition().y;
            for (int i = 0; i < 3; ++i) {
                // Any scale above zero counts as shown, so this records when a tween starts to be
                // visible and not when it ends. Only the first sighting is kept.
                if (!starSeen[i] && Scale(win->GetStar(i)->gameObject()) > 0) starSeen[i] = Now();
                if (!buttonSeen[i] && Scale(buttons[i]) > 0) buttonSeen[i] = Now();
            }
            // Latched on first sight, because the animator has left the jump by the time the loop
            // ends.
            if (!jumpSeen && win->pellixAnimator->GetCurrentAnimatorStateInfo().IsName("Jump")) jumpSeen = Now();
        }
        // With a time scale of zero, anything driven by scaled time would have stood still through
        // the whole loop.
        EXPECT_EQ(Time::timeScale(), 0.0f) << "everything ran on unscaled time";
        ASSERT_TRUE(arrivedAt.has_value());
        EXPECT_NEAR(*arrivedAt, 1.0f, 2 * kDt) << "the panel comes down over 1 s";
        EXPECT_FLOAT_EQ(win->transform()->localPosition().y, 0.0f);

        // A state change shows on the animator's next advance; a tween made by a step starts on the
        // next frame and writes its first value one frame later.
        const float tolerance = 2.5f * kDt;
        const float starTolerance = 3.5f * kDt;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            if (i < int(c.starTimes.size())) {
                ASSERT_TRUE(starSeen[i].has_value());
                EXPECT_NEAR(*starSeen[i] - *arrivedAt, c.starTimes[i], starTolerance);
                EXPECT_NEAR(Scale(win->GetStar(i)->gameObject()), 1.0f, 1e-4);
                // The shift by one degree keeps the comparison away from the wrap at 360. An angle
                // of 359.995 becomes 0.995 and one of 0.005 becomes 1.005, both close to 1;
                // unshifted, the first would look almost a full turn off.
                EXPECT_NEAR(std::fmod(win->GetStar(i)->localEulerAngles().z + 1.0f, 360.0f), 1.0f, 0.01f)
                    << "two whole turns end where they began";
            } else {
                EXPECT_FALSE(starSeen[i].has_value()) << "a star not found stays hidden";
            }
        }
        ASSERT_TRUE(jumpSeen.has_value());
        EXPECT_NEAR(*jumpSeen - *arrivedAt, c.jumpTime, tolerance);
        const float buttonDelays[] = {0.8f, 0.9f, 1.0f};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(buttonSeen[i].has_value());
            // Buttons are timed from the jump and not from the arrival. With no stars the jump
            // comes at 0.5 s, so the buttons follow about 1.3, 1.4 and 1.5 s after the panel has
            // landed.
            EXPECT_NEAR(*buttonSeen[i] - *jumpSeen, buttonDelays[i], tolerance);
            EXPECT_NEAR(Scale(buttons[i]), 1.0f, 1e-4);
        }
        // An empty track gives an empty name, so the comparison fails with a message instead of
        // following a null pointer.
        EXPECT_EQ(win->pellixRig->state().GetCurrent(0) ? win->pellixRig->state().GetCurrent(0)->animationName() : "",
                  "pellixIdlePLC")
            << "the jump hands over to the idle loop";

        // The sounds played are read from the errors logged for missing ones. The prefix "No sound
        // for " is 13 characters long, so substr(13) leaves just the sound's name, and the list
        // keeps the order of play.
        std::vector<std::string> sounds;
        for (const auto& t : log.texts(engine::LogLevel::Error))
            if (t.rfind("No sound for ", 0) == 0) sounds.push_back(t.substr(13));
        // Three stars give star1, star2, star3 and then pellix_levelfinish; no stars give the last
        // one alone. Comparing whole lists also catches a sound that is repeated or out of order.
        std::vector<std::string> expected;
        for (int i = 0; i < c.stars; ++i) expected.push_back("star" + std::to_string(i + 1));
        expected.push_back("pellix_levelfinish");
        EXPECT_EQ(sounds, expected);
        EXPECT_EQ(Has(log.texts(), "NEW RECORD!"), c.newRecord);
    }
}

TEST_F(LevelResultWindowsTest, TheWardrobeBubbleShowsOnceEnoughLevelsArePassed) {
    // The win itself completes level 1-3; the others are stored before.
    struct Case {
        // The two cases sit on either side of the threshold: one stored level plus the win makes
        // two, which is not enough, and two plus the win makes three, which is.
        int storedCompleted;
        bool shown;
    } cases[] = {{1, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedCompleted);
        // Levels completed in the case before would otherwise count towards this one.
        progress->ClearLevelData();
        for (int l = 1; l <= c.storedCompleted; ++l) Store(Level(2, l), 0, true);
        StartLevel("L1_3");
        arrivedAt.reset();
        Win_LevelComplete* win = Win(0);
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(runUntil([&] { return arrivedAt.has_value(); }));
        // The bubble is checked 0.6 s after the arrival, when its scale must have settled at one
        // end or the other.
        frames(int(0.6f / kDt));
        EXPECT_NEAR(Scale(win->bubble.get()), c.shown ? 1.0f : 0.0f, 1e-4);
    }
}

TEST_F(LevelResultWindowsTest, TheGalleryButtonShowsOnlyForAnExhibitReachedJustNow) {
    struct Case {
        std::optional<bool> newExhibit;  // none: no gallery store to ask
        bool shown;
    } cases[] = {{std::nullopt, false}, {false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newExhibit ? (*c.newExhibit ? "new" : "nothing new") : "no store");
        int asked = 0;
        // The comma expression counts the call and then gives the answer. `asked` is captured by
        // reference and lives for one pass of the loop, so each pass has to replace or clear the
        // hook before it wins the level.
        if (c.newExhibit) Win_LevelComplete::Hooks().isNewUnlocked = [&] { return ++asked, *c.newExhibit; };
        else Win_LevelComplete::Hooks() = {};
        StartLevel("L1_3");
        Win_LevelComplete* win = Win(0);
        ASSERT_NE(win, nullptr);
        frames(3);
        EXPECT_EQ(win->galleryButton->activeSelf(), c.shown);
        EXPECT_EQ(asked, c.newExhibit ? 1 : 0) << "the store is asked once, since asking records the exhibit";
    }
}

TEST_F(LevelResultWindowsTest, AHideDropsTheRestOfTheShowAndReportsHiddenBeforeItsCompletion) {
    StartLevel("L1_3");
    Win_LevelComplete* win = Win(3);
    ASSERT_NE(win, nullptr);
    auto* window = Container<Win_LevelComplete>();
    // The hide starts right after the arrival, while the second and third stars, due 0.5 and 1.0 s
    // later, and the jump after them are still to come.
    ASSERT_TRUE(runUntil([&] { return arrivedAt.has_value(); }));
    engine::LogCapture log;
    // Doubles as the sign that the completion has run: it stays empty until then, and the wait
    // below ends when it is filled.
    std::optional<RoomType> roomAtCompletion;
    float yAtCompletion = 0;
    WindowsManager::instance()->CloseWindow(window, [&] {
        roomAtCompletion = rooms->GetCurrentRoom();
        if (auto* still = engine::FindObjectOfType<Win_LevelComplete>(true)) yAtCompletion = still->transform()->localPosition().y;
    });
    ASSERT_TRUE(runUntil([&] { return roomAtCompletion.has_value(); }));
    EXPECT_EQ(*roomAtCompletion, RoomType::level) << "the room was popped by the hidden report before the completion";
    EXPECT_FLOAT_EQ(yAtCompletion, Win_LevelComplete::kOffscreenY);
    // Long enough for everything that was still due: the last star would come 1 s after the
    // arrival and the last button about 1 s after that.
    frames(int(3.0f / kDt));
    for (const auto& t : log.texts(engine::LogLevel::Error))
        EXPECT_NE(t.rfind("No sound for", 0), 0u) << t << " after the window left";
}

TEST_F(LevelResultWindowsTest, TheLevelListLeavesPlainlyFromTheCompleteWindowAndBehindCurtainsFromThePause) {
    struct Case {
        const char* name;
        bool win;
        const char* journal;
    } cases[] = {{"complete", true, "load LevelSelectChapter2 levelSelect"},
                 {"pause", false, "curtains LevelSelectChapter2 levelSelect"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel("L2_5");
        // Starting the level is not what is tested here, so the journal is emptied to count only
        // what the buttons ask for.
        Journal().clear();
        if (c.win) {
            Win_LevelComplete* win = Win(0);
            ASSERT_NE(win, nullptr);
            // Two frames are far less than the panel's way down, so the button is used while the
            // window is still arriving.
            frames(2);
            win->LevelSelectButton();
            win->LevelSelectButton();
        } else {
            hub->onPauseButton().invoke(true);
            frames(2);
            auto* pause = engine::FindObjectOfType<Win_LevelPause>();
            ASSERT_NE(pause, nullptr);
            pause->LevelSelectButton();
            pause->LevelSelectButton();
        }
        // The chapter in the journal line comes from the level that is left: L2_5 leads to
        // LevelSelectChapter2.
        EXPECT_EQ(Count(c.journal), 1) << "a second press while the level is left does nothing";
    }
}

TEST_F(LevelResultWindowsTest, TheCompleteWindowsRestartGoesThroughTheHubAndCloses) {
    StartLevel("L1_3");
    Win_LevelComplete* win = Win(0);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(runUntil([&] { return arrivedAt.has_value(); }));
    // Emptied after the wait, so the one load counted below can only come from the restart.
    Journal().clear();
    win->RestartButton();
    EXPECT_EQ(Count("load L1_3 level"), 1);
    // The load is asked for at once, but the window needs some frames to leave, hence the wait.
    ASSERT_TRUE(runUntil([&] { return OpenWindows().empty(); }));
}

// ---- the pause window ------------------------------------------------------------------------

TEST_F(LevelResultWindowsTest, ThePauseWindowNamesTheLevelInTheCurrentLanguage) {
    engine::Localization::Get().Initialize();
    struct Case {
        const char* language;
        const char* label;
    } cases[] = {{"en", "Level 2-7"}, {"ru", "Уровень 2-7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the level starts and the pause opens, so the label is checked
        // as first written, not as changed by a switch while the window is open.
        ASSERT_TRUE(engine::Localization::Get().SetLanguage(c.language));
        StartLevel("L2_7");
        hub->onPauseButton().invoke(true);
        frames(2);
        auto* pause = engine::FindObjectOfType<Win_LevelPause>();
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->levelNumText->text, c.label);
    }
}

TEST_F(LevelResultWindowsTest, ThePauseWindowsEyesBlinkEveryFourRealSeconds) {
    StartLevel("L1_3");
    hub->onPauseButton().invoke(true);
    ASSERT_TRUE(runUntil([&] { return engine::FindObjectOfType<Win_LevelPause>() != nullptr; }));
    auto* pause = engine::FindObjectOfType<Win_LevelPause>();
    // The show starts the frame after the window was asked for.
    frame_ = 0;
    std::vector<float> blinks;
    bool blinking = false;
    // Nine seconds take in the blinks at 4 and 8 s and end well before a third one at 12 s, so
    // exactly two are expected.
    while (Now() < 9) {
        Step();
        // The blink state can last several frames. Only the change from not blinking to blinking
        // is stored, so each blink counts once, at its first frame.
        const bool now = pause->eyes->GetCurrentAnimatorStateInfo().IsName("Blink");
        if (now && !blinking) blinks.push_back(Now());
        blinking = now;
    }
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_EQ(blinks.size(), 2u);
    EXPECT_NEAR(blinks[0], 4.0f, 3 * kDt);
    EXPECT_NEAR(blinks[1], 8.0f, 3 * kDt);
    // Looked at about a second after the second blink began.
    EXPECT_TRUE(Child(pause, "Box/Face/Eyes/Open")->activeSelf()) << "the eyes open again after a blink";
}

TEST_F(LevelResultWindowsTest, ContinueResumesTheLevelOnlyOnceThePauseWindowHasHidden) {
    StartLevel("L1_3");
    hub->onPauseButton().invoke(true);
    ASSERT_TRUE(runUntil([&] { return rooms->GetCurrentRoom() == RoomType::levelPause; }));
    frames(30);
    auto* pause = engine::FindObjectOfType<Win_LevelPause>();
    ASSERT_NE(pause, nullptr);
    Child(pause, "Box/Continue")->GetComponent<engine::Button>()->Press();
    // The second press lands while the window is already closing and must not disturb the single
    // resume checked below.
    Child(pause, "Box/Continue")->GetComponent<engine::Button>()->Press();
    // Time is counted from the press, so resumedAt is the length of the hide.
    frame_ = 0;
    std::optional<float> resumedAt;
    bool openWhenResumed = false;
    // The limit of one second turns a level that never resumes into a failed assertion instead of
    // an endless loop.
    while (!resumedAt && Now() < 1) {
        Step();
        if (Time::timeScale() != 0) {
            resumedAt = Now();
            // Sampled in the very frame in which time starts again; a later look would miss a
            // window that was still open when the level resumed.
            openWhenResumed = !OpenWindows().empty();
        }
    }
    ASSERT_TRUE(resumedAt.has_value());
    EXPECT_NEAR(*resumedAt, 0.15f, 2 * kDt);
    EXPECT_FALSE(openWhenResumed);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(hub->IsPaused());
}

// ---- the windows nothing opens ---------------------------------------------------------------

TEST_F(LevelResultWindowsTest, TheLivesOverVideoGivesAHeartAndARestartOnlyWhenWatched) {
    // Each case starts with 3 hearts. A completed video makes them 4 and reloads the level once; a
    // failed or closed one leaves 3 and reloads nothing.
    struct Case {
        AdState answer;
        int hearts;
        int reloads;
    } cases[] = {{AdState::completed, 4, 1}, {AdState::failed, 3, 0}, {AdState::closed, 3, 0}};
    // Shared with the holder, so changing `answer` on this pointer changes what the window gets in
    // the next case.
    auto ads = std::make_shared<FakeAds>();
    holder->SetAdController(ads);
    holder->Options()->SetValue("UseHearts", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.answer)));
        // Put back for each case, since the completed video leaves 4.
        holder->Wallet()->SetValue("Hearts", 3);
        ads->answer = c.answer;
        StartLevel("L1_3");
        Journal().clear();
        engine::LogCapture log;
        ASSERT_NE(Open(CanvasWins::livesOverPanel), nullptr);
        frames(30);
        auto* lives = engine::FindObjectOfType<Win_LivesOver>();
        ASSERT_NE(lives, nullptr);
        Child(lives, "Box/WatchAd")->GetComponent<engine::Button>()->Press();
        // The list grows over all the cases, so only its last entry belongs to this press.
        EXPECT_EQ(ads->placements.back(), "livesOver");
        EXPECT_TRUE(Has(log.texts(), "Watching ad..."));
        EXPECT_TRUE(Has(log.texts(), "Реклама кончилась с результатом:" + std::string(enumName(c.answer))));
        EXPECT_EQ(holder->Wallet()->GetValue<int>("Hearts"), c.hearts);
        EXPECT_EQ(Count("black L1_3 level 0.5 1"), c.reloads);
        // Only a watched video closes the window; after the other answers it stays open for the
        // player to choose again.
        if (c.reloads) { EXPECT_TRUE(runUntil([&] { return OpenWindows().empty(); })); }
        else EXPECT_FALSE(OpenWindows().empty());
        EXPECT_THAT(FlowErrors(log), testing::IsEmpty());
    }
}

TEST_F(LevelResultWindowsTest, TheLivesOverExitsLeaveALevelAndOnlyCloseElsewhere) {
    engine::Scenes().RegisterScene("Menu", [] { engine::GameObject::Create("Menu"); });
    // Both exits are tried in a level and in a scene that is none. In L1_3 they ask the loader for
    // the chapter's level list or for the level again; in the menu there is nothing to leave or
    // reload.
    struct Case {
        const char* scene;
        const char* button;
        const char* journal;  // what the loader is asked; empty: nothing
    } cases[] = {{"L1_3", "Box/Close", "curtains LevelSelectChapter1 levelSelect"},
                 {"Menu", "Box/Close", ""},
                 {"L1_3", "restart", "black L1_3 level 0.5 1"},
                 {"Menu", "restart", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        // The scene is loaded by name and not through StartLevel, because one of the two is not a
        // level.
        engine::Scenes().LoadScene(c.scene);
        frames(2);
        Journal().clear();
        ASSERT_NE(Open(CanvasWins::livesOverPanel), nullptr);
        frames(30);
        auto* lives = engine::FindObjectOfType<Win_LivesOver>();
        ASSERT_NE(lives, nullptr);
        engine::LogCapture log;
        if (std::string(c.button) == "restart") lives->RestartLevel();
        else Child(lives, c.button)->GetComponent<engine::Button>()->Press();
        // The restart message is required only in the restart cases; for the close button the
        // second half makes the check pass.
        EXPECT_TRUE(Has(log.texts(), "Рестарт уровня...") || std::string(c.button) != "restart");
        // The size is checked as well as the line, so an extra request of another kind fails the
        // test too.
        EXPECT_EQ(Journal().size(), *c.journal ? 1u : 0u);
        if (*c.journal) { EXPECT_EQ(Count(c.journal), 1); }
        EXPECT_TRUE(runUntil([&] { return OpenWindows().empty(); })) << "the window closes either way";
    }
}

TEST_F(LevelResultWindowsTest, TheFailPanelRestartsTheLevelThroughTheHub) {
    StartLevel("L1_3");
    Journal().clear();
    ASSERT_NE(Open(CanvasWins::failPanel), nullptr);
    frames(30);
    auto* fail = engine::FindObjectOfType<Win_FailPanel>();
    ASSERT_NE(fail, nullptr);
    Child(fail, "Box/Reset")->GetComponent<engine::Button>()->Press();
    // Checked right after the press with no frame in between, so the load must be asked for at
    // once. It is the plain "load" line, as for the complete window's restart, and not the "black"
    // one of the lives-over window.
    EXPECT_EQ(Count("load L1_3 level"), 1);
    EXPECT_TRUE(runUntil([&] { return OpenWindows().empty(); }));
}

}  // namespace
}  // namespace sessiontest
