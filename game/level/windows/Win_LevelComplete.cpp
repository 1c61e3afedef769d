/*
 * Plays the level-complete window as a timed chain. Show slides the window in, then the stars spin
 * up one by one, the hero jumps with the last of them, and the jump releases the remaining
 * buttons. Each delayed step and show tween is kept in steps_, so that Hide can stop the whole
 * chain at once. Callbacks hold a Ref to the window and check it before use, as the window may be
 * gone by then. The button handlers leave the level through LevelWindowTools.
 */
#include "game/level/windows/Win_LevelComplete.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/Proxy.h"
#include "game/core/SettingsController.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/RigAnimation.h"
#include "game/level/windows/LevelWindowTools.h"

using engine::Log;

void Win_LevelComplete::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("starsRoot", &Win_LevelComplete::starsRoot)
        .field("pellixAnimator", &Win_LevelComplete::pellixAnimator)
        .field("pellixRig", &Win_LevelComplete::pellixRig)
        .field("galleryButton", &Win_LevelComplete::galleryButton)
        .field("bubble", &Win_LevelComplete::bubble)
        .field("buttonRestart", &Win_LevelComplete::buttonRestart)
        .field("buttonLevels", &Win_LevelComplete::buttonLevels)
        .field("buttonNext", &Win_LevelComplete::buttonNext)
        .method("RestartButton", &Win_LevelComplete::RestartButton)
        .method("LevelSelectButton", &Win_LevelComplete::LevelSelectButton);
}
ENGINE_REGISTER(Win_LevelComplete)

LevelCompleteHooks& Win_LevelComplete::Hooks() {
    // One set of hooks serves all windows of this type. It is handed out by reference so that
    // other code can fill it in, and an unset isNewUnlocked counts as no new exhibit.
    static LevelCompleteHooks hooks;
    return hooks;
}

namespace {

constexpr float kStarInterval = 0.5f;
// As long as kStarInterval, so one star finishes as the next begins.
constexpr float kStarSeconds = 0.5f;
constexpr float kStarSoundDelay = 0.3f;
constexpr float kPopSeconds = 0.5f;

// Hides by scale and leaves the object active, so that PopUp can later grow it back to 1.
void ScaleTo0(engine::GameObject* target) {
    if (target) target->transform()->setLocalScale({0, 0, 0});
}

}  // namespace

void Win_LevelComplete::Later(float seconds, std::function<void()> fn) {
    // Linked to the window: the step dies with it.
    steps_.push_back(engine::Tweens::DelayedCall(this, seconds, std::move(fn), true));
}

void Win_LevelComplete::Show(WindowsSystem::Action onComplete) {
    // Raised as the slide starts, whereas the hidden event in Hide waits until its slide has
    // ended.
    onWindowMotorShown().invoke();
    ScaleTo0(bubble.get());
    ScaleTo0(buttonRestart.get());
    ScaleTo0(buttonLevels.get());
    ScaleTo0(buttonNext.get());
    // Asked once per show: the answer also records the exhibit as opened.
    const bool newExhibit = Hooks().isNewUnlocked ? Hooks().isNewUnlocked() : false;
    if (engine::GameObject* gallery = galleryButton.get()) gallery->SetActive(newExhibit);
    // Remembered for LevelSelectButton, which searches again if this reference is empty by then.
    levelController.reset(LevelWindowTools::FindLevelController());

    gameObject()->SetActive(true);
    // The window is put off screen before the tween is made, because the tween starts from the
    // current position.
    transform()->setLocalPosition({0, kOffscreenY, 0});
    engine::Ref<Win_LevelComplete> self(this);
    // The stars wait for this tween to complete, so nothing spins while the window is still
    // moving.
    steps_.push_back(engine::DOLocalMoveY(*transform(), 0, 1.0f)
                         .SetEase(engine::Ease::OutBack)
                         .SetUnscaled()
                         .SetLink(this)
                         .OnComplete([self, onComplete = std::move(onComplete)] {
                             if (Win_LevelComplete* win = self.get()) win->ShowWardrobeButton(0);
                             if (onComplete) onComplete();
                             // Looked up a second time because onComplete may have destroyed the
                             // window.
                             Win_LevelComplete* win = self.get();
                             if (!win) return;
                             // With no stars there is no last star to start the jump, so it is
                             // scheduled here after half a second.
                             if (!win->AnimateAllStars()) win->SetPellixJump(0.5f);
                         }));
}

void Win_LevelComplete::Hide(WindowsSystem::Action onComplete) {
    // A window that leaves mid-show does not go on spinning stars and popping buttons.
    for (engine::Tween& step : steps_) step.Kill();
    // The list also held the slide-in, so a hide during the show does not leave two tweens pulling
    // the window in opposite directions.
    steps_.clear();
    engine::Ref<Win_LevelComplete> self(this);
    engine::DOLocalMoveY(*transform(), kOffscreenY, 0.5f)
        .SetEase(engine::Ease::InBack)
        .SetUnscaled()
        .SetLink(this)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            if (Win_LevelComplete* win = self.get()) win->onWindowMotorHidden().invoke();
            if (onComplete) onComplete();
        });
}

void Win_LevelComplete::RestartButton() {
    if (LevelWindowTools::Restart("Win_LevelComplete", gameObject()->name())) CloseButton();
}

void Win_LevelComplete::LevelSelectButton() {
    ILevelController* controller = levelController.get();
    if (!controller) controller = LevelWindowTools::FindLevelController();
    if (!controller) {
        Log::Error("{0}: Win_LevelComplete finds no level in the scene; the press is ignored", gameObject()->name());
        return;
    }
    // The result is not used: this handler does not close the window, whether or not the scene
    // change was accepted.
    LevelWindowTools::LoadLevelSelect(*controller, false, "LevelSelectButton");
}

engine::Transform* Win_LevelComplete::GetStar(int index) {
    engine::GameObject* root = starsRoot.get();
    // Indices start at 0 and follow the child order under starsRoot; a missing root is logged like
    // a bad index.
    if (!root || index < 0 || index >= root->transform()->childCount()) {
        Log::Error("{0}: Win_LevelComplete has no star {1}", gameObject()->name(), index);
        return nullptr;
    }
    return root->transform()->GetChild(index);
}

bool Win_LevelComplete::AnimateAllStars() {
    // Clamped because the window shows at most three stars; a negative count becomes none.
    const int n = std::clamp(result_.foundStars, 0, 3);
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        Later(float(i) * kStarInterval, [self = engine::Ref<Win_LevelComplete>(this), i, last] {
            Win_LevelComplete* win = self.get();
            if (!win) return;
            win->AnimateStar(i);
            if (last) win->SetPellixJump(0);
        });
    }
    return n > 0;
}

void Win_LevelComplete::AnimateStar(int index) {
    engine::Transform* star = GetStar(index);
    if (!star) return;
    // Two whole turns look like none as a pose; the relative tween below spins them back out.
    star->setLocalEulerAngles({0, 0, 720});
    steps_.push_back(engine::DOScale(*star, 1.0f, kStarSeconds)
                         .SetEase(engine::Ease::InOutExpo)
                         .SetUnscaled()
                         .SetLink(this));
    // Being relative, the turn ends at 720 - 720 = 0 degrees, the upright pose. As an absolute
    // target, -720 would give four turns instead of two.
    steps_.push_back(engine::DOLocalRotate(*star, {0, 0, -720}, kStarSeconds, engine::RotateMode::FastBeyond360)
                         .SetRelative()
                         .SetEase(engine::Ease::OutSine)
                         .SetUnscaled()
                         .SetLink(this));
    // Sound names count from 1, so index 0 plays "star1". The delay places it 0.3 seconds into the
    // half-second spin.
    if (Proxy* proxy = GameManager::Instance()->Proxy())
        proxy->PlaySound(engine::Format("star{0}", index + 1), kStarSoundDelay, 1, 1, true);
}

// Even a pause of 0 goes through Later, so a pending jump is cancelled by Hide like the other
// steps.
void Win_LevelComplete::SetPellixJump(float pause) {
    Later(pause, [self = engine::Ref<Win_LevelComplete>(this)] {
        if (Win_LevelComplete* win = self.get()) win->Jump();
    });
}

// A missing animator or skeleton is only logged, so the sound and the buttons still follow.
void Win_LevelComplete::Jump() {
    if (result_.newRecord) Log::Info("NEW RECORD!");
    if (engine::Animator* animator = pellixAnimator.get()) animator->SetTrigger("Jump");
    else Log::Error("{0}: Win_LevelComplete has no hero animator", gameObject()->name());
    if (engine::SkeletonGraphic* rig = pellixRig.get()) {
        // The end callback may run after the skeleton is gone, so it holds a checked reference. It
        // then loops the idle animation in place of the finished jump.
        engine::Ref<engine::SkeletonGraphic> rigRef(rig);
        RigAnimation().Play(rig, "pellixJumpPLC", false).SetOnComplete([rigRef] {
            if (engine::SkeletonGraphic* r = rigRef.get()) RigAnimation().Play(r, "pellixIdlePLC", true);
        });
    } else {
        Log::Error("{0}: Win_LevelComplete has no hero skeleton", gameObject()->name());
    }
    if (Proxy* proxy = GameManager::Instance()->Proxy()) proxy->PlaySound("pellix_levelfinish", 0, 1, 1, false);
    ShowOtherButtons();
}

// Grows the target to full size from whatever scale it has, which is 0 after Show. An unassigned
// target is skipped without a log.
void Win_LevelComplete::PopUp(engine::GameObject* target, float delay) {
    if (!target) return;
    steps_.push_back(engine::DOScale(*target->transform(), 1.0f, kPopSeconds)
                         .SetEase(engine::Ease::OutBack)
                         .SetDelay(delay)
                         .SetUnscaled()
                         .SetLink(this));
}

// Compares the number of passed levels with the configured minimum, inclusively: with a minimum of
// 5, five passed levels show the bubble and four keep it hidden. Without GameStateTools the count
// is 0.
void Win_LevelComplete::ShowWardrobeButton(float pauseTime) {
    engine::GameObject* wardrobe = bubble.get();
    if (!wardrobe) return;
    GameStateTools* tools = GameManager::Instance()->GameStateTools();
    const int passed = tools ? tools->HowManyLevelsPassed() : 0;
    if (passed >= MinLevelForShowSuitsButton()) PopUp(wardrobe, pauseTime);
    else ScaleTo0(wardrobe);
}

// The delays run from the jump. The last button starts at 1.0 and takes kPopSeconds, so all three
// are in place after 1.5 seconds.
void Win_LevelComplete::ShowOtherButtons() {
    PopUp(buttonRestart.get(), 0.8f);
    PopUp(buttonLevels.get(), 0.9f);
    PopUp(buttonNext.get(), 1.0f);
}

// Reads the minimum from the settings text on each call. Absent or blank text and an absent key
// give the default silently, while malformed content gives it with an error in the log.
int Win_LevelComplete::MinLevelForShowSuitsButton() {
    IGameManager* holder = GameManager::Existing();
    SettingsController* settings = holder ? holder->GameSettings() : nullptr;
    const std::optional<std::string> text = settings ? settings->GetByName(SettName::suitsSettings) : std::nullopt;
    if (!text || engine::json::detail::isBlank(*text)) return kDefaultMinLevelForShowSuitsButton;
    nlohmann::ordered_json j;
    std::string error;
    // Valid JSON such as [3] parses without an error text but is no object, so the log line
    // supplies its own reason.
    if (!engine::json::tryParse(*text, j, &error) || !j.is_object()) {
        Log::Error("suitsSettings: unreadable ({0}); the wardrobe button shows after {1} levels",
                   error.empty() ? "not a JSON object" : error, kDefaultMinLevelForShowSuitsButton);
        return kDefaultMinLevelForShowSuitsButton;
    }
    auto it = j.find("minLevelForShowSuitsButtonInPLC");
    if (it == j.end()) return kDefaultMinLevelForShowSuitsButton;
    // Both 5.0 and "5" are rejected here; only a number written as an integer passes.
    if (!it->is_number_integer()) {
        Log::Error("suitsSettings: minLevelForShowSuitsButtonInPLC is not a whole number; {0} is used",
                   kDefaultMinLevelForShowSuitsButton);
        return kDefaultMinLevelForShowSuitsButton;
    }
    // The value has no lower bound: with 0 or less the bubble shows from the start.
    return it->get<int>();
}
