#include "PlatformTestSupport.h"
#include "core/tasks/TaskClock.h"
#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/core/RoutineManager.h"
#include "platform/ab/VaneAbController.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "platform/app/VaneAppController.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"
#include "platform/config/VaneConfig.h"
#include "platform/crash/VaneCrashReporter.h"
#include "platform/metrics/VaneMetrics.h"
#include "platform/native/desktop/DesktopNativeHost.h"
#include "platform/rateus/NativeRateUsProviderAndroid.h"
#include "platform/support/VaneZendesk.h"
#include "platform/utils/VaneUtils.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Corvane::Platform::Testing {
namespace {

using DesktopHost = PlatformTest;

// Gives a host on a folder of the test's choice, with the other options left at their defaults;
// used where a test builds a host itself instead of going through StartHost.
DesktopNativeHost::Options In(const std::filesystem::path& folder) {
    DesktopNativeHost::Options options;
    options.Folder = folder;
    return options;
}

// Lets the host send its start-up messages by itself, so a test sees consent and configuration
// arrive without emitting them.
Fakes::ScriptedNativeHost::Options Automatic() {
    Fakes::ScriptedNativeHost::Options options;
    options.AutomaticMessages = true;
    return options;
}

// Parsing throws on damaged JSON, so reading the file also proves that the host wrote it back
// whole.
nlohmann::json ReadIds(const std::filesystem::path& folder) {
    return nlohmann::json::parse(Tests::ReadFileText(folder / "ids.json"));
}

// "service call" of every line of services.log.
std::vector<std::string> ServiceCalls(const std::filesystem::path& log) {
    // A missing log cannot be opened and gives an empty list. Tests that expect no calls rely on
    // this, as the file is not created until there is a line to write.
    std::ifstream in(log);
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        // The line's text is streamed into the failure, so a malformed entry can be seen at once.
        EXPECT_TRUE(entry.contains("time") && entry.at("args").is_array()) << line;
        calls.push_back(entry.at("service").get<std::string>() + " " + entry.at("call").get<std::string>());
    }
    return calls;
}

// Later matches overwrite earlier ones, so the last line of that call wins. If there is none the
// result is a JSON null, on which at() throws and fails the test.
nlohmann::json LastServiceLine(const std::filesystem::path& log, std::string_view call) {
    std::ifstream in(log);
    nlohmann::json found;
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.at("call") == call) {
            found = entry;
        }
    }
    return found;
}

TEST_F(DesktopHost, FolderKeepsItsIdsAcrossStarts) {
    const Tests::TempDirectory folder;
    std::string installation;
    std::string cuid;
    {
        // The inner scope destroys this host before the next one opens the same folder, as two
        // runs of the game would.
        DesktopNativeHost host(In(folder.Path()));
        installation = host.InstallationId();
        cuid = host.Cuid();
        // 36 is the length of a UUID in text form: 32 hexadecimal digits and four hyphens.
        EXPECT_EQ(installation.size(), 36u);
        EXPECT_NE(installation, cuid);
    }
    DesktopNativeHost again(In(folder.Path()));
    EXPECT_EQ(again.InstallationId(), installation);
    EXPECT_EQ(again.Cuid(), cuid);
    // Each start raises the counter, so two hosts on one folder leave 2.
    EXPECT_EQ(ReadIds(folder.Path()).at("sessions"), 2);
}

TEST_F(DesktopHost, CorruptIdsGiveNewIdsAndANote) {
    const Tests::TempDirectory folder;
    // The text breaks off inside the object, so no field can be recovered and both ids have to be
    // made anew.
    folder.Write("ids.json", "{\"installation_id\": 12");
    ::testing::internal::CaptureStderr();
    DesktopNativeHost host(In(folder.Path()));
    const std::string note = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find("ids.json"), std::string::npos);
    EXPECT_EQ(host.InstallationId().size(), 36u);
    // The new id must also be in the file, or the next start would make yet another one.
    EXPECT_EQ(ReadIds(folder.Path()).at("installation_id"), host.InstallationId());
}

// A field of the wrong kind used to refuse every start ("type must be
// string"); now only that field is made anew, and the note names the file.
TEST_F(DesktopHost, ADamagedIdIsReplacedAloneAndTheOthersKept) {
    // Both ids have the proper length of 36, so a case that leaves one alone expects to get it
    // back.
    const std::string installation = "11111111-2222-4333-8444-555555555555";
    const std::string cuid = "66666666-7777-4888-9999-000000000000";
    // The fields are JSON values and not strings, so that a case can put a number, a null or a
    // list in their place.
    struct Case {
        const char* Name;
        nlohmann::json Installation;
        nlohmann::json Cuid;
        nlohmann::json Time;
    };
    const std::vector<Case> cases{
        {"installation id a number", 12, cuid, 1000},
        {"cuid an object", installation, nlohmann::json::object(), 1000},
        {"cuid null", installation, nullptr, 1000},
        {"both ids lists", nlohmann::json::array({1}), nlohmann::json::array(), 1000},
        {"installation id too short", "abc", cuid, 1000},
        {"install time a text", installation, cuid, "yesterday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A folder per case, so ids repaired in one case cannot serve the next.
        const Tests::TempDirectory folder;
        folder.Write("ids.json", nlohmann::json{{"installation_id", c.Installation},
                                                {"cuid", c.Cuid},
                                                {"install_time_ms", c.Time},
                                                {"sessions", 4}}
                                     .dump());
        ::testing::internal::CaptureStderr();
        // An optional lets the host be built inside the assertion and still live on for the checks
        // below.
        std::optional<DesktopNativeHost> host;
        ASSERT_NO_THROW(host.emplace(In(folder.Path())));
        const std::string note = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(note.find((folder.Path() / "ids.json").string()), std::string::npos) << note;
        // Decides from the saved value what to expect. A string of 36 characters must come back
        // unchanged; the number 12, a null or the short "abc" must give way to a new id of 36
        // characters.
        const auto kept = [](const nlohmann::json& saved, const std::string& now) {
            return saved.is_string() && saved.get<std::string>().size() == 36
                       ? saved.get<std::string>() == now
                       : now.size() == 36;
        };
        EXPECT_TRUE(kept(c.Installation, host->InstallationId())) << host->InstallationId();
        EXPECT_TRUE(kept(c.Cuid, host->Cuid())) << host->Cuid();
        // Two ids replaced in the same start must not end up equal.
        EXPECT_NE(host->InstallationId(), host->Cuid());
        const nlohmann::json saved = ReadIds(folder.Path());
        EXPECT_EQ(saved.at("installation_id"), host->InstallationId());
        EXPECT_EQ(saved.at("cuid"), host->Cuid());
        EXPECT_TRUE(saved.at("install_time_ms").is_number_integer());
        // A readable install time is kept; "yesterday" is replaced by a number, whose value is
        // left open here.
        if (c.Time.is_number_integer()) {
            EXPECT_EQ(saved.at("install_time_ms"), c.Time);
        }
        // The count goes on from the saved 4, so a damaged neighbour does not reset it.
        EXPECT_EQ(saved.at("sessions"), 5);
    }
}

TEST_F(DesktopHost, FreshStartReachesConsentAndConfigurationInTheFirstFrames) {
    StartHost(Automatic());
    // Written after StartHost, which provides the folder, and before the modules are initialized,
    // which is when the contents are needed.
    Tests::WriteFileText(Host().NativeFolder() / "remote_config.json", R"({"events_core_enabled":1})");
    Tests::WriteFileText(Host().NativeFolder() / "ab_tests.json", R"({"ab_drag2_new":"ab_drag2_new_on"})");
    Engine::Gamehost engine;
    auto app = VaneAppController::Create();
    auto ab = VaneAbController::Create();
    auto utils = VaneUtils::Create();
    auto config = VaneConfig::Create(Corvane::Utils::RoutineManager::Instance());
    std::vector<bool> consents;
    // Subscribed before Initialize, so the consent given during the start is counted, and a second
    // one would show up in the list.
    auto subscription =
        app->ConsentAccepted().Subscribe([&](bool accepted) { consents.push_back(accepted); });
    app->Initialize();
    ab->Initialize();
    utils->Initialize();
    config->Initialize();
    // Flushing delivers the host's queued messages; the frames after it let the modules act on
    // them.
    Host().Flush();
    // Two frames last about 0.03 s, far less than the three seconds a configuration of another
    // version would wait, so the loaded state cannot come from that wait running out.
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

struct HostileFiles {
    // Becomes the last part of the test's name. GoogleTest accepts letters, digits and underscores
    // there, and two cases must not share a name.
    const char* Name;
    // Puts the hostile file into the native folder.
    void (*Plant)(const std::filesystem::path& native);
    // The file a warning must name.
    const char* Named;
};

// WithParamInterface adds the parameter and nothing else. TestWithParam would bring in a second
// ::testing::Test base beside that of PlatformTest.
class DesktopHostHostileFiles : public PlatformTest, public ::testing::WithParamInterface<HostileFiles> {};

// Each of these used to stop the game for good: a stack overflow writing a
// deep document out, a parse-error report that could not be written, a FIFO
// that never answered, a folder read as an empty file. Now each is one
// warning naming the file, and the defaults answer.
TEST_P(DesktopHostHostileFiles, StartUpGoesOnWithTheDefaults) {
    StartHost(Automatic());
    // Planted after the host is up, so it is the later reading of the configuration and the test
    // groups that meets the file.
    GetParam().Plant(Host().NativeFolder());
    Engine::Gamehost engine;
    auto ab = VaneAbController::Create();
    auto config = VaneConfig::Create(Corvane::Utils::RoutineManager::Instance());
    ::testing::internal::CaptureStderr();
    ab->Initialize();
    config->Initialize();
    Host().Flush();
    engine.StepFrames(2, 1.0F / 60);
    // The capture began after the host had started, so the text holds what was printed from the
    // modules' start onwards.
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(config->IsConfigLoaded());
    // The planted files that name this key give it an unusable value, so 0 can come from the
    // default alone.
    EXPECT_EQ(config->GetConfigValue("events_core_enabled", 0), 0);
    EXPECT_TRUE(ab->IsInitialized());
    EXPECT_EQ(ab->TryGetGroup("ab_drag2_new"), std::nullopt);
    // Just the presence of the text is checked; further output does not fail the case.
    if (GetParam().Named) {
        EXPECT_NE(warnings.find(GetParam().Named), std::string::npos) << warnings;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DesktopHostHostileFiles,
    ::testing::Values(HostileFiles{"DeepRemoteConfig",
                                   [](const std::filesystem::path& native) {
                                       // The brackets are balanced, so this is valid JSON whose
                                       // one problem is its depth, far above the limit of 512.
                                       Tests::WriteFileText(native / "remote_config.json",
                                                            "{\"a\":" + std::string(100'000, '[') +
                                                                std::string(100'000, ']') + "}");
                                   },
                                   "remote_config.json is nested deeper than 512 levels"},
                      // The warning names the cause, not a nesting it does not have.
                      HostileFiles{"NumberOutOfRangeRemoteConfig",
                                   [](const std::filesystem::path& native) {
                                       // Well-formed JSON, but 1e400 is beyond a double, whose
                                       // largest value is about 1.8e308.
                                       Tests::WriteFileText(native / "remote_config.json",
                                                            R"({"events_core_enabled": 1e400})");
                                   },
                                   "remote_config.json is not JSON (a number out of range)"},
                      HostileFiles{"NaNRemoteConfig",
                                   [](const std::filesystem::path& native) {
                                       // NaN is no JSON token, so this is a syntax error. The
                                       // expected text stops before the byte position.
                                       Tests::WriteFileText(native / "remote_config.json",
                                                            R"({"events_core_enabled": NaN})");
                                   },
                                   "remote_config.json is not JSON (at byte"},
                      HostileFiles{"ArrayRemoteConfig",
                                   [](const std::filesystem::path& native) {
                                       // Valid JSON of the wrong kind: the settings must be an
                                       // object.
                                       Tests::WriteFileText(native / "remote_config.json", "[1]");
                                   },
                                   "remote_config.json is not a JSON object;"},
                      HostileFiles{"AbTestsWithInvalidUtf8",
                                   [](const std::filesystem::path& native) {
                                       // The byte C3 opens a two-byte UTF-8 character, but 28 is
                                       // an ordinary "(" and cannot continue it.
                                       Tests::WriteFileText(native / "ab_tests.json",
                                                            "{\"ab_drag2_new\": \"on\xC3\x28\"}");
                                   },
                                   nullptr},
                      HostileFiles{"FifoRemoteConfig",
                                   [](const std::filesystem::path& native) {
                                       // Opening a FIFO for reading normally blocks until someone
                                       // opens it for writing, and nobody does here; a plain open
                                       // would hang the test.
                                       ASSERT_EQ(::mkfifo((native / "remote_config.json").c_str(), 0600), 0);
                                   },
                                   "remote_config.json"},
                      HostileFiles{"FifoAbTests",
                                   [](const std::filesystem::path& native) {
                                       ASSERT_EQ(::mkfifo((native / "ab_tests.json").c_str(), 0600), 0);
                                   },
                                   "ab_tests.json"},
                      HostileFiles{"FolderRemoteConfig",
                                   [](const std::filesystem::path& native) {
                                       // A folder can exist under the file's name, so a check for
                                       // existence is not enough to tell that there is something
                                       // to read.
                                       std::filesystem::create_directory(native / "remote_config.json");
                                   },
                                   "remote_config.json"},
                      HostileFiles{"LinkToDevZeroAbTests",
                                   [](const std::filesystem::path& native) {
                                       // The link leads to a device that yields zero bytes without
                                       // end, so reading until the end of the file would not
                                       // return.
                                       std::filesystem::create_symlink("/dev/zero", native / "ab_tests.json");
                                   },
                                   "ab_tests.json"}),
    [](const ::testing::TestParamInfo<HostileFiles>& named) { return std::string(named.param.Name); });

// The ids, host.json and the analytics log are opened before anything else:
// a FIFO there must not hold the start.
TEST_F(DesktopHost, FifosInTheHostsFilesAreRefusedAtOnce) {
    const Tests::TempDirectory folder;
    // The first two are read at the start. The log is opened for writing, which on a FIFO would
    // normally wait for a reader.
    for (const char* name : {"host.json", "ids.json", "analytics.log"}) {
        ASSERT_EQ(::mkfifo((folder.Path() / name).c_str(), 0600), 0);
    }
    ::testing::internal::CaptureStderr();
    {
        // That the constructor returns at all is the main point; the id shows that the host is
        // usable afterwards. Its scope ends before the output is collected, so anything printed on
        // closing is included.
        DesktopNativeHost host(In(folder.Path()));
        EXPECT_EQ(host.InstallationId().size(), 36u);
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("host.json"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("ids.json"), std::string::npos) << warnings;
}

TEST_F(DesktopHost, MinimisingRestoringAndQuittingSendSessionStates) {
    auto app = VaneAppController::Create();
    app->Initialize();
    std::vector<VaneSessionState> sessions;
    std::vector<VaneAppState> apps;
    auto a = app->SessionStateChanged().Subscribe([&](VaneSessionState s) { sessions.push_back(s); });
    auto b = app->AppStateChanged().Subscribe([&](VaneAppState s) { apps.push_back(s); });
    // Minimise gives may_stop and background, Restore posts merged and foreground, and Quit gives
    // may_stop, background and stopped.
    Host().Host().Minimise();
    Host().Host().Restore();
    Host().Host().Quit();
    // Runs the work posted to the main thread; without it the lists would lack the entries that
    // come from Restore.
    DrainAll();
    // Quitting goes to the background first; merged and foreground are posted
    // to the main thread, so they come last.
    EXPECT_EQ(sessions, (std::vector<VaneSessionState>{VaneSessionState::may_stop, VaneSessionState::may_stop,
                                                       VaneSessionState::stopped, VaneSessionState::merged}));
    EXPECT_EQ(apps, (std::vector<VaneAppState>{VaneAppState::background, VaneAppState::background,
                                               VaneAppState::foreground}));
}

TEST_F(DesktopHost, AnalyticsLogListsTheRunsEventsOneObjectALine) {
    // The pool in use is remembered because InstallAtAppLoad replaces it with the one that sends
    // to the host. It is put back below, before the first assertion that could leave the test
    // early.
    const std::shared_ptr<IAnalyticsBuilderPool> recorder = CorvaneAnalytics::Pool();
    Analytics::InstallAtAppLoad();
    // The tab and the control character have to be escaped in the log, or the line could not be
    // parsed. The comparison below shows that both come back unchanged.
    CorvaneAnalytics::Create("g_start")
        .AddParam("level", 3)
        .AddParam("note", "tab\there \x01")
        .Send(false, "T");
    // The first argument of Send picks the native call: true goes out as
    // SendEventWithConsentParams.
    CorvaneAnalytics::Create("app_settings_click").Send(true, "T");
    Analytics::SetCommonParam("k", "v");
    Analytics::LogToFirebase("line\nbreak");
    CorvaneAnalytics::WrappersException("X", HandledExceptionReason::no_file, "o");
    CorvaneAnalytics::SetPool(recorder);

    std::ifstream log(Host().Host().AnalyticsLogPath());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(log, line);) {
        // Parsing line by line proves that one object fills one line, with no raw line break
        // inside a value.
        lines.push_back(nlohmann::json::parse(line));
    }
    // The crash-report call is not an analytics line; without host.json it
    // goes nowhere.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].at("event"), "g_start");
    EXPECT_EQ(lines[0].at("params"), (nlohmann::json{{"level", 3}, {"note", "tab\there \x01"}}));
    EXPECT_EQ(lines[1].at("call"), "SendEventWithConsentParams");
    EXPECT_EQ(lines[1].at("event"), "app_settings_click");
    EXPECT_EQ(lines[2].at("call"), "AnalyticsSetProperty");
    // The handled exception is an ordinary analytics event, so it takes the fourth line.
    EXPECT_EQ(lines[3].at("params").at("module"), "wrapper");
    EXPECT_FALSE(std::filesystem::exists(Host().Host().ServicesLogPath()));
}

// A link planted at the log's name would carry the lines out of the data
// folder: the log is never opened through one, and its target stays as it is.
TEST(DesktopHostFiles, TheAnalyticsLogNeverFollowsALink) {
    // Uses no fixture: the host is built directly on a folder prepared beforehand.
    const Tests::TempDirectory folder;
    folder.Write("outside.txt", "kept\n");
    std::filesystem::create_directories(folder.Path() / "native");
    // The link has to be there before the host starts, because the log is opened during the start.
    std::filesystem::create_symlink(folder.Path() / "outside.txt",
                                    folder.Path() / "native" / "analytics.log");
    {
        DesktopNativeHost host(In(folder.Path() / "native"));
        const std::vector<NativeArg> args{std::string("g_start"), std::string("{}")};
        // Causes one line to be written; had the link been followed, it would now stand in
        // outside.txt.
        host.CallStatic("com.corvane.analytics.gamehost.AnalyticsPlugin", "AnalyticsSendEvent", args);
    }
    EXPECT_EQ(Tests::ReadFileText(folder.Path() / "outside.txt"), "kept\n");
    // The link is still there, so the host has not replaced it with a log file of its own either.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "native" / "analytics.log"));
}

// Fixture for the services that host.json switches on. A test may start several hosts in turn;
// each start replaces the one before, with a new folder and new logs.
class DesktopHostServices : public DesktopHost {
protected:
    // A host started on a data folder whose native/host.json holds `text`;
    // what it wrote to standard error while starting.
    std::string StartWithHostJson(const std::string& text) {
        // Shared ownership, because the host goes on using the folder after this function has
        // returned.
        auto folder = std::make_shared<Tests::TempDirectory>();
        // Must be written before the start, since the host reads the file while it starts.
        folder->Write("native/host.json", text);
        ::testing::internal::CaptureStderr();
        StartHost({}, folder);
        return ::testing::internal::GetCapturedStderr();
    }
};

// A host.json that does not read is one warning naming why.
TEST_F(DesktopHostServices, AHostJsonThatDoesNotReadNamesTheCause) {
    struct Case {
        std::string Text;
        // A part of the warning, searched for within the output, so a cause may stop before
        // details such as a byte position.
        const char* Cause;
    };
    // The four cases are a number out of range, a token that is not JSON, JSON of the wrong kind,
    // and 600 levels of nesting against a limit of 512.
    const Case cases[] = {
        {R"({"metrics": 1e400})", "host.json: not JSON (a number out of range); the device has none"},
        {R"({"metrics": NaN})", "host.json: not JSON (at byte"},
        {"[true]", "host.json: not a JSON object; the device has none"},
        {std::string(600, '[') + std::string(600, ']'), "host.json: nested deeper than 512 levels"},
    };
    for (const Case& c : cases) {
        const std::string warnings = StartWithHostJson(c.Text);
        EXPECT_NE(warnings.find(c.Cause), std::string::npos) << warnings;
        // The first two texts name "metrics", yet the service stays off: a file that fails to read
        // switches nothing on.
        EXPECT_FALSE(Host().Host().Services().Metrics);
    }
}

// "network_reachable": false takes the network away for the run; absent or
// of another kind ("no", one warning) the device has one.
TEST_F(DesktopHostServices, HostJsonCanTakeTheNetworkAway) {
    // The kind of the value decides: the text "no" is not false, so the device keeps its network
    // and a warning is due.
    struct Case {
        const char* Text;
        bool Reachable;
        bool Warned;
    };
    for (const Case& c : {Case{R"({"network_reachable": false})", false, false},
                          Case{R"({"network_reachable": true})", true, false},
                          Case{R"({"network_reachable": "no"})", true, true}, Case{R"({})", true, false}}) {
        SCOPED_TRACE(c.Text);
        const std::string warnings = StartWithHostJson(c.Text);
        EXPECT_EQ(Host().Host().Services().NetworkReachable, c.Reachable);
        // Compares two booleans, so a warning that should not be there fails the case just as a
        // missing one does.
        EXPECT_EQ(warnings.find("network_reachable") != std::string::npos, c.Warned) << warnings;
    }
}

TEST_F(DesktopHostServices, HostJsonTurnsOnTheServicesAndEachCallIsALine) {
    // The key "later" is unknown to the host and must change nothing; the exact list of calls
    // below would show a line caused by it.
    StartWithHostJson(
        R"({"crash_reports": true, "metrics": true, "support_desk": {"unread": 2}, "later": 1})");
    VaneMetrics metrics;
    metrics.Initialize();
    const std::vector<Metric> counters{Metric::Create("p_lev_start", 0, MetricType::Lifetime)};
    metrics.RegisterMetrics(counters);
    const auto reporter = CrashReports::InstallAtAppLoad();
    // Three equal exceptions give two native calls, since the reporter marks the second as spam
    // and drops the third.
    for (int i = 0; i < 3; ++i) {
        reporter->LogException("InvalidOperationException: caught", "Foo.Bar () (at a/b.cs:1)");
    }
    auto desk = VaneZendesk::Create();
    desk->Initialize();
    // The host answers the request with a message carrying the 2 from "unread", and that message
    // sets the count checked below.
    desk->RequestUnreadMessagesCount();
    // Flush lets the host send its answer; DrainAll then runs what has been posted to the main
    // thread. The count is not ready before both are done.
    Host().Flush();
    DrainAll();
    EXPECT_EQ(desk->MessagesCount(), 2);

    const auto log = Host().Host().ServicesLogPath();
    // Messages sent by the host are logged among the calls, so the answer to CheckTickets is the
    // last line.
    EXPECT_EQ(ServiceCalls(log),
              (std::vector<std::string>{"metrics RegisterMetrics", "crash_reports LogGamehostException",
                                        "crash_reports LogGamehostException", "support_desk Initialize",
                                        "support_desk CheckTickets", "support_desk CTicketsCountUpdated"}));
    // The last crash line is the second report, which is why it starts with "[spam]".
    EXPECT_EQ(LastServiceLine(log, "LogGamehostException").at("args").at(0),
              "[spam] InvalidOperationException : caught. Foo.Bar () (at a/b.cs:1)");
    // The count travels as the text "2" and is turned into a number on the receiving side.
    EXPECT_EQ(LastServiceLine(log, "CTicketsCountUpdated").at("args"), nlohmann::json::array({"2"}));
    // Service calls and analytics events go to separate logs, and a crash report must not appear
    // in both.
    EXPECT_EQ(Tests::ReadFileText(Host().Host().AnalyticsLogPath()).find("LogGamehostException"),
              std::string::npos);
}

// The build's DEBUG flag is read from the native side; the desktop host
// answers it as host.json says, false without the key.
TEST_F(DesktopHostServices, TheDebugBuildFlagFollowsTheHost) {
    // The third text sets another key, so its false is the answer for a missing "debug_build".
    for (const auto& [text, expected] :
         {std::pair{R"({"debug_build": true})", true}, std::pair{R"({"debug_build": false})", false},
          std::pair{R"({"metrics": true})", false}}) {
        StartWithHostJson(text);
        // Each round has a new host and expects the new answer, so a value remembered from an
        // earlier host would fail here.
        EXPECT_EQ(VaneStaticUtils::IsDebugBuild(), expected) << text;
        EXPECT_EQ(VaneStaticUtils::IsDebugModuleApi(), expected) << text;
    }
    // The field is known for particular classes; an unknown class throws and does not quietly
    // answer false.
    EXPECT_THROW(NativeRuntime::Get()->GetStaticField("com.corvane.other.BuildConfig", "DEBUG"),
                 Base::InvalidOperationException);
}

// "available_disk_bytes" stands in for the folder's free space, so the
// no-space flows can be walked; a value that is no byte count is one warning
// and counts as absent.
TEST_F(DesktopHostServices, TheFreeSpaceFollowsTheHost) {
    // Goes through the bridge at each call, so it reports on whichever host is running at that
    // moment.
    const auto freeSpace = [] {
        return AndroidInvoker::CallStatic<std::int64_t>(AndroidModule::Stability,
                                                        "GetAvailableDiskMemoryBytes", "");
    };
    for (const auto& [text, expected] : {std::pair{R"({"available_disk_bytes": 0})", std::int64_t{0}},
                                         std::pair{R"({"available_disk_bytes": 99})", std::int64_t{99}}}) {
        // A usable value must start without any output at all. 0 is a valid byte count and not a
        // sign for "absent".
        EXPECT_TRUE(StartWithHostJson(text).empty()) << text;
        EXPECT_EQ(freeSpace(), expected) << text;
    }
    StartWithHostJson("{}");
    const std::int64_t real = freeSpace();
    // The real space has to exceed 99, or the checks below could not tell it from the largest
    // value set above.
    EXPECT_GT(real, 99);
    // A text, a negative number and a fraction: three ways of being no byte count.
    for (const char* text : {R"({"available_disk_bytes": "x"})", R"({"available_disk_bytes": -5})",
                             R"({"available_disk_bytes": 1.5})"}) {
        const std::string warnings = StartWithHostJson(text);
        EXPECT_NE(warnings.find("available_disk_bytes"), std::string::npos) << text;
        // Compared with 99 and not with `real`, because other programs may change the free space
        // between two calls.
        EXPECT_GT(freeSpace(), 99) << text << ": the folder's own free space";
    }
}

TEST_F(DesktopHostServices, ABrokenHostJsonIsOneWarningAndItsServicesStayOff) {
    struct Case {
        const char* Name;
        const char* Text;
        // The calls that should reach the log; a service that is off leaves none.
        std::vector<std::string> Calls;
    };
    const Case cases[] = {
        {"not JSON", "{ \"metrics\": tru", {}},
        {"an array", "[{\"metrics\": true}]", {}},
        {"a desk that is a text", R"({"support_desk": "x", "metrics": true})", {"metrics RegisterMetrics"}},
    };
    for (const Case& c : cases) {
        const std::string warnings = StartWithHostJson(c.Text);
        // Counting line breaks shows that there is exactly one warning and that it fits on one
        // line.
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << c.Name << ": " << warnings;
        EXPECT_NE(warnings.find("host.json"), std::string::npos) << c.Name;
        // Calls the plugins directly, without the modules on top, so what reaches the log depends
        // on host.json alone.
        NativeRuntime::Get()->CallStatic("com.corvane.metrics.gamehost.MetricsPlugin", "RegisterMetrics", {});
        NativeRuntime::Get()->CallStatic("com.corvane.wrappers.ZendeskUtils", "CheckTickets", {});
        Host().Flush();
        // In the third case the unusable "support_desk" is ignored by itself: metrics still log
        // their call, while CheckTickets leaves nothing.
        EXPECT_EQ(ServiceCalls(Host().Host().ServicesLogPath()), c.Calls) << c.Name;
    }
}

TEST_F(DesktopHostServices, TheStoreReviewAndTheCrashAgesFollowTheHost) {
    StartWithHostJson(R"({"store_review": true, "last_crash_seconds": 172800})");
    auto utils = std::make_shared<VaneUtilsAndroid>();
    NativeRateUsProviderAndroid review(utils);
    // The seconds pass through unchanged; 172800 is two days.
    EXPECT_EQ(review.GetLastCrashDateTime(), Core::TimeSpan::FromSeconds(172800));
    EXPECT_EQ(review.GetLastAnrDateTime(), Core::TimeSpan()) << "-1 when absent";
    EXPECT_TRUE(review.OpenAppInPlayStore());
    // Asks for the dialog after 500 ms. At 0.4 s of game time it is not due, and the further 0.2 s
    // bring the clock to 0.6 s, past the delay.
    review.ShowRateDialog(500);
    Core::Tasks::TaskClock::Game().Advance(0.4);
    // Draining here makes the check fair: a dialog that had come too early would be in the log by
    // now.
    DrainAll();
    EXPECT_EQ(ServiceCalls(Host().Host().ServicesLogPath()),
              std::vector<std::string>{"store_review OpenAppInPlayStore"});
    Core::Tasks::TaskClock::Game().Advance(0.2);
    DrainAll();
    const auto log = Host().Host().ServicesLogPath();
    EXPECT_EQ(ServiceCalls(log),
              (std::vector<std::string>{"store_review OpenAppInPlayStore", "store_review ShowRateUsDialog"}));
    EXPECT_EQ(LastServiceLine(log, "OpenAppInPlayStore").at("args"),
              nlohmann::json::array({"com.corvane.tallyrun"}));

    // Without the key the calls are dropped.
    StartWithHostJson("{}");
    // The utilities were created under the earlier host and still work, since native calls go to
    // the host that is running now.
    NativeRateUsProviderAndroid(utils).OpenAppInPlayStore();
    Host().Flush();
    EXPECT_FALSE(std::filesystem::exists(Host().Host().ServicesLogPath()));
}

// The mini-games plugin stands in only with host.json's "mini_game"; a
// game of 0 seconds ends at once, so no test waits for its timer.
TEST_F(DesktopHostServices, TheMiniGamePluginReportsAGameOnlyWithItsKey) {
    struct Case {
        const char* Name;
        const char* Text;
        bool Warns;
        // Message name and data joined by a space, in the order of arrival.
        std::vector<std::string> Messages;
        std::vector<std::string> Calls;
    };
    // A started game reports 0 points, then the given 12 on completion and on closing. A negative
    // time or points given as a text make the whole "mini_game" entry unusable, with one warning,
    // whereas a missing key is normal and silent.
    const Case cases[] = {
        {"a game of 0 s and 12 points",
         R"({"mini_game": {"seconds": 0, "points": 12}})",
         false,
         {R"(CMiniGameCallback {"points":0,"state":"started"})",
          R"(CMiniGameCallback {"points":12,"state":"completed"})",
          R"(CMiniGameCallback {"points":12,"state":"closed"})"},
         {"mini_game MiniGamesInit", "mini_game MiniGameShow"}},
        {"no key: no plugin", R"({"metrics": false})", false, {}, {}},
        {"a negative time: no plugin", R"({"mini_game": {"seconds": -1}})", true, {}, {}},
        {"points that are a text: no plugin", R"({"mini_game": {"points": "12"}})", true, {}, {}},
    };
    for (const Case& c : cases) {
        const std::string warnings = StartWithHostJson(c.Text);
        // Zero is checked as strictly as one: a case without a warning must start without output.
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), c.Warns ? 1 : 0)
            << c.Name << ": " << warnings;
        std::vector<std::string> messages;
        // Its address is the listener's owner. The listener refers to the local message list, so
        // it has to be removed before the round ends.
        int owner = 0;
        VaneDispatcher::RegisterListener(
            &owner, [&](const std::string& m, const std::string& d) { messages.push_back(m + " " + d); });
        const NativeArg show[] = {"https://example.org/game", "No internet", "Try again later", "OK"};
        NativeRuntime::Get()->CallStatic("com.corvane.minigames.MiniGamesPlugin", "MiniGamesInit", {});
        NativeRuntime::Get()->CallStatic("com.corvane.minigames.MiniGamesPlugin", "MiniGameShow", show);
        // With a game of 0 seconds one flush brings the start, the completion and the closing
        // together.
        Host().Flush();
        EXPECT_EQ(messages, c.Messages) << c.Name;
        EXPECT_EQ(ServiceCalls(Host().Host().ServicesLogPath()), c.Calls) << c.Name;
        // Without a log line the helper returns a null, on which at() would throw, so the argument
        // is checked just where a call is expected.
        if (!c.Calls.empty()) {
            EXPECT_EQ(LastServiceLine(Host().Host().ServicesLogPath(), "MiniGameShow").at("args").at(0),
                      "https://example.org/game");
        }
        VaneDispatcher::UnregisterListener(&owner);
    }
}

// Without host.json there is no fill: every ready ask is false, every show
// refused, and nothing is sent.
TEST_F(DesktopHost, AdvertsAreNeverThere) {
    // Automatic messages are on, yet the list must stay empty, so adverts do not announce
    // themselves unasked either.
    StartHost(Automatic());
    std::vector<std::string> messages;
    int owner = 0;
    VaneDispatcher::RegisterListener(
        &owner, [&](const std::string& m, const std::string& d) { messages.push_back(m + " " + d); });
    for (const char* method :
         {"IsInterstitialReady", "ShowInterstitial", "IsRewardedCached", "ShowRewarded"}) {
        // The result must be a false value and not an empty one; comparing whole NativeValue
        // objects checks the kind as well.
        EXPECT_EQ(NativeRuntime::Get()->CallStatic("com.corvane.ads.gamehost.AdsPlugin", method, {}),
                  NativeValue(false))
            << method;
    }
    EXPECT_EQ(NativeRuntime::Get()->CallStatic("com.corvane.crosspromo.gamehost.CrossPromoPlugin",
                                               "CrossPromoShow", {}),
              NativeValue(false));
    // No banner means a height of 0, given as a 32-bit integer.
    EXPECT_EQ(NativeRuntime::Get()->CallStatic("com.corvane.ads.gamehost.AdsPlugin", "GetBannerHeight", {}),
              NativeValue(std::int32_t{0}));
    Host().Flush();
    EXPECT_EQ(messages, std::vector<std::string>{});
    // Refused asks are not logged: the file is not even created.
    EXPECT_FALSE(std::filesystem::exists(Host().Host().ServicesLogPath()));
}

// The fills host.json gives, played out at once with no engine running.
TEST_F(DesktopHostServices, HostJsonGivesAdvertsThatPlayOut) {
    struct Case {
        const char* Name;
        const char* Text;
        const char* Method;
        std::vector<std::string> Messages;
    };
    // "completed" stands between "shown" and "closed" just for a rewarded advert watched to the
    // end; a failing one closes without it. The unknown kind "maybe" gives no rewarded advert, and
    // the interstitial in the same file does not take its place.
    const Case cases[] = {
        {"an interstitial",
         R"({"interstitial": true})",
         "ShowInterstitial",
         {"CAInterstitialStateChanged shown", "CAInterstitialStateChanged closed"}},
        {"a rewarded advert watched to the end",
         R"({"rewarded": "complete"})",
         "ShowRewarded",
         {"CARewardedStateChanged shown", "CARewardedStateChanged completed",
          "CARewardedStateChanged closed"}},
        {"a rewarded advert that fails",
         R"({"rewarded": "fail"})",
         "ShowRewarded",
         {"CARewardedStateChanged shown", "CARewardedStateChanged closed"}},
        {"a rewarded kind host.json does not name",
         R"({"rewarded": "maybe", "interstitial": true})",
         "ShowRewarded",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // No engine exists in this test, so there is no countdown and a single flush brings the
        // messages of the whole advert.
        StartWithHostJson(c.Text);
        std::vector<std::string> messages;
        int owner = 0;
        VaneDispatcher::RegisterListener(&owner, [&](const std::string& m, const std::string& d) {
            // Keeps the name and the state alone, so other fields of the message do not matter
            // here.
            messages.push_back(m + " " + nlohmann::json::parse(d).at("state").get<std::string>());
        });
        const std::vector<NativeArg> placement{std::string("game_win")};
        const NativeValue shown =
            NativeRuntime::Get()->CallStatic("com.corvane.ads.gamehost.AdsPlugin", c.Method, placement);
        Host().Flush();
        // The answer to the call must agree with what follows: true with messages, false with
        // none.
        EXPECT_EQ(shown, NativeValue(!c.Messages.empty()));
        EXPECT_EQ(messages, c.Messages);
        VaneDispatcher::UnregisterListener(&owner);
    }
}

TEST_F(DesktopHostServices, TheBannerHeightIsTheOneAskedForAndTheDebuggerALine) {
    StartWithHostJson(R"({"banner": true})");
    // Calls the advert plugin with no arguments unless some are given.
    const auto call = [](const char* method, std::vector<NativeArg> args = {}) {
        return NativeRuntime::Get()->CallStatic("com.corvane.ads.gamehost.AdsPlugin", method, args);
    };
    // 50 is the height before one has been asked for. Passing 120 returns it and also stores it,
    // so the third call, again without an argument, gives 120.
    EXPECT_EQ(call("GetBannerHeight"), NativeValue(std::int32_t{50}));
    EXPECT_EQ(call("GetBannerHeight", {std::int32_t{120}}), NativeValue(std::int32_t{120}));
    EXPECT_EQ(call("GetBannerHeight"), NativeValue(std::int32_t{120}));
    call("ShowMaxMediationDebugger");
    // Asking for the height is logged too, so three questions and the debugger make four lines.
    EXPECT_EQ(ServiceCalls(Host().Host().ServicesLogPath()),
              (std::vector<std::string>{"ads GetBannerHeight", "ads GetBannerHeight", "ads GetBannerHeight",
                                        "ads ShowMaxMediationDebugger"}));
}

TEST_F(DesktopHostServices, AnAdvertTimeThatIsNoPositiveNumberKeepsThreeSeconds) {
    for (const char* text :
         {R"({"advert_seconds": -1})", R"({"advert_seconds": "x"})", R"({"advert_seconds": 0})"}) {
        const std::string warnings = StartWithHostJson(text);
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << text << ": " << warnings;
        EXPECT_EQ(Host().Host().Services().AdvertSeconds, 3.f) << text;
    }
    StartWithHostJson(R"({"advert_seconds": 1.5})");
    // 1.5 has an exact binary form, so comparing the floats for equality is sound.
    EXPECT_EQ(Host().Host().Services().AdvertSeconds, 1.5f);
}

// On a running engine the placeholder counts down on real time, and a tap
// ends it early: a rewarded advert then without "completed".
TEST_F(DesktopHostServices, ThePlaceholderCountsDownAndATapClosesItEarly) {
    // Two seconds are twenty steps of 0.1 s, which the step counts below are built around.
    StartWithHostJson(R"({"interstitial": true, "rewarded": "complete", "advert_seconds": 2})");
    Engine::HeadlessHarness harness;
    std::vector<std::string> messages;
    int owner = 0;
    VaneDispatcher::RegisterListener(&owner, [&](const std::string& m, const std::string& d) {
        messages.push_back(m + " " + nlohmann::json::parse(d).at("state").get<std::string>());
    });
    const std::vector<NativeArg> placement{std::string("game_win")};
    // Starts an advert and checks that the host has accepted it.
    const auto play = [&](const char* method) {
        EXPECT_EQ(NativeRuntime::Get()->CallStatic("com.corvane.ads.gamehost.AdsPlugin", method, placement),
                  NativeValue(true));
    };
    play("ShowInterstitial");
    // The fill is there, but while an advert is on show the answer is false.
    EXPECT_EQ(NativeRuntime::Get()->CallStatic("com.corvane.ads.gamehost.AdsPlugin", "IsInterstitialReady",
                                               placement),
              NativeValue(false))
        << "one advert at a time";
    // 19 steps make 1.9 s, just short of the end; two more bring 2.1 s and close the advert.
    // Stopping a step either side of the limit avoids depending on how the sum of 0.1 s steps
    // rounds.
    harness.Step(19, 0.1f);
    Host().Flush();
    EXPECT_EQ(messages, std::vector<std::string>{"CAInterstitialStateChanged shown"});
    harness.Step(2, 0.1f);
    Host().Flush();
    EXPECT_EQ(messages.back(), "CAInterstitialStateChanged closed");

    messages.clear();
    play("ShowRewarded");
    // Taps after 0.3 s, long before the two seconds are over, so the closing must be the tap's
    // doing.
    harness.Step(3, 0.1f);
    harness.Tap({100, 100});
    Host().Flush();
    EXPECT_EQ(messages,
              (std::vector<std::string>{"CARewardedStateChanged shown", "CARewardedStateChanged closed"}));
    // The listener refers to the local message list, so it is removed before that goes out of
    // scope.
    VaneDispatcher::UnregisterListener(&owner);
}

// A window's loop runs no frame while nothing changes: the placeholder asks
// for each frame until it ends, else its countdown would stand still.
TEST_F(DesktopHostServices, ThePlaceholderKeepsTheFramesComingUntilItEnds) {
    StartWithHostJson(R"({"rewarded": "complete", "advert_seconds": 1})");
    Engine::HeadlessHarness harness;
    const std::vector<NativeArg> placement{std::string("game_booster")};
    EXPECT_EQ(
        NativeRuntime::Get()->CallStatic("com.corvane.ads.gamehost.AdsPlugin", "ShowRewarded", placement),
        NativeValue(true));
    // Nine frames make 0.9 s of the advert's one second, so it is on show at each check. A wait of
    // 0 means that the next frame is wanted at once.
    for (int frame = 0; frame < 9; ++frame) {
        harness.Step(1, 0.1f);
        EXPECT_EQ(harness.host().SecondsUntilNextFrame(), std::optional<double>(0.0)) << "frame " << frame;
    }
    // Five more frames bring the total to 1.4 s, past the end of the advert.
    harness.Step(5, 0.1f);
    Host().Flush();
    // A few frames after the flush let the closing settle. An empty result then means that no
    // frame is wanted, so a window's loop may rest.
    harness.Step(3, 0.1f);
    EXPECT_EQ(harness.host().SecondsUntilNextFrame(), std::nullopt) << "ended, it asks for nothing more";
}

} // namespace
} // namespace Corvane::Platform::Testing
