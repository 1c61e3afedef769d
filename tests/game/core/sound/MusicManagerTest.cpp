/*
 * Starts, fades and stops music tracks in frames of 10 ms and checks which source is current, how
 * loud it is and when the old one disappears. A track change makes a new source the current one at
 * once, while the old source lives on until its fade ends. The tests therefore hold the old source
 * by Ref and pick frame counts just before and after that end. Play takes the track, the fade in
 * seconds, whether to loop, and whether to restart a track that is already playing.
 */
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/core/sound/MusicPlayer.h"
#include "game/core/sound/SoundFixtures.h"

using namespace soundtest;
using engine::AudioSource;
using MC = MusicClipName;

namespace {

// The volume a track has once its fade is complete. It has to agree with the manager in the game's
// resource, since the tests never set it.
constexpr float kMaster = 0.3f;

class MusicManagerTest : public SoundTest {
protected:
    // The base constructor has already made the engine and the options, which LoadManager needs.
    MusicManagerTest() {
        manager = LoadManager();
        music = manager->musicManager.get();
    }
    /// The music sources that will still exist after this frame.
    int sources() {
        int n = 0;
        // A destroyed source is still found until its frame ends, so those on their way out are
        // left out of the count.
        for (AudioSource* s : music->MusicRoot()->GetComponentsInChildren<AudioSource>(true))
            if (!s->gameObject()->destroying()) ++n;
        return n;
    }
    // A plain pointer that ends with its source. Tests that expect a source to be destroyed keep a
    // Ref to it instead.
    AudioSource* current() { return music->currentSource.get(); }
    // Only for tracks in the table: GetClip returns null for a missing one, and this dereferences
    // it.
    const std::shared_ptr<engine::AudioClip>& track(MC name) { return music->GetClip(name)->clip; }

    SoundSystem::SoundManager* manager = nullptr;
    MusicManager* music = nullptr;
};

}  // namespace

TEST_F(MusicManagerTest, EveryTrackHasALoopOfAFewSeconds) {
    // The values 1 to 8 are the real tracks. `none` is left out because it stands for silence.
    for (int n = 1; n <= 8; ++n) {
        const MusicClip* t = music->GetClip(MC(n));
        ASSERT_NE(t, nullptr) << n;
        EXPECT_GE(t->clip->length(), 2.0f) << n;
        EXPECT_LE(t->clip->length(), 8.0f) << n;
    }
}

TEST_F(MusicManagerTest, TrackNamesReadBackAsTheirValues) {
    for (int chapter = 1; chapter <= 4; ++chapter) {
        MC value = MC::none;
        EXPECT_TRUE(enumFromName("chapter" + std::to_string(chapter) + "_level", value)) << chapter;
        // Ties the names to their numbers: chapter 1 is 5 and chapter 4 is 8.
        EXPECT_EQ(int(value), 4 + chapter);
        EXPECT_EQ(ToString(value), "chapter" + std::to_string(chapter) + "_level");
    }
    MC untouched = MC::mainMenuTheme;
    // Matching is exact, including case, and a failed lookup leaves the output argument as it was.
    for (const char* miss : {"chapter5_level", "chapter0_level", "MainMenuTheme", ""}) EXPECT_FALSE(enumFromName(miss, untouched)) << miss;
    EXPECT_EQ(untouched, MC::mainMenuTheme);
    // A value without a name is printed as its number.
    EXPECT_EQ(ToString(MC(12)), "12");
}

TEST_F(MusicManagerTest, AFadeOfZeroSwitchesAtOnce) {
    engine::LogCapture log;
    music->Play(MC::mainMenuTheme, 0, true, false);
    AudioSource* first = current();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(first->loop());
    EXPECT_FLOAT_EQ(first->volume(), kMaster);
    EXPECT_TRUE(log.contains("Try to play music [mainMenuTheme]"));

    engine::Ref<AudioSource> old(first);
    music->Play(MC::chapter1_level, 0, true, false);
    // The new source is current and at full volume before any frame has run. Only the removal of
    // the old one waits for the frame below.
    EXPECT_NE(current(), first);
    EXPECT_EQ(current()->clip(), track(MC::chapter1_level));
    EXPECT_FLOAT_EQ(current()->volume(), kMaster);
    frames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(sources(), 1);
}

TEST_F(MusicManagerTest, TheSameTrackIsNotRestartedUnlessForced) {
    music->Play(MC::mainMenuTheme, 0, true, false);
    AudioSource* first = current();
    frames(50);
    // The request is dropped whole, its 3 second fade included: same source, and after 50 frames
    // still at 0.5 s.
    music->Play(MC::mainMenuTheme, 3, true, false);
    EXPECT_EQ(current(), first);
    EXPECT_EQ(sources(), 1);
    EXPECT_NEAR(first->time(), 0.5f, 0.02f);

    // Forcing makes a second source with the same clip and cross-fades between the two. The fade
    // takes 100 frames, and 102 leaves a small margin.
    music->Play(MC::mainMenuTheme, 1, true, true);
    AudioSource* copy = current();
    EXPECT_NE(copy, first);
    EXPECT_EQ(copy->clip(), first->clip());
    EXPECT_EQ(sources(), 2);
    frames(102);
    EXPECT_EQ(sources(), 1);
    EXPECT_FLOAT_EQ(copy->volume(), kMaster);
}

TEST_F(MusicManagerTest, ACrossFadeRunsOnGameTime) {
    music->Play(MC::comicsIntro, 0, true, false);
    engine::Ref<AudioSource> old(current());
    music->Play(MC::mainMenuTheme, 3, true, false);
    AudioSource* next = current();
    EXPECT_FLOAT_EQ(next->volume(), 0);
    EXPECT_FLOAT_EQ(old->volume(), kMaster);
    // 150 frames are 1.5 s, half of the fade, so both sources stand at 0.3 / 2 = 0.15.
    frames(150);
    EXPECT_NEAR(old->volume(), kMaster / 2, 0.01f);
    EXPECT_NEAR(next->volume(), kMaster / 2, 0.01f);

    // With game time stopped, a further second of frames must not move the fade.
    engine::Time::setTimeScale(0);
    frames(100);
    EXPECT_NEAR(old->volume(), kMaster / 2, 0.01f);
    EXPECT_NEAR(next->volume(), kMaster / 2, 0.01f);

    engine::Time::setTimeScale(1);
    // 150 + 148 = 298 of the 300 frames needed, so the old source still exists. The next four
    // frames carry the fade past its end.
    frames(148);
    EXPECT_TRUE(old);
    frames(4);
    EXPECT_FALSE(old);
    EXPECT_FLOAT_EQ(next->volume(), kMaster);
}

TEST_F(MusicManagerTest, NoneFadesTheTrackOutToSilence) {
    music->Play(MC::chapter2_level, 0, true, false);
    engine::Ref<AudioSource> old(current());
    music->Play(MC::none, 1, false, false);
    // There is no current source as soon as silence is asked for, even though the old one is still
    // audible while it fades.
    EXPECT_EQ(current(), nullptr);
    frames(50);
    EXPECT_NEAR(old->volume(), kMaster / 2, 0.01f);
    frames(52);
    EXPECT_FALSE(old);
    EXPECT_EQ(sources(), 0);
}

TEST_F(MusicManagerTest, ATrackMissingFromTheTableLeavesTheMusicAlone) {
    music->tracks.erase(music->tracks.begin());  // introAnimatic
    ASSERT_EQ(music->GetClip(MC::introAnimatic), nullptr);
    music->Play(MC::mainMenuTheme, 0, true, false);
    AudioSource* playing = current();
    // Even a forced request for a missing track must not begin a fade-out. 120 frames are longer
    // than the 1 second fade, so one would have shown.
    music->Play(MC::introAnimatic, 1, true, true);
    frames(120);
    EXPECT_EQ(current(), playing);
    EXPECT_FLOAT_EQ(playing->volume(), kMaster);
    EXPECT_EQ(sources(), 1);
}

TEST_F(MusicManagerTest, WithTheMusicOptionOffTracksRunSilently) {
    setOption("Music", false);
    EXPECT_TRUE(music->mute);
    music->Play(MC::mainMenuTheme, 0, true, false);
    AudioSource* s = current();
    EXPECT_TRUE(s->mute());
    frames(50);
    // Muting silences the source without stopping it, so switching the option on again continues
    // at 0.5 s instead of at the start.
    EXPECT_TRUE(s->isPlaying());
    setOption("Music", true);
    EXPECT_FALSE(s->mute());
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
}

TEST_F(MusicManagerTest, TheOptionMutesOldAndNewSourcesDuringAFade) {
    music->Play(MC::comicsOutro, 0, false, false);
    music->Play(MC::chapter3_level, 1, true, false);
    setOption("Music", false);
    // No frame has run since the fade began, so both sources are present and the option must have
    // reached them at once.
    for (AudioSource* s : music->MusicRoot()->GetComponentsInChildren<AudioSource>(true)) EXPECT_TRUE(s->mute());
    EXPECT_EQ(sources(), 2);
}

TEST_F(MusicManagerTest, AnEarlierFadeLeavesALaterTrackToItsOwnFade) {
    music->Play(MC::comicsIntro, 0, true, false);
    music->Play(MC::chapter1_level, 1, true, false);
    engine::Ref<AudioSource> middle(current());
    frames(50);
    music->Play(MC::chapter2_level, 1, true, false);
    AudioSource* last = current();
    frames(55);  // the first fade has ended
    // Frame 105 overall, but 55 frames into the second fade: 0.3 × 0.55 = 0.165. The first fade,
    // over at frame 100, must not have set this source.
    EXPECT_NEAR(last->volume(), kMaster * 0.55f, 0.02f);
    ASSERT_TRUE(middle);
    // The middle track fades down from full volume although it had only risen half-way: 0.3 × 0.45
    // = 0.135. Starting from 0.15 would give about 0.07.
    EXPECT_NEAR(middle->volume(), kMaster * 0.45f, 0.02f);
    frames(50);
    EXPECT_FALSE(middle);
    EXPECT_FLOAT_EQ(last->volume(), kMaster);
    EXPECT_EQ(sources(), 1);
}

TEST_F(MusicManagerTest, StopHoldsTheTrackAndTheNextRequestStartsItAgain) {
    music->Play(MC::mainMenuTheme, 0, true, false);
    AudioSource* first = current();
    music->Stop();
    EXPECT_FALSE(first->isPlaying());
    music->Play(MC::mainMenuTheme, 0, true, false);
    // A stopped track does not count as already playing, so the same name gives a new source
    // without being forced.
    EXPECT_NE(current(), first);
    EXPECT_TRUE(current()->isPlaying());
}

TEST_F(MusicManagerTest, ATemporaryVolumeChangeGoesAndComesBack) {
    music->Play(MC::mainMenuTheme, 0, true, false);
    AudioSource* s = current();
    // Down to 0.1 in 0.5 s, held for 1 s, back in 0.5 s. The checks fall at frames 25, 55, 150 and
    // 210: on the way down, at the low level, at the end of the hold, and after the return.
    music->FadeVolume(0.1f, 1, 0.5f, 0.5f, -1);
    frames(25);
    EXPECT_GT(s->volume(), 0.1f);
    EXPECT_LT(s->volume(), kMaster);
    frames(30);
    EXPECT_FLOAT_EQ(s->volume(), 0.1f);
    frames(95);
    EXPECT_FLOAT_EQ(s->volume(), 0.1f);
    frames(60);
    EXPECT_NEAR(s->volume(), kMaster, 0.005f);
}

TEST_F(MusicManagerTest, AMusicPlayerAsksTheManagerAndDoesNothingWithoutOne) {
    auto* player = engine::GameObject::Create("music")->AddComponent<MusicPlayer>();
    player->music = {MC::chapter4_level, 0, true, false};
    player->Play();
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->clip(), track(MC::chapter4_level));
    player->Stop();
    EXPECT_FALSE(current()->isPlaying());

    // The holder forgets the manager but the object stays alive, so `music` can still be read to
    // show that the player changed nothing.
    GameManager::Instance()->SetSoundManager(nullptr);
    player->music.musicClipName = MC::mainMenuTheme;
    player->Play();
    EXPECT_EQ(current()->clip(), track(MC::chapter4_level));
}
