/*
 * Checks that starting the cloud services answers through one of two callbacks on the next frame,
 * and never inside the call.
 */
#include "ServiceFixture.h"

using namespace engine;

namespace {

using CloudServices = servicestest::ServiceTest;

TEST_F(CloudServices, StartAnswersLaterWithSuccessOrTheError) {
    struct Case {
        const char* environment;
        const char* failure;
        bool ok;
    } cases[] = {{"production", "", true}, {"", "", false}, {"production", "no network", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + "/" + c.failure);
        CloudServicesStandIn::SetFailure(c.failure);
        int okCount = 0;
        std::string error;
        CloudServicesStandIn::Get().Initialize(c.environment, [&] { ++okCount; }, [&](const std::string& e) { error = e; });
        EXPECT_EQ(okCount, 0);
        EXPECT_EQ(error, "");
        engine().run(1);
        EXPECT_EQ(okCount, c.ok ? 1 : 0);
        EXPECT_EQ(error.empty(), c.ok);
        // An empty environment fails without a failure being set, so only the presence of an error
        // is checked for it, not its text.
        if (*c.failure) {
            EXPECT_EQ(error, c.failure);
        }
    }
    // The last two starts failed, yet the state and environment name of the first, successful one
    // remain.
    EXPECT_EQ(CloudServicesStandIn::Get().state(), CloudServicesState::Initialized);
    EXPECT_EQ(CloudServicesStandIn::Get().environmentName(), "production");
}

}  // namespace
