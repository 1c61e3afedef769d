/*
 * Checks where remote configuration values come from, when a fetch answers and how the typed
 * getters read the result. A fetch takes its values from a file in the data directory, else from
 * one in the assets, or from a loopback HTTP address when one is set. A good answer is also
 * written to a cache file, which a later failed fetch falls back on; without a cache the defaults
 * remain. Answers arrive on later engine frames and are collected by the fixture's listener. The
 * HTTP test runs a small server on its own thread.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ServiceFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/LoopbackHttp.h"

using namespace engine;
using servicestest::ServiceTest;
using ::testing::ElementsAre;

namespace {

/// Answers one HTTP request on 127.0.0.1 with `body`, then stops; gives up after two seconds.
class OneShotServer {
public:
    // The socket is bound and listening before the thread starts, so a client may connect as soon
    // as the constructor returns: the connection waits in the queue until serve accepts it.
    explicit OneShotServer(std::string body) : body_(std::move(body)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname reads the chosen number back below.
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 1);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The thread still uses the listening socket, so it is joined before the socket is closed. The
    // join ends because each wait in serve has a time limit.
    ~OneShotServer() {
        thread_.join();
        ::close(fd_);
    }
    int port() const { return port_; }
    /// The request's first line, once served.
    std::string requestLine() const { return served_ ? requestLine_ : ""; }

private:
    void serve() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        std::string request;
        char buf[1024];
        // A request can arrive in several pieces, so reading goes on until the blank line that
        // ends the headers, or until a timeout, an error or the client closing.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 2000) <= 0) break;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, size_t(n));
        }
        requestLine_ = request.substr(0, request.find("\r\n"));
        // The response carries no Content-Length: under HTTP/1.0, closing the connection marks the
        // end of the body.
        std::string response = "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\n\r\n" + body_;
        ::send(c, response.data(), response.size(), MSG_NOSIGNAL);
        ::close(c);
        // Set only after requestLine_ is complete. The atomic flag publishes the string to the
        // test's thread, which reads it only once the flag is true.
        served_ = true;
    }
    std::string body_;
    int fd_ = -1;
    int port_ = 0;
    std::string requestLine_;
    std::atomic<bool> served_{false};
    std::thread thread_;
};

class RemoteConfig : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The listener is added before a test can fetch, so no answer is missed. Setting the
        // environment here also makes setEnvironmentID the first journal entry of the tests below.
        rc().FetchCompleted.add([this](const RemoteConfigResponse& r) { answers.push_back(r); });
        rc().SetEnvironmentID("env-1");
    }
    static RemoteConfigStandIn& rc() { return RemoteConfigStandIn::Get(); }
    void fetch() { rc().FetchConfigs({{"expansionFlag", false}}, nlohmann::ordered_json::object()); }
    // When both this file and the one in the data directory exist, the data directory's wins.
    std::string assetFile() const { return assetsDir() + "/remote-config/env-1.json"; }
    std::string dataFile() const { return dataDir() + "/remote-config-env-1.json"; }
    std::vector<RemoteConfigResponse> answers;
};

struct OriginCase {
    const char* name;
    const char* assetText;  // null: no file
    const char* dataText;   // null: no file
    bool fail;
    RemoteConfigStatus status;
    RemoteConfigOrigin origin;
    int value;  // "v" afterwards; -1 when absent
};

TEST_F(RemoteConfig, StatusAndOriginFollowTheSource) {
    const OriginCase cases[] = {
        {"from assets", R"({"v":1})", nullptr, false, RemoteConfigStatus::Success, RemoteConfigOrigin::Remote, 1},
        {"the data directory wins", R"({"v":1})", R"({"v":2})", false, RemoteConfigStatus::Success, RemoteConfigOrigin::Remote, 2},
        {"no file", nullptr, nullptr, false, RemoteConfigStatus::Failed, RemoteConfigOrigin::Default, -1},
        {"failure set, no cache", R"({"v":1})", nullptr, true, RemoteConfigStatus::Failed, RemoteConfigOrigin::Default, -1},
        {"unreadable file", R"({"v":)", nullptr, false, RemoteConfigStatus::Failed, RemoteConfigOrigin::Default, -1},
        {"not an object", "[1,2]", nullptr, false, RemoteConfigStatus::Failed, RemoteConfigOrigin::Default, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three files go before each case. A cache left by an earlier success would turn an
        // expected Default origin into Cached.
        std::filesystem::remove(assetFile());
        std::filesystem::remove(dataFile());
        std::filesystem::remove(dataDir() + "/remote-config-cache-env-1.json");
        if (c.assetText) writeFile(assetFile(), c.assetText);
        if (c.dataText) writeFile(dataFile(), c.dataText);
        // Set in every round, so the failure switched on for one case does not carry over to the
        // next.
        RemoteConfigStandIn::SetFail(c.fail);
        answers.clear();
        fetch();
        engine().run(1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, c.status);
        EXPECT_EQ(answers[0].origin, c.origin);
        // -1 stands for an absent key. The "no file" case follows one that loaded 2, so it also
        // shows that a failed fetch without a cache does not keep the old values.
        EXPECT_EQ(rc().GetInt("v", -1), c.value);
        EXPECT_EQ(answers[0].error.empty(), c.status == RemoteConfigStatus::Success);
    }
}

TEST_F(RemoteConfig, AnswerNestedTooDeepIsRefusedAndNeverCached) {
    // About 100 KB: an object 50,000 deep.
    std::string deep;
    // Each step opens one more object; the matching closing braces are added afterwards, so the
    // text is valid JSON and only its depth can be the reason for refusal.
    for (int i = 0; i < 50000; ++i) deep += R"({"a":)";
    deep += "1" + std::string(50000, '}');
    const std::string cacheFile = dataDir() + "/remote-config-cache-env-1.json";
    writeFile(assetFile(), deep);
    LogCapture log;
    fetch();
    engine().run(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, RemoteConfigStatus::Failed);
    EXPECT_EQ(answers[0].origin, RemoteConfigOrigin::Default);
    EXPECT_THAT(answers[0].error, ::testing::HasSubstr("nested deeper than"));
    // A refused answer must not be cached, or later failed fetches would read the same bad text
    // again.
    EXPECT_FALSE(std::filesystem::exists(cacheFile));

    // A cache left by an older build is just as unreadable: every start goes on with the defaults.
    writeFile(cacheFile, deep);
    // The forced failure sends the fetch to the cache, which is the file just planted.
    RemoteConfigStandIn::SetFail(true);
    fetch();
    engine().run(1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].origin, RemoteConfigOrigin::Default);
    EXPECT_TRUE(log.containsError("unreadable cache"));
}

TEST_F(RemoteConfig, FailedFetchAfterASuccessAnswersFromTheCache) {
    writeFile(assetFile(), R"({"v":5,"s":"a b"})");
    fetch();
    engine().run(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].origin, RemoteConfigOrigin::Remote);

    // With the source gone and failure forced, the cache written by the first fetch is all that is
    // left.
    std::filesystem::remove(assetFile());
    RemoteConfigStandIn::SetFail(true);
    fetch();
    engine().run(1);
    ASSERT_EQ(answers.size(), 2u);
    // The status stays Failed although usable values are served; only the origin tells a cached
    // answer from defaults.
    EXPECT_EQ(answers[1].status, RemoteConfigStatus::Failed);
    EXPECT_EQ(answers[1].origin, RemoteConfigOrigin::Cached);
    EXPECT_EQ(rc().GetInt("v"), 5);
    EXPECT_EQ(rc().GetString("s"), "a b");
}

TEST_F(RemoteConfig, AnswersAfterTheDelayOnUnscaledTimeNeverInsideTheCall) {
    writeFile(assetFile(), R"({"v":1})");
    RemoteConfigStandIn::SetDelay(0.5);
    // Scaled time now stands still, so an answer can arrive only if the delay counts unscaled
    // time.
    Time::setTimeScale(0);
    fetch();
    EXPECT_TRUE(answers.empty());
    engine().run(29);  // 0.483 s
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(rc().pendingFetches(), 1u);
    engine().run(1);  // 0.5 s
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].origin, RemoteConfigOrigin::Remote);
}

TEST_F(RemoteConfig, FetchesAnswerInOrderWithTheirOwnSettings) {
    writeFile(assetFile(), R"({"v":1})");
    RemoteConfigStandIn::SetDelay(1);
    fetch();
    // Changing the settings after the first call must not affect it: each fetch keeps the delay
    // and failure flag in force when it was made.
    RemoteConfigStandIn::SetDelay(0);
    RemoteConfigStandIn::SetFail(true);
    fetch();
    engine().run(1);
    EXPECT_TRUE(answers.empty()) << "the second answer waits for the first";
    // With these 60 frames the first fetch passes its 1 s delay and answers. The second, ready
    // long before, answers after it and finds the cache the first one has just written.
    engine().run(60);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].status, RemoteConfigStatus::Success);
    EXPECT_EQ(answers[1].status, RemoteConfigStatus::Failed);
    EXPECT_EQ(answers[1].origin, RemoteConfigOrigin::Cached);
}

TEST_F(RemoteConfig, JournalRecordsCallsAndAnswersInOrder) {
    writeFile(assetFile(), R"({"b":1,"a":2})");
    rc().FetchConfigs({{"expansionFlag", false}, {"another", 3}}, {{"build", "x"}});
    engine().run(1);
    const auto& j = rc().journal();
    EXPECT_THAT(j.ops(), ElementsAre("setEnvironmentID", "fetchConfigs", "fetchCompleted"));
    const auto fetchArgs = j.argsOf("fetchConfigs").at(0);
    // Attributes keep the order given, expansionFlag before another, and are not sorted.
    EXPECT_EQ(fetchArgs.dump(), R"({"environmentId":"env-1","userAttributes":{"expansionFlag":false,"another":3},"appAttributes":{"build":"x"},"source":"file"})");
    const auto done = j.argsOf("fetchCompleted").at(0);
    EXPECT_EQ(done["status"], "Success");
    EXPECT_EQ(done["origin"], "Remote");

    // The file on disk is read as well as the journal in memory: it holds one JSON object per
    // line, in the same order.
    std::istringstream lines(readFile(j.filePath()));
    std::string line;
    std::vector<std::string> ops;
    while (std::getline(lines, line)) ops.push_back(nlohmann::json::parse(line)["op"]);
    EXPECT_THAT(ops, ElementsAre("setEnvironmentID", "fetchConfigs", "fetchCompleted"));

    std::ostringstream printed;
    // The result counts entries, not files: three entries from this single service give 3.
    EXPECT_EQ(printJournals(printed, dataDir()), 3);
    EXPECT_NE(printed.str().find(R"("service":"remote-config","op":"fetchConfigs")"), std::string::npos);
}

TEST_F(RemoteConfig, TypedGettersAnswerDefaultsForAbsentAndMistypedKeys) {
    writeFile(assetFile(), R"({"flag":true,"count":3,"big":5000000000,"ratio":0.25,"name":"x y","section":{"a":1,"b":"c d"}})");
    fetch();
    engine().run(1);
    // Keys come back in file order, not sorted.
    EXPECT_THAT(rc().GetKeys(), ElementsAre("flag", "count", "big", "ratio", "name", "section"));
    EXPECT_TRUE(rc().GetBool("flag"));
    EXPECT_EQ(rc().GetInt("count"), 3);
    // 5000000000 is above 2147483647, the largest 32-bit int, so it needs GetLong; GetInt answers
    // its default for the same key further down.
    EXPECT_EQ(rc().GetLong("big"), 5000000000LL);
    EXPECT_FLOAT_EQ(rc().GetFloat("ratio"), 0.25f);
    EXPECT_EQ(rc().GetString("name"), "x y");
    EXPECT_EQ(rc().GetJson("section"), R"({"a":1,"b":"c d"})");
    EXPECT_EQ(rc().GetJson("missing"), "{}");

    LogCapture log;
    EXPECT_EQ(rc().GetString("section", "d"), "d");
    EXPECT_EQ(rc().GetInt("missing", 9), 9);
    EXPECT_EQ(log.errorCount(), 0) << "absent keys and JSON values read as text are not errors";
    EXPECT_EQ(rc().GetInt("big", 7), 7);
    EXPECT_EQ(rc().GetInt("name", 7), 7);
    EXPECT_FALSE(rc().GetBool("count"));
    EXPECT_FLOAT_EQ(rc().GetFloat("section", 1.5f), 1.5f);
    // One error for each mistyped read: big as int, name as int, count as bool and section as
    // float. A number is not taken as a bool, not even a nonzero one.
    EXPECT_EQ(log.errorCount(), 4);
}

TEST_F(RemoteConfig, EnvironmentIdThatCannotNameAFileIsRefused) {
    LogCapture log;
    // The id becomes part of file names such as remote-config-env-1.json, so one with path
    // separators could point outside the directories. The earlier id stays in force.
    rc().SetEnvironmentID("../../etc/passwd");
    EXPECT_EQ(rc().environmentID(), "env-1");
    EXPECT_TRUE(log.containsError("not usable"));
}

TEST_F(RemoteConfig, LoopbackUrlAnswerIsRemoteAndCached) {
    OneShotServer server(R"({"fromServer":"yes"})");
    RemoteConfigStandIn::SetUrl("http://127.0.0.1:" + std::to_string(server.port()) + "/config/env-1");
    fetch();
    EXPECT_TRUE(answers.empty());
    // The server answers in real time, so frames are run until the answer comes. The deadline
    // makes a lost answer fail the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (answers.empty() && std::chrono::steady_clock::now() < deadline) {
        engine().Frame(1.0f / 60);
        // The short sleep leaves time for the server thread and the socket between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, RemoteConfigStatus::Success);
    EXPECT_EQ(answers[0].origin, RemoteConfigOrigin::Remote);
    EXPECT_EQ(rc().GetString("fromServer"), "yes");
    EXPECT_EQ(server.requestLine(), "GET /config/env-1 HTTP/1.0");
    // The cache holds the body as the server sent it, so a later failed fetch can serve the same
    // values.
    EXPECT_EQ(readFile(dataDir() + "/remote-config-cache-env-1.json"), R"({"fromServer":"yes"})");
}

TEST_F(RemoteConfig, AddressesOffTheLoopbackAreRefusedAndLogged) {
    const char* refused[] = {"http://example.com/c", "https://127.0.0.1/c", "http://127.0.0.2/c", "http://localhost.example.com/",
                             "ftp://localhost/c",    "http://[::2]/c",      "http://127.0.0.1:99999/", "file:///etc/hosts"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(parseLoopbackUrl(url).valid);
        answers.clear();
        LogCapture log;
        RemoteConfigStandIn::SetUrl(url);
        fetch();
        engine().run(1);
        // A refused address still gives exactly one answer, so a caller waiting for the event is
        // not left without one.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, RemoteConfigStatus::Failed);
        EXPECT_TRUE(log.containsError("is refused"));
    }
    // The host name is matched without regard to case, the port may be left out, and the IPv6
    // loopback is accepted in brackets.
    for (const char* url : {"http://127.0.0.1:8080/a", "http://LOCALHOST/", "http://[::1]:9/x"}) EXPECT_TRUE(parseLoopbackUrl(url).valid) << url;
}

}  // namespace
