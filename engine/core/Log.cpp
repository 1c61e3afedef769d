/*
 * Passes each line to every live LogCapture and then, if level and quiet setting allow, to
 * standard error. One mutex covers both the list of captures and the output, so lines from
 * different threads do not mix.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// Function-local statics are built on first use, so logging works even during the static
// initialisation of other code.
std::mutex& logMutex() { static std::mutex m; return m; }
std::vector<LogCapture*>& captures() { static std::vector<LogCapture*> c; return c; }
LogLevel g_min = LogLevel::Info;
bool g_quiet = false;
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    std::lock_guard lock(logMutex());
    for (LogCapture* c : captures()) c->lines_.push_back({level, text});
    // Filtering comes after the captures: with a minimum of Warning, an Info line is captured but
    // not printed. The comparison relies on LogLevel being declared in rising severity, and quiet
    // silences errors too.
    if (g_quiet || level < g_min) return;
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
}

void Log::SetMinimumLevel(LogLevel level) { g_min = level; }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex());
    auto& c = captures();
    // Removal is by address, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> r;
    for (auto& l : lines_) r.push_back(l.text);
    return r;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::vector<std::string> r;
    // Matches exactly this level, not the more severe ones.
    for (auto& l : lines_) if (l.level == level) r.push_back(l.text);
    return r;
}

// Case-sensitive substring search; an empty fragment matches as soon as one line exists.
bool LogCapture::contains(const std::string& f) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text.find(f) != std::string::npos; });
}

bool LogCapture::containsError(const std::string& f) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == LogLevel::Error && l.text.find(f) != std::string::npos; });
}

int LogCapture::errorCount() const {
    return int(std::count_if(lines_.begin(), lines_.end(), [](const LogLine& l) { return l.level == LogLevel::Error; }));
}

}  // namespace engine
