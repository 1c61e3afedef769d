#pragma once
// Opens web pages, store pages and mail through the system opener (xdg-open). Only https, http,
// mailto and market (store) links are accepted; the opener runs with an argument vector, never
// through a shell, so a link reaches it as one argument whatever it holds.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ServiceJournal.h"

namespace engine {

class LinkOpener {
public:
    /// Runs a program: argv[0] is the program, the rest its arguments; true when it was started.
    using Opener = std::function<bool(const std::vector<std::string>& argv)>;

    /// Opens `url` when its scheme is accepted; false (and a logged error) otherwise.
    static bool OpenURL(const std::string& url);
    /// https://, http://, mailto: or market:// (any letter case), and no control characters.
    static bool IsAllowed(const std::string& url);

    /// Replaces the process runner (tests record the argument vector); null: the system runner.
    static void SetOpener(Opener opener);
    /// Starts argv with fork and execvp, detached (the opener's exit is not awaited).
    static bool SystemOpener(const std::vector<std::string>& argv);

    /// One local@domain, with none of ? & # % or blanks and no control characters.
    static bool IsValidMailAddress(const std::string& address);
    /// "mailto:" + address + "?subject=...&body=..." with both percent-encoded; nullopt for an
    /// invalid address (logged).
    static std::optional<std::string> MailtoUrl(const std::string& address, const std::string& subject, const std::string& body);
    /// Opens the mail link; false when the address is invalid or the link could not open.
    static bool OpenMail(const std::string& address, const std::string& subject, const std::string& body);

    /// Every link asked for in the current engine, accepted or not.
    static const ServiceJournal& journal();
};

/// Percent-encodes every byte outside the unreserved set (A-Z a-z 0-9 - . _ ~).
std::string percentEncode(const std::string& text);

}  // namespace engine
