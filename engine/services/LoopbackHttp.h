#pragma once
// A small HTTP/1.0 GET client for loopback addresses only: the stand-ins may read from a local
// test server, never from the network.
#include <string>

namespace engine {

struct HttpResult {
    bool ok = false;     ///< a complete answer with status 200
    int status = 0;      ///< the HTTP status, 0 when none came
    std::string body;
    std::string error;   ///< why it failed, for the log
};

struct LoopbackUrl {
    bool valid = false;
    bool ipv6 = false;
    std::string host;    ///< as written: "127.0.0.1", "localhost" or "[::1]"
    int port = 80;
    std::string path = "/";
    std::string error;
};

/// Parses "http://host[:port][/path]" and accepts only 127.0.0.1, localhost and [::1].
LoopbackUrl parseLoopbackUrl(const std::string& url);

/// GETs `url` (see parseLoopbackUrl) and waits at most `timeoutSeconds` in all; blocks the caller,
/// so callers run it off the main thread. The body is capped at 4 MiB.
HttpResult httpGetLoopback(const std::string& url, double timeoutSeconds);

}  // namespace engine
