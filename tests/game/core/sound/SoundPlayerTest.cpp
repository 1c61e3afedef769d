/*
 * Checks how sound emitters start, pause, stop and give back the sounds they take from the sound
 * manager's pool. An emitter is built from a resource template and told to play, then watched from
 * two sides: the sounds it still holds, and the number of active elements in the pool. Tests move
 * time with frames(), and their expectations fit a step of 0.01 s, so a one-second sound is over
 * by frame 102. The last test does the same for the click component of a UI button.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/sound/SoundFixtures.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/StandartButtonSound.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelFakes.h"

using namespace soundtest;
using SoundSystem::Sound;

namespace {

using leveltest::FakeLevel;

SoundPlayerSound Item(std::string sound, float delay = 0, bool enabled = true) {
    SoundPlayerSound s;
    s.sound = std::move(sound);
    s.delay = delay;
    s.enabled = enabled;
    return s;
}

class SoundPlayerTest : public SoundTest {
protected:
    SoundPlayerTest() { manager = Manager(); }

    /// An emitter made from a template, so its data is in place when it wakes.
    template <class T>
    T* Emitter(std::function<void(T&)> setup) {
        // The path is shared by all calls, so the load must follow its own registration directly.
        // The setup is held by value because the registered function can outlive this call.
        engine::Resources::Register("Test/Emitter", [setup](engine::GameObject& root) { setup(*root.AddComponent<T>()); });
        return engine::Instantiate(engine::Resources::Load("Test/Emitter"))->GetComponent<T>();
    }
    // A sound still waiting out its delay counts as active too, so this can exceed the number of
    // sounds being heard.
    int busy() const { return manager->basicPool->elementsPool[0]->numActive(); }

    SoundSystem::SoundManager* manager = nullptr;
    FakeLevel level;
};

}  // namespace

TEST_F(SoundPlayerTest, PlaysEachEnabledNamedEntryAndForgetsItWhenItEnds) {
    auto* p = Emitter<SoundPlayer>([](SoundPlayer& e) {
        // Only the first and last entries can play: the second has no name, the third is disabled,
        // and the fourth names no known sound, which logs an error without stopping the entries
        // after it.
        e.sounds = {Item("one"), Item(""), Item("half", 0, false), Item("nope"), Item("half", 0.2f)};
    });
    engine::LogCapture log;
    p->Play();
    EXPECT_EQ(p->playingSounds.size(), 2u);
    EXPECT_TRUE(log.containsError("No sound for nope"));
    // The delayed entry ends at 0.2 + 0.5 = 0.7 s, or frame 70, while the undelayed one runs to
    // frame 100. Checking at 72 and 102 leaves two frames of slack after each end.
    frames(72);
    EXPECT_EQ(p->playingSounds.size(), 1u);
    frames(30);
    EXPECT_TRUE(p->playingSounds.empty());
    EXPECT_EQ(busy(), 0);

    p->mute = true;
    p->Play();
    EXPECT_TRUE(p->playingSounds.empty());
    EXPECT_EQ(busy(), 0);
}

TEST_F(SoundPlayerTest, StopEndsTheLastStartedFirst) {
    auto* p = Emitter<SoundPlayer>([](SoundPlayer& e) { e.sounds = {Item("one"), Item("half")}; });
    p->Play();
    std::vector<std::string> ended;
    for (auto& s : p->playingSounds) {
        // The name is copied now so that the handler need not reach into a sound that is ending.
        std::string name = s->gameObject()->name();
        s->onFinished.add([&ended, name] { ended.push_back(name); });
    }
    p->Stop();
    EXPECT_EQ(ended, (std::vector<std::string>{"half", "one"}));
    EXPECT_TRUE(p->playingSounds.empty());
    EXPECT_EQ(busy(), 0);
}

TEST_F(SoundPlayerTest, EmittersPauseWithTheLevel) {
    auto* p = Emitter<SoundPlayer>([](SoundPlayer& e) { e.sounds = {Item("one")}; });
    auto* loop = Emitter<SoundPlayerLoop>([](SoundPlayerLoop& e) {
        e.sound = Item("half");
        e.loop = true;
    });
    p->Configurate(&level);
    loop->Configurate(&level);
    p->Play();
    loop->Play();
    frames(20);
    level.hub.onPause()(true);
    // The pause is far longer than either sound, so a clock that kept running would end the
    // one-shot here. Only 20 + 82 = 102 unpaused frames count towards its second.
    frames(200);
    ASSERT_EQ(p->playingSounds.size(), 1u);
    EXPECT_FALSE(p->playingSounds[0]->source->isPlaying());
    EXPECT_FALSE(loop->soundObject->source->isPlaying());
    level.hub.onPause()(false);
    EXPECT_TRUE(p->playingSounds[0]->source->isPlaying());
    EXPECT_TRUE(loop->soundObject->source->isPlaying());
    frames(82);
    EXPECT_TRUE(p->playingSounds.empty());
    EXPECT_TRUE(loop->soundObject);
}

TEST_F(SoundPlayerTest, ASoundPlayedOnAwakeWaitsForItsDelayThroughTheLevelStart) {
    auto* p = Emitter<SoundPlayer>([](SoundPlayer& e) {
        e.sounds = {Item("half", 0.5f)};
        e.playOnAwake = true;
    });
    ASSERT_EQ(p->playingSounds.size(), 1u);
    Sound* s = p->playingSounds[0].get();
    p->Configurate(&level);
    // Resuming must not start a source that has not begun yet. At frame 10 the sound is 0.1 s into
    // its 0.5 s delay; at frame 52 it is just past it, so its position is still close to zero.
    level.hub.onPause()(false);  // the level start runs its pause handler with false
    frames(10);
    EXPECT_FALSE(s->source->isPlaying());
    frames(42);
    EXPECT_TRUE(s->source->isPlaying());
    EXPECT_NEAR(s->source->time(), 0.01f, 0.011f);
}

TEST_F(SoundPlayerTest, ALoopEmitterPlaysOneSoundAtATimeAndAgainOnceStopped) {
    auto* loop = Emitter<SoundPlayerLoop>([](SoundPlayerLoop& e) {
        e.sound = Item("half");
        e.loop = true;
    });
    loop->Play();
    engine::Ref<Sound> first = loop->soundObject;
    ASSERT_TRUE(first);
    // A second Play while the sound is held changes nothing: the same object stays and no further
    // pool element is taken.
    loop->Play();
    EXPECT_EQ(loop->soundObject, first);
    EXPECT_EQ(busy(), 1);
    // Three seconds is six lengths of this sound, so only looping can keep it active.
    frames(300);
    EXPECT_TRUE(active(first.get()));

    loop->Stop();
    EXPECT_FALSE(active(first.get()));
    EXPECT_FALSE(loop->soundObject);
    EXPECT_EQ(busy(), 0);
    loop->Play();
    EXPECT_TRUE(loop->soundObject);
    EXPECT_EQ(busy(), 1);
}

TEST_F(SoundPlayerTest, AOneShotLoopEmitterIsFreeAgainWhenItsSoundEnds) {
    auto* loop = Emitter<SoundPlayerLoop>([](SoundPlayerLoop& e) { e.sound = Item("half"); });
    loop->Play();
    // Nobody calls Stop here: the emitter has to drop its reference when the sound ends by itself,
    // or the next Play would be taken for a repeat.
    frames(52);
    EXPECT_FALSE(loop->soundObject);
    loop->Play();
    EXPECT_TRUE(loop->soundObject);
}

TEST_F(SoundPlayerTest, LeavingTheSceneStopsItsEmittersSounds) {
    auto* p = Emitter<SoundPlayer>([](SoundPlayer& e) { e.sounds = {Item("one"), Item("one", 3)}; });
    auto* loop = Emitter<SoundPlayerLoop>([](SoundPlayerLoop& e) {
        e.sound = Item("one");
        e.loop = true;
    });
    p->Play();
    loop->Play();
    // The entry delayed by 3 s already holds a pool element, so leaving the scene has to release a
    // waiting sound as well as the two audible ones.
    EXPECT_EQ(busy(), 3);
    engine::Scenes().LoadScene("Other");
    frames(2);
    EXPECT_EQ(busy(), 0);
}

TEST_F(SoundPlayerTest, EmittersPlayNothingWithoutASoundManager) {
    // Only the global instance is cleared. The fixture keeps its own pointer, so busy() can still
    // read the pool.
    SoundSystem::SoundManager::SetInstance(nullptr);
    auto* p = Emitter<SoundPlayer>([](SoundPlayer& e) { e.sounds = {Item("one")}; });
    auto* loop = Emitter<SoundPlayerLoop>([](SoundPlayerLoop& e) { e.sound = Item("one"); });
    p->Play();
    loop->Play();
    EXPECT_TRUE(p->playingSounds.empty());
    EXPECT_FALSE(loop->soundObject);
    EXPECT_EQ(busy(), 0);
}

TEST_F(SoundPlayerTest, AButtonClicksQuietlyOnUnscaledTimeUnlessOff) {
    // The component's default sound name has to resolve to an entry, so one is added before the
    // press.
    manager->soundsGroups[0].soundList.push_back(Entry("ButtonInterface1", half));
    auto* go = engine::GameObject::Create("button");
    auto* button = go->AddComponent<engine::Button>();
    auto* click = go->AddComponent<SoundSystem::StandartButtonSound>();
    EXPECT_EQ(click->soundName, "ButtonInterface1");

    engine::Time::setTimeScale(0);
    button->Press();
    std::vector<Sound*> playing = manager->GetAllSounds();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0]->gameObject()->name(), "ButtonInterface1");
    EXPECT_FLOAT_EQ(playing[0]->source->volume(), 0.2f);
    EXPECT_TRUE(playing[0]->unscaledTime);
    // With game time stopped, the half-second click can only end if it runs on unscaled time.
    frames(52);
    EXPECT_EQ(busy(), 0);

    // The flag is set after the component is in use, so it has to be read at each press.
    click->off = true;
    button->Press();
    EXPECT_EQ(busy(), 0);
}
