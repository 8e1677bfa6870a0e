// The avatars collection in the running game, pressed through its buttons
// from headless scripts: the Me tab's Avatars entry on a phone (picking an
// avatar, a locked one's hint, the Special segment) and on a tablet, and
// the Special tab's retry row without a saved special catalog, whose text
// and the locked avatar's hint are whole at every size and in Arabic.
#include "PlayerProgramFixture.h"
#include "app_run/SavedProfiles.h"
#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "fakes/FakeWebServices.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::Testing::ReadJson;

// Main, Daily, Me.
const std::string MeTab = "WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)[2]";
// The first button of the Me list; the index counts from zero.
const std::string AvatarsEntry =
    "WindowsCanvas/MeWindow(Clone)/Controls/Viewport/Content/DefaultButton(Clone)[0]";
// The collection opens inside the Me window's page. Its rows, segments and tooltip are all
// addressed from here, and the closing slash lets a child's path be appended directly.
const std::string Collection = "WindowsCanvas/MeWindow(Clone)/Page/Inner/AvatarsContent(Clone)/";
const std::string BasicRows = Collection + "Viewer/Pages/BasicTab/List/Content/";
// The second segment; the first is the basic one, on which the collection opens.
const std::string SpecialSegment =
    Collection + "Segments/SegmentsHolder/SegmentedControl/Panel/Items/Item(Clone)[1]";

// Matches the exact path only: a parent in the tree says nothing about its child. That lets the
// tests tell a cell's lock from the cell itself.
bool Shown(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        if (entry.value("path", "") == path)
            return true;
    }
    return false;
}

// Gives an empty text both for a path that isn't in the tree and for an entry without text, so a
// comparison with an expected text fails in either case.
std::string TextAt(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        if (entry.value("path", "") == path)
            return entry.value("text", "");
    }
    return "";
}

// Reads the log afresh on each call and keeps the written order, which the tests rely on when they
// index the result. A log that can't be opened gives an empty list.
std::vector<nlohmann::json> Events(const fs::path& log, const std::string& name) {
    std::vector<nlohmann::json> events;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions turns a broken line into a discarded value, which fails the
        // object test below and is skipped.
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == name)
            events.push_back(std::move(event));
    }
    return events;
}

// Stores the record in its generated container form, so a test can set up saved state from the
// same model types without playing up to it.
template <class T> void WriteRecord(const fs::path& file, const T& record) {
    Corvane::Tests::WriteFileBytes(file,
                                   Corvane::Serialization::GeneratedContainer<T>::SerializeContainer(record));
}

// A player past the tutorial with the avatars on: the first three basic
// avatars collected, the fourth half way, and (unless told otherwise) a held
// special avatar with its catalog entry.
class AvatarsProgram : public Corvane::Tallyrun::Testing::PlayerProgram {
protected:
    // Writes all the state before the program starts, so it has to come before Run, and again
    // after the data folder is removed.
    void Prepare(bool withSpecialCatalog) {
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        fs::create_directories(data / "native");
        std::ofstream(data / "native" / "remote_config.json") << R"({"avatars_enabled": 1})";
        using namespace Corvane::Avatars;
        AvatarsDataModel module;
        module.Version = "1.1.5";
        // Each avatar takes 500 points more than the one before: 500 for the first, 2000 for the
        // fourth, 6000 for the twelfth.
        for (std::uint32_t id = 1; id <= 12; ++id) {
            AvatarBasicModel model;
            model.Id = id;
            model.Type = AvatarType::Basic;
            const std::uint32_t required = id * 500;
            // The first three have all their points, the fourth has 1200 of its 2000 and the rest
            // have none. This gives the tests collected, filling and locked avatars at once.
            const std::uint32_t current = id < 4 ? required : id == 4 ? 1200 : 0;
            model.Progress.Add(0, {current, required, current});
            // Only collected avatars get a time of receipt, each 86400 seconds, or one day, after
            // the one before. The others keep the model's default.
            if (id < 4)
                model.ReceivedTimestamp = 1766880000 + id * 86400;
            module.BasicModels.push_back(model);
        }
        AvatarSpecialModel special;
        // The twelfth basic avatar has this id too; the type and the separate list keep the two
        // apart. The same id in the catalog entry below is what gives this avatar its title.
        special.Id = 12;
        special.Type = AvatarType::Special;
        special.ReceivedTimestamp = 1766970000;
        module.SpecialModels.push_back(special);
        module.CachedSpecialIds.push_back(12);
        WriteRecord(data / "persistent" / "save" / "ops" / "com.corvane.avatars" / "ModuleData", module);
        // Without the catalog the player still holds the special avatar, but nothing saved
        // describes it. The retry row tests start from this state.
        if (withSpecialCatalog) {
            AvatarsCatalogResponseSpecialModel catalog;
            // The pictures' base is a local address at which these tests start no server, so the
            // owl's picture doesn't arrive and its cell keeps the loading skeleton.
            catalog.cdn.push_back("http://127.0.0.1:9/");
            AvatarsCatalogResponseSpecialAvatarModel owl;
            owl.avatar_id = 12;
            owl.res = "special/12";
            owl.crc = 1;
            owl.localization.Add("title", "Owl");
            catalog.models.push_back(owl);
            WriteRecord(data / "CorvaneData" / "resources" / "ops" / "com.corvane.avatars" / "SpecialCatalog",
                        catalog);
        }
    }
};

// Makes the whole tour in one run: open the collection, pick a collected avatar, tap a locked one,
// switch to Special and go back. The log is read only after the run, so it holds the events of all
// these steps in order.
TEST_F(AvatarsProgram, TheMeTabsAvatarsEntryOpensTheCollectionWhereATapPicksTheAvatar) {
    Prepare(true);
    const std::string open = "step 10\npress " + MeTab + "\nstep 60\npress " + AvatarsEntry + "\nstep 120\n";
    // The first cell is the default picture, so in the first row cell 2 is avatar 2, a collected
    // one. The cell tapped in the second row is locked. Its hint is captured 20 steps after the
    // tap, while it is up, and 120 more steps pass before the segment is pressed.
    Run(open + Tree("open.json") + Shot("open.png") + "press " + BasicRows +
        "BasicRow(Clone)[0]/Cell(Clone)[2]\nstep 40\n" + "press " + BasicRows +
        "BasicRow(Clone)[1]/Cell(Clone)[1]\nstep 20\n" + Shot("tooltip.png") + Tree("tooltip.json") +
        "step 120\npress " + SpecialSegment + "\nstep 60\n" + Tree("special.json") + Shot("special.png") +
        "key escape\nstep 60\n" + Tree("back.json"));
    const nlohmann::json opened = ReadJson(dir.Path() / "open.json");
    EXPECT_EQ(TextAt(opened, SpecialSegment + "/Off"), "Special");
    EXPECT_EQ(TextAt(opened, BasicRows + "BasicRow(Clone)[0]/Cell(Clone)[0]/Description/Title"), "Default");
    EXPECT_EQ(TextAt(opened, BasicRows + "BasicRow(Clone)[0]/Cell(Clone)[1]/Description/Title"), "Received");
    // The locked cell comes after the fourth avatar, which is still filling; that is why the hint
    // below asks for the previous avatar first.
    EXPECT_TRUE(Shown(opened, BasicRows + "BasicRow(Clone)[1]/Cell(Clone)[1]/AvatarContent/Lock"));
    // The lock is the drawn sign, not a typed mark.
    EXPECT_TRUE(Shown(opened, BasicRows + "BasicRow(Clone)[1]/Cell(Clone)[1]/AvatarContent/Lock/Icon"));
    EXPECT_FALSE(Shown(opened, BasicRows + "BasicRow(Clone)[1]/Cell(Clone)[1]/AvatarContent/Lock/Glyph"));
    Corvane::Testing::ExpectPngMatchesGolden(Picture("open.png"), "tallyrun_avatars_phone_basic.png", 8, 200);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("tooltip.png"), "tallyrun_avatars_phone_tooltip.png", 8,
                                             200);
    EXPECT_EQ(TextAt(ReadJson(dir.Path() / "tooltip.json"), Collection + "Viewer/Tooltip/Content/Text"),
              "Get the previous avatar first");

    const auto changes = Events(Log(), "avatar_change");
    // Two avatars are tapped but only one change is logged: the tap on the locked one must not
    // change the avatar.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]["params"]["avatar_id"], 2);
    const auto actions = Events(Log(), "avatar_screen_action");
    // A lower bound, because the back key adds an action of its own after these three. It also
    // makes the later call to back() valid.
    ASSERT_GE(actions.size(), 3u);
    EXPECT_EQ(actions[0]["params"],
              (nlohmann::json{{"type", "avatars_basic"}, {"action", "avatar_unlocked"}, {"avatar_id", 2}}));
    EXPECT_EQ(actions[1]["params"]["action"], "avatar_locked");
    EXPECT_EQ(actions[2]["params"], (nlohmann::json{{"type", "avatars_basic"}, {"action", "special_tab"}}));
    const auto screens = Events(Log(), "avatar_screen");
    // Opening the collection and switching to Special each send one screen, the second naming the
    // first as its placement. The exact count shows that the tap on an avatar and the return send
    // none.
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]["params"],
              (nlohmann::json{{"screen", "avatars_basic"}, {"placement", "me_screen"}}));
    EXPECT_EQ(screens[1]["params"],
              (nlohmann::json{{"screen", "avatars_special"}, {"placement", "avatars_basic"}}));
    const nlohmann::json special = ReadJson(dir.Path() / "special.json");
    EXPECT_EQ(
        TextAt(special,
               Collection +
                   "Viewer/Pages/SpecialTab/List/Content/SpecialRow(Clone)/Cell(Clone)/Description/Title"),
        "Owl");
    const std::string owlSkeleton =
        Collection + "Viewer/Pages/SpecialTab/List/Content/SpecialRow(Clone)/Cell(Clone)/AvatarContent/"
                     "AvatarPicture/Skeleton";
    // The title comes from the saved catalog and is there at once, while the picture is still
    // loading.
    EXPECT_TRUE(Shown(special, owlSkeleton + "/Loading/Figure"))
        << "the picture on its way shows a drawn figure, not a bare tile";
    Corvane::Testing::ExpectPngMatchesGolden(Picture("special.png"), "tallyrun_avatars_phone_special.png", 8,
                                             200);
    const nlohmann::json back = ReadJson(dir.Path() / "back.json");
    // On a phone the collection takes the place of the list, so the entry being in the tree again
    // shows that the page has closed.
    EXPECT_TRUE(Shown(back, AvatarsEntry)) << "the back key shows the Me list again";
    EXPECT_EQ(Events(Log(), "avatar_screen_action").back()["params"],
              (nlohmann::json{{"type", "avatar_screen"}, {"action", "back"}}));
}

// A new player has no points yet: the first avatar is the one filling, and
// its tap tells how many points it takes.
TEST_F(AvatarsProgram, ANewPlayersFirstAvatarIsInProgressAndItsTapSaysWhatItTakes) {
    // Prepare isn't used here because it would save progress. Only the profile and the setting
    // that turns avatars on are written, so the collection starts from the program's own defaults.
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "remote_config.json") << R"({"avatars_enabled": 1})";
    // Cell 0 is the default picture, so the first avatar to earn is cell 1.
    const std::string first = BasicRows + "BasicRow(Clone)[0]/Cell(Clone)[1]";
    Run("step 10\npress " + MeTab + "\nstep 60\npress " + AvatarsEntry + "\nstep 120\n" + Tree("open.json") +
        "press " + first + "\nstep 20\n" + Tree("tooltip.json"));
    const nlohmann::json opened = ReadJson(dir.Path() / "open.json");
    // The avatar being filled shows its progress and no lock, while the one after it is locked.
    // Both are checked, since a collection without any locks would pass the first test alone.
    EXPECT_FALSE(Shown(opened, first + "/AvatarContent/Lock"));
    EXPECT_TRUE(Shown(opened, first + "/Description/Progress"));
    EXPECT_TRUE(Shown(opened, BasicRows + "BasicRow(Clone)[0]/Cell(Clone)[2]/AvatarContent/Lock"));
    // With no points yet, the hint names the full 500 that the first avatar takes.
    EXPECT_EQ(TextAt(ReadJson(dir.Path() / "tooltip.json"), Collection + "Viewer/Tooltip/Content/Text"),
              "Score 500 more points to get this avatar");
    const auto actions = Events(Log(), "avatar_screen_action");
    // Calling back() on an empty list is undefined, so an empty list has to end the test here.
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back()["params"]["action"], "avatar_progress");
}

TEST_F(AvatarsProgram, OnATabletTheCollectionIsAPageOfTheMeScreen) {
    Prepare(true);
    // Takes the same route as on the phone, with the window size passed explicitly; the phone test
    // leaves it to the default. The layout is checked by the picture alone.
    Run("step 10\npress " + MeTab + "\nstep 60\npress " + AvatarsEntry + "\nstep 120\n" + Shot("tablet.png"),
        1024, 768);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("tablet.png"), "tallyrun_avatars_tablet_page.png", 8,
                                             300);
}

// Without a saved special catalog the Special tab is the retry row. With no
// catalog server set it says the avatars are not available here and offers
// no retry; with one set and the device offline it says so and retries.
TEST_F(AvatarsProgram, WithoutASavedSpecialCatalogTheSpecialTabSaysWhyTheAvatarsAreMissing) {
    const struct {
        const char* Name;
        // Decides both what is set up and what is expected: the settings files are written only
        // when it is true, and only then must the retry button show.
        bool Server;
        const char* Text;
    } cases[] = {
        {"no server", false, "This content comes from the game's server and is not available here."},
        {"a server, offline", true, "No connection. Check your internet and try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the server settings and saved state of the case before, so each case depends only
        // on what it writes itself.
        fs::remove_all(data);
        Prepare(false);
        // Exists in both cases, but the program learns its address only from the settings file
        // written below. It is declared before Run, so it outlives the program's run.
        Corvane::Tests::FakeWebServices server;
        if (c.Server) {
            fs::create_directories(data / "native");
            // The two raw strings close around the server's address to form one JSON object, with
            // a single link for the avatars catalog.
            std::ofstream(data / "native" / "server_settings.json")
                << R"({"links": [{"moduleName": "avatars_catalog", "link": ")" << server.Url("/catalog")
                << R"("}]})";
            // Marks the device as offline although a server is set, which is what separates the
            // connection text from the one for a missing server.
            std::ofstream(data / "native" / "host.json") << R"({"network_reachable": false})";
        }
        Run("step 10\npress " + MeTab + "\nstep 60\npress " + AvatarsEntry + "\nstep 120\npress " +
            SpecialSegment + "\nstep 60\n" + Tree("retry.json"));
        const nlohmann::json retry = ReadJson(dir.Path() / "retry.json");
        const std::string row = Collection + "Viewer/Pages/SpecialTab/List/Content/RetryRow(Clone)/";
        EXPECT_EQ(TextAt(retry, row + "Offline/Text"), c.Text);
        EXPECT_EQ(Shown(retry, row + "Offline/Retry"), c.Server) << "a retry only where a server is set";
        // The row has settled by now: it shows its reason and is no longer loading.
        EXPECT_FALSE(Shown(retry, row + "Loading"));
    }
}

// Whether the glyphs of the text at `path` are drawn within its box, which
// lies within a screen of that size (the tree's pixels, from the bottom
// left), a pixel of anti-aliasing allowed.
testing::AssertionResult WholeOnScreen(const nlohmann::json& tree, const std::string& path, int width,
                                       int height) {
    for (const auto& entry : tree) {
        // An entry without a text rect is passed over even when its path matches, so a node that
        // draws no glyphs ends in the failure at the bottom and doesn't pass unnoticed.
        if (entry.value("path", "") != path || !entry.contains("textRect"))
            continue;
        // Turns a corner and a size into left, bottom, right and top: x 10, y 20, width 100 and
        // height 30 become 10, 20, 110 and 50.
        const auto edges = [](const nlohmann::json& r) {
            const double x = r["x"].get<double>(), y = r["y"].get<double>();
            return std::array<double, 4>{x, y, x + r["width"].get<double>(), y + r["height"].get<double>()};
        };
        const auto box = edges(entry["rect"]);
        const auto glyphs = edges(entry["textRect"]);
        // The pixel of tolerance applies to the glyphs against their box, not to the box against
        // the screen. With a box starting at 10, glyphs from 9.2 pass and from 8.9 fail, while a
        // box starting at -0.5 fails outright.
        if (glyphs[0] >= box[0] - 1 && glyphs[1] >= box[1] - 1 && glyphs[2] <= box[2] + 1 &&
            glyphs[3] <= box[3] + 1 && box[0] >= 0 && box[1] >= 0 && box[2] <= width && box[3] <= height)
            return testing::AssertionSuccess();
        // The first matching entry decides. Its dump puts both rects into the message, so the side
        // that overflows can be read from it.
        return testing::AssertionFailure() << entry.dump();
    }
    return testing::AssertionFailure() << path << " shows no text";
}

// At a phone's, a tablet's upright and a tablet's landscape size and in
// Arabic, the hint of the first locked avatar and the Special tab's offline
// text (no special catalog saved, no server) are whole, and look as
// reviewed. Each look is a player of its own.
TEST_F(AvatarsProgram, TheLockedAvatarsHintAndTheSpecialTabsOfflineTextAreWholeAtEachSizeAndInArabic) {
    const struct {
        // Also part of the golden pictures' file names, so renaming a look means renaming its
        // pictures.
        const char* Name;
        int Width, Height;
        bool Arabic;
    } looks[] = {{"phone", 375, 667, false},
                 {"portrait", 768, 1024, false},
                 {"landscape", 1024, 768, false},
                 {"phone_ar", 375, 667, true}};
    const std::string open = "step 10\npress " + MeTab + "\nstep 60\npress " + AvatarsEntry + "\nstep 120\n";
    const std::string offline =
        Collection + "Viewer/Pages/SpecialTab/List/Content/RetryRow(Clone)/Offline/Text";
    for (const auto& look : looks) {
        SCOPED_TRACE(look.Name);
        fs::remove_all(data);
        Prepare(false);
        // Lives for one pass of the loop, so it covers both runs of the Arabic look and is gone
        // before another look begins.
        std::optional<Corvane::Tallyrun::Testing::ArabicDevice> arabic;
        if (look.Arabic)
            arabic.emplace();
        // This run only finds out which cells there are. The path of the locked one has to be
        // known before the script that presses it can be written.
        Run(open + Tree("cells.json"), look.Width, look.Height);
        // The rows hold as many cells as the width takes: the first locked
        // cell is found, not counted.
        std::string locked;
        for (const auto& entry : ReadJson(dir.Path() / "cells.json")) {
            const std::string path = entry.value("path", "");
            // Keeps the first match and cuts the ending off, which leaves the path of the cell to
            // press: "Cell(Clone)[1]/AvatarContent/Lock" becomes "Cell(Clone)[1]". Matching the
            // end of the path passes over the lock's own children, such as its icon.
            if (locked.empty() && path.starts_with(BasicRows) && path.ends_with("/AvatarContent/Lock"))
                locked = path.substr(0, path.size() - std::string("/AvatarContent/Lock").size());
        }
        // Stops here because an empty path would put a press without a target into the next
        // script.
        ASSERT_FALSE(locked.empty()) << "a locked avatar shows";
        // Uses the same size and data as the run before. At another width the rows would break
        // differently, and the path found could name another cell.
        Run(open + "press " + locked + "\nstep 20\n" + Tree("hint.json") + Shot("hint.png") +
                "step 120\npress " + SpecialSegment + "\nstep 60\n" + Tree("offline.json") +
                Shot("offline.png"),
            look.Width, look.Height);
        EXPECT_TRUE(WholeOnScreen(ReadJson(dir.Path() / "hint.json"),
                                  Collection + "Viewer/Tooltip/Content/Text", look.Width, look.Height));
        EXPECT_TRUE(WholeOnScreen(ReadJson(dir.Path() / "offline.json"), offline, look.Width, look.Height));
        // The phone_ar look, for example, is compared with
        // tallyrun_avatars_phone_ar_locked_hint.png and
        // tallyrun_avatars_phone_ar_special_offline.png.
        const std::string golden = std::string("tallyrun_avatars_") + look.Name;
        Corvane::Testing::ExpectPngMatchesGolden(Picture("hint.png"), golden + "_locked_hint.png", 8, 200);
        Corvane::Testing::ExpectPngMatchesGolden(Picture("offline.png"), golden + "_special_offline.png", 8,
                                                 200);
    }
}

} // namespace
