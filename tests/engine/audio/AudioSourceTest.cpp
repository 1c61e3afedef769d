/*
 * Drives audio sources frame by frame and checks their playing state and position under pitch,
 * looping, pausing, muting, activation and limits on settings. The fixture selects the output,
 * builds an Engine and makes a one-second clip; source() then gives a test a ready component and
 * frames() advances the engine in fixed steps. Positions are therefore exact frame counts and do
 * not depend on the wall clock. The suite is instantiated at the end for the Silent and Device
 * outputs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// With 100 frames to the second, the one-second clip at pitch 1 ends on frame 100 exactly.
constexpr float kFrame = 1.0f / 100;

/// Every test runs twice: with no output at all, and through OpenAL on its null backend, and
/// must see the same state both ways.
class AudioSourceTest : public ::testing::TestWithParam<AudioOutput> {
protected:
    AudioSourceTest() {
        // OpenAL Soft reads this variable when it picks its driver, so it has to be set before the
        // Engine is built. The null driver lets the device path run on machines without sound
        // hardware.
        if (GetParam() == AudioOutput::Device) setenv("ALSOFT_DRIVERS", "null", 1);
        AudioSystem::SetOutput(GetParam());
        engine = std::make_unique<Engine>();
        // 1000 mono samples at 1000 Hz, all at the same level.
        clip = AudioClip::FromSamples("second", std::vector<int16_t>(1000, 1000), 1000);  // 1 s
    }
    ~AudioSourceTest() override {
        // The engine goes first, so that it is torn down under the output it was created with.
        engine.reset();
        AudioSystem::SetOutput(AudioOutput::Auto);
    }

    // Sources stay quiet unless asked otherwise, so that a test decides on which frame playing
    // starts.
    AudioSource* source(bool playOnAwake = false) {
        auto* s = GameObject::Create("sound")->AddComponent<AudioSource>();
        s->playOnAwake = playOnAwake;
        s->setClip(clip);
        return s;
    }
    void frames(int n) { engine->run(n, kFrame); }

    std::unique_ptr<Engine> engine;
    std::shared_ptr<AudioClip> clip;
};

}  // namespace

TEST_P(AudioSourceTest, OutputIsTheOneAskedFor) {
    auto& audio = Engine::current().system<AudioSystem>();
    EXPECT_EQ(audio.hasDevice(), GetParam() == AudioOutput::Device);
}

TEST_P(AudioSourceTest, PitchChangesHowLongAClipPlays) {
    struct Case {
        float pitch;
        int lastPlayingFrame;
    };
    // At pitch 1.25 the clip lasts 1 / 1.25 = 0.8 s, or 80 frames: after 79 it still plays at
    // 0.9875 s, and one more ends it.
    for (const Case c : {Case{1, 99}, Case{2, 49}, Case{0.5f, 199}, Case{1.25f, 79}}) {
        auto* s = source();
        s->setPitch(c.pitch);
        s->Play();
        frames(c.lastPlayingFrame);
        EXPECT_TRUE(s->isPlaying()) << "pitch " << c.pitch;
        EXPECT_NEAR(s->time(), c.lastPlayingFrame * kFrame * c.pitch, 1e-4f);
        frames(1);
        EXPECT_FALSE(s->isPlaying()) << "pitch " << c.pitch;
        // Running out resets the position to the start, just as Stop does.
        EXPECT_EQ(s->time(), 0);
    }
}

TEST_P(AudioSourceTest, LoopingClipWrapsAndPlaysUntilStopped) {
    auto* s = source();
    s->setLoop(true);
    s->Play();
    // 2.5 s of a one-second loop wraps twice and leaves the position at 0.5 s.
    frames(250);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

TEST_P(AudioSourceTest, PauseKeepsThePlaceAndUnPauseGoesOn) {
    auto* s = source();
    s->Play();
    frames(30);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // Frames spent paused do not count: 30 before and 69 after make 99, so the clip ends on the
    // next one.
    frames(50);
    EXPECT_NEAR(s->time(), 0.3f, 1e-4f);
    s->UnPause();
    frames(69);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, UnPauseDoesNotStartASourceThatNeverPlayed) {
    auto* s = source();
    s->UnPause();
    frames(10);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

TEST_P(AudioSourceTest, PlayStartsAgainFromTheBeginning) {
    auto* s = source();
    s->Play();
    frames(60);
    s->Pause();
    // Play on a paused source restarts it. Had it resumed at 0.6 s, it would have ended after 40
    // more frames, not still be playing after 99.
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    frames(99);
    EXPECT_TRUE(s->isPlaying());
}

TEST_P(AudioSourceTest, MutedSourceKeepsRunningItsClip) {
    auto* s = source();
    s->setMute(true);
    s->Play();
    // Muting affects only what is heard; the position moves on, and the clip ends at the usual 100
    // frames in total.
    frames(50);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->setMute(false);
    frames(50);
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, GlobalPauseHoldsEverySourceInItsPlace) {
    auto* a = source();
    auto* b = source();
    a->Play();
    frames(20);
    b->Play();
    frames(20);
    // At this point a has played 40 frames and b 20. A globally paused source still reports that
    // it is playing, unlike one stopped by its own Pause.
    AudioListener::setPause(true);
    auto* c = source();
    // Starting under the global pause is accepted, but the position waits at 0 until the pause is
    // lifted.
    c->Play();
    frames(500);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(c->isPlaying());
    EXPECT_NEAR(a->time(), 0.4f, 1e-4f);
    EXPECT_NEAR(b->time(), 0.2f, 1e-4f);
    EXPECT_EQ(c->time(), 0);
    AudioListener::setPause(false);
    // The 60 frames bring a to 100, which ends it, b to 80 and c to 60.
    frames(60);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_NEAR(c->time(), 0.6f, 1e-4f);
}

TEST_P(AudioSourceTest, SourcesRunOnUnscaledTime) {
    // Scaled time stands still at 0, so any progress must come from unscaled time.
    Time::setTimeScale(0);
    auto* s = source();
    s->Play();
    frames(40);
    EXPECT_NEAR(s->time(), 0.4f, 1e-4f);
}

TEST_P(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    GameObject* go = GameObject::Create("music");
    // The object is inactive while the component is added, which leaves time to set the clip
    // before enabling triggers playOnAwake. The flag itself is not set here, so the test also
    // relies on its default being on.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->setClip(clip);
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    frames(10);
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

TEST_P(AudioSourceTest, PlayOnAnInactiveSourceIsIgnored) {
    LogCapture log;
    auto* s = source();
    s->gameObject()->SetActive(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.contains("disabled audio source"));
}

TEST_P(AudioSourceTest, OutOfRangeSettingsAreClampedOrRefused) {
    LogCapture log;
    auto* s = source();
    s->setVolume(3);
    EXPECT_EQ(s->volume(), 1);
    s->setVolume(-1);
    EXPECT_EQ(s->volume(), 0);
    s->setPitch(1.5f);
    // Zero and negative pitches are refused, not clamped: the earlier 1.5 stays, and each attempt
    // logs one error.
    for (float bad : {0.0f, -2.0f}) s->setPitch(bad);
    EXPECT_EQ(s->pitch(), 1.5f);
    EXPECT_EQ(log.errorCount(), 2);
    s->Play();
    // Seeking past the end clamps to the clip's length of 1 s.
    s->setTime(5);
    EXPECT_EQ(s->time(), 1);
}

TEST_P(AudioSourceTest, TwentyFourSourcesPlayAtOnce) {
    std::vector<AudioSource*> all;
    for (int i = 0; i < 24; ++i) {
        all.push_back(source());
        all.back()->setLoop(true);
        all.back()->Play();
    }
    frames(5);
    auto& audio = Engine::current().system<AudioSystem>();
    EXPECT_EQ(audio.activeSources(), 24);
    // Voices belong to the device, so the silent output has active sources but uses no voices.
    EXPECT_EQ(audio.voicesInUse(), audio.hasDevice() ? 24 : 0);
    for (auto* s : all) Destroy(s->gameObject());
    // Destruction is deferred, so a frame must pass before the sources and their voices are
    // released.
    frames(1);
    EXPECT_EQ(audio.voicesInUse(), 0);
    EXPECT_EQ(audio.activeSources(), 0);
}

// The generator replaces the numeric suffix of the test names, so a failure tells which output it
// came from.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, ::testing::Values(AudioOutput::Silent, AudioOutput::Device),
                         [](const auto& info) { return info.param == AudioOutput::Silent ? "Silent" : "OpenAL"; });
