/*
 * Follows local notifications from scheduling through delivery or cancelling, and the permission
 * request beside them. A notification is scheduled on a registered channel, gets an id, and moves
 * from the scheduled to the displayed list when a test simulates its delivery. The received event
 * and the permission answer arrive on later frames, so tests look both before and after running
 * the engine. The journal is used to check the order of calls and the recorded fields.
 */
#include <gmock/gmock.h>

#include "ServiceFixture.h"
#include "engine/core/Log.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class LocalNotifications : public servicestest::ServiceTest {
protected:
    static LocalNotificationsStandIn& os() { return LocalNotificationsStandIn::Get(); }
    // Builds a notification whose text follows from its title, so tests need to vary only title
    // and day. Day 1 gives the fire time 2024-03-01T19:00:05.
    static LocalNotification note(const std::string& title, int day) {
        LocalNotification n;
        n.title = title;
        n.text = title + " text";
        n.smallIcon = "icon_small";
        n.largeIcon = "icon_big";
        n.fireTime = {2024, 3, day, 19, 0, 5};
        n.intentData = R"({"notificationType":9,"textVariant":2})";
        return n;
    }
};

TEST_F(LocalNotifications, SchedulesOnRegisteredChannelsAndJournalsInOrder) {
    os().RegisterNotificationChannel({"channel_id", "Default Channel", NotificationImportance::High, "Generic notifications"});
    const int a = os().SendNotification(note("first", 1), "channel_id");
    const int b = os().SendNotification(note("second", 2), "channel_id");
    LogCapture log;
    // Zero is the answer for a refused notification, so a real id has to be above zero, as checked
    // below. The refusal is journaled under its own name.
    EXPECT_EQ(os().SendNotification(note("lost", 3), "no_such_channel"), 0);
    EXPECT_TRUE(log.containsError("no channel"));

    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    // ASSERT guards the indexing that follows, which would read past the end of a shorter list.
    ASSERT_EQ(os().ScheduledNotifications().size(), 2u);
    EXPECT_EQ(os().ScheduledNotifications()[1].notification.title, "second");

    os().CancelNotification(a);
    ASSERT_EQ(os().ScheduledNotifications().size(), 1u);
    // One call leaves two journal entries, cancelAllScheduled and cancelAllDisplayed.
    os().CancelAllNotifications();
    EXPECT_TRUE(os().ScheduledNotifications().empty());

    const auto& j = os().journal();
    EXPECT_THAT(j.ops(), ElementsAre("registerChannel", "sendNotification", "sendNotification", "sendNotificationRefused",
                                     "cancelNotification", "cancelAllScheduled", "cancelAllDisplayed"));
    EXPECT_EQ(j.argsOf("registerChannel")[0].dump(),
              R"({"id":"channel_id","name":"Default Channel","importance":"High","description":"Generic notifications"})");
    const auto sent = j.argsOf("sendNotification")[0];
    EXPECT_EQ(sent["title"], "first");
    EXPECT_EQ(sent["smallIcon"], "icon_small");
    EXPECT_EQ(sent["largeIcon"], "icon_big");
    EXPECT_EQ(sent["fireTime"], "2024-03-01T19:00:05");
    EXPECT_EQ(sent["intentData"], R"({"notificationType":9,"textVariant":2})");
    EXPECT_EQ(sent["channelId"], "channel_id");
}

TEST_F(LocalNotifications, DeliveryRaisesTheReceivedEventOnALaterFrame) {
    os().RegisterNotificationChannel({"c", "C", NotificationImportance::Default, ""});
    const int id = os().SendNotification(note("hello", 1), "c");
    std::vector<std::string> received;
    os().NotificationReceived.add([&](const ScheduledNotification& s) { received.push_back(s.notification.title); });
    // Delivery is accepted at once, but the listener must not have run until a frame passes. The
    // id 100 higher was never handed out, so it is refused.
    EXPECT_TRUE(os().SimulateDelivery(id));
    EXPECT_FALSE(os().SimulateDelivery(id + 100));
    EXPECT_TRUE(received.empty());
    engine().run(1);
    EXPECT_THAT(received, ElementsAre("hello"));
    // Delivery moves the notification from one list to the other; it is not kept in both.
    EXPECT_TRUE(os().ScheduledNotifications().empty());
    EXPECT_EQ(os().DisplayedNotifications().size(), 1u);
}

TEST_F(LocalNotifications, OpeningNotificationIsWhatTheFlagSet) {
    // With no opening notification set, the intent is empty rather than a blank notification.
    EXPECT_FALSE(os().GetLastNotificationIntent().has_value());
    LocalNotificationsStandIn::SetOpenedNotificationData(R"({"notificationType":3,"textVariant":1})");
    auto intent = os().GetLastNotificationIntent();
    ASSERT_TRUE(intent.has_value());
    EXPECT_EQ(intent->notification.intentData, R"({"notificationType":3,"textVariant":1})");
}

TEST_F(LocalNotifications, PermissionStaysPendingForTheFramesSet) {
    struct Case {
        int frames;
        PermissionStatus outcome;
    } cases[] = {{0, PermissionStatus::Allowed}, {1, PermissionStatus::Denied}, {5, PermissionStatus::DeniedAndDontAskAgain}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        LocalNotificationsStandIn::SetPermissionPendingFrames(c.frames);
        LocalNotificationsStandIn::SetPermissionOutcome(c.outcome);
        auto request = os().RequestNotificationPermission();
        // Even with zero pending frames the answer never comes inside the call. Later rounds also
        // start out pending, although the round before has already been answered.
        EXPECT_EQ(request.Status(), PermissionStatus::RequestPending) << "inside the call";
        engine().run(c.frames);
        EXPECT_EQ(request.Status(), PermissionStatus::RequestPending) << "for the frames set";
        // The answer falls on the frame after the ones set: for 5 frames, the request is still
        // pending after the fifth and answered on the sixth.
        engine().run(1);
        EXPECT_EQ(request.Status(), c.outcome);
        EXPECT_EQ(os().permissionStatus(), c.outcome);
    }
    // A request object that was never sent reports NotRequested, not pending.
    EXPECT_EQ(NotificationPermissionRequest().Status(), PermissionStatus::NotRequested);
    const auto answers = os().journal().argsOf("permissionAnswered");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2]["status"], "DeniedAndDontAskAgain");
}

TEST_F(LocalNotifications, OutcomeOutOfRangeIsRefused) {
    LogCapture log;
    // 9 lies outside the enum's 0..4. It is logged and ignored, so the request below still gets
    // the Allowed outcome that was in force.
    LocalNotificationsStandIn::SetPermissionOutcome(static_cast<PermissionStatus>(9));
    EXPECT_TRUE(log.containsError("not one of 0..4"));
    auto request = os().RequestNotificationPermission();
    engine().run(1);
    EXPECT_EQ(request.Status(), PermissionStatus::Allowed);
}

}  // namespace
