/*
 * Checks how UserPrivacy is written to and read from one JSON text in Prefs under the key
 * "UserPrivacy". Tests either store through the class and inspect the text, or plant a text and
 * read it through GetSettings.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/services/ServicesFixture.h"
#include "game/services/privacy/UserPrivacy.h"

namespace {

using Privacy = servicestest::ServicesTest;

TEST_F(Privacy, NothingStoredReadsAsTheDefaults) {
    const UserPrivacy r = UserPrivacy::GetSettings();
    EXPECT_TRUE(r.allowPersonalAd);
    EXPECT_TRUE(r.allowCollectUserAnalytics);
    EXPECT_TRUE(r.allowPushNotifications);
    EXPECT_FALSE(r.gdprShown);
    EXPECT_EQ(r.userAge, 0);
}

// The whole text is compared, so a change in member order, spacing or names fails here.
TEST_F(Privacy, StoredTextHasTheFiveMembersInOrder) {
    UserPrivacy r;
    r.allowCollectUserAnalytics = false;
    r.gdprShown = true;
    r.userAge = 31;
    r.Store();
    EXPECT_EQ(engine::Prefs::GetString("UserPrivacy"),
              R"({"allowPersonalAd":true,"allowCollectUserAnalytics":false,"allowPushNotifications":true,"gdprShown":true,"userAge":31})");
}

// Members absent from the text keep their defaults: analytics still reads true although only two
// members are given.
TEST_F(Privacy, APartialTextOverwritesOnlyItsMembers) {
    engine::Prefs::SetString("UserPrivacy", R"({"allowPersonalAd":false,"userAge":14})");
    const UserPrivacy r = UserPrivacy::GetSettings();
    EXPECT_FALSE(r.allowPersonalAd);
    EXPECT_TRUE(r.allowCollectUserAnalytics);
    EXPECT_EQ(r.userAge, 14);
}

// The bad text is copied to a second key, so it survives a later Store. The log capture must exist
// before GetSettings, which reports the error.
TEST_F(Privacy, AnUnreadableRecordIsKeptAsideAndReadsAsDefaults) {
    engine::Prefs::SetString("UserPrivacy", "{allow");
    engine::LogCapture log;
    EXPECT_TRUE(UserPrivacy::GetSettings().allowPersonalAd);
    EXPECT_TRUE(log.containsError("\"UserPrivacy\" cannot be read"));
    EXPECT_EQ(engine::Prefs::GetString("UserPrivacy.unreadable"), "{allow");
}

// No Store call is needed, as SetSettingsForChildren saves by itself. Push is set to false,
// against its default, so a reset of the whole record would show.
TEST_F(Privacy, ChildrensSettingsKeepTheRest) {
    UserPrivacy r;
    r.allowPushNotifications = false;
    r.gdprShown = true;
    r.userAge = 9;
    r.SetSettingsForChildren();
    const UserPrivacy back = UserPrivacy::GetSettings();
    EXPECT_FALSE(back.allowPersonalAd);
    EXPECT_FALSE(back.allowCollectUserAnalytics);
    EXPECT_FALSE(back.allowPushNotifications);
    EXPECT_TRUE(back.gdprShown);
    EXPECT_EQ(back.userAge, 9);
}

TEST_F(Privacy, TheAgeIsStoredButNeverLogged) {
    engine::LogCapture log;
    UserPrivacy r = UserPrivacy::GetSettings();
    r.SetUserAge(37);
    EXPECT_EQ(UserPrivacy::GetSettings().userAge, 37);
    EXPECT_TRUE(log.contains("UserPrivacy updated: {\"allowPersonalAd\":true"));
    // Searches for the bare digits, so any captured line holding 37 fails, even if it is not about
    // the age.
    for (const std::string& line : log.texts()) EXPECT_EQ(line.find("37"), std::string::npos) << line;
}

}  // namespace
