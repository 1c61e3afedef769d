/*
 * Turns each recorded operation into one JSON object, appends it as a line to a per-service file
 * and then keeps it in memory, where ops and argsOf look it up. The file path is settled at
 * construction, and a journal without one works from memory alone. markJournals and printJournals
 * need no journal object: they scan a directory by file name, and marks taken earlier give the
 * byte offsets at which a later print starts.
 */
#include "engine/services/ServiceJournal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

// The path is decided once: a journal built before an engine exists, or with an empty data
// directory, stays in memory for its whole life even if a directory is set later.
ServiceJournal::ServiceJournal(std::string service) : service_(std::move(service)) {
    if (Engine::exists() && !Engine::current().dataDir().empty())
        path_ = Engine::current().dataDir() + "/journal-" + service_ + ".jsonl";
}

void ServiceJournal::record(std::string_view op, nlohmann::ordered_json args) {
    try {
        nlohmann::ordered_json e = nlohmann::ordered_json::object();
        e["service"] = service_;
        e["op"] = std::string(op);
        e["args"] = std::move(args);
        if (Engine::exists()) {
            e["frame"] = Engine::current().frameCount();
            e["time"] = Engine::current().time().unscaledTime;
        } else {
            e["frame"] = 0;
            e["time"] = 0.0;
        }
        // The file is opened in append mode and closed again for each entry, so the line has left
        // the stream's buffer before record returns and earlier runs' lines are kept.
        if (!path_.empty()) {
            std::ofstream file(path_, std::ios::app | std::ios::binary);
            if (file) {
                file << json::dumpCompact(e) << '\n';
            } else if (!writeFailed_) {
                // The flag silences only the message: later entries still try the file, and the
                // failed one still reaches entries_.
                writeFailed_ = true;
                Log::Error("Cannot append to the {0} journal \"{1}\"", service_, path_);
            }
        }
        // This comes after the file write because the move empties e.
        entries_.push_back(std::move(e));
    } catch (const std::exception& ex) {
        Log::Error("The {0} journal could not record \"{1}\": {2}", service_, std::string(op), ex.what());
    }
}

std::vector<std::string> ServiceJournal::ops() const {
    std::vector<std::string> r;
    r.reserve(entries_.size());
    for (auto& e : entries_) r.push_back(e["op"].get<std::string>());
    return r;
}

std::vector<nlohmann::ordered_json> ServiceJournal::argsOf(std::string_view op) const {
    std::vector<nlohmann::ordered_json> r;
    for (auto& e : entries_)
        if (e["op"].get_ref<const std::string&>() == op) r.push_back(e["args"]);
    return r;
}

const char* hiddenKey(std::string_view key) { return key.empty() ? "empty" : "set"; }

JournalMarks markJournals(const std::string& dataDir) {
    namespace fs = std::filesystem;
    JournalMarks marks;
    std::error_code ec;
    for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("journal-") && name.ends_with(".jsonl") && it->is_regular_file(ec))
            marks[name] = static_cast<std::uintmax_t>(it->file_size(ec));
    }
    return marks;
}

int printJournals(std::ostream& out, const std::string& dataDir, const JournalMarks* since) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("journal-") && name.ends_with(".jsonl") && it->is_regular_file(ec)) files.push_back(it->path());
    }
    // An error part way through the listing also lands here, so the names gathered so far are
    // dropped and nothing is printed.
    if (ec) {
        Log::Error("Cannot read the journals of \"{0}\": {1}", dataDir, ec.message());
        return 0;
    }
    // Directory iteration has no defined order; sorting gives the same output for the same files.
    std::sort(files.begin(), files.end());
    int count = 0;
    for (auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        // A mark of 120 skips the first 120 bytes, which works because record only appends. A file
        // with no mark is printed from its start.
        if (since)
            if (auto mark = since->find(f.filename().string()); mark != since->end()) in.seekg(std::streamoff(mark->second));
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty()) continue;
            out << line << '\n';
            ++count;
        }
    }
    return count;
}

}  // namespace engine
