/*
 * Requests sounds from the sound manager and steps frames of 10 ms to check what is played, how it
 * sounds and when it ends. A request takes an object from the manager's pool, gives it a clip,
 * pitch and volume, waits out a delay, and hands the object back when the clip's time is over.
 * Apart from the catalogue test, the tests replace the game's sounds with clips of exact length.
 * Frame counts can therefore sit just before and just after the expected moment.
 */
#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundFixtures.h"

using namespace soundtest;
using SoundSystem::GameSound;
using SoundSystem::Sound;
using SoundSystem::SoundManager;

namespace {
class SoundManagerTest : public SoundTest {};
}  // namespace

TEST_F(SoundManagerTest, EveryNamePlayedByTheGameIsInTheCatalogue) {
    engine::LogCapture log;
    // LoadManager, not Manager, because the latter replaces the catalogue that this test is about.
    SoundManager* m = LoadManager();
    ASSERT_NE(m, nullptr);
    for (const char* name : {"ButtonInterface1", "Button1", "WrongButton1", "Whoosh1", "PagesTurnOver", "Key_insert",
                             "L1_S3_Turn_Head", "Bridge1", "Bag_Paper_Scrunch_Crumple_M", "EyesBlink", "EyesBlinking",
                             "eye_not_close", "TurningAroundDevice", "TurningToStoneEffect", "star1", "star2", "star3",
                             "pellix_yahoo", "pellix_levelfinish", "pellix_hideshell", "pellix_outshell", "pellix_inlove",
                             "pellix_fall", "pellix_getstuck", "pellix_electroshock", "pellix_burning1", "pellix_stone"}) {
        Sound* s = m->PlaySound(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GT(s->clip->length(), 0.02f) << name;
        EXPECT_LT(s->clip->length(), 2.0f) << name;
    }
    // An unknown name would log an error, so this also covers what the lookups reported along the
    // way.
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(SoundManagerTest, ThePoolIsFilledAtSetUpAndGrowsByOneWhenEveryObjectIsBusy) {
    SoundManager* m = Manager();
    pools::PoolManage& pool = *m->basicPool->elementsPool.at(0);
    const int preloaded = pool.numAll();
    ASSERT_GT(preloaded, 0);
    EXPECT_EQ(pool.numAvailable(), preloaded);
    // No frame runs between these requests, so no object is returned and the pool is used up
    // exactly.
    for (int i = 0; i < preloaded; ++i) ASSERT_NE(m->PlaySound("one"), nullptr);
    EXPECT_EQ(pool.numAll(), preloaded);
    Sound* extra = m->PlaySound("one");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pool.numAll(), preloaded + 1);
    EXPECT_TRUE(active(extra));
    EXPECT_EQ(extra->gameObject()->parentObject(), m->basicPool->gameObject());
    frames(110);
    // 110 frames outlast the 1 second clip. All objects are back, and the additional one stays in
    // the pool for later use.
    EXPECT_EQ(pool.numAll(), preloaded + 1);
    EXPECT_EQ(pool.numActive(), 0);
}

TEST_F(SoundManagerTest, AFinishedObjectIsTheNextOneHandedOut) {
    SoundManager* m = Manager();
    Sound* first = m->PlaySound("half");
    Sound* second = m->PlaySound("one");
    // 0.6 s: past the end of the half-second clip, before the end of the other.
    frames(60);
    EXPECT_FALSE(active(first));
    EXPECT_TRUE(active(second));
    Sound* third = m->PlaySound("one");
    EXPECT_EQ(third, first);
    // The reused object takes the name of the sound it now plays.
    EXPECT_EQ(third->gameObject()->name(), "one");
}

TEST_F(SoundManagerTest, TheEarliestGroupWinsAndAnUnknownNameLogsAnError) {
    SoundManager* m = Manager();
    // "x" is in both groups with different clips, so the clip shows which group answered. The
    // lookup is also case-sensitive, as "X" finds nothing.
    m->soundsGroups = {{"a", {Entry("x", one)}}, {"b", {Entry("y", half), Entry("x", half)}}};
    EXPECT_EQ(m->GetSoundByName("x")->clip, one);
    EXPECT_EQ(m->GetSoundByName("y")->clip, half);
    EXPECT_EQ(m->GetSoundByName("X"), nullptr);

    engine::LogCapture log;
    EXPECT_EQ(m->PlaySound("nope"), nullptr);
    EXPECT_TRUE(log.containsError("No sound for nope"));
}

TEST_F(SoundManagerTest, PitchAndVolumeOfARequest) {
    SoundManager* m = Manager();
    m->soundMasterVolume = 0.5f;
    GameSound random = Entry("random", one);
    random.randomPitch = true;
    random.volume = 0.5f;
    m->soundsGroups[0].soundList.push_back(random);

    struct Case {
        const char* name;
        float pitch;
        float lo, hi;
    };
    // The random entry keeps a requested pitch of 0.99 or 1.2 as it is. Only a request of exactly
    // 1 draws a random pitch, which the loop below checks.
    for (const Case c : {Case{"one", 1, 1, 1}, Case{"one", 2, 2, 2}, Case{"random", 0.99f, 0.99f, 0.99f},
                         Case{"random", 1.2f, 1.2f, 1.2f}}) {
        Sound* s = m->PlaySound(c.name, 0, c.pitch);
        EXPECT_GE(s->source->pitch(), c.lo) << c.name << " " << c.pitch;
        EXPECT_LE(s->source->pitch(), c.hi) << c.name << " " << c.pitch;
    }
    std::set<float> seen;
    for (int i = 0; i < 20; ++i) {
        // Drawn from 0.5 to 1.5. The set shows that the value really varies between requests.
        float p = m->PlaySound("random", 0, 1)->source->pitch();
        EXPECT_GE(p, 0.5f);
        EXPECT_LE(p, 1.5f);
        seen.insert(p);
    }
    EXPECT_GT(seen.size(), 1u);

    // Entry volume × requested volume × master: 0.5 × 0.8 × 0.5 = 0.2. The pitch plays no part in
    // it.
    EXPECT_FLOAT_EQ(m->PlaySound("random", 0, 0.99f, 0.8f)->source->volume(), 0.5f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(m->PlaySound("one", 0, 1, 1)->source->volume(), 0.5f);
}

TEST_F(SoundManagerTest, VariationsPickTheirClipAndMinusOnePicksAtRandom) {
    SoundManager* m = Manager();
    auto a = Clip("a", 0.1f), b = Clip("b", 0.1f), c = Clip("c", 0.1f);
    GameSound varied = Entry("varied", one);
    varied.useRandomClip = true;
    varied.clips = {a, b, c};
    GameSound noClips = Entry("noClips", half);
    noClips.useRandomClip = true;
    m->soundsGroups[0].soundList = {varied, noClips};

    struct Case {
        int variation;
        std::shared_ptr<engine::AudioClip> clip;
    };
    // An index outside the list is clamped: 7 gives the last clip and -5 the first. Only -1 is
    // special and asks for a random one.
    for (const Case& k : {Case{0, a}, Case{1, b}, Case{2, c}, Case{7, c}, Case{-5, a}})
        EXPECT_EQ(m->PlaySound("varied", 0, 1, 1, false, k.variation)->clip, k.clip) << k.variation;
    // With no variations to choose from, the entry falls back to its single clip.
    EXPECT_EQ(m->PlaySound("noClips", 0, 1, 1, false, 2)->clip, half);

    std::set<engine::AudioClip*> seen;
    // With even odds, 30 draws would miss one of the three clips about once in 60,000 runs.
    for (int i = 0; i < 30; ++i) seen.insert(m->PlaySound("varied", 0, 1, 1, false, -1)->clip.get());
    EXPECT_EQ(seen, (std::set<engine::AudioClip*>{a.get(), b.get(), c.get()}));
}

TEST_F(SoundManagerTest, ADelayedSoundOnGameTimeWaitsWhileGameTimeIsStopped) {
    SoundManager* m = Manager();
    int finished = 0;
    engine::Time::setTimeScale(0);
    Sound* scaled = m->PlaySound("half", 1, 1, 1, false);
    // The last argument selects unscaled time, so this delay runs on while game time stands still.
    Sound* unscaled = m->PlaySound("half", 1, 1, 1, true);
    scaled->onFinished.add([&] { ++finished; });
    // 0.99 s of a 1 second delay; the two frames that follow carry the unscaled sound past it.
    frames(99);
    EXPECT_FALSE(scaled->source->isPlaying());
    EXPECT_FALSE(unscaled->source->isPlaying());
    frames(2);
    EXPECT_FALSE(scaled->source->isPlaying());
    EXPECT_TRUE(unscaled->source->isPlaying());
    frames(300);
    // The waiting sound keeps its pool object for as long as game time is stopped, while the
    // unscaled one has played out and gone back.
    EXPECT_TRUE(active(scaled));
    EXPECT_FALSE(active(unscaled));
    EXPECT_EQ(finished, 0);

    engine::Time::setTimeScale(1);
    // The delay counts only game time, so it starts from nothing here: 99 frames are too few, 101
    // are enough.
    frames(99);
    EXPECT_FALSE(scaled->source->isPlaying());
    frames(2);
    EXPECT_TRUE(scaled->source->isPlaying());
    // Delay and clip together take 1.5 s, or 150 frames. The checks fall at 149 and 151.
    frames(48);
    EXPECT_TRUE(active(scaled));
    frames(2);
    EXPECT_FALSE(active(scaled));
    EXPECT_FALSE(scaled->enabled());
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundManagerTest, ASoundLastsAsLongAsItsClipTakesAtItsPitch) {
    SoundManager* m = Manager();
    struct Case {
        float pitch;
        int lastActiveFrame;
    };
    // Duration is clip length divided by pitch: 1 s at pitch 2 lasts 50 frames, at 0.5 it lasts
    // 200.
    for (const Case c : {Case{1, 99}, Case{2, 49}, Case{0.5f, 199}}) {
        Sound* s = m->PlaySound("one", 0, c.pitch);
        // For pitch 1 this stops at frame 98, and the three frames below lead to 101, just past
        // the end.
        frames(c.lastActiveFrame - 1);
        EXPECT_TRUE(active(s)) << c.pitch;
        EXPECT_TRUE(s->source->isPlaying()) << c.pitch;
        frames(3);
        EXPECT_FALSE(active(s)) << c.pitch;
    }
}

TEST_F(SoundManagerTest, ALoopingSoundEndsOnlyWhenStopped) {
    SoundManager* m = Manager();
    Sound* s = m->PlaySound("half");
    s->SetLoop(true);
    // Six times the length of the clip, so a timer that ignored looping would have ended it.
    frames(300);
    EXPECT_TRUE(active(s));
    EXPECT_TRUE(s->source->isPlaying());
    int finished = 0;
    s->onFinished.add([&] { ++finished; });
    // Stop takes effect without a frame: the object is handed back and the listeners are called
    // once.
    s->Stop();
    EXPECT_FALSE(active(s));
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundManagerTest, APausedSoundHoldsItsTimerAndOneWaitingForItsDelayDoesNotStartOnResume) {
    SoundManager* m = Manager();
    Sound* started = m->PlaySound("one");
    // Still waiting when it is paused: 0.2 s of its 0.5 s delay will have passed.
    Sound* waiting = m->PlaySound("one", 0.5f);
    frames(20);
    started->Pause(true);
    waiting->Pause(true);
    frames(100);
    // 120 frames after the start of a 1 second clip. It is still active because the pause holds
    // its timer.
    EXPECT_TRUE(active(started));
    EXPECT_FALSE(started->source->isPlaying());
    started->Pause(false);
    waiting->Pause(false);
    EXPECT_TRUE(started->source->isPlaying());
    // Resuming must not start a source whose delay is unfinished. 0.3 s remain, so it is silent
    // after 29 more frames and plays after 31.
    EXPECT_FALSE(waiting->source->isPlaying());
    frames(29);
    EXPECT_FALSE(waiting->source->isPlaying());
    frames(2);
    EXPECT_TRUE(waiting->source->isPlaying());
    frames(50);
    // Unpaused frames add up to 20 + 29 + 2 + 50 = 101, just beyond the clip's 100.
    EXPECT_FALSE(active(started));
}

TEST_F(SoundManagerTest, TheSoundOptionMutesEverySource) {
    SoundManager* m = Manager();
    EXPECT_FALSE(m->mute);
    Sound* before = m->PlaySound("one");
    EXPECT_FALSE(before->source->mute());

    setOption("Sound", false);
    EXPECT_TRUE(m->mute);
    EXPECT_TRUE(before->source->mute());
    // A sound requested while the option is off is still created and played, only muted, so its
    // timing and its return to the pool are unaffected.
    Sound* during = m->PlaySound("one");
    EXPECT_TRUE(during->source->mute());
    frames(10);
    EXPECT_TRUE(during->source->isPlaying());

    setOption("Sound", true);
    EXPECT_FALSE(before->source->mute());
    EXPECT_FALSE(during->source->mute());
    EXPECT_FALSE(m->PlaySound("one")->source->mute());
}

TEST_F(SoundManagerTest, AManagerMadeWhileTheOptionIsOffStartsMuted) {
    // Set before the manager exists, so no later change event can tell it. The option has to be
    // read during set-up.
    setOption("Sound", false);
    SoundManager* m = Manager();
    EXPECT_TRUE(m->mute);
    EXPECT_TRUE(m->PlaySound("one")->source->mute());
}

TEST_F(SoundManagerTest, UnloadingASceneStopsEverySoundStillPlaying) {
    SoundManager* m = Manager();
    // One of each kind: looping, still waiting for its delay, and on unscaled time. The Refs show
    // afterwards that the objects were returned to the pool and not destroyed with the scene.
    std::vector<engine::Ref<Sound>> sounds = {m->PlaySound("one"), m->PlaySound("one", 2), m->PlaySound("half", 0, 1, 1, true)};
    sounds[0]->SetLoop(true);
    int finished = 0;
    for (auto& s : sounds) s->onFinished.add([&] { ++finished; });
    frames(10);

    engine::Scenes().LoadScene("Other");
    frames(1);
    // Exactly three, so a sound that is stopped by the unload does not report its end twice.
    EXPECT_EQ(finished, 3);
    for (auto& s : sounds) {
        ASSERT_TRUE(s);
        EXPECT_FALSE(active(s.get()));
    }
    EXPECT_EQ(m->basicPool->elementsPool[0]->numActive(), 0);
    EXPECT_EQ(GameManager::Instance()->SoundManager(), m);
}

TEST_F(SoundManagerTest, TheTemporaryMuteHoldsAllOutputAndLeavesTheOptionsAlone) {
    SoundManager* m = Manager();
    Sound* s = m->PlaySound("one");
    frames(20);
    const float at = s->source->time();
    m->MuteAllTemp(true);
    EXPECT_TRUE(engine::AudioListener::pause());
    frames(30);
    // The pause holds the playback position itself, so the sound continues from here instead of
    // having run on in silence.
    EXPECT_FLOAT_EQ(s->source->time(), at);
    m->MuteAllTemp(false);
    EXPECT_FALSE(engine::AudioListener::pause());
    frames(10);
    EXPECT_GT(s->source->time(), at);

    m->MuteTemp(true);
    // Mutes the source directly, while the option and the manager's own flag stay unchanged.
    EXPECT_TRUE(s->source->mute());
    EXPECT_TRUE(options->GetValue<bool>("Sound"));
    EXPECT_FALSE(m->mute);
}

TEST_F(SoundManagerTest, MuteAllSwitchesBothOptionsOffAndBackWithTheirEvents) {
    SoundManager* m = Manager();
    // Switched off beforehand so that restoring can be told from switching on. It also comes
    // before the listener below, so it is not among the recorded events.
    setOption("Music", false);
    std::vector<std::string> updated;
    options->onItemUpdated().add([&](const std::string& key) { updated.push_back(key); });
    engine::LogCapture log;

    m->MuteAll(true);
    EXPECT_FALSE(options->GetValue<bool>("Sound"));
    EXPECT_FALSE(options->GetValue<bool>("Music"));
    EXPECT_TRUE(m->mute);
    EXPECT_TRUE(log.contains("muteAll start, mute:True, sound:True, music: False"));
    EXPECT_TRUE(log.contains("muteAll end, mute:True, sound:False, music: False"));

    // A repeated mute must not store the options again: both are off by now, and restoring from
    // that would leave Sound off.
    m->MuteAll(true);
    m->MuteAll(false);
    EXPECT_TRUE(options->GetValue<bool>("Sound"));
    // Music returns to what it was before the mute, which is off.
    EXPECT_FALSE(options->GetValue<bool>("Music"));
    EXPECT_FALSE(m->mute);
    // One pair for muting and one for restoring, with none for the repeated call. Music is
    // reported although its value stays false throughout.
    EXPECT_EQ(updated, (std::vector<std::string>{"Sound", "Music", "Sound", "Music"}));
}

TEST_F(SoundManagerTest, EmptyCallOnlyLogs) {
    SoundManager* m = Manager();
    engine::LogCapture log;
    m->EmptyCall();
    // Compares the complete log, so one additional message would fail the test.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"Инициализируем SoundManager..."}));
}
