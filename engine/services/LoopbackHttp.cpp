/*
 * Fetches one document by HTTP GET from a server on the same machine. The address is parsed first,
 * and a host other than the loopback names ends the call before a socket exists. Connecting,
 * sending and reading then share a single deadline on a non-blocking socket, and the answer is
 * read until the server closes before its head and body are split. Failures come back as text in
 * the result's error field.
 */
#include "engine/services/LoopbackHttp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/core/CaseMapping.h"
#include "engine/core/TextParse.h"

namespace engine {
namespace {

// 4 MiB, or 4194304 bytes, counted over head and body together.
constexpr size_t kMaxResponse = 4u << 20;

// Owns the descriptor and closes it on each of the many early returns of httpGetLoopback. Copying
// is deleted because two owners would close the same number twice.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() { if (fd_ >= 0) ::close(fd_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Stops at 0, since poll takes a negative timeout as waiting without end.
int remainingMs(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// The deadline is a point in time, so a retry after a signal waits only for what is left. True can
// also mean an error on the socket, which the caller's next socket call brings out.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        int r = ::poll(&p, 1, remainingMs(deadline));
        if (r > 0) return true;
        if (r == 0) return false;
        if (errno != EINTR) return false;
    }
}

}  // namespace

LoopbackUrl parseLoopbackUrl(const std::string& url) {
    LoopbackUrl u;
    const std::string scheme = "http://";
    if (toLowerInvariant(url.substr(0, scheme.size())) != scheme) {
        u.error = "only http:// addresses are read";
        return u;
    }
    std::string rest = url.substr(scheme.size());
    size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    u.path = slash == std::string::npos ? "/" : rest.substr(slash);
    // The path is copied into the request line, where a blank would end it early and a line break
    // would start a new header. The unsigned cast lets bytes from 0x80 up pass.
    for (char c : u.path)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
            u.error = "the path holds a blank or a control character";
            return u;
        }
    std::string portText;
    // An IPv6 address contains colons itself, so the port is looked for only after the closing
    // bracket.
    if (authority.starts_with("[")) {
        size_t close = authority.find(']');
        if (close == std::string::npos) {
            u.error = "unclosed IPv6 address";
            return u;
        }
        u.host = authority.substr(0, close + 1);
        std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') {
                u.error = "unexpected text after the host";
                return u;
            }
            portText = after.substr(1);
        }
    } else {
        size_t colon = authority.find(':');
        u.host = authority.substr(0, colon);
        if (colon != std::string::npos) portText = authority.substr(colon + 1);
    }
    const std::string host = toLowerInvariant(u.host);
    if (host == "[::1]") u.ipv6 = true;
    else if (host != "127.0.0.1" && host != "localhost") {
        u.error = "only 127.0.0.1, localhost and [::1] are accepted";
        return u;
    }
    // An empty port, as in "localhost:", keeps the value u started with.
    if (!portText.empty()) {
        long long port = 0;
        if (!parseInt(portText, port) || port < 1 || port > 65535) {
            u.error = "bad port";
            return u;
        }
        u.port = int(port);
    }
    u.valid = true;
    return u;
}

HttpResult httpGetLoopback(const std::string& url, double timeoutSeconds) {
    HttpResult r;
    LoopbackUrl u = parseLoopbackUrl(url);
    if (!u.valid) {
        r.error = u.error;
        return r;
    }
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(timeoutSeconds > 0)) timeoutSeconds = 0.001;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::microseconds(static_cast<long long>(timeoutSeconds * 1e6));

    Socket sock(::socket(u.ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (sock.fd() < 0) {
        r.error = std::string("socket: ") + std::strerror(errno);
        return r;
    }
    int rc;
    if (u.ipv6) {
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_port = htons(uint16_t(u.port));
        a.sin6_addr = in6addr_loopback;
        rc = ::connect(sock.fd(), reinterpret_cast<sockaddr*>(&a), sizeof a);
    } else {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(u.port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        rc = ::connect(sock.fd(), reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    if (rc != 0 && errno != EINPROGRESS) {
        r.error = std::string("connect: ") + std::strerror(errno);
        return r;
    }
    // A connect in progress makes the socket writable when it ends, whether it worked or not;
    // SO_ERROR tells which.
    if (rc != 0) {
        if (!waitFor(sock.fd(), POLLOUT, deadline)) {
            r.error = "timed out connecting";
            return r;
        }
        int soError = 0;
        socklen_t len = sizeof soError;
        ::getsockopt(sock.fd(), SOL_SOCKET, SO_ERROR, &soError, &len);
        if (soError != 0) {
            r.error = std::string("connect: ") + std::strerror(soError);
            return r;
        }
    }

    // HTTP/1.0 with Connection: close lets the end of the stream mark the end of the body, so
    // neither a length nor chunks need decoding.
    const std::string request = "GET " + u.path + " HTTP/1.0\r\nHost: " + u.host + "\r\nAccept: application/json\r\nConnection: close\r\n\r\n";
    size_t sent = 0;
    while (sent < request.size()) {
        // May take only part of the request, hence the loop. MSG_NOSIGNAL turns a closed peer into
        // an error code, where SIGPIPE would by default end the process.
        ssize_t n = ::send(sock.fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n > 0) { sent += size_t(n); continue; }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (!waitFor(sock.fd(), POLLOUT, deadline)) { r.error = "timed out sending"; return r; }
            continue;
        }
        r.error = std::string("send: ") + std::strerror(errno);
        return r;
    }

    std::string response;
    char buf[8192];
    for (;;) {
        ssize_t n = ::recv(sock.fd(), buf, sizeof buf, 0);
        if (n > 0) {
            response.append(buf, size_t(n));
            if (response.size() > kMaxResponse) { r.error = "the answer is too large"; return r; }
            continue;
        }
        if (n == 0) break;
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            if (!waitFor(sock.fd(), POLLIN, deadline)) { r.error = "timed out reading"; return r; }
            continue;
        }
        r.error = std::string("recv: ") + std::strerror(errno);
        return r;
    }

    size_t headEnd = response.find("\r\n\r\n");
    if (!response.starts_with("HTTP/1.") || headEnd == std::string::npos) {
        r.error = "not an HTTP answer";
        return r;
    }
    size_t sp = response.find(' ');
    long long status = 0;
    // For "HTTP/1.0 200 OK" the blank is at 8 and the three characters from 9 give 200. The size
    // test makes sure that all three are there.
    if (sp == std::string::npos || sp + 4 > response.size() || !parseInt(response.substr(sp + 1, 3), status)) {
        r.error = "no HTTP status";
        return r;
    }
    r.status = int(status);
    r.body = response.substr(headEnd + 4);
    // Redirects and other 2xx codes count as errors too, but status and body stay filled for the
    // caller.
    r.ok = r.status == 200;
    if (!r.ok) r.error = "HTTP status " + std::to_string(r.status);
    return r;
}

}  // namespace engine
