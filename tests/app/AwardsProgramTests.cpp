// The awards module at start-up: offline without its server links, and
// asking both services when the player's server settings name them; its
// screen, opened from the Me tab through its real buttons.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "fakes/FakeWebServices.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tests::FakeWebServices;
using Corvane::Tests::RunProgram;

// Drives the built program as a child process in a fresh data directory, then judges it by its
// exit code, its printed text and the file it leaves. With no server_settings.json written
// beforehand, there is no link for the awards to use.
TEST(AwardsProgram, OfflineItSaysSoOnceAndWritesItsEmptyState) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "data";
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    // Both streams are joined, so the checks hold whichever one the line is printed to.
    const std::string said = outcome.Out + outcome.Err;
    const std::string line = "awards: no server link, offline";
    // This has to be an ASSERT: had the line not been found, find would return npos, and npos + 1
    // wraps to 0 in the next search, which would then find nothing again and pass.
    ASSERT_NE(said.find(line), std::string::npos) << said;
    // The second search starts one character past the first match, so npos here means exactly one
    // occurrence.
    EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << "once";
    const fs::path state = data / "CorvaneData" / "resources" / "ops" / "com.corvane.awards" / "ModuleData";
    ASSERT_TRUE(fs::exists(state));
    // The exact size pins the written form of an empty state: a field added to it or dropped from
    // it shows up here even though the file still exists.
    EXPECT_EQ(fs::file_size(state), 101u);
}

// Both routes answer 304 with no body set, so the test is about the requests being made and not
// about any awards arriving.
TEST(AwardsProgram, WithLinksItAsksForTheCatalogAndThePlayersAwards) {
    FakeWebServices server;
    FakeWebServices::Reply unchanged;
    unchanged.status = 304;
    server.Route("POST", "/catalog/api/v1/awards", {unchanged});
    server.Route("GET", "/profile/api/v2/awards", {unchanged});
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data / "native");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the program starts and can read the file. The links carry the /catalog and /profile
    // prefixes; the program adds the rest of each routed path.
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "awards.profile", "link": ")" << server.Url("/profile") << R"("},)"
        << R"({"moduleName": "awards.catalog", "link": ")" << server.Url("/catalog") << R"("}]})";
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ((outcome.Out + outcome.Err).find("awards: no server link"), std::string::npos);
    // Exactly one request each: asking twice within the 120 frames fails as surely as not asking
    // at all.
    EXPECT_EQ(server.RequestCount("/catalog/api/v1/awards"), 1u);
    EXPECT_EQ(server.RequestCount("/profile/api/v2/awards"), 1u);
}

// Main, Daily, Me.
const std::string MeTab = "WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)[2]";
// The closing slash keeps a prefix match to what lies inside the list, leaving out the list's own
// node.
const std::string MeEntries = "WindowsCanvas/MeWindow(Clone)/Controls/Viewport/Content/";
// Without a closing slash, so that as a prefix it matches the screen's own node as well as
// everything below it. The strings after it are built from it, and constants in one file are
// initialised from top to bottom, so it must stay above them.
const std::string Screen = "WindowsCanvas/AwardsScreen(Clone)";
const std::string Content = Screen + "/Content/";
// The cups' page opens first; offline its list is the retry row, and the
// events' page's too.
const std::string CupsRetry =
    Content + "Viewer/Pages/Challenges/List/Content/awards_retry_row(Clone)/Content/Block/";
const std::string EventsRetry =
    Content + "Viewer/Pages/Events/List/Content/awards_retry_row(Clone)/Content/Block/";
// Items are counted from 0, so [1] is the second tab.
const std::string EventsTab = Content + "Segmented/Panel/Items/Item(Clone)[1]";
const std::string Unavailable = "Not available here";
const std::string UnavailableText = "This content comes from the game's server and is not available here.";
const std::string MePage = "WindowsCanvas/MeWindow(Clone)/Page/Inner/AwardsMePage(Clone)/Inner/";

using Corvane::Tallyrun::Testing::Find;

// True when some entry's path starts with the prefix. rfind with position 0 can match at the very
// start and nowhere else, so a path that merely contains the prefix further on does not count.
bool AnyUnder(const nlohmann::json& tree, const std::string& prefix) {
    for (const auto& entry : tree) {
        if (entry.value("path", "").rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

// An absent entry and an entry without text both give "", so a check against "" cannot tell them
// apart; use Find where presence itself matters.
std::string TextAt(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* entry = Find(tree, path);
    return entry ? entry->value("text", "") : "";
}

// The analytics events of the run, in order, as "event" or "event action".
std::vector<std::string> AwardsEvents(const fs::path& log) {
    std::vector<std::string> events;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a line that is not JSON parses to a discarded value. That is
        // not an object, so the next check skips it and the run's other lines are still read.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || !event.contains("event"))
            continue;
        const std::string name = event["event"].get<std::string>();
        // Keeps names starting with "g_awards" and the one toast event that lacks that prefix;
        // other modules' events in the same log are dropped.
        if (name.rfind("g_awards", 0) != 0 && name != "awards_toast_show")
            continue;
        const auto params = event.value("params", nlohmann::json::object());
        // An event "g_awards_action" with params {"action": "back"} becomes "g_awards_action
        // back"; one without an action keeps its bare name.
        events.push_back(params.contains("action") ? name + " " + params["action"].get<std::string>() : name);
    }
    return events;
}

// A player past the tutorial, with no server links: the awards are not
// available here.
class AwardsScreenProgram : public Corvane::Tallyrun::Testing::PlayerProgram {
protected:
    // Runs before each test's body, so the saved profile is in place for the first run, the one
    // inside OpenAwards.
    void SetUp() override { Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent"); }

    // The Me tab, then its Awards entry (found by its title).
    std::string OpenAwards(int width = 375, int height = 667) {
        // The program is run once just to dump the Me list, and the script returned is for the
        // caller's next run. Settings files must therefore be written before this call, and the
        // caller's Run needs the same window size, or the path found here may not fit the layout
        // there.
        Run("step 10\npress " + MeTab + "\nstep 60\n" + Tree("me.json"), width, height);
        for (const auto& entry : Read("me.json")) {
            const std::string path = entry.value("path", "");
            if (path.rfind(MeEntries, 0) == 0 && entry.value("text", "") == "Awards" &&
                path.ends_with("/Title")) {
                // The title is a child of the entry to press, so the 6 characters of "/Title" are
                // cut off: ".../X/Title" gives ".../X".
                return "step 10\npress " + MeTab + "\nstep 60\npress " + path.substr(0, path.size() - 6) +
                       "\nstep 60\n";
            }
        }
        // ADD_FAILURE marks the test failed but does not stop it; the empty script lets the caller
        // go on to its own checks.
        ADD_FAILURE() << "no Awards entry in the Me list";
        return "";
    }
    void WriteHost(const std::string& json) {
        fs::create_directories(data / "native");
        std::ofstream(data / "native" / "host.json") << json;
    }
};

TEST_F(AwardsScreenProgram, TheMeTabsAwardsEntryOpensOnTheCupsTabAndEscapeSlidesItDown) {
    const std::string open = OpenAwards();
    // After the escape key the trees are taken at steps 2, 8 and 14, while the screen is sliding,
    // and then at step 74, when it must be gone.
    Run(open + Tree("screen.json") + Shot("screen.png") + "key escape\nstep 2\n" + Tree("closing.json") +
        "step 6\n" + Tree("closing2.json") + "step 6\n" + Tree("closing3.json") + "step 60\n" +
        Tree("closed.json"));
    const nlohmann::json screen = Read("screen.json");
    ASSERT_NE(Find(screen, Screen), nullptr);
    // The daily challenge's cups come first, then the events' awards.
    EXPECT_EQ(TextAt(screen, Content + "Segmented/Panel/Items/Item(Clone)[0]/On"), "Challenges");
    EXPECT_EQ(TextAt(screen, Content + "Segmented/Panel/Items/Item(Clone)[1]/Off"), "Events");
    const nlohmann::json* viewer = Find(screen, Content + "Viewer");
    ASSERT_NE(viewer, nullptr);
    const nlohmann::json* body = Find(screen, Screen + "/Content");
    ASSERT_NE(body, nullptr);
    // Compared exactly, with no tolerance: the viewer is the content's height less 44 for the
    // selector.
    EXPECT_EQ((*viewer)["rect"]["height"].get<double>(), (*body)["rect"]["height"].get<double>() - 44)
        << "the viewer stands below the selector";
    EXPECT_EQ(TextAt(screen, CupsRetry + "Title"), Unavailable) << "no server is set: not offline";
    EXPECT_EQ(TextAt(screen, CupsRetry + "Description"), UnavailableText);
    EXPECT_EQ(Find(screen, CupsRetry + "RetryButton"), nullptr) << "nothing to try again";
    EXPECT_EQ(TextAt(screen, Screen + "/Header/DoneButton/Label"), "Done") << "no open data: the done button";
    EXPECT_EQ(Find(screen, Screen + "/Header/BackButton"), nullptr);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("screen.png"), "tallyrun_awards_screen_phone.png", 8,
                                             60);

    // Back, UpToDown: the screen stands lower at each sample than it opened
    // and than at the sample before, and its rows slide away with it.
    double last = 611.0;
    for (const char* sample : {"closing.json", "closing2.json", "closing3.json"}) {
        SCOPED_TRACE(sample);
        const nlohmann::json closing = Read(sample);
        const nlohmann::json* header = Find(closing, Screen + "/Header");
        ASSERT_NE(header, nullptr) << "still sliding";
        // y grows upwards here, so a sinking screen has a smaller y at each sample.
        EXPECT_LT((*header)["rect"]["y"].get<double>(), last);
        last = (*header)["rect"]["y"].get<double>();
        EXPECT_EQ(TextAt(closing, CupsRetry + "Title"), Unavailable);
    }
    const nlohmann::json closed = Read("closed.json");
    // The prefix covers the screen and all its children, so one node left behind fails this.
    EXPECT_FALSE(AnyUnder(closed, Screen));
    EXPECT_TRUE(AnyUnder(closed, MeEntries)) << "the Me screen again";
    // Whole lists are compared, so an extra, missing or reordered event fails. The run inside
    // OpenAwards adds none, as it stops at the Me tab.
    EXPECT_EQ(AwardsEvents(data / "native" / "analytics.log"),
              (std::vector<std::string>{"g_awards_open", "g_awards_action back"}));
}

// Both tabs say why their awards are missing: with no server set that they
// are not available here, whatever the network; with one set and the
// device offline, that the player is offline, with a retry.
TEST_F(AwardsScreenProgram, BothTabsSayTheAwardsAreNotAvailableWithoutAServerAndOfflineWithOne) {
    const struct {
        const char* Name;
        bool Server;
        bool Reachable;
        std::string Title;
        bool Retry;
    } cases[] = {
        {"no server, network up", false, true, Unavailable, false},
        {"no server, network down", false, false, Unavailable, false},
        {"a server, network down", true, false, "You're offline", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the case before: its server settings and host file would otherwise carry over.
        // The profile lies under "persistent" and stays.
        fs::remove_all(data / "native");
        // Made for each case but named in the settings in the server case alone. It is given no
        // routes, as what is needed from it is an address.
        FakeWebServices server;
        if (c.Server) {
            fs::create_directories(data / "native");
            std::ofstream(data / "native" / "server_settings.json")
                << R"({"links": [{"moduleName": "awards.profile", "link": ")" << server.Url("/profile")
                << R"("},)"
                << R"({"moduleName": "awards.catalog", "link": ")" << server.Url("/catalog") << R"("}]})";
        }
        if (!c.Reachable)
            WriteHost(R"({"network_reachable": false})");
        const std::string open = OpenAwards();
        Run(open + Tree("cups.json") + "press " + EventsTab + "\nstep 60\n" + Tree("events.json"));
        // Pairs each dump with the row its tab should show; both tabs must give the same title and
        // agree on the retry button.
        for (const auto& [tree, row] :
             {std::pair{"cups.json", CupsRetry}, std::pair{"events.json", EventsRetry}}) {
            SCOPED_TRACE(tree);
            const nlohmann::json shown = Read(tree);
            EXPECT_EQ(TextAt(shown, row + "Title"), c.Title);
            EXPECT_EQ(Find(shown, row + "RetryButton") != nullptr, c.Retry);
        }
    }
}

TEST_F(AwardsScreenProgram, TheDoneButtonClosesTheScreenAsTheBackKeyDoes) {
    const std::string open = OpenAwards();
    // One tree 2 steps after the press catches the screen still sliding, and one 60 steps later
    // finds it gone.
    Run(open + Tree("screen.json") + "press " + Screen + "/Header/DoneButton\nstep 2\n" +
        Tree("closing.json") + "step 60\n" + Tree("closed.json"));
    const nlohmann::json screen = Read("screen.json");
    EXPECT_EQ(TextAt(screen, CupsRetry + "Title"), Unavailable);
    EXPECT_EQ(TextAt(Read("closing.json"), CupsRetry + "Title"), Unavailable)
        << "its rows slide away with it";
    EXPECT_FALSE(AnyUnder(Read("closed.json"), Screen));
    // The done button logs the same "back" action as the escape key, so the log does not tell
    // which was used.
    EXPECT_EQ(AwardsEvents(data / "native" / "analytics.log"),
              (std::vector<std::string>{"g_awards_open", "g_awards_action back"}));
}

TEST_F(AwardsScreenProgram, AReachableFlagThatIsNotTrueOrFalseCountsAsAbsent) {
    // A server is set, so only the network decides whether it is offline.
    FakeWebServices server;
    // Both services answer 500, so no awards can arrive and take the place of the row under test.
    FakeWebServices::Reply failed;
    failed.status = 500;
    server.Route("POST", "/catalog/api/v1/awards", {failed});
    server.Route("GET", "/profile/api/v2/awards", {failed});
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "awards.profile", "link": ")" << server.Url("/profile") << R"("},)"
        << R"({"moduleName": "awards.catalog", "link": ")" << server.Url("/catalog") << R"("}]})";
    // The value is the string "no", not a boolean. Read as false it would bring up the offline
    // title, which the checks below rule out.
    WriteHost(R"({"network_reachable": "no"})");
    const std::string open = OpenAwards();
    Run(open + Tree("screen.json"));
    // Reachable: the row waits on the server rather than saying offline.
    const nlohmann::json screen = Read("screen.json");
    // The loader sits beside the row's Content block, and its presence shows the row is waiting.
    EXPECT_NE(Find(screen, Content + "Viewer/Pages/Challenges/List/Content/awards_retry_row(Clone)/Loader"),
              nullptr);
    EXPECT_EQ(TextAt(screen, CupsRetry + "Title"), "");
}

TEST_F(AwardsScreenProgram, OnATabletTheAwardsPageStandsBesideTheMeList) {
    // The size is passed both here and to Run below, so that the path is looked up in the same
    // layout it is pressed in.
    const std::string open = OpenAwards(1024, 768);
    Run(open + Tree("page.json") + Shot("page.png"), 1024, 768);
    const nlohmann::json page = Read("page.json");
    // On the page the lists lie under "Viewer/Lists", where the screen has "Viewer/Pages", so
    // CupsRetry cannot be reused.
    EXPECT_EQ(
        TextAt(page,
               MePage + "Viewer/Lists/Challenges/List/Content/awards_retry_row(Clone)/Content/Block/Title"),
        Unavailable)
        << "no server is set";
    EXPECT_FALSE(AnyUnder(page, Screen)) << "a page, not the screen";
    EXPECT_TRUE(AnyUnder(page, MePage + "Segmented")) << "cups and events: the selector";
    Corvane::Testing::ExpectPngMatchesGolden(Picture("page.png"), "tallyrun_awards_me_tablet.png", 8, 60);
}

} // namespace
