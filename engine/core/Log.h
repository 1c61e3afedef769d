#pragma once
// The engine's log: info, warning and error lines to standard error, and capture sinks for tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, const std::string& text);
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    template <class A0, class... A>
    static void Info(std::string_view pattern, const A0& a0, const A&... args) { Info(Format(pattern, a0, args...)); }
    template <class A0, class... A>
    static void Warning(std::string_view pattern, const A0& a0, const A&... args) { Warning(Format(pattern, a0, args...)); }
    template <class A0, class... A>
    static void Error(std::string_view pattern, const A0& a0, const A&... args) { Error(Format(pattern, a0, args...)); }
    /// Lines below this level are not written to standard error (capture sinks still see them).
    static void SetMinimumLevel(LogLevel level);
    static void SetQuiet(bool quiet);
};

/// Collects every log line while it lives; nests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& lines() const { return lines_; }
    /// Texts of the lines, optionally of one level only.
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(LogLevel level) const;
    bool contains(const std::string& fragment) const;
    bool containsError(const std::string& fragment) const;
    int errorCount() const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
