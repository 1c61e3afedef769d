#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/core/GameManager.h"
#include "game/services/notifications/NotificationsFixture.h"
#include "game/services/notifications/ValueVariator.h"

using namespace slntest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The last kind has the values 4 and 7 while the others have 1, 2, 3. This shows that a variant is
// a value from the list and not an index, and that each list wraps at its own length: by the third
// round h8 is back at 4 while d1 has reached 3.
const char* kVariants =
    "{\"variants\":[{\"id\":\"push_retention_d1\",\"vars\":[1,2,3]},{\"id\":\"push_retention_d2\",\"vars\":[1,2,3]},"
    "{\"id\":\"push_retention_d3\",\"vars\":[1,2,3]},{\"id\":\"push_retention_d5\",\"vars\":[1,2,3]},"
    "{\"id\":\"push_retention_d7\",\"vars\":[1,2,3]},{\"id\":\"push_retention_d14\",\"vars\":[1,2,3]},"
    "{\"id\":\"push_retention_d28\",\"vars\":[1,2,3]},{\"id\":\"push_retention_h1\",\"vars\":[1,2,3]},"
    "{\"id\":\"push_retention_h2\",\"vars\":[1,2,3]},{\"id\":\"push_retention_h4\",\"vars\":[1,2,3]},"
    "{\"id\":\"push_retention_h8\",\"vars\":[4,7]}]}";

class Scheduling : public NotificationsTest {
protected:
    // The base set-up has to come first, because the section and the pref are written on top of
    // the state it prepares.
    void SetUp() override {
        NotificationsTest::SetUp();
        setSection(SettName::notificationVariants, kVariants);
        // With an answer already stored, scheduling goes ahead without a permission request. The
        // permission test deletes this key to bring the request back.
        engine::Prefs::SetInt("RequestNotificationPermission", 1);
    }
    // Writes the settings before the controller exists, so Init sees them. The returned reference
    // points into the fixture's controller and is valid until the next make() or the end of the
    // test.
    SLNController& started(const std::string& settings = "{}") {
        setSection(SettName::notificationSettings, settings);
        SLNController& sln = make();
        sln.Init();
        return sln;
    }
    // Entries stand in the order they were scheduled, not by fire time: the day kinds come before
    // the hour kinds although the hours fire sooner.
    static const std::vector<engine::ScheduledNotification>& scheduled() { return engine::LocalNotificationsStandIn::Get().ScheduledNotifications(); }
    static std::vector<std::string> fireTimes() {
        std::vector<std::string> out;
        for (const auto& s : scheduled()) out.push_back(s.notification.fireTime.text());
        return out;
    }
    static std::vector<std::string> intents() {
        std::vector<std::string> out;
        for (const auto& s : scheduled()) out.push_back(s.notification.intentData);
        return out;
    }
};

TEST_F(Scheduling, SevenDaysThenFourHoursAtTheirTimes) {
    // Sunday's reference day says 10:15; every other weekday has none (19:00).
    storeReference("Sunday", {{at(kYear, 12, 20, 10, 15, 30), at(kYear, 12, 20, 11)}}, at(kYear, 12, 21));
    // The extra 0.75 s must not show up in the fire times: one hour later is expected as 13:00:00
    // sharp.
    setNow(at(kYear, 12, 29, 12, 0, 0) + 0.75);
    SLNController& sln = started();
    sln.SendNotifications();
    // The day kinds fall 1, 2, 3, 5, 7, 14 and 28 days after 29 December. The fifth day is Sunday
    // 3 January, the one weekday with a reference, and it takes over that session's start down to
    // the seconds. The last four are now plus 1, 2, 4 and 8 hours.
    EXPECT_THAT(fireTimes(), ElementsAre("2026-12-30T19:00:00", "2026-12-31T19:00:00", "2027-01-01T19:00:00", "2027-01-03T10:15:30",
                                         "2027-01-05T19:00:00", "2027-01-12T19:00:00", "2027-01-26T19:00:00", "2026-12-29T13:00:00",
                                         "2026-12-29T14:00:00", "2026-12-29T16:00:00", "2026-12-29T20:00:00"));
    EXPECT_EQ(scheduled().front().channelId, "channel_id");
    EXPECT_EQ(scheduled().front().notification.smallIcon, "icon_small");
    EXPECT_EQ(scheduled().front().notification.largeIcon, "icon_big");
    EXPECT_FALSE(scheduled().front().notification.autoCancel);
}

TEST_F(Scheduling, SwitchesLeaveOutTheHoursOrAddTheTest) {
    SLNController& sln = started("{\"disablePushesForH\":true,\"testPush\":true}");
    // One minute before midnight, so the test notification, due two minutes later, must move to
    // the next date.
    setNow(at(kYear, 12, 29, 23, 59, 0));
    sln.SendNotifications();
    // Seven day kinds plus the test one; the four hour kinds are left out.
    ASSERT_EQ(scheduled().size(), 8u);
    const auto& test = scheduled().back();
    EXPECT_EQ(test.notification.fireTime.text(), "2026-12-30T00:01:00");
    EXPECT_EQ(test.notification.title, "title_test");
    EXPECT_EQ(test.notification.text, "message_test");
    // The test kind has no variant list, which is carried as -1.
    EXPECT_EQ(test.notification.intentData, "{\"notificationType\":10,\"textVariant\":-1}");
}

// Pause and loss of focus are two signs of one state: the game is in the background while either
// holds. Entering that state advances the variants once and schedules; only leaving it fully
// cancels.
TEST_F(Scheduling, EachBackgroundSwitchAdvancesEveryKindAndReturnCancels) {
    started();
    holder->OnApplicationPause(true);
    EXPECT_EQ(scheduled().size(), 11u);
    EXPECT_EQ(scheduled().front().notification.intentData, "{\"notificationType\":9,\"textVariant\":1}");
    EXPECT_EQ(scheduled().front().notification.title, "push_retention_d1_title_1");
    EXPECT_EQ(scheduled().back().notification.intentData, "{\"notificationType\":14,\"textVariant\":4}");
    // Returning clears the schedule but keeps the variants reached, so the next trip goes on from
    // 1 to 2.
    holder->OnApplicationPause(false);
    EXPECT_TRUE(scheduled().empty());
    // Losing focus alone, without a pause, is enough to count as a trip.
    holder->OnApplicationFocus(false);
    EXPECT_EQ(scheduled().front().notification.intentData, "{\"notificationType\":9,\"textVariant\":2}");
    EXPECT_EQ(scheduled().back().notification.intentData, "{\"notificationType\":14,\"textVariant\":7}");
    // Pausing while already out of focus is the same trip to the background.
    holder->OnApplicationPause(true);
    EXPECT_EQ(scheduled().front().notification.intentData, "{\"notificationType\":9,\"textVariant\":2}");
    holder->OnApplicationPause(false);
    EXPECT_EQ(scheduled().size(), 11u) << "still out of focus";
    holder->OnApplicationFocus(true);
    EXPECT_TRUE(scheduled().empty());
    // The third trip: d1 moves on to 3, while h8, with two values, has gone 4, 7 and starts over
    // at 4.
    holder->OnApplicationPause(true);
    EXPECT_EQ(scheduled().front().notification.intentData, "{\"notificationType\":9,\"textVariant\":3}");
    EXPECT_EQ(scheduled().back().notification.intentData, "{\"notificationType\":14,\"textVariant\":4}") << "wraps round";
}

TEST_F(Scheduling, AStoredVariantTheListNoLongerHoldsStartsAgain) {
    // 5 is not in the h8 list, so that kind restarts at its first value, 4. 3 is the last value
    // for d1, so the normal step wraps to 1.
    engine::Prefs::SetString("LatestVariants", "{\"valueVariants\":[{\"id\":\"push_retention_h8\",\"value\":5},{\"id\":\"push_retention_d1\",\"value\":3}]}");
    SLNController& sln = started();
    EXPECT_EQ(sln.GetNotification(NotificationType::push_retention_h8)->variant, 4);
    EXPECT_EQ(sln.GetNotification(NotificationType::push_retention_d1)->variant, 1);
    // Both entries are updated in place: their order is kept and no second entry for the same id
    // appears.
    EXPECT_EQ(engine::Prefs::GetString("LatestVariants"),
              "{\"valueVariants\":[{\"id\":\"push_retention_h8\",\"value\":4},{\"id\":\"push_retention_d1\",\"value\":1}]}");
}

TEST_F(Scheduling, KindsWithoutVariantsAndTheTestKind) {
    // Replaces the list written by SetUp, and must do so before started() runs Init.
    setSection(SettName::notificationVariants, "");
    SLNController& sln = started();
    engine::LogCapture log;
    const auto d3 = sln.GetNotification(NotificationType::push_retention_d3);
    EXPECT_EQ(d3->variant, -1);
    EXPECT_EQ(d3->titleText, "push_retention_d3_title_-1");
    EXPECT_TRUE(log.containsError("No value variants for [push_retention_d3]! Return -1"));
    EXPECT_TRUE(log.contains("Not found variants for translation id=push_retention_d3"));
    // Cleared so that the error count below covers the test kind alone: a missing list is an error
    // for a retention kind but only a plain log line for the test kind.
    log.clear();
    const auto test = sln.GetNotification(NotificationType::push_test);
    EXPECT_EQ(test->subtitleText, "subtitle_test");
    EXPECT_TRUE(log.contains("Not found variants for translation id=push_test"));
    EXPECT_EQ(log.errorCount(), 0);
    // The -1 fallback is not remembered as a latest variant.
    EXPECT_FALSE(engine::Prefs::HasKey("LatestVariants"));
}

// The controller is made but Init is left out. Asking for a notification yields an empty result
// and an error, and sending schedules nothing.
TEST_F(Scheduling, BeforeInitNothingIsMadeOrSent) {
    SLNController& sln = make();
    engine::LogCapture log;
    EXPECT_FALSE(sln.GetNotification(NotificationType::push_retention_d1));
    EXPECT_TRUE(log.containsError("Smart Local Notification System is not inited! Call Init() first."));
    sln.SendNotifications();
    EXPECT_TRUE(scheduled().empty());
}

TEST_F(Scheduling, ThePermissionIsAskedOnceAndItsAnswerStored) {
    engine::Prefs::DeleteKey("RequestNotificationPermission");
    engine::LocalNotificationsStandIn::SetPermissionOutcome(engine::PermissionStatus::Denied);
    SLNController& sln = started();
    sln.SendNotifications();
    // The answer is looked at only after a few frames have run, not straight after the call.
    frames(3);
    EXPECT_EQ(engine::Prefs::GetInt("RequestNotificationPermission"), 2);
    EXPECT_TRUE(scheduled().empty()) << "a refusal schedules nothing now";
    holder->OnApplicationPause(true);
    EXPECT_EQ(scheduled().size(), 11u) << "later switches schedule; the OS decides what shows";
    // Counted over both the direct send and the later pause, so the second one must have gone
    // ahead without asking again.
    const auto ops = engine::LocalNotificationsStandIn::Get().journal().ops();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "requestPermission"), 1);
}

// The refusal in the privacy record outweighs the permission answer stored by SetUp. Channels are
// registered all the same.
TEST_F(Scheduling, RefusedPushesInThePrivacyRecordScheduleNothing) {
    engine::Prefs::SetString("UserPrivacy", "{\"allowPushNotifications\":false}");
    started();
    holder->OnApplicationPause(true);
    EXPECT_TRUE(scheduled().empty());
    EXPECT_FALSE(engine::LocalNotificationsStandIn::Get().channels().empty());
}

TEST_F(Scheduling, ANotificationDeliveredInTheBackgroundOpensTheGameAndIsReportedOnce) {
    started();
    // Goes through the engine rather than calling the holder directly, so the whole path from the
    // engine's pause state to the controller is covered.
    engine().SetApplicationPaused(true);
    setNow(at(kYear, 12, 29, 13, 0, 1));  // past the one-hour notification
    frames(1);
    const auto& os = engine::LocalNotificationsStandIn::Get();
    ASSERT_EQ(os.DisplayedNotifications().size(), 1u);
    EXPECT_EQ(os.DisplayedNotifications()[0].notification.intentData, "{\"notificationType\":11,\"textVariant\":1}");
    engine().SetApplicationPaused(false);
    engine::LogCapture log;
    // The capture starts after the return to the game, so the report is expected on the next
    // switch to the background. The Russian lines say that the app was opened through a push and
    // name its category.
    engine().SetApplicationPaused(true);
    EXPECT_TRUE(log.contains("Приложение открыто через пуш"));
    EXPECT_TRUE(log.contains("Категория: push_retention_h1"));
    engine().SetApplicationPaused(false);
    log.clear();
    // A further trip must stay silent: one opening is reported a single time.
    engine().SetApplicationPaused(true);
    EXPECT_FALSE(log.contains("Приложение открыто через пуш"));
}

TEST_F(Scheduling, MalformedOpeningDataIsLoggedAndIgnored) {
    started();
    // In turn: text that is not JSON, a type number that no kind has, and a type of the wrong JSON
    // kind with the variant absent.
    for (const char* data : {"not json", "{\"notificationType\":99,\"textVariant\":1}", "{\"notificationType\":\"x\"}"}) {
        engine::LocalNotificationsStandIn::SetOpenedNotificationData(std::string(data));
        // A new capture for each input, so the count of one covers the whole trip out and back and
        // errors do not add up between inputs.
        engine::LogCapture log;
        holder->OnApplicationPause(true);
        holder->OnApplicationPause(false);
        EXPECT_EQ(log.errorCount(), 1) << data;
        EXPECT_FALSE(log.contains("Приложение открыто через пуш")) << data;
    }
}

}  // namespace
