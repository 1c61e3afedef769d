#pragma once
// Sound data: 16-bit samples at a sample rate, from a WAV file or synthesised from a definition.
//
// A clip's path names a file under assets/audio/ without its extension: "Sfx/Click" is
// assets/audio/Sfx/Click.wav, or else assets/audio/Sfx/Click.json, a definition synthesised at load:
//
//   { "sampleRate": 22050, "volume": 0.8, "length": 0.5,
//     "layers": [
//       { "wave": "square", "frequency": 880, "endFrequency": 440, "sweep": "exponential",
//         "start": 0, "length": 0.2, "volume": 0.5,
//         "envelope": { "attack": 0.01, "decay": 0.05, "sustain": 0.6, "release": 0.1 } },
//       { "wave": "noise", "frequency": 4000, "length": 0.1 },
//       { "wave": "triangle", "notes": [ { "pitch": "C5", "length": 0.1 }, { "pitch": 0, "length": 0.05 },
//                                        { "pitch": 659.3, "length": 0.2, "volume": 0.7 } ] } ] }
//
// Waves: sine, square, triangle, saw, noise (a noise "frequency" holds each random value for that
// rate). Layers are mixed. With "notes" a layer plays them one after another, each with the
// envelope; a pitch of 0 is a rest. Note names run from C0 to B8 with # or b. "sweep" is
// "linear" (default) or "exponential". Without "length", a clip lasts to the end of its last layer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Schema.h"

namespace engine {

class AudioClip {
public:
    /// The clip at `path` under assets/audio/, loaded once per engine; null (with an error in the log)
    /// when there is none or it cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// A clip made from interleaved samples (1 or 2 channels) at `sampleRate` samples a second.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int sampleRate,
                                                  int channels = 1);
    /// Synthesises a definition (the format above); problems are logged naming `name` and the field.
    static std::shared_ptr<AudioClip> Synthesize(const Json& definition, std::string name);
    /// Reads a WAV file; null (with an error in the log) when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& file, std::string name);

    /// The path it was loaded from, or the name it was made with.
    const std::string& name() const { return name_; }
    /// Seconds at pitch 1.
    float length() const { return sampleRate_ > 0 ? float(frames()) / float(sampleRate_) : 0; }
    int frequency() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Sample frames (one sample per channel each).
    int frames() const { return channels_ > 0 ? int(samples_.size() / size_t(channels_)) : 0; }
    const std::vector<int16_t>& samples() const { return samples_; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int sampleRate_ = 0;
    int channels_ = 1;
};

/// Clip fields in scene data: the clip's path (a text) or null. An unknown path is a load error.
template <>
struct Codec<std::shared_ptr<AudioClip>> {
    static void read(const Json& j, std::shared_ptr<AudioClip>& v, LoadContext&);
    static Json write(const std::shared_ptr<AudioClip>& v, SaveContext&) { return v ? Json(v->name()) : Json(); }
};

}  // namespace engine
