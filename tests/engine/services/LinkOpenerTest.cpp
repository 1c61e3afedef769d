/*
 * Checks which links and mail addresses are let through to the system's opener program, and in
 * what form. The fixture swaps that program for a recorder, so a test sees the exact argument list
 * and no browser starts. Each URL passes a filter first; a refused one never reaches the recorder
 * but is logged and journaled with its reason. Mail links are built with percent encoding and then
 * take the same way out.
 */
#include <gmock/gmock.h>

#include "ServiceFixture.h"
#include "engine/core/Log.h"
#include "engine/services/AppInfo.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Links : public servicestest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Returning true makes each recorded call count as a successful open.
        LinkOpener::SetOpener([this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return true;
        });
    }
    std::vector<std::vector<std::string>> calls;
};

TEST_F(Links, OnlyWebStoreAndMailSchemesReachTheOpener) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org/terms", true},
        {"mailto:help@example.org", true},
        {"market://details?id=com.pellix.game", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org/", false},
        {"https://", false},
        {"", false},
        {"https://example.org/\nsecond-line", false},
        {" https://example.org/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        calls.clear();
        LogCapture log;
        EXPECT_EQ(LinkOpener::OpenURL(c.url), c.opens);
        EXPECT_EQ(calls.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(log.containsError("Link refused"), !c.opens);
    }
    const auto journal = LinkOpener::journal().argsOf("openURL");
    // Refused links are journaled as well, so entries match the cases one to one and index 4 is
    // the javascript case.
    ASSERT_EQ(journal.size(), std::size(cases));
    EXPECT_EQ(journal[4].dump(), R"j({"url":"javascript:alert(1)","opened":false,"reason":"scheme refused"})j");
}

TEST_F(Links, ShellMetacharactersReachTheOpenerAsOneArgument) {
    const std::string url = "https://example.org/a?b=1&c=$(touch /tmp/x);d=`id`|e>f 'g' \"h\"";
    ASSERT_TRUE(LinkOpener::OpenURL(url));
    ASSERT_EQ(calls.size(), 1u);
    // The URL stays one element of the argument list, so spaces, quotes and $( ) are not split or
    // interpreted on the way.
    EXPECT_THAT(calls[0], ElementsAre("xdg-open", url));
}

// Characters such as ?, &, # and % are refused in an address because they have a meaning of their
// own in a mailto URL: "?cc=" would add another recipient.
TEST_F(Links, MailAddressIsOneLocalAtDomainWithoutQueryCharacters) {
    struct Case {
        const char* address;
        bool valid;
    } cases[] = {
        {"support@example.org", true},
        {"first.last+tag@mail.example.co", true},
        {"", false},
        {"support_button", false},
        {"a@b@example.org", false},
        {"@example.org", false},
        {"support@", false},
        {"support@example.org?cc=other@example.org", false},
        {"a&b@example.org", false},
        {"a#b@example.org", false},
        {"a%40b@example.org", false},
        {"a b@example.org", false},
        {"a@example.org,b@example.org", false},
        {"a@.example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LinkOpener::IsValidMailAddress(c.address), c.valid) << c.address;
}

TEST_F(Links, MailLinkEncodesSubjectAndBodyAndRefusesBadAddresses) {
    // Without encoding, the & in the body would start a new field; it becomes %26, the space %20
    // and the question mark %3F.
    EXPECT_EQ(LinkOpener::MailtoUrl("help@example.org", "Tollip Pellix", "Get support & more?"),
              "mailto:help@example.org?subject=Tollip%20Pellix&body=Get%20support%20%26%20more%3F");
    // Non-ASCII text is encoded byte by byte as UTF-8, so the first letter becomes %D0%9F. An
    // empty body still leaves its "body=" field.
    EXPECT_EQ(LinkOpener::MailtoUrl("help@example.org", "Привет", ""), "mailto:help@example.org?subject=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82&body=");

    LogCapture log;
    EXPECT_FALSE(LinkOpener::OpenMail("support_button", "s", "b"));
    EXPECT_TRUE(log.containsError("Mail address refused"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(LinkOpener::OpenMail("help@example.org", "s", "b"));
    EXPECT_THAT(calls.at(0), ElementsAre("xdg-open", "mailto:help@example.org?subject=s&body=b"));
}

TEST_F(Links, SystemOpenerReportsAMissingProgram) {
    LogCapture log;
    // Calls the real opener directly, past the recorder set up by the fixture.
    EXPECT_FALSE(LinkOpener::SystemOpener({"pellix-no-such-opener-program", "https://example.org/"}));
    EXPECT_TRUE(log.containsError("no \"pellix-no-such-opener-program\""));
    // The standard program "true" does nothing and exits with success, so this covers a real
    // launch without opening anything.
    EXPECT_TRUE(LinkOpener::SystemOpener({"true"}));
}

TEST(AppInfo, VersionIdentifierAndPlatform) {
    EXPECT_FALSE(AppInfo::version().empty());
    EXPECT_EQ(AppInfo::version().find_first_not_of("0123456789."), std::string::npos);
    EXPECT_EQ(AppInfo::identifier(), "com.pellix.game");
    EXPECT_EQ(AppInfo::platform(), RuntimePlatform::LinuxDesktop);
    AppInfo::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(AppInfo::platform(), RuntimePlatform::Android);
    // The platform is static state and this test has no fixture to reset it, so it is put back by
    // hand for the tests that follow.
    AppInfo::SetPlatform(RuntimePlatform::LinuxDesktop);
}

}  // namespace
