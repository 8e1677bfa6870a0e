// The events framework in the game, with the test event type in its
// event-module table: the type's event comes from the live-ops service on
// loopback through the framework's own download, and the tests press the
// real buttons of its banner, popups, event screen and win-screen card.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "core/data/CrcCalculator.h"
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/CTime.h"
#include "events/framework/records/CdnResponse.h"
#include "events/framework/records/MasterConfig.h"
#include "fakes/FakeWebServices.h"
#include "fakes/events/FakeLiveOpsService.h"
#include "fakes/events/TestEventType.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace Corvane::Tallyrun::Testing {
namespace {

namespace E = Events::Core;
using Corvane::Tests::FakeWebServices;
using E::Testing::FakeLiveOpsService;

constexpr std::uint32_t EventId = 41;
constexpr std::uint32_t Week = 7 * 24 * 3600;
// What the content host sends for the event's package.
const std::string GoodPackage = "abcd";

std::uint32_t NowUnix() {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// A master config with the test type's one event, running from a minute
// ago for a week.
E::Records::MasterConfig RunningEvent(bool withPackage = false) {
    E::Records::MasterConfigEvent event;
    event.Meta = std::make_shared<E::Records::MasterConfigEventMeta>();
    event.Meta->EventType = TestEvent::TypeId;
    event.Meta->EventId = EventId;
    event.Meta->UpdatedAtUnix = NowUnix() - 60;
    event.Meta->DurationSec = Week;
    event.Meta->AnalyticsId = "test_event_41";
    if (withPackage) {
        E::Records::MasterConfigEventPackage package;
        package.PackageType = static_cast<std::uint32_t>(E::Records::EventPackageType::Resources);
        package.PackageId = 1;
        package.UpdatedAtUnix = NowUnix() - 60;
        package.SizeBytes = static_cast<std::uint32_t>(GoodPackage.size());
        package.Url = "packages/41.bin";
        package.Crc = DataManagement::CrcCalculator::GetCrc(
            std::span(reinterpret_cast<const std::uint8_t*>(GoodPackage.data()), GoodPackage.size()));
        event.Packages.push_back(package);
    }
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
        std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
        std::ofstream(data / "native" / "server_settings.json")
            << R"({"links": [{"moduleName": "events.core", "link": ")" << server.Url("") << R"("}]})";
        E::Records::CdnResponse hosts{
            .Success = true, .Content = std::make_shared<E::Records::CdnContent>(), .Errors = {}};
        hosts.Content->Api = {server.Url("/cdn/")};
        liveOps.AnswerCdn({FakeLiveOpsService::Container(hosts)});
    }
    ~TestEventProgram() override { server.Release(); }

    // A first run downloads the master config (frames enough for a loaded
    // machine); the framework keeps its copy and announces it at the next
    // start before it asks again, so the tests' runs see the event from
    // their first frame.
    void SetUp() override {
        liveOps.AnswerConfig({FakeLiveOpsService::Container(config)});
        const auto first = Play("step 600\n");
        ASSERT_EQ(first.ExitCode, 0) << first.Err;
        ASSERT_EQ(liveOps.ConfigCount(), 1u);
        ASSERT_TRUE(SavedConfig()) << "the framework saved the downloaded config";
    }
    bool SavedConfig() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "CorvaneData")) {
            if (entry.path().filename() == "master_config") {
                return true;
            }
        }
        return false;
    }

    FakeWebServices server;
    FakeLiveOpsService liveOps{server};
    E::Records::MasterConfig config = RunningEvent();
};

// The same event with a package the event screen needs.
class PackagedEventProgram : public TestEventProgram {
protected:
    PackagedEventProgram() { config = RunningEvent(true); }
};

const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
// A kit banner is copied from its template's object, so its copy carries
// the copy's name, where a module's banner built by template name does not.
const std::string Banner =
    MainMenu + "Content/Banners/BannerStrip/Viewport/Content/EventBannerHolder/TestEventBanner(Clone)";
const std::string Promo = "WindowsCanvas/CommonPromoPopup(Clone)";
const std::string Finish = "WindowsCanvas/CommonFinishPopup(Clone)";
const std::string Screen = "WindowsCanvas/TestEventScreen(Clone)";
const std::string GameWindow = "WindowsCanvas/GameWindowView(Clone)/";
const std::string Card = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/TestEventCard(Clone)";

std::string Press(const std::string& path, int frames = 60) {
    return "press " + path + "\nstep " + std::to_string(frames) + "\n";
}
const std::string AtStart = "step 30\n";
const std::string PromoPlay = Press(Promo + "/Body/Buttons/Play", 30);
const std::string PromoLater = Press(Promo + "/Body/Buttons/Ok", 30);
const std::string ScreenPlay = Press(Screen + "/Play");
const std::string DebugWin = Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 600);
const std::string BackToMenu = Press(GameWindow + "NavigationBar/Back", 90);
const std::string StartGame = Press(MainMenu + "Content/Buttons/Start/StartButton");

bool Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* entry = Find(tree, path);
    return entry && entry->value("active", true);
}
std::string TextAt(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* entry = Find(tree, path);
    return entry ? entry->value("text", "") : "";
}
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(TestEventProgram, TheDownloadedEventShowsItsBannerAndItsPromoOnceAtTheStartScreen) {
    const auto outcome =
        Play(AtStart + Tree("start.json") + PromoLater + StartGame + BackToMenu + Tree("again.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_EQ(Count(said, "events: 7 event types"), 1u)
        << said
        << "the game's postcard, holiday, book, croco quest, water sort and snakes and ladders, and the test "
           "type";
    EXPECT_EQ(liveOps.ConfigCount(), 2u) << "each start asks again";
    const auto start = Read("start.json");
    EXPECT_TRUE(Shown(start, Banner)) << "the banner in the menu strip";
    EXPECT_EQ(TextAt(start, Promo + "/Body/Title"), "Test event 41");
    EXPECT_EQ(TextAt(start, Promo + "/Body/Countdown/Chip/Text"), "6d 23h") << "a week from a minute ago";
    const auto again = Read("again.json");
    EXPECT_TRUE(Shown(again, Banner));

    EXPECT_FALSE(Shown(again, Promo)) << "the promo opens once";
    EXPECT_FALSE(Shown(again, Screen));
}

// Each case presses its way from the start screen; the event screen is open
// at its end, in the scene it names.
TEST_F(TestEventProgram, TheEventScreenOpensFromEachOfItsWays) {
    struct Case {
        const char* name;
        std::string script;
        const char* lastScene;
    };
    const Case cases[] = {
        {"the promo's play button", AtStart + PromoPlay, "scene Menu"},
        // The banner is of the window kit's kind, shown through its adapters.
        {"the banner on the menu strip", AtStart + PromoLater + Press(Banner), "scene Menu"},
        {"the win screen's card of a won event game",
         AtStart + PromoPlay + ScreenPlay + DebugWin + Tree("win.json") + Press(Card + "/Open", 90),
         "scene Menu"},
        {"back from an event game", AtStart + PromoPlay + ScreenPlay + BackToMenu, "scene Menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = Play(c.script + Tree("end.json"));
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto end = Read("end.json");
        EXPECT_TRUE(Shown(end, Screen));
        EXPECT_EQ(TextAt(end, Screen + "/Title"), "Test event 41");
        EXPECT_FALSE(Shown(end, Promo));
        const auto last = outcome.Out.rfind("scene ");
        ASSERT_NE(last, std::string::npos);
        EXPECT_EQ(outcome.Out.substr(last, outcome.Out.find('\n', last) - last), c.lastScene);
    }
    const auto win = Read("win.json");
    EXPECT_TRUE(Shown(win, Card)) << "the event's card on the win screen";
    EXPECT_EQ(TextAt(win, Card + "/Title"), "Test event 41");
}

const std::string Wallet = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/WalletCard(Clone)";
const std::string WalletChip = Wallet + "/Content/Rows/RowTemplate(Clone)/WalletChip(Clone)";
const std::string Collect = "WindowsCanvas/WalletsCollect(Clone)";
const std::string CollectBadge =
    Collect + "/SafeArea/Items/ItemsParent/RowTemplate(Clone)/RewardBadge(Clone)";

TEST_F(TestEventProgram, AGameWonWhileTheEventRunsShowsItsTokensInTheWinScreensWallet) {
    // The collect screen leaves once its badges have flown: it is looked at
    // every 30 frames on the way to the win screen's settled look.
    std::string script = AtStart + PromoPlay + ScreenPlay +
                         Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 240);
    for (int look = 0; look < 12; ++look) {
        script += Tree(("win-" + std::to_string(look) + ".json").c_str()) + "step 30\n";
    }
    const auto outcome = Play(script + Tree("win.json") + "step 600\n" + Tree("collected.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto win = Read("win.json");
    EXPECT_TRUE(Shown(win, Wallet)) << "the wallet beside the event's card";
    EXPECT_TRUE(Shown(win, Card));
    std::string badge;
    for (int look = 0; look < 12 && badge.empty(); ++look) {
        badge =
            TextAt(Read(("win-" + std::to_string(look) + ".json").c_str()), CollectBadge + "/Amount/Text");
    }
    EXPECT_EQ(badge, "+5") << "the tokens this game brought";
    const auto collected = Read("collected.json");
    EXPECT_EQ(TextAt(collected, WalletChip + "/Amount"), "5") << "the balance with this game's tokens";
    // Without a doubling offer the collect screen asks for nothing: the win
    // screen's buttons take taps.
    const nlohmann::json* next = Find(collected, "WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->value("reachable", false));
}

TEST_F(TestEventProgram, AWeekLaterTheFinishPopupOpensAndTheBannerIsGone) {
    const auto outcome =
        Play(AtStart + PromoLater + "clock +8d\n" + StartGame + BackToMenu + Tree("later.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto later = Read("later.json");
    EXPECT_TRUE(Shown(later, Finish));
    EXPECT_EQ(TextAt(later, Finish + "/Body/Title"), "Test event 41");
    EXPECT_FALSE(Shown(later, Banner));
    EXPECT_FALSE(Shown(later, Promo));
}

const std::string Loading = "WindowsCanvas/EventsLoadingPopup(Clone)";
const std::string Alert = "WindowsCanvas/EventsAlertPopup(Clone)";
const std::string AlertOk = Press(Alert + "/Parent/Card/Button1", 30);
// A download and its check run beside the frames: the script waits at the
// real frame rate until what they open shows, then lets it settle.
std::string Await(const std::string& path) {
    return "await " + path + "\nstep 60\n";
}

// The framework's alert of that title is up alone: no loading screen, no
// event screen under it.
void ExpectAlertAlone(const nlohmann::json& tree, const std::string& title) {
    EXPECT_TRUE(Shown(tree, Alert));
    EXPECT_EQ(TextAt(tree, Alert + "/Parent/Card/Title"), title);
    EXPECT_FALSE(Shown(tree, Loading));
    EXPECT_FALSE(Shown(tree, Screen));
}

std::string AnalyticsLines(const std::filesystem::path& log, const std::string& part) {
    std::ifstream in(log);
    std::string lines;
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos) {
            lines += line + "\n";
        }
    }
    return lines;
}

TEST_F(PackagedEventProgram, TheLoadingScreenShowsWhileThePackageDownloads) {
    FakeWebServices::Reply held;
    held.mode = FakeWebServices::Mode::Silent;
    server.Route("GET", "/cdn/packages/41.bin", {held});
    const auto outcome = Play(AtStart + PromoPlay + Tree("loading.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto loading = Read("loading.json");
    EXPECT_TRUE(Shown(loading, Loading));
    EXPECT_FALSE(Shown(loading, Screen));
}

TEST_F(PackagedEventProgram, WithoutANetworkTheNoInternetAlertOpensAndItsButtonGoesBack) {
    std::ofstream(data / "native" / "host.json") << R"({"network_reachable": false})";
    const auto outcome = Play(AtStart + PromoPlay + Tree("alert.json") + AlertOk + Tree("after.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    ExpectAlertAlone(Read("alert.json"), "No internet connection");
    const auto after = Read("after.json");
    EXPECT_FALSE(Shown(after, Alert));
    EXPECT_TRUE(Shown(after, Banner)) << "back at the main menu";
    EXPECT_FALSE(Shown(after, Screen));
}

// A damaged package, as the content host sends it first.
struct Damage {
    const char* name;
    std::string body;
    const char* message;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedPackageProgram : public PackagedEventProgram, public testing::WithParamInterface<Damage> {};

// The framework's check refuses it with its alert; the player's next try
// downloads it afresh, and the good one opens the screen.
TEST_P(DamagedPackageProgram, OpensTheBadFileAlertAndTheNextGoodDownloadOpensTheScreen) {
    const Damage& damage = GetParam();
    server.Route("GET", "/cdn/packages/41.bin",
                 {FakeLiveOpsService::Raw(damage.body), FakeLiveOpsService::Raw(GoodPackage)});
    const auto outcome =
        Play(AtStart + PromoPlay + Await(Alert + "/Parent/Card/Button1") + Tree("alert.json") + AlertOk +
             StartGame + BackToMenu + AtStart + PromoPlay + Await(Screen) + Tree("opened.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    ExpectAlertAlone(Read("alert.json"), "Something went wrong");
    const std::string errors = AnalyticsLines(Log(), "lo_download_error");
    EXPECT_EQ(Count(errors, "\n"), 1u) << errors;
    EXPECT_NE(errors.find(damage.message), std::string::npos) << errors;
    EXPECT_NE(AnalyticsLines(Log(), "g_event_smth_wrong"), "");
    const auto opened = Read("opened.json");
    EXPECT_TRUE(Shown(opened, Screen)) << "the second download is the good one";
    EXPECT_FALSE(Shown(opened, Alert));
    EXPECT_FALSE(Shown(opened, Loading));
}

INSTANTIATE_TEST_SUITE_P(Packages, DamagedPackageProgram,
                         testing::Values(Damage{"WrongSize", GoodPackage + "ef",
                                                "File has wrong size after download. has: 6. need 4. remove"},
                                         Damage{"WrongCrc", "abce", "File has wrong crc after download."}),
                         [](const testing::TestParamInfo<Damage>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace Corvane::Tallyrun::Testing
