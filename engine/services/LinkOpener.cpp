/*
 * Checks a link against a short list of schemes, hands it to a replaceable opener and journals the
 * outcome. Mail goes the same way: the address is validated, a mailto link is built from it, and
 * that link passes the scheme check like any other. The opener setting belongs to the process
 * while the journal belongs to the running engine, so without an engine a link can still be opened
 * but leaves no journal entry.
 */
#include "engine/services/LinkOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/CaseMapping.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Holds an empty function until SetOpener is called, and OpenURL takes empty to mean the system
// runner. A new engine does not reset it.
LinkOpener::Opener& opener() {
    static LinkOpener::Opener o;
    return o;
}

struct LinkJournal : EngineSystem {
    ServiceJournal journal{"links"};
};

ServiceJournal* journalIfRunning() {
    return Engine::exists() ? &Engine::current().system<LinkJournal>().journal : nullptr;
}

// execvp's own PATH search happens in the child, where a miss can no longer be reported.
bool onPath(const std::string& program) {
    // A name with a slash is already a path and is tested as it stands, which is how execvp treats
    // it too.
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The <= lets an empty last entry count: with PATH "/bin:" the second round starts at 5, equal
    // to the size, and tests the current directory.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (dir.empty()) dir = ".";
        if (::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool hasControlCharacter(const std::string& s) {
    // Bytes are read unsigned, since a signed char would make UTF-8 bytes negative and so below
    // 0x20.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

void record(const char* op, const std::string& url, bool opened, const std::string& reason) {
    if (auto* j = journalIfRunning()) j->record(op, {{"url", url}, {"opened", opened}, {"reason", reason}});
}

}  // namespace

bool LinkOpener::IsAllowed(const std::string& url) {
    if (url.empty() || hasControlCharacter(url)) return false;
    const std::string lower = toLowerInvariant(url.substr(0, 10));
    for (const char* scheme : {"https://", "http://", "mailto:", "market://"})
        if (lower.starts_with(scheme) && url.size() > std::strlen(scheme)) return true;
    return false;
}

void LinkOpener::SetOpener(Opener o) { opener() = std::move(o); }

bool LinkOpener::OpenURL(const std::string& url) {
    // A std::exception thrown on the way, for example by a replaced opener, ends as a logged false
    // and does not reach the caller.
    try {
        if (!IsAllowed(url)) {
            Log::Error("Link refused (only https, http, mailto and market links open): \"{0}\"", url);
            record("openURL", url, false, "scheme refused");
            return false;
        }
        const std::vector<std::string> argv{"xdg-open", url};
        const bool started = opener() ? opener()(argv) : SystemOpener(argv);
        if (!started) Log::Error("The system opener could not be started for \"{0}\"", url);
        record("openURL", url, started, started ? "" : "opener failed");
        return started;
    } catch (const std::exception& e) {
        Log::Error("Opening \"{0}\" failed: {1}", url, e.what());
        return false;
    }
}

bool LinkOpener::SystemOpener(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    if (!onPath(argv[0])) {
        Log::Error("There is no \"{0}\" to open links with", argv[0]);
        return false;
    }
    // The pointer array is built before the fork because the child of a threaded process must not
    // rely on the allocator. It borrows the strings of argv and ends in the null that execvp
    // requires.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Fork twice so the opener is adopted by init and never left as our zombie; the middle child
    // exits at once and is reaped here.
    pid_t child = ::fork();
    if (child < 0) {
        Log::Error("fork failed: {0}", std::strerror(errno));
        return false;
    }
    if (child == 0) {
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // True means that the second fork worked. A failing execvp is not seen here, which is why
    // onPath runs first.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool LinkOpener::IsValidMailAddress(const std::string& address) {
    if (address.empty() || address.size() > 254 || hasControlCharacter(address)) return false;
    const size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos) return false;
    // The address stands unencoded in the mailto link, where ? would start header fields and a
    // comma would add a recipient.
    for (char c : address)
        if (c == '?' || c == '&' || c == '#' || c == '%' || c == ' ' || c == '\t' || c == ',' || c == ';' || c == '/' || c == ':' ||
            c == '<' || c == '>' || c == '"' || c == '\\')
            return false;
    const std::string domain = address.substr(at + 1);
    // The test of the @ position above leaves at least one character in the domain, so front and
    // back are valid.
    if (domain.front() == '.' || domain.back() == '.' || domain.find("..") != std::string::npos) return false;
    return true;
}

std::string percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // Works byte by byte: a space (0x20) gives %20, and a two-byte UTF-8 letter gives two
        // escapes. A line break in a mail body becomes %0A, so the finished link passes the
        // control character check in IsAllowed.
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') out += char(c);
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> LinkOpener::MailtoUrl(const std::string& address, const std::string& subject, const std::string& body) {
    if (!IsValidMailAddress(address)) {
        Log::Error("Mail address refused: \"{0}\" is not one local@domain without ?&#% or blanks", address);
        record("openMail", address, false, "address refused");
        return std::nullopt;
    }
    return "mailto:" + address + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
}

// A refused address is journaled as openMail by MailtoUrl, an accepted one as openURL by OpenURL.
bool LinkOpener::OpenMail(const std::string& address, const std::string& subject, const std::string& body) {
    auto url = MailtoUrl(address, subject, body);
    return url && OpenURL(*url);
}

const ServiceJournal& LinkOpener::journal() { return Engine::current().system<LinkJournal>().journal; }

}  // namespace engine
