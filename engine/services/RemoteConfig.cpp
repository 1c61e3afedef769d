/*
 * Fetches a JSON object of settings per environment, from a file or a loopback address, and serves
 * typed lookups from it. FetchConfigs snapshots the process-wide settings into a Fetch and queues
 * it, starting a reader thread when an address is to be read. onInput later takes ready fetches
 * from the front of the queue and passes them to answer(), which replaces config_, falls back to
 * the cache on failure and raises FetchCompleted. The reader thread shares only the mutex-guarded
 * Slot with the rest, and the getters see whatever the last answer left in config_.
 */
#include "engine/services/RemoteConfig.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/LoopbackHttp.h"

namespace engine {
namespace {

// FetchConfigs copies these values, so a change made while a fetch is pending affects only later
// fetches.
struct Settings {
    double delay = 0;
    bool fail = false;
    bool offline = false;
    std::string url;
    double httpTimeout = 2;
};
Settings& settings() {
    static Settings s;
    return s;
}

// The id becomes part of file names in answer(), so path separators and a leading dot are refused:
// "prod-1.2" passes, "a/b" and ".prod" do not. The length must be 1 to 128.
bool validEnvironmentId(const std::string& id) {
    if (id.empty() || id.size() > 128 || id[0] == '.') return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

// True means the file could be opened, so an empty file succeeds with empty text. On false `out`
// is untouched, which lets answer() try a second path with the same string.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Parses an answer that must be a JSON object; false with the reason in `error`.
bool parseAnswer(const std::string& text, nlohmann::ordered_json& out, std::string& error) {
    // Parsed into a local first, so `out` changes only when the whole answer is accepted.
    nlohmann::ordered_json j;
    if (!json::tryParse(text, j, &error)) return false;
    if (!j.is_object()) {
        error = std::string("expected a JSON object, found ") + j.type_name();
        return false;
    }
    out = std::move(j);
    return true;
}

// Writes a sibling file and renames it over the target, so a failed write leaves the previous
// cache in place. Failures are only logged, because the fetch has already succeeded by then.
void writeFileAtomically(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        // The inner scope closes the stream before the rename, which flushes the text and lets
        // platforms that refuse to rename an open file proceed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("Cannot write the remote configuration cache \"{0}\"", path);
            return;
        }
        out << text;
        if (!out) {
            Log::Error("Cannot write the remote configuration cache \"{0}\"", path);
            return;
        }
    }
    std::error_code ec;
    // The error_code overload reports a failure here instead of throwing into answer().
    std::filesystem::rename(tmp, path, ec);
    if (ec) Log::Error("Cannot write the remote configuration cache \"{0}\": {1}", path, ec.message());
}

}  // namespace

const char* enumName(RemoteConfigStatus s) { return s == RemoteConfigStatus::Success ? "Success" : "Failed"; }
const char* enumName(RemoteConfigOrigin o) {
    switch (o) {
        case RemoteConfigOrigin::Cached: return "Cached";
        case RemoteConfigOrigin::Remote: return "Remote";
        default: return "Default";
    }
}

void RemoteConfigStandIn::SetDelay(double seconds) { settings().delay = seconds >= 0 ? seconds : 0; }
double RemoteConfigStandIn::Delay() { return settings().delay; }
void RemoteConfigStandIn::SetFail(bool fail) { settings().fail = fail; }
void RemoteConfigStandIn::SetOffline(bool offline) { settings().offline = offline; }
bool RemoteConfigStandIn::Offline() { return settings().offline; }
bool RemoteConfigStandIn::Fail() { return settings().fail; }
void RemoteConfigStandIn::SetUrl(std::string url) { settings().url = std::move(url); }
const std::string& RemoteConfigStandIn::Url() { return settings().url; }
// Zero and negative values restore the 2 second default, so a read always has a positive limit.
void RemoteConfigStandIn::SetHttpTimeout(double seconds) { settings().httpTimeout = seconds > 0 ? seconds : 2; }
void RemoteConfigStandIn::ResetSettings() { settings() = Settings{}; }

// One queued request with the settings it started under. It owns the reader thread, while the Slot
// is shared with that thread.
struct RemoteConfigStandIn::Fetch {
    struct Slot {
        std::mutex mutex;
        bool done = false;
        HttpResult result;
    };
    std::string environmentId;
    // In unscaled engine time, so pausing or slowing the game's clock does not delay the answer.
    double due = 0;
    int64_t frame = 0;
    bool fail = false;
    bool offline = false;
    std::string refused;  // why the URL was not read
    std::shared_ptr<Slot> slot;  // set while a loopback read runs
    std::thread reader;

    bool ready(int64_t nowFrame, double now) {
        // Both the frame and the time must be reached. A fetch made in frame 10 with no delay is
        // answered in frame 11 at the earliest, never inside FetchConfigs; the small tolerance
        // absorbs rounding in the sum that made `due`.
        if (nowFrame < frame || now + 1e-6 < due) return false;
        if (!slot) return true;
        std::lock_guard lock(slot->mutex);
        return slot->done;
    }
    ~Fetch() {
        // Destroying a joinable std::thread ends the program, so the join is required. For an
        // answered fetch the read is already done; destroying a pending one can block until its
        // read returns.
        if (reader.joinable()) reader.join();
    }
};

// Both are defined here, after Fetch is complete, because destroying the unique_ptrs in the queue
// needs the full type.
RemoteConfigStandIn::RemoteConfigStandIn() = default;
RemoteConfigStandIn::~RemoteConfigStandIn() = default;

void RemoteConfigStandIn::SetEnvironmentID(const std::string& environmentId) {
    // Recorded before validation, so a refused id appears in the journal as well.
    journal_.record("setEnvironmentID", {{"environmentId", environmentId}});
    if (!validEnvironmentId(environmentId)) {
        Log::Error("Remote configuration: the environment id \"{0}\" is not usable (letters, digits, '.', '_', '-'); it keeps \"{1}\"",
                   environmentId, environmentId_);
        return;
    }
    environmentId_ = environmentId;
}

void RemoteConfigStandIn::FetchConfigs(const nlohmann::ordered_json& userAttributes, const nlohmann::ordered_json& appAttributes) {
    try {
        auto f = std::make_unique<Fetch>();
        f->environmentId = environmentId_.empty() ? "default" : environmentId_;
        auto& e = Engine::current();
        // The next frame at the earliest, which gives the caller time to subscribe to
        // FetchCompleted after this call.
        f->frame = e.frameCount() + 1;
        f->due = e.time().unscaledTime + settings().delay;
        f->fail = settings().fail;
        // A forced failure wins: with both settings on, the fetch counts as failed and not as
        // offline.
        f->offline = settings().offline && !f->fail;
        const std::string url = settings().url;
        std::string source = url.empty() ? "file" : "url";
        if (!f->fail && !url.empty()) {
            LoopbackUrl parsed = parseLoopbackUrl(url);
            if (!parsed.valid) {
                // The fetch is still queued after a refusal, so the caller gets a failed answer
                // through FetchCompleted like any other.
                f->refused = parsed.error;
                Log::Error("Remote configuration: the address \"{0}\" is refused: {1}", url, parsed.error);
            } else {
                f->slot = std::make_shared<Fetch::Slot>();
                const double timeout = settings().httpTimeout;
                // Captures copies and the shared slot, not the Fetch or `this`, so the thread
                // touches no engine state.
                f->reader = std::thread([slot = f->slot, url, timeout] {
                    HttpResult r = httpGetLoopback(url, timeout);
                    // Locked only after the GET has returned, so ready() on the polling side never
                    // waits for the network.
                    std::lock_guard lock(slot->mutex);
                    slot->result = std::move(r);
                    slot->done = true;
                });
            }
        }
        journal_.record("fetchConfigs", {{"environmentId", f->environmentId},
                                         {"userAttributes", userAttributes},
                                         {"appAttributes", appAttributes},
                                         {"source", f->fail ? "fail" : source}});
        fetches_.push_back(std::move(f));
    } catch (const std::exception& ex) {
        Log::Error("Remote configuration: the fetch could not start: {0}", ex.what());
    }
}

// Runs the answers on the thread that calls it, so FetchCompleted handlers are not called from a
// reader thread.
void RemoteConfigStandIn::onInput() {
    auto& e = Engine::current();
    // Answers keep the order of the fetches: a slow one holds back those after it.
    while (!fetches_.empty() && fetches_.front()->ready(e.frameCount(), e.time().unscaledTime)) {
        // Taken out of the queue before it is answered, so a FetchCompleted handler may call
        // FetchConfigs again. That new fetch is due next frame at the earliest, so it cannot keep
        // this loop running.
        std::unique_ptr<Fetch> f = std::move(fetches_.front());
        fetches_.erase(fetches_.begin());
        try {
            answer(*f);
        } catch (const std::exception& ex) {
            // Caught per fetch, so one failing answer or handler does not stop those queued behind
            // it.
            Log::Error("Remote configuration: the answer failed: {0}", ex.what());
        }
    }
}

// Chooses one source in a fixed order: forced failure, offline, refused address, finished loopback
// read, then files. Whatever the outcome, config_ ends as an object and the result is announced
// last.
void RemoteConfigStandIn::answer(Fetch& f) {
    const std::string dataDir = Engine::current().dataDir();
    const std::string cachePath = dataDir + "/remote-config-cache-" + f.environmentId + ".json";
    RemoteConfigResponse r;
    r.environmentId = f.environmentId;

    nlohmann::ordered_json fresh;
    std::string error;
    bool got = false;
    std::string from;
    if (f.fail) {
        error = "the fetch fails as set";
    } else if (f.offline) {
        error = "offline";
    } else if (!f.refused.empty()) {
        error = "the address is refused: " + f.refused;
    } else if (f.slot) {
        HttpResult result;
        {
            // ready() has seen `done`, so the result is complete; the lock is held just for the
            // copy.
            std::lock_guard lock(f.slot->mutex);
            result = f.slot->result;
        }
        from = "url";
        if (!result.ok) error = "the loopback read failed: " + result.error;
        else if (!parseAnswer(result.body, fresh, error)) error = "unreadable answer from the loopback address: " + error;
        else got = true;
    } else {
        const std::string dataFile = dataDir + "/remote-config-" + f.environmentId + ".json";
        const std::string assetFile = Engine::current().assetsDir() + "/remote-config/" + f.environmentId + ".json";
        std::string text;
        // A file in the data directory overrides the bundled one. If it opens but cannot be
        // parsed, the fetch fails without trying the bundled file.
        if (readFile(dataFile, text)) from = dataFile;
        else if (readFile(assetFile, text)) from = assetFile;
        if (from.empty()) error = "no configuration file for environment \"" + f.environmentId + "\"";
        else if (!parseAnswer(text, fresh, error)) error = "unreadable configuration \"" + from + "\": " + error;
        else got = true;
    }

    if (got) {
        // Replaces the configuration whole, so keys missing from the new answer disappear.
        config_ = std::move(fresh);
        r.status = RemoteConfigStatus::Success;
        r.origin = RemoteConfigOrigin::Remote;
        writeFileAtomically(cachePath, json::dumpCompact(config_));
    } else {
        r.status = RemoteConfigStatus::Failed;
        r.error = error;
        // A refused address was logged at the fetch.
        if (f.fail || f.offline) Log::Warning("Remote configuration: {0}", error);
        else if (f.refused.empty()) Log::Error("Remote configuration: {0}", error);
        std::string cached, cacheError;
        nlohmann::ordered_json fromCache;
        // The cache name includes the environment id, so a failed fetch never picks up values
        // cached for another environment.
        if (readFile(cachePath, cached) && parseAnswer(cached, fromCache, cacheError)) {
            config_ = std::move(fromCache);
            r.origin = RemoteConfigOrigin::Cached;
            // Offline, the service answers with the values it kept, as a success.
            if (f.offline) {
                r.status = RemoteConfigStatus::Success;
                r.error.clear();
            }
        } else {
            // A missing cache leaves cacheError empty and passes quietly; only one that was read
            // but not understood is logged.
            if (!cacheError.empty()) Log::Error("Remote configuration: unreadable cache \"{0}\": {1}", cachePath, cacheError);
            // Values from an earlier fetch are dropped here, so the getters return the caller's
            // defaults.
            config_ = nlohmann::ordered_json::object();
            r.origin = RemoteConfigOrigin::Default;
        }
    }
    // config_ and last_ are both updated before the event below, so a handler that reads them sees
    // this answer.
    last_ = r;
    journal_.record("fetchCompleted", {{"environmentId", r.environmentId},
                                       {"status", enumName(r.status)},
                                       {"origin", enumName(r.origin)},
                                       {"keys", config_.size()},
                                       {"error", r.error}});
    FetchCompleted(r);
}

// The pointer refers into config_ and stays usable only until the next answer replaces it, so the
// getters copy the value out at once.
const nlohmann::ordered_json* RemoteConfigStandIn::find(const std::string& key) const {
    auto it = config_.find(key);
    return it == config_.end() ? nullptr : &*it;
}

// True for a key whose value is JSON null too, since only presence counts.
bool RemoteConfigStandIn::HasKey(const std::string& key) const { return find(key) != nullptr; }

std::vector<std::string> RemoteConfigStandIn::GetKeys() const {
    std::vector<std::string> keys;
    for (auto it = config_.begin(); it != config_.end(); ++it) keys.push_back(it.key());
    return keys;
}

bool RemoteConfigStandIn::GetBool(const std::string& key, bool def) const {
    const auto* v = find(key);
    if (!v) return def;
    // Nothing is converted: 1 or "true" logs an error and yields the default.
    if (v->is_boolean()) return v->get<bool>();
    Log::Error("Remote configuration: \"{0}\" is not a boolean ({1}); using {2}", key, v->dump(), def);
    return def;
}

long long RemoteConfigStandIn::GetLong(const std::string& key, long long def) const {
    const auto* v = find(key);
    if (!v) return def;
    long long out = def;
    std::string error;
    if (json::detail::readValue(*v, out, error)) return out;
    Log::Error("Remote configuration: \"{0}\" is not a whole number ({1}); using {2}", key, error, def);
    // Returns def and not `out`, so the result does not depend on what a failed read left there.
    return def;
}

int RemoteConfigStandIn::GetInt(const std::string& key, int def) const {
    const auto* v = find(key);
    if (!v) return def;
    int out = def;
    std::string error;
    if (json::detail::readValue(*v, out, error)) return out;
    Log::Error("Remote configuration: \"{0}\" is not a whole number ({1}); using {2}", key, error, def);
    return def;
}

float RemoteConfigStandIn::GetFloat(const std::string& key, float def) const {
    const auto* v = find(key);
    if (!v) return def;
    float out = def;
    std::string error;
    if (json::detail::readValue(*v, out, error)) return out;
    Log::Error("Remote configuration: \"{0}\" is not a number ({1}); using {2}", key, error, def);
    return def;
}

std::string RemoteConfigStandIn::GetString(const std::string& key, const std::string& def) const {
    const auto* v = find(key);
    // A missing key and a value of another type both give the default, without a log entry.
    if (!v || !v->is_string()) return def;
    return v->get<std::string>();
}

std::string RemoteConfigStandIn::GetJson(const std::string& key, const std::string& def) const {
    const auto* v = find(key);
    // Accepts a value of any type, so it also serves nested objects and arrays that the other
    // getters cannot return.
    return v ? json::dumpCompact(*v) : def;
}

}  // namespace engine
