/*
 * Gives the notification tests a common time scale and a common way to prepare stored data. Times
 * are plain seconds of local time, and the helpers go through the same load and save functions
 * that the tests later read with. The controller starts out absent, so a test can store its data
 * before calling make().
 */
#pragma once
// A service-holder test with the local clock set to a known date, helpers that write stored
// sessions and reference days, and a notification controller made on demand.
#include <chrono>
#include <memory>

#include "engine/core/Prefs.h"
#include "engine/services/LocalClock.h"
#include "engine/services/LocalNotifications.h"
#include "game/services/ServicesFixture.h"
#include "game/services/notifications/SLNController.h"
#include "game/services/notifications/SLNReferenceDays.h"
#include "game/services/notifications/SLNSessionTimer.h"

namespace slntest {

using namespace SmartLocalNotificationSystem;
using namespace std::chrono_literals;

/// Local seconds of y-m-d h:mi:s.
inline double at(int y, unsigned m, unsigned d, int h = 0, int mi = 0, int s = 0) {
    using namespace std::chrono;
    // Counts days from 1970-01-01 with no time zone applied: 1970-01-02 1:00 gives 86400 + 3600 =
    // 90000.
    const sys_days day = year{y} / month{m} / d;
    return double(day.time_since_epoch().count()) * 86400.0 + h * 3600.0 + mi * 60.0 + s;
}
inline DateTime date(int y, unsigned m, unsigned d) { return TimeService::ConvertFromUnixTimestamp(at(y, m, d)); }

/// 2026-12-28 is a Monday.
constexpr int kYear = 2026;

class NotificationsTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        servicestest::ServicesTest::SetUp();
        engine::LocalNotificationsStandIn::ResetSettings();
        setNow(at(kYear, 12, 29, 12, 0, 0));  // Tuesday noon
    }
    void TearDown() override {
        // Destroyed before the settings reset and the base tear-down, so its destructor still runs
        // with the fixture's services in place.
        controller.reset();
        engine::LocalNotificationsStandIn::ResetSettings();
        servicestest::ServicesTest::TearDown();
    }
    static void setNow(double localSeconds) { engine::LocalClock::Get().SetNow(localSeconds); }
    static void storeSessions(const std::vector<Session>& sessions) { SLNSessionTimer::SaveSessions(AllSessions(sessions)); }
    // Loads the week first so that days stored earlier survive. It appends without looking for the
    // same name, so storing a weekday twice leaves two entries.
    static void storeReference(const std::string& day, const std::vector<Session>& sessions, double updatedTime) {
        SLNReferenceDays::ReferenceWeek week = SLNReferenceDays::LoadReferenceWeek();
        SLNReferenceDays::ReferenceDay d(day, sessions);
        d.updatedTime = updatedTime;
        week.days.push_back(d);
        SLNReferenceDays::SaveReferenceWeek(week);
    }
    // Does not call Init. A second call destroys the previous controller, and references to it
    // become invalid.
    SLNController& make() {
        controller = std::make_unique<SLNController>();
        return *controller;
    }
    std::unique_ptr<SLNController> controller;
};

}  // namespace slntest
