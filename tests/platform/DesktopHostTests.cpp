#include "PlatformTestSupport.h"
#include "engine/Gamehost.h"
#include "platform/ab/VaneAbController.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "platform/app/VaneAppController.h"
#include "platform/bridge/VaneDispatcher.h"
#include "platform/config/VaneConfig.h"
#include "platform/native/desktop/DesktopNativeHost.h"
#include "platform/utils/VaneUtils.h"
#include "support/TempFiles.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Corvane::Platform::Testing {
namespace {

using DesktopHost = PlatformTest;

DesktopNativeHost::Options In(const std::filesystem::path& folder) {
    DesktopNativeHost::Options options;
    options.Folder = folder;
    return options;
}

Fakes::ScriptedNativeHost::Options Automatic() {
    Fakes::ScriptedNativeHost::Options options;
    options.AutomaticMessages = true;
    return options;
}

nlohmann::json ReadIds(const std::filesystem::path& folder) {
    return nlohmann::json::parse(Tests::ReadFileText(folder / "ids.json"));
}

TEST_F(DesktopHost, FolderKeepsItsIdsAcrossStarts) {
    const Tests::TempDirectory folder;
    std::string installation;
    std::string cuid;
    {
        DesktopNativeHost host(In(folder.Path()));
        installation = host.InstallationId();
        cuid = host.Cuid();
        EXPECT_EQ(installation.size(), 36u);
        EXPECT_NE(installation, cuid);
    }
    DesktopNativeHost again(In(folder.Path()));
    EXPECT_EQ(again.InstallationId(), installation);
    EXPECT_EQ(again.Cuid(), cuid);
    EXPECT_EQ(ReadIds(folder.Path()).at("sessions"), 2);
}

TEST_F(DesktopHost, CorruptIdsGiveNewIdsAndANote) {
    const Tests::TempDirectory folder;
    folder.Write("ids.json", "{\"installation_id\": 12");
    ::testing::internal::CaptureStderr();
    DesktopNativeHost host(In(folder.Path()));
    const std::string note = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find("ids.json"), std::string::npos);
    EXPECT_EQ(host.InstallationId().size(), 36u);
    EXPECT_EQ(ReadIds(folder.Path()).at("installation_id"), host.InstallationId());
}

TEST_F(DesktopHost, FreshStartReachesConsentAndConfigurationInTheFirstFrames) {
    StartHost(Automatic());
    Tests::WriteFileText(Host().NativeFolder() / "remote_config.json", R"({"events_core_enabled":1})");
    Tests::WriteFileText(Host().NativeFolder() / "ab_tests.json", R"({"ab_drag2_new":"ab_drag2_new_on"})");
    Engine::Gamehost engine;
    auto app = VaneAppController::Create();
    auto ab = VaneAbController::Create();
    auto utils = VaneUtils::Create();
    auto config = VaneConfig::Create();
    std::vector<bool> consents;
    auto subscription =
        app->ConsentAccepted().Subscribe([&](bool accepted) { consents.push_back(accepted); });
    app->Initialize();
    ab->Initialize();
    utils->Initialize();
    config->Initialize();
    Host().Flush();
    engine.StepFrames(2, 1.0F / 60);
    EXPECT_EQ(consents, std::vector<bool>{true});
    EXPECT_TRUE(app->IsInitialized());
    EXPECT_TRUE(config->IsConfigLoaded());
    EXPECT_EQ(config->GetConfigValue("events_core_enabled", 0), 1);
    EXPECT_TRUE(ab->IsInitialized());
    EXPECT_EQ(ab->TryGetGroup("ab_drag2_new"), "ab_drag2_new_on");
    EXPECT_TRUE(utils->IsInitialized());
    EXPECT_EQ(app->InstallationId(), Host().Host().InstallationId());
    EXPECT_EQ(app->IsConsentAccepted(), true);
    EXPECT_EQ(app->GetRegion(), VaneRegion::Other);
    EXPECT_FALSE(utils->GetDevicePreferredLanguages().empty());
}

TEST_F(DesktopHost, MinimisingRestoringAndQuittingSendSessionStates) {
    auto app = VaneAppController::Create();
    app->Initialize();
    std::vector<VaneSessionState> sessions;
    std::vector<VaneAppState> apps;
    auto a = app->SessionStateChanged().Subscribe([&](VaneSessionState s) { sessions.push_back(s); });
    auto b = app->AppStateChanged().Subscribe([&](VaneAppState s) { apps.push_back(s); });
    Host().Host().Minimise();
    Host().Host().Restore();
    Host().Host().Quit();
    DrainAll();
    EXPECT_EQ(sessions, (std::vector<VaneSessionState>{VaneSessionState::may_stop, VaneSessionState::stopped,
                                                       VaneSessionState::merged}));
    EXPECT_EQ(apps, (std::vector<VaneAppState>{VaneAppState::background, VaneAppState::foreground}));
}

TEST_F(DesktopHost, AnalyticsLogListsTheRunsEventsOneObjectALine) {
    const std::shared_ptr<IAnalyticsBuilderPool> recorder = CorvaneAnalytics::Pool();
    Analytics::InstallAtAppLoad();
    CorvaneAnalytics::Create("g_start")
        .AddParam("level", 3)
        .AddParam("note", "tab\there \x01")
        .Send(false, "T");
    CorvaneAnalytics::Create("app_settings_click").Send(true, "T");
    Analytics::SetCommonParam("k", "v");
    Analytics::LogToFirebase("line\nbreak");
    CorvaneAnalytics::WrappersException("X", HandledExceptionReason::no_file, "o");
    CorvaneAnalytics::SetPool(recorder);

    std::ifstream log(Host().Host().AnalyticsLogPath());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].at("event"), "g_start");
    EXPECT_EQ(lines[0].at("params"), (nlohmann::json{{"level", 3}, {"note", "tab\there \x01"}}));
    EXPECT_EQ(lines[1].at("call"), "SendEventWithConsentParams");
    EXPECT_EQ(lines[1].at("event"), "app_settings_click");
    EXPECT_EQ(lines[2].at("call"), "AnalyticsSetProperty");
    EXPECT_EQ(lines[3].at("call"), "LogToFirebase");
    EXPECT_EQ(lines[4].at("params").at("module"), "wrapper");
}

TEST_F(DesktopHost, AdvertsAreNeverThere) {
    StartHost(Automatic());
    std::vector<std::string> messages;
    int owner = 0;
    VaneDispatcher::RegisterListener(
        &owner, [&](const std::string& m, const std::string& d) { messages.push_back(m + " " + d); });
    NativeRuntime::Get()->CallStatic("com.corvane.ads.gamehost.AdsPlugin", "ShowRewarded", {});
    Host().Flush();
    EXPECT_EQ(messages, std::vector<std::string>{"CARewardedStateChanged {\"state\":\"noads\"}"});
}

} // namespace
} // namespace Corvane::Platform::Testing
