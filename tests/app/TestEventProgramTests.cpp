// The events framework in the game, with the test event type in its
// event-module table: the type's event comes from the live-ops service on
// loopback through the framework's own download, and the tests press the
// real buttons of its banner, popups, event screen and win-screen card.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/CTime.h"
#include "events/framework/records/CdnResponse.h"
#include "events/framework/records/MasterConfig.h"
#include "events_framework/FakeLiveOpsService.h"
#include "fakes/FakeWebServices.h"
#include "fakes/events/TestEventType.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Testing {
namespace {

namespace E = Events::Core;
using Corvane::Tests::FakeWebServices;
using E::Testing::FakeLiveOpsService;

constexpr std::uint32_t EventId = 41;
constexpr std::uint32_t Week = 7 * 24 * 3600;

std::uint32_t NowUnix() {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// A master config with the test type's one event, running from a minute
// ago for a week.
E::Records::MasterConfig RunningEvent() {
    E::Records::MasterConfigEvent event;
    event.Meta = std::make_shared<E::Records::MasterConfigEventMeta>();
    event.Meta->EventType = TestEvent::TypeId;
    event.Meta->EventId = EventId;
    event.Meta->UpdatedAtUnix = NowUnix() - 60;
    event.Meta->DurationSec = Week;
    event.Meta->AnalyticsId = "test_event_41";
    E::Records::MasterConfig config;
    config.Success = true;
    config.Content.push_back(event);
    return config;
}

// The player after the tutorial, playing the game built with the test type,
// whose server settings name the live-ops service on loopback.
class TestEventProgram : public PlayerProgram {
protected:
    TestEventProgram() {
        program = TALLYRUN_TEST_EVENTS_PROGRAM;
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
        std::ofstream(data / "native" / "server_settings.json")
            << R"({"links": [{"moduleName": "events.core", "link": ")" << server.Url("") << R"("}]})";
        E::Records::CdnResponse hosts{.Success = true, .Content = std::make_shared<E::Records::CdnContent>(), .Errors = {}};
        hosts.Content->Api = {server.Url("/")};
        liveOps.AnswerCdn({FakeLiveOpsService::Container(hosts)});
    }
    ~TestEventProgram() override { server.Release(); }

    FakeWebServices server;
    FakeLiveOpsService liveOps{server};
};

TEST_F(TestEventProgram, Explore) {
    liveOps.AnswerConfig({FakeLiveOpsService::Container(RunningEvent())});
    const auto outcome = Play("step 30\n" + Tree("menu.json") + Shot("menu.png"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    std::cerr << outcome.Out << outcome.Err;
    for (const auto& e : Read("menu.json")) { const std::string p = e.value("path", ""); if (p.find("anner") != std::string::npos || p.find("romo") != std::string::npos || p.find("TestEvent") != std::string::npos) std::cerr << p << " " << e.value("text", "") << " active=" << e.value("active", true) << "\n"; }
    std::filesystem::copy_file(Picture("menu.png"), "/tmp/ev8b-menu.png", std::filesystem::copy_options::overwrite_existing);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
