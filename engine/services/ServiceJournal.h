#pragma once
// What an outside-service stand-in was asked, in order: kept in memory for tests and appended as
// one JSON line per entry to "journal-<service>.jsonl" in the engine's data directory, so a user
// can see what would have been sent (`pellix --print-journal`).
//
// Each entry is {"service", "op", "args", "frame", "time"}: the operation, its arguments in the
// order given, the frame count and the unscaled engine time in seconds. Keys and ad unit ids are
// never written: callers pass them through `hiddenKey` and unit aliases instead.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ServiceJournal {
public:
    /// `service` names the file: letters, digits and '-' only.
    explicit ServiceJournal(std::string service);

    /// Appends one entry; never throws (a file that cannot be written is logged once).
    void record(std::string_view op, nlohmann::ordered_json args = nlohmann::ordered_json::object());

    const std::string& service() const { return service_; }
    /// Every entry of this run, oldest first.
    const std::vector<nlohmann::ordered_json>& entries() const { return entries_; }
    /// The operation names, oldest first.
    std::vector<std::string> ops() const;
    /// The arguments of every entry of operation `op`, oldest first.
    std::vector<nlohmann::ordered_json> argsOf(std::string_view op) const;
    /// The file the entries are appended to; empty when there is no data directory.
    const std::string& filePath() const { return path_; }
    /// Forgets the in-memory entries (the file keeps them).
    void clear() { entries_.clear(); }

private:
    std::string service_;
    std::string path_;
    std::vector<nlohmann::ordered_json> entries_;
    bool writeFailed_ = false;
};

/// The journal form of a key or secret: "set" or "empty", never the value.
const char* hiddenKey(std::string_view key);

/// The length in bytes of each journal file of `dataDir`, by file name.
using JournalMarks = std::map<std::string, std::uintmax_t>;
JournalMarks markJournals(const std::string& dataDir);

/// Prints every journal file of `dataDir` ("journal-*.jsonl", by service name) to `out`, one JSON
/// line per entry as stored, from the marks in `since` when given (what was added after them);
/// returns the number of entries printed.
int printJournals(std::ostream& out, const std::string& dataDir, const JournalMarks* since = nullptr);

}  // namespace engine
