/*
 * Checks that audio clips have the right length, loudness, format and identity, whether
 * synthesised from a JSON definition or loaded from an assets folder. The fixture turns the
 * process-wide output to Silent before a test and back to Auto after it. The loading tests put
 * their files into the temporary folder and then build an Engine over it, so that clips are found
 * by names relative to its audio folder. Faults in the data are observed through a LogCapture,
 * which has to exist before the call whose messages it should hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TempAssets.h"

using namespace engine;

namespace {

int16_t peak(const AudioClip& c) {
    // Starting from 0 means that an empty or silent clip reports 0 and fails the loudness check.
    int16_t p = 0;
    for (int16_t s : c.samples()) p = std::max<int16_t>(p, int16_t(std::abs(int(s))));
    return p;
}

/// A 16-bit PCM WAV file of `frames` frames.
void writeWav(const std::string& file, int rate, int channels, int frames) {
    std::ofstream out(file, std::ios::binary);
    // Copies the value's bytes as they lie in memory, which gives the little-endian order of RIFF
    // on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes for each sample of each channel: 5512 stereo frames make 22048 bytes.
    const uint32_t bytes = uint32_t(frames * channels * 2);
    // The RIFF size counts what follows the size field: 4 bytes for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header make 36, plus the samples.
    out.write("RIFF", 4); u32(36 + bytes); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(uint16_t(channels)); u32(uint32_t(rate));
    // Bytes per second, bytes per frame and bits per sample have to agree with each other: 11025
    // Hz stereo gives 44100, 4 and 16.
    u32(uint32_t(rate * channels * 2)); u16(uint16_t(channels * 2)); u16(16);
    out.write("data", 4); u32(bytes);
    for (int i = 0; i < frames * channels; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.1))));
}

class AudioClipTest : public ::testing::Test {
protected:
    AudioClipTest() { AudioSystem::SetOutput(AudioOutput::Silent); }
    ~AudioClipTest() override { AudioSystem::SetOutput(AudioOutput::Auto); }
    coretest::TempAssets assets;
};

}  // namespace

TEST_F(AudioClipTest, SynthesisedClipsLastAsTheirDefinitionSays) {
    struct Case {
        const char* definition;
        float seconds;
    };
    // A clip ends with its latest layer, so a start of 0.25 and a length of 0.5 give 0.75 s. Notes
    // follow one another, with pitch 0 still taking up its time: 0.2 + 0.1 + 0.3 = 0.6 s. An
    // explicit length of 2 outlasts the 1 s layer.
    const Case cases[] = {
        {R"({"layers": [{"wave": "sine", "frequency": 440, "length": 0.5}]})", 0.5f},
        {R"({"layers": [{"wave": "square", "start": 0.25, "length": 0.5}, {"wave": "noise", "length": 0.1}]})", 0.75f},
        {R"({"layers": [{"wave": "triangle", "notes": [{"pitch": "C5", "length": 0.2}, {"pitch": 0, "length": 0.1},
                                                      {"pitch": 523.25, "length": 0.3}]}]})", 0.6f},
        {R"({"length": 2, "layers": [{"wave": "saw", "frequency": 200, "endFrequency": 800, "sweep": "exponential", "length": 1}]})", 2},
    };
    for (const auto& c : cases) {
        auto clip = AudioClip::Synthesize(Json::parse(c.definition), "case");
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-3f) << c.definition;
        // The length alone would also be right for a clip of pure silence.
        EXPECT_GT(peak(*clip), 1000) << c.definition;
    }
}

TEST_F(AudioClipTest, EnvelopeShapesTheLoudness) {
    // A square wave has constant magnitude, so each absolute sample shows the envelope directly.
    // At 8000 Hz the attack covers samples 0 to 4000, and the release covers the last 0.25 s, from
    // 6000 to 8000.
    auto clip = AudioClip::Synthesize(Json::parse(R"({"sampleRate": 8000, "layers": [{"wave": "square", "length": 1,
        "envelope": {"attack": 0.5, "decay": 0, "sustain": 1, "release": 0.25}}]})"), "swell");
    const auto& s = clip->samples();
    ASSERT_EQ(s.size(), 8000u);
    EXPECT_NEAR(std::abs(s[1000]), 32767 / 4, 200);  // a quarter of the way up the attack
    EXPECT_NEAR(std::abs(s[5000]), 32767, 10);       // sustained
    EXPECT_NEAR(std::abs(s[7000]), 32767 / 2, 200);  // halfway through the release
}

TEST_F(AudioClipTest, BadDefinitionIsLoggedAndPlaysWhatItCan) {
    LogCapture log;
    auto clip = AudioClip::Synthesize(Json::parse(R"({"layers": [{"wave": "wobble", "length": 0.2, "volume": "loud"},
        {"wave": "sine", "notes": [{"pitch": "H9", "length": 0.1}]}], "tempo": 3})"), "bad");
    ASSERT_TRUE(clip);
    // The first layer still sounds for its 0.2 s despite the unknown wave and the bad volume.
    EXPECT_NEAR(clip->length(), 0.2f, 1e-3f);
    EXPECT_TRUE(log.containsError("\"wobble\""));
    EXPECT_TRUE(log.containsError("layers[0].volume"));
    EXPECT_TRUE(log.containsError("layers[1].notes[0].pitch"));
    EXPECT_TRUE(log.containsError("tempo"));
}

TEST_F(AudioClipTest, ClipsLoadByPathFromWavOrDefinitionOnce) {
    assets.write("audio/Music/Theme.json", R"({"layers": [{"wave": "sine", "length": 1.5}]})");
    // The stream in writeWav does not create missing folders, so this must come first.
    std::filesystem::create_directories(assets.dir() + "/audio/Sfx");
    // 5512 frames at 11025 Hz last 0.49995 s, which is why the length below is compared with a
    // tolerance.
    writeWav(assets.dir() + "/audio/Sfx/Hit.wav", 11025, 2, 5512);
    Engine e({assets.dir(), ""});
    auto theme = AudioClip::Load("Music/Theme");
    auto hit = AudioClip::Load("Sfx/Hit");
    ASSERT_TRUE(theme && hit);
    EXPECT_FLOAT_EQ(theme->length(), 1.5f);
    EXPECT_EQ(hit->channels(), 2);
    EXPECT_EQ(hit->frequency(), 11025);
    EXPECT_NEAR(hit->length(), 0.5f, 1e-3f);
    // Equal pointers show that the second load returns the clip already held instead of building
    // another.
    EXPECT_EQ(AudioClip::Load("Music/Theme"), theme);
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("Sfx/Missing"), nullptr);
    EXPECT_TRUE(log.containsError("Sfx/Missing"));
}

TEST_F(AudioClipTest, SceneDataNamesClipsByPath) {
    assets.write("audio/Beep.json", R"({"layers": [{"wave": "sine", "length": 0.25}]})");
    assets.resource("Speaker", R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "Beep", "volume": 0.5, "pitch": 2, "loop": true, "playOnAwake": false}]})");
    assets.resource("Broken", R"({"name": "Broken", "components": [{"type": "AudioSource", "clip": "Nope"}]})");
    Engine e({assets.dir(), ""});
    auto* speaker = Resources::Load<AudioSource>("Speaker");
    ASSERT_TRUE(speaker);
    ASSERT_TRUE(speaker->clip());
    EXPECT_EQ(speaker->clip()->name(), "Beep");
    EXPECT_EQ(speaker->volume(), 0.5f);
    EXPECT_EQ(speaker->pitch(), 2);
    EXPECT_TRUE(speaker->loop());
    auto* copy = Instantiate(speaker);
    ASSERT_TRUE(copy);
    // Instantiating a source shares its clip; the samples are not duplicated.
    EXPECT_EQ(copy->clip(), speaker->clip());
    LogCapture log;
    // One clip name that cannot be resolved fails the whole template, not just the component's
    // clip.
    EXPECT_EQ(Resources::Load("Broken"), nullptr);
    EXPECT_TRUE(log.containsError("Nope"));
}
