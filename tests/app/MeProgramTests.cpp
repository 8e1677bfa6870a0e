// The player's own screen and the settings windows in the running game,
// pressed through their buttons from headless scripts: the Me tab's list and
// pages on a phone and a tablet, and the game window's settings button.
#include "PlayerProgramFixture.h"
#include "app_run/SavedProfiles.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::Testing::ReadJson;

// Main, Daily, Me.
const std::string MeTab = "WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)[2]";
const std::string MeWindow = "WindowsCanvas/MeWindow(Clone)/";
const std::string Entries = MeWindow + "Controls/Viewport/Content/";
const std::string SettingsPage = MeWindow + "Page/Inner/MeSettingsPage(Clone)/Rows/";
const std::string GameWindow = "WindowsCanvas/GameWindowView(Clone)/";

bool Shown(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        if (entry.value("path", "") == path)
            return true;
    }
    return false;
}

bool AnyShownUnder(const nlohmann::json& tree, const std::string& prefix) {
    for (const auto& entry : tree) {
        if (entry.value("path", "").rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

std::string TextAt(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        if (entry.value("path", "") == path)
            return entry.value("text", "");
    }
    return "";
}

// The Me list's entry whose title reads `title`, as a path to press.
std::string EntryTitled(const nlohmann::json& tree, const std::string& title) {
    for (const auto& entry : tree) {
        const std::string path = entry.value("path", "");
        if (path.rfind(Entries, 0) == 0 && entry.value("text", "") == title && path.ends_with("/Title")) {
            return path.substr(0, path.size() - std::string("/Title").size());
        }
    }
    return "";
}

std::vector<nlohmann::json> Events(const fs::path& log) {
    std::vector<nlohmann::json> events;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.contains("event"))
            events.push_back(std::move(event));
    }
    return events;
}

using Corvane::Tallyrun::Testing::ArabicDevice;

// A player past the tutorial, who starts at the main menu.
class MeProgram : public Corvane::Tallyrun::Testing::PlayerProgram {
protected:
    void SetUp() override { Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent"); }
};

TEST_F(MeProgram, TheMeTabsSettingsPageTurnsSoundOffAndTheBackKeyLeavesThePageThenTheScreen) {
    Run("step 10\npress " + MeTab + "\nstep 60\n" + Tree("list.json") + Shot("list.png"));
    const nlohmann::json list = Read("list.json");
    Corvane::Testing::ExpectPngMatchesGolden(Picture("list.png"), "tallyrun_me_phone_list.png", 8, 60);
    const std::string settings = EntryTitled(list, "Settings");
    const std::string about = EntryTitled(list, "About the game");
    ASSERT_FALSE(settings.empty());
    ASSERT_FALSE(about.empty());
    EXPECT_FALSE(EntryTitled(list, "How to play").empty());
    EXPECT_FALSE(EntryTitled(list, "Help").empty());
    EXPECT_FALSE(EntryTitled(list, "Privacy rights").empty());
    EXPECT_FALSE(EntryTitled(list, "Privacy preferences").empty());
    EXPECT_TRUE(EntryTitled(list, "Mini game").empty()) << "the shipped page address is empty";
    EXPECT_FALSE(AnyShownUnder(list, MeWindow + "Page/Inner/")) << "a phone opens no page at first";

    Run("step 10\npress " + MeTab + "\nstep 60\npress " + settings + "\nstep 60\n" + Tree("settings.json") +
        "press " + SettingsPage + "Sound/Toggle\nstep 10\nkey escape\nstep 60\n" + Tree("left.json") +
        "press " + about + "\nstep 60\n" + Tree("about.json") + "key escape\nstep 60\nkey escape\nstep 60\n" +
        Tree("menu.json"));
    const nlohmann::json page = Read("settings.json");
    EXPECT_EQ(TextAt(page, SettingsPage + "Sound/Title"), "Sound");
    EXPECT_EQ(TextAt(page, SettingsPage + "AutoLock/Title"), "Screen auto-lock");
    EXPECT_FALSE(Shown(page, SettingsPage + "Vibration")) << "the desktop has no haptics";
    const auto events = Events(data / "native" / "analytics.log");
    const auto changed = std::find_if(events.begin(), events.end(), [](const nlohmann::json& e) {
        return e["event"] == "opt_setting_changed";
    });
    ASSERT_NE(changed, events.end());
    EXPECT_EQ((*changed)["params"]["setting"], "sound");
    EXPECT_EQ((*changed)["params"]["state"], "off");
    ASSERT_NE(changed + 1, events.end());
    EXPECT_EQ((*(changed + 1))["event"], "g_screen_action");
    EXPECT_EQ((*(changed + 1))["params"]["action"], "sound_off");
    const auto profile = Corvane::Tallyrun::Testing::ReadUserProfile(data / "persistent");
    ASSERT_TRUE(profile.has_value());
    EXPECT_FALSE(profile->IsSound) << "kept for the next start";

    const nlohmann::json left = Read("left.json");
    EXPECT_TRUE(Shown(left, MeWindow.substr(0, MeWindow.size() - 1))) << "the back key leaves the page first";
    EXPECT_FALSE(AnyShownUnder(left, MeWindow + "Page/Inner/MeSettingsPage"));
    const nlohmann::json aboutPage = Read("about.json");
    EXPECT_EQ(TextAt(aboutPage, MeWindow + "Page/Inner/MeAboutPage(Clone)/Version"),
              "Version " TALLYRUN_PROJECT_VERSION);
    const nlohmann::json menu = Read("menu.json");
    EXPECT_FALSE(AnyShownUnder(menu, MeWindow));
    EXPECT_TRUE(Shown(menu, MeTab)) << "then the main menu";
}

// The menu's tabs as the tree shows them: each one's label and its place
// across the bar.
std::vector<std::string> Tabs(const nlohmann::json& tree) {
    const std::string bar = "WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)";
    std::vector<std::string> tabs;
    for (const auto& entry : tree) {
        const std::string path = entry.value("path", "");
        if (path.starts_with(bar) && path.ends_with("]")) {
            const auto& rect = entry["rect"];
            tabs.push_back(TextAt(tree, path + "/Label") + " x " + rect["x"].dump() + " width " +
                           rect["width"].dump());
        }
    }
    return tabs;
}

// The menu's first frame draws its tab bar as the later ones do: the three
// tabs side by side, labelled.
// On a phone a page left by its back stays made for the next visit, but
// nothing of it shows, or takes a tap, under the page opened after it: each
// page in turn, after every other, is the only one under the page area.
TEST_F(MeProgram, OnAPhoneAPageLeftByItsBackShowsNothingUnderTheNextPage) {
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "remote_config.json")
        << R"({"avatars_enabled": 1, "coins_enabled": 1, "store_enabled": 1})";
    Run("step 10\npress " + MeTab + "\nstep 60\n" + Tree("list.json"));
    const nlohmann::json list = ReadJson(dir.Path() / "list.json");
    const std::string inner = MeWindow + "Page/Inner/";
    const struct {
        const char* Title;
        const char* Page;
    } pages[] = {{"Avatars", "AvatarsContent(Clone)"},
                 {"Themes", "MeStorePage(Clone)"},
                 {"Settings", "MeSettingsPage(Clone)"},
                 {"About the game", "MeAboutPage(Clone)"},
                 {"Avatars", "AvatarsContent(Clone)"}};
    std::string script = "step 10\npress " + MeTab + "\nstep 60\n";
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        const std::string entry = EntryTitled(list, pages[i].Title);
        ASSERT_FALSE(entry.empty()) << pages[i].Title;
        script += "press " + entry + "\nstep 60\ntree " +
                  (dir.Path() / (std::to_string(i) + ".json")).string() + "\nkey escape\nstep 60\n";
    }
    Run(script);
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        SCOPED_TRACE(pages[i].Title);
        std::vector<std::string> shown;
        for (const auto& entry : ReadJson(dir.Path() / (std::to_string(i) + ".json"))) {
            const std::string path = entry.value("path", "");
            if (path.starts_with(inner) && path.find('/', inner.size()) == std::string::npos)
                shown.push_back(path.substr(inner.size()));
        }
        EXPECT_EQ(shown, (std::vector<std::string>{pages[i].Page}));
    }
}

TEST_F(MeProgram, TheMenusFirstFrameDrawsTheTabBarLaidOut) {
    Run(Tree("first.json") + "step 30\n" + Tree("later.json"));
    const std::vector<std::string> laidOut{"Main x 0.0 width 125.0", "Daily x 125.0 width 125.0",
                                           "Me x 250.0 width 125.0"};
    EXPECT_EQ(Tabs(Read("first.json")), laidOut);
    EXPECT_EQ(Tabs(Read("later.json")), laidOut);
}

// In Arabic the window mirrors at once, so its labels must be shaped and
// mirrored back on that same first frame, not one later.
TEST_F(MeProgram, InArabicTheMenusFirstFrameShowsItsLabelsAsTheLaterOnes) {
    {
        const ArabicDevice arabic;
        Run(Tree("first.json") + "step 30\n" + Tree("later.json"));
    }
    const nlohmann::json first = Read("first.json");
    const nlohmann::json later = Read("later.json");
    int compared = 0;
    for (const auto& entry : later) {
        const std::string path = entry.value("path", "");
        const std::string text = entry.value("text", "");
        if (path.starts_with("WindowsCanvas/MainMenuView(Clone)/") && !text.empty()) {
            EXPECT_EQ(TextAt(first, path), text) << path;
            ++compared;
        }
    }
    EXPECT_GE(compared, 4) << "the start button and the three tabs";
}

// The labels of the tabs the menu shows, each with the size it is drawn at.
std::vector<std::pair<std::string, double>> TabLabelSizes(const nlohmann::json& tree) {
    const std::string bar = "WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)";
    std::vector<std::pair<std::string, double>> labels;
    for (const auto& entry : tree) {
        const std::string path = entry.value("path", "");
        if (path.starts_with(bar) && path.ends_with("/Label")) {
            labels.emplace_back(entry.value("text", ""), entry.value("fontSize", 0.0));
        }
    }
    return labels;
}

// On a phone the tabs share one label size, the one the shown labels fit at:
// the Arabic labels, as short as the English ones, are drawn as large.
TEST_F(MeProgram, OnAPhoneTheTabLabelsAreDrawnAtTheSameSizeInEnglishAndArabic) {
    const struct {
        const char* name;
        bool arabic;
    } cases[] = {{"english", false}, {"arabic", true}};
    std::vector<double> sizes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.arabic) {
            const ArabicDevice arabic;
            Run("step 30\n" + Tree("menu.json"));
        } else {
            Run("step 30\n" + Tree("menu.json"));
        }
        const auto labels = TabLabelSizes(Read("menu.json"));
        ASSERT_EQ(labels.size(), 3u) << "Main, Daily and Me";
        for (const auto& [text, size] : labels) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(size, labels[0].second) << text << ": one size for the bar";
        }
        sizes.push_back(labels[0].second);
    }
    EXPECT_GE(sizes[0], 12.0) << "the English labels fill their line";
    EXPECT_NEAR(sizes[1], sizes[0], 1.0) << "the Arabic labels as large as the English ones";
}

// The about page's version is set in code: in Arabic it is shaped, with the
// language's digits, as the keyed labels around it are.
TEST_F(MeProgram, InArabicTheAboutPagesVersionIsShaped) {
    Run("step 10\npress " + MeTab + "\nstep 60\n" + Tree("list.json"));
    const std::string about = EntryTitled(Read("list.json"), "About the game");
    ASSERT_FALSE(about.empty());
    {
        const ArabicDevice arabic;
        Run("step 10\npress " + MeTab + "\nstep 60\npress " + about + "\nstep 60\n" + Tree("about.json"));
    }
    const std::string version =
        TextAt(Read("about.json"), MeWindow + "Page/Inner/MeAboutPage(Clone)/Version");
    std::string indic; // the version in Arabic-Indic digits (U+0660 to U+0669)
    for (const char c : std::string(TALLYRUN_PROJECT_VERSION)) {
        if (c >= '0' && c <= '9') {
            indic += "\xD9";
            indic += static_cast<char>(0xA0 + (c - '0'));
        } else {
            indic += c;
        }
    }
    EXPECT_NE(version.find(indic), std::string::npos) << version;
    EXPECT_EQ(version.find(TALLYRUN_PROJECT_VERSION), std::string::npos) << version;
}

// A tab bar as the tree shows it: its strip's place across the window, then
// each tab (by its rank in the bar) with its centre and width.
std::vector<std::string> BarAcross(const nlohmann::json& tree, const std::string& strip) {
    std::vector<std::string> shown;
    for (const auto& entry : tree) {
        const std::string path = entry.value("path", "");
        const auto& rect = entry["rect"];
        const float x = rect.value("x", 0.0f);
        const float width = rect.value("width", 0.0f);
        const float y = rect.value("y", -1.0f);
        if (path == strip) {
            // Standing on the bottom edge or on the safe inset above it.
            const bool bottom = y >= 0 && y <= 16;
            shown.insert(shown.begin(), "bar x " + std::to_string(static_cast<int>(x)) + " width " +
                                            std::to_string(static_cast<int>(width)) +
                                            (bottom ? " at the bottom" : " above the bottom"));
        } else if (path.starts_with(strip + "/Buttons/Tab(Clone)[") && path.ends_with("]")) {
            shown.push_back(path.substr(path.rfind('/') + 1) + " centre " +
                            std::to_string(static_cast<int>(x + width / 2)) + " width " +
                            std::to_string(static_cast<int>(width)));
        }
    }
    return shown;
}

// On a tablet the main menu's tab bar is the Me screen's: the window's full
// width, its tabs 200 wide and centred as a group (mirrored in Arabic), before
// and after the Me tab has been opened through the real tabs.
TEST_F(MeProgram, OnATabletTheMainMenusTabBarSpansTheWindowAsTheMeScreensDoes) {
    const std::string menuBar = "WindowsCanvas/MainMenuView(Clone)/TabBar/Content";
    const std::string meBar = MeWindow + "TabBar/TabBar(Clone)/Content";
    const struct {
        const char* name;
        bool arabic;
        std::vector<std::string> bar;
    } cases[] = {
        {"english",
         false,
         {"bar x 0 width 1024 at the bottom", "Tab(Clone)[0] centre 312 width 200",
          "Tab(Clone)[1] centre 512 width 200", "Tab(Clone)[2] centre 712 width 200"}},
        {"arabic",
         true,
         {"bar x 0 width 1024 at the bottom", "Tab(Clone)[0] centre 712 width 200",
          "Tab(Clone)[1] centre 512 width 200", "Tab(Clone)[2] centre 312 width 200"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = "step 30\n" + Tree("menu.json") + "press " + MeTab + "\nstep 60\n" +
                                   Tree("me.json") + "press " + meBar + "/Buttons/Tab(Clone)[0]\nstep 60\n" +
                                   Tree("back.json");
        if (c.arabic) {
            const ArabicDevice arabic;
            Run(script, 1024, 768);
        } else {
            Run(script, 1024, 768);
        }
        EXPECT_EQ(BarAcross(Read("menu.json"), menuBar), c.bar) << "the menu after 30 frames";
        EXPECT_EQ(BarAcross(Read("me.json"), meBar), c.bar) << "the Me screen";
        EXPECT_EQ(BarAcross(Read("back.json"), menuBar), c.bar) << "the menu again";
    }
}

TEST_F(MeProgram, TheMainTabClosesTheScreenAndOpensTheMainMenu) {
    Run("step 10\npress " + MeTab + "\nstep 60\npress " + MeWindow +
        "TabBar/TabBar(Clone)/Content/Buttons/Tab(Clone)[0]\nstep 60\n" + Tree("menu.json"));
    const nlohmann::json menu = Read("menu.json");
    EXPECT_FALSE(AnyShownUnder(menu, MeWindow));
    EXPECT_TRUE(Shown(menu, MeTab));
}

TEST_F(MeProgram, OnATabletTheSettingsPageStandsBesideTheListAtOnce) {
    Run("step 10\npress " + MeTab + "\nstep 60\n" + Tree("tablet.json") + Shot("tablet.png"), 1024, 768);
    const nlohmann::json tablet = Read("tablet.json");
    EXPECT_EQ(TextAt(tablet, SettingsPage + "Sound/Title"), "Sound") << "the default element's page";
    EXPECT_FALSE(EntryTitled(tablet, "Settings").empty()) << "beside the list";
    Corvane::Testing::ExpectPngMatchesGolden(Picture("tablet.png"), "tallyrun_me_tablet_settings.png", 8, 60);
}

// The game window's settings button opens the settings; sub-settings done
// goes straight back to the game window, and the settings' done too.
TEST_F(MeProgram, InAGameTheSettingsButtonOpensTheSettingsAndDoneReturnsToTheGame) {
    const std::string settings = "WindowsCanvas/Settings(Clone)/";
    Run("step 10\npress WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep "
        "120\npress " +
        GameWindow + "NavigationBar/Settings\nstep 60\n" + Tree("settings.json") + Shot("settings.png") +
        "press " + settings + "Rows/SubSettings\nstep 60\n" + Tree("sub.json") +
        "press WindowsCanvas/SubSettings(Clone)/Header/Done\nstep 60\n" + Tree("back.json") + "press " +
        GameWindow + "NavigationBar/Settings\nstep 60\npress " + settings + "Header/Done\nstep 60\n" +
        Tree("done.json"));
    const nlohmann::json open = Read("settings.json");
    EXPECT_EQ(TextAt(open, settings + "Header/Title"), "Settings");
    EXPECT_EQ(TextAt(open, settings + "Rows/HowToPlay/Label"), "How to play");
    EXPECT_EQ(TextAt(open, settings + "Rows/PrivacyPreferences/Label"), "Privacy preferences");
    Corvane::Testing::ExpectPngMatchesGolden(Picture("settings.png"), "tallyrun_game_settings.png", 8, 60);
    EXPECT_TRUE(AnyShownUnder(Read("sub.json"), "WindowsCanvas/SubSettings(Clone)/"));
    for (const char* name : {"back.json", "done.json"}) {
        const nlohmann::json tree = Read(name);
        EXPECT_TRUE(Shown(tree, GameWindow + "NavigationBar/Settings")) << name;
        EXPECT_FALSE(AnyShownUnder(tree, settings)) << name;
        EXPECT_FALSE(AnyShownUnder(tree, "WindowsCanvas/SubSettings(Clone)/")) << name;
    }
}

} // namespace
