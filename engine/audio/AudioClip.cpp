/*
 * Produces 16-bit clips from WAV files or from JSON definitions rendered by a small additive
 * synthesiser. A path request goes through the AudioSystem cache to loadClipFile, which picks the
 * source; both branches end in FromSamples, where the sample data is normalised. Synthesis first
 * parses all layers, because the clip's length may depend on where the last one ends, then sizes a
 * float mix buffer, adds every tone to it and converts to integers once at the end. Bad members of
 * a definition are logged and replaced, so a flawed definition still yields a clip, while
 * unreadable files and invalid JSON yield null.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kMaxSeconds = 300;  // longer definitions are cut, so bad data cannot eat memory

/// Reads members of a definition; a member of the wrong kind or out of range is logged and gives its default.
class DefReader {
public:
    explicit DefReader(std::string clip) : clip_(std::move(clip)) {}

    // Unknown members are only reported, so a misspelt key shows up in the log while the real
    // member silently takes its default.
    void only(const Json& o, std::initializer_list<const char*> known, const std::string& where) const {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
                error(where, it.key(), "is not a member of a clip definition; ignored");
    }
    // A missing member or one of the wrong kind gives the default without a range check, so
    // callers must pass a usable one. A number out of range is logged and clamped to the nearer
    // bound: a sampleRate of 96000 becomes 48000. The negated test also catches NaN, which fails
    // every comparison and would pass through clamp unchanged; it gives the default.
    float number(const Json& o, const char* key, float def, float lo, float hi, const std::string& where) const {
        auto it = o.find(key);
        if (it == o.end()) return def;
        if (!it->is_number()) { error(where, key, "is not a number"); return def; }
        float v = it->get<float>();
        if (!(v >= lo && v <= hi)) {
            error(where, key, "is outside " + numberText(lo) + ".." + numberText(hi));
            return std::clamp(std::isnan(v) ? def : v, lo, hi);
        }
        return v;
    }
    std::string text(const Json& o, const char* key, const std::string& def, const std::string& where) const {
        auto it = o.find(key);
        if (it == o.end()) return def;
        if (!it->is_string()) { error(where, key, "is not a text"); return def; }
        return it->get<std::string>();
    }
    // Joins the place and the member into one path, such as layers[0].envelope.attack, and leaves
    // out the dot at the top level.
    void error(const std::string& where, const std::string& key, const std::string& what) const {
        Log::Error("Audio clip \"{0}\": {1}{2} {3}", clip_, where.empty() ? "" : where + ".", key, what);
    }

private:
    std::string clip_;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Leaves `w` untouched when the name is unknown, so the caller's initial value serves as the
// fallback.
bool waveFromName(const std::string& s, Wave& w) {
    static const std::pair<const char*, Wave> names[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}, {"noise", Wave::Noise}};
    for (auto& [n, v] : names)
        if (s == n) { w = v; return true; }
    return false;
}

/// "A4" = 440 Hz; sharps with '#', flats with 'b'; 0 when the name is not a note.
float noteFrequency(const std::string& s) {
    // Octaves start at C, so A and B sit at the top of theirs. "A4" gives semitone 9 and 12 * (4 +
    // 1) + 9 = 69, the reference note of 440 Hz; "C5" gives 72, three semitones higher, about
    // 523.3 Hz.
    static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return 0;
    int semi = semis[s[0] - 'A'];
    size_t i = 1;
    if (s[i] == '#') { ++semi; ++i; }
    else if (s[i] == 'b') { --semi; ++i; }
    // Exactly one digit must remain. The size test comes first, so a name such as "A#", which ends
    // after its accidental, is rejected before s[i] is read.
    if (i + 1 != s.size() || s[i] < '0' || s[i] > '8') return 0;
    int midi = 12 * (s[i] - '0' + 1) + semi;
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

struct Envelope {
    float attack = 0.005f, decay = 0, sustain = 1, release = 0.005f;

    /// Gain at `t` seconds into a note of `length` seconds.
    float at(float t, float length) const {
        float a = attack, d = decay, r = release;
        const float sum = a + d + r;
        // Phases longer than the note are shrunk in proportion so that it still rises and falls
        // fully. With the default 0.005 s attack and release, a note of 0.005 s has k = 0.5 and
        // spends 0.0025 s on each.
        if (sum > length && sum > 0) {
            const float k = length / sum;
            a *= k; d *= k; r *= k;
        }
        float g;
        // A phase of zero length is never entered, so neither division can be by zero.
        if (t < a) g = t / a;
        else if (t < a + d) g = 1 - (1 - sustain) * (t - a) / d;
        else g = sustain;
        // The release scales whatever level the note has reached and arrives at 0 at its end,
        // which avoids a click at the cut.
        if (t > length - r && r > 0) g *= std::max(0.0f, (length - t) / r);
        return g;
    }
};

struct Note {
    float frequency;  // 0: a rest
    float length;
    float volume;
};

// Sums tones as floats in one mono buffer of fixed length. Intermediate sums may exceed 1;
// limiting waits until finish().
class Mixer {
public:
    Mixer(int rate, float seconds) : rate_(rate), mix_(size_t(std::max(0.0f, seconds) * float(rate)), 0.0f) {}

    // Adds one tone to the mix, gliding from f0 to f1 over its length. Samples past the end of the
    // buffer are dropped, so a tone may start or run beyond the clip.
    void tone(Wave wave, float start, float length, float f0, float f1, bool exponential, float volume,
              const Envelope& env, uint32_t& seed, float noiseRate) {
        const size_t first = size_t(std::max(0.0f, start) * float(rate_));
        const size_t count = size_t(std::max(0.0f, length) * float(rate_));
        double phase = 0;
        float held = 0;
        // Starting at 1 makes the first sample draw a random value instead of holding the initial
        // 0.
        double holdPhase = 1;
        for (size_t i = 0; i < count && first + i < mix_.size(); ++i) {
            const float t = float(i) / float(rate_);
            const float u = length > 0 ? t / length : 0;
            // An exponential sweep moves by equal musical intervals: from 880 to 440 it is at
            // about 622 Hz halfway, where a linear one is at 660. It needs both ends above zero
            // for the ratio, and otherwise falls back to linear.
            const float f = exponential && f0 > 0 && f1 > 0 ? f0 * std::pow(f1 / f0, u) : f0 + (f1 - f0) * u;
            float s = 0;
            const double p = phase - std::floor(phase);
            switch (wave) {
                case Wave::Sine: s = float(std::sin(kTwoPi * p)); break;
                case Wave::Square: s = p < 0.5 ? 1.0f : -1.0f; break;
                case Wave::Triangle: s = float(p < 0.5 ? 4 * p - 1 : 3 - 4 * p); break;
                case Wave::Saw: s = float(2 * p - 1); break;
                case Wave::Noise:
                    // Counts in fractions of a hold period. At 4000 Hz and 22050 samples a second
                    // each step adds about 0.18, so a value lasts five or six samples. A rate of 0
                    // draws a new value for every sample.
                    holdPhase += noiseRate > 0 ? noiseRate / float(rate_) : 1;
                    if (holdPhase >= 1) {
                        holdPhase -= std::floor(holdPhase);
                        seed = seed * 1664525u + 1013904223u;
                        // The top 24 bits of the seed, divided by 2^23 and lowered by 1, span -1
                        // to just under 1.
                        held = float(seed >> 8) / float(1u << 23) - 1;
                    }
                    s = held;
                    break;
            }
            // Accumulating the phase keeps the waveform continuous while the frequency changes;
            // computing it as f * t would distort a sweep.
            phase += double(f) / rate_;
            mix_[first + i] += s * volume * env.at(t, length);
        }
    }

    // Applies the clip volume before clamping, so turning down a loud mix can keep its peaks
    // intact. The clamp makes overloaded sums flatten at full scale rather than overflow 16 bits:
    // 1.5 becomes 32767, and -1.5 becomes -32767.
    std::vector<int16_t> finish(float volume) const {
        std::vector<int16_t> out(mix_.size());
        for (size_t i = 0; i < mix_.size(); ++i)
            out[i] = int16_t(std::lround(std::clamp(mix_[i] * volume, -1.0f, 1.0f) * 32767));
        return out;
    }

private:
    int rate_;
    std::vector<float> mix_;
};

/// The clip's file without its extension; empty for a name that is not inside the audio folder.
std::string clipFileBase(const std::string& path, std::string& why) {
    return AssetPath(Engine::current().assetsDir() + "/audio", path, &why);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return Engine::current().system<AudioSystem>().clip(path);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int sampleRate,
                                                  int channels) {
    auto c = std::make_shared<AudioClip>();
    c->name_ = std::move(name);
    // Channels are limited to 1 or 2 because playback has only mono and stereo formats, and a rate
    // of at least 1 keeps length() meaningful.
    c->channels_ = std::clamp(channels, 1, 2);
    c->sampleRate_ = std::max(1, sampleRate);
    c->samples_ = std::move(samples);
    // Drops a trailing partial frame: five stereo samples become four. channels_ must already be
    // set here.
    c->samples_.resize(c->samples_.size() - c->samples_.size() % size_t(c->channels_));
    return c;
}

// Renders a definition to a mono clip and never returns null: a definition that is not an object
// gives an empty clip. The reader takes its own copy of `name`, which is moved away only when the
// clip is made.
std::shared_ptr<AudioClip> AudioClip::Synthesize(const Json& def, std::string name) {
    DefReader r(name);
    if (!def.is_object()) {
        r.error("", "definition", "is not an object; the clip is silent");
        return FromSamples(std::move(name), {}, 22050);
    }
    r.only(def, {"sampleRate", "volume", "length", "layers"}, "");
    const int rate = int(r.number(def, "sampleRate", 22050, 8000, 48000, ""));
    const float volume = r.number(def, "volume", 1, 0, 4, "");

    struct Layer {
        Wave wave = Wave::Sine;
        float start = 0, length = 0, f0 = 440, f1 = 440, volume = 1, noiseRate = 0;
        bool exponential = false;
        Envelope env;
        std::vector<Note> notes;
    };
    std::vector<Layer> layers;
    const Json empty = Json::array();
    auto lit = def.find("layers");
    const Json& list = lit == def.end() ? empty : *lit;
    if (!list.is_array()) r.error("", "layers", "is not a list");
    float end = 0;
    for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
        const std::string where = "layers[" + std::to_string(i) + "]";
        const Json& o = list[i];
        if (!o.is_object()) { r.error(where, "", "is not an object; skipped"); continue; }
        r.only(o, {"wave", "start", "length", "frequency", "endFrequency", "sweep", "volume", "envelope", "notes"}, where);
        Layer l;
        const std::string wave = r.text(o, "wave", "sine", where);
        if (!waveFromName(wave, l.wave)) r.error(where, "wave", "\"" + wave + "\" is not sine, square, triangle, saw or noise");
        l.start = r.number(o, "start", 0, 0, kMaxSeconds, where);
        l.length = r.number(o, "length", 0, 0, kMaxSeconds, where);
        // Noise defaults to 0, a new random value for every sample, while pitched waves default to
        // 440 Hz. Using f0 as the default for endFrequency means no sweep unless one is given.
        l.f0 = r.number(o, "frequency", l.wave == Wave::Noise ? 0 : 440, 0, 20000, where);
        l.f1 = r.number(o, "endFrequency", l.f0, 0, 20000, where);
        l.noiseRate = l.f0;
        const std::string sweep = r.text(o, "sweep", "linear", where);
        if (sweep != "linear" && sweep != "exponential") r.error(where, "sweep", "is not linear or exponential");
        l.exponential = sweep == "exponential";
        l.volume = r.number(o, "volume", 1, 0, 4, where);
        if (auto e = o.find("envelope"); e != o.end()) {
            const std::string ew = where + ".envelope";
            if (!e->is_object()) r.error(where, "envelope", "is not an object");
            else {
                r.only(*e, {"attack", "decay", "sustain", "release"}, ew);
                l.env.attack = r.number(*e, "attack", l.env.attack, 0, kMaxSeconds, ew);
                l.env.decay = r.number(*e, "decay", l.env.decay, 0, kMaxSeconds, ew);
                l.env.sustain = r.number(*e, "sustain", l.env.sustain, 0, 1, ew);
                l.env.release = r.number(*e, "release", l.env.release, 0, kMaxSeconds, ew);
            }
        }
        if (auto n = o.find("notes"); n != o.end()) {
            if (!n->is_array()) r.error(where, "notes", "is not a list");
            float total = 0;
            for (size_t k = 0; n->is_array() && k < n->size(); ++k) {
                const std::string nw = where + ".notes[" + std::to_string(k) + "]";
                const Json& no = (*n)[k];
                if (!no.is_object()) { r.error(nw, "", "is not an object; skipped"); continue; }
                r.only(no, {"pitch", "length", "volume"}, nw);
                Note note{0, r.number(no, "length", 0.1f, 0, kMaxSeconds, nw), r.number(no, "volume", 1, 0, 4, nw)};
                if (auto p = no.find("pitch"); p != no.end()) {
                    // Numeric pitches are clamped without a log entry, unlike other numbers here.
                    if (p->is_number()) note.frequency = std::clamp(p->get<float>(), 0.0f, 20000.0f);
                    else if (p->is_string() && (note.frequency = noteFrequency(p->get<std::string>())) > 0) {
                    } else r.error(nw, "pitch", "is not a frequency or a note name such as \"A4\"; a rest");
                }
                total += note.length;
                l.notes.push_back(note);
            }
            // Without an explicit length the layer lasts as long as its notes: 0.1, 0.05 and 0.2 s
            // make 0.35 s. An explicit length affects only the clip's computed end, since the
            // notes are rendered with their own lengths.
            if (o.find("length") == o.end()) l.length = total;
        }
        end = std::max(end, l.start + l.length);
        layers.push_back(std::move(l));
    }
    // The minimum is needed because number() returns an absent member's default unchecked, and a
    // layer starting at 300 s for another 300 s would put `end` at 600.
    const float seconds = std::min(kMaxSeconds, r.number(def, "length", end, 0, kMaxSeconds, ""));
    Mixer mix(rate, seconds);
    // The fixed seed makes a definition sound the same at every load. All layers draw from the one
    // sequence, so two noise layers do not repeat each other's values.
    uint32_t seed = 0x9E3779B9u;
    for (const Layer& l : layers) {
        if (l.notes.empty()) {
            mix.tone(l.wave, l.start, l.length, l.f0, l.f1, l.exponential, l.volume, l.env, seed, l.noiseRate);
            continue;
        }
        float at = l.start;
        for (const Note& n : l.notes) {
            // A rest adds no tone but still moves `at` forward below. For noise the pitch is the
            // hold rate, and 0 is a usable rate there, so such a note still sounds.
            if (n.frequency > 0 || l.wave == Wave::Noise)
                mix.tone(l.wave, at, n.length, n.frequency, n.frequency, false, l.volume * n.volume, l.env, seed,
                         n.frequency);
            at += n.length;
        }
    }
    return FromSamples(std::move(name), mix.finish(volume), rate);
}

// Converts to native 16-bit samples in at most two channels but keeps the file's own sample rate,
// which the clip carries along.
std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& file, std::string name) {
    SDL_AudioSpec wav{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &buf, &len)) {
        Log::Error("Audio clip \"{0}\": cannot read \"{1}\": {2}", name, file, SDL_GetError());
        return nullptr;
    }
    const int channels = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, Uint8(channels), wav.freq) < 0) {
        Log::Error("Audio clip \"{0}\": cannot convert \"{1}\": {2}", name, file, SDL_GetError());
        SDL_FreeWAV(buf);
        return nullptr;
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate result,
    // len_mult times the input. Going from 8-bit to 16-bit alone doubles the size.
    std::vector<Uint8> work(size_t(len) * size_t(std::max(1, cvt.len_mult)));
    std::copy(buf, buf + len, work.begin());
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = int(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("Audio clip \"{0}\": cannot convert \"{1}\": {2}", name, file, SDL_GetError());
        return nullptr;
    }
    // len_cvt is the size after conversion and holds a result only if one ran; otherwise the
    // file's own length applies.
    const size_t bytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(len);
    std::vector<int16_t> samples(bytes / 2);
    std::memcpy(samples.data(), work.data(), samples.size() * 2);
    return FromSamples(std::move(name), std::move(samples), wav.freq, channels);
}

// A .wav takes precedence over a .json of the same name. The error_code overloads make a failed
// file check count as "not there" instead of throwing. The clip is named by `path`, which is also
// what the codec writes back to scene data.
std::shared_ptr<AudioClip> AudioSystem::loadClipFile(const std::string& path) {
    std::string why;
    const std::string base = clipFileBase(path, why);
    if (base.empty()) {
        Log::Error("Audio clip \"{0}\": not a name inside the assets folder ({1})", path, why);
        return nullptr;
    }
    std::error_code ec;
    if (std::filesystem::is_regular_file(base + ".wav", ec)) return AudioClip::LoadWav(base + ".wav", path);
    if (std::filesystem::is_regular_file(base + ".json", ec)) {
        std::ifstream in(base + ".json");
        std::stringstream text;
        text << in.rdbuf();
        Json def;
        if (!json::tryParse(text.str(), def, &why)) {
            Log::Error("Audio clip \"{0}\": \"{1}\" is not valid JSON: {2}", path, base + ".json", why);
            return nullptr;
        }
        return AudioClip::Synthesize(def, path);
    }
    Log::Error("Audio clip \"{0}\": no {1}.wav or .json", path, base);
    return nullptr;
}

// Null is a valid "no clip", whereas a path that fails to load is reported as a data error, so the
// two are not confused.
void Codec<std::shared_ptr<AudioClip>>::read(const Json& j, std::shared_ptr<AudioClip>& v, LoadContext&) {
    if (j.is_null()) { v.reset(); return; }
    if (!j.is_string()) dataError("expected an audio clip path, got " + jsonKind(j));
    v = AudioClip::Load(j.get<std::string>());
    if (!v) dataError("no audio clip \"" + j.get<std::string>() + "\"");
}

}  // namespace engine
