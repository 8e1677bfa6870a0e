/*
 * Gives backend tests a clock that moves only when told to and the pieces for building an
 * AppInfoProvider. SetUp pins the time and the zone, Data puts the app, the A/B groups and the
 * base fixture's services into a start-up record, and Info builds a provider from it. The record
 * is given raw pointers to fixture members, so the fixture must outlive what is built on it.
 */
#pragma once

#include "TournamentsFixture.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "fakes/FakeVaneAppController.h"
#include "platform/api/NoAbTests.h"
#include "tournaments/backend/AppInfoProvider.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {

// An app module whose app id the test sets.
class AppWithId : public Fakes::FakeVaneAppController {
public:
    std::string Caid() override { return AppId; }
    std::string AppId;
};

// A/B tests whose groups the test sets.
class AbWithGroups : public Platform::NoAbTests {
public:
    std::vector<std::string> ActualGroups() override { return Groups; }
    std::vector<std::string> Groups;
};

// The module's server side on a fixed clock in UTC: the app's ids, its A/B
// groups and its version are the test's.
class BackendTest : public TournamentsTest {
protected:
    // Seconds since the Unix epoch, 2027-01-15 08:00:00 UTC; SetUp converts them to ticks.
    static constexpr std::int64_t Now = 1'800'000'000;

    void SetUp() override {
        TournamentsTest::SetUp();
        Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan());
        Core::CTime::SetUtcNow(Core::DateTime::FromTicks(
            Core::DateTime::UnixEpochTicks + Now * Core::TimeSpan::TicksPerSecond, Core::DateTimeKind::Utc));
    }
    // Lifts the fixed offset, which would otherwise carry over to later tests in the same process.
    void TearDown() override { Core::LocalTimeZone::SetFixedOffset(std::nullopt); }

    TournamentsInitializationData Data() {
        return TournamentsInitializationData(
            Unreached<ITournamentsAppStateSender>(), Unreached<ITournamentsUiAdapter>(),
            Unreached<ITournamentsSoundsAdapter>(), &_oldEntries, _store.get(),
            Unreached<Net::IWebRequestProvider>(), false, &_ab, Unreached<Net::IResourcesProvider>(),
            Unreached<Awards::AwardsManager>(), &_app, _config.get(), Unreached<Platform::VaneZendesk>(),
            nullptr, {}, false, "custom");
    }

    std::unique_ptr<AppInfoProvider> Info(std::string version = "1.2.3") {
        // The version is captured by value because the provider may ask for it after Info has
        // returned.
        return std::make_unique<AppInfoProvider>(TournamentsSettings(), Data(),
                                                 [version] { return version; });
    }

    void AdvanceSeconds(std::int64_t seconds) {
        Core::CTime::Advance(Core::TimeSpan(seconds * Core::TimeSpan::TicksPerSecond));
    }

    AppWithId _app;
    AbWithGroups _ab;
};

} // namespace Corvane::Tallyrun::Tournaments::Testing
