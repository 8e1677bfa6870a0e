/*
 * Checks the gallery's pages in two ways: built inside the test on a headless harness, and drawn
 * by the gallery program run as a separate process. The program runs are judged by exit code,
 * printed text, screenshots compared with golden pictures, and object trees written as JSON, which
 * ReadTree turns into a map from path to rectangle, text and interactable flag. The largest test
 * writes a script for each button, runs the scripts side by side and compares the tree and pixels
 * before and after the press. Script paths, tap points and golden names all depend on the page
 * layouts, so a layout change usually has to be followed here.
 */
#include "core/api/ILocalizationController.h"
#include "core/di/ProjectContext.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/ToastController.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/elements/VaneBoosterButton.h"
#include "ui/elements/VaneToggleButton.h"
#include "ui/gallery/ControlsPage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/WindowsManager.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::UiElements {
namespace {

// The parameter is the index of the theme; it goes to StartThemes and into the golden picture's
// name.
class GalleryThemes : public ::testing::TestWithParam<int> {};

TEST_P(GalleryThemes, DrawsTheButtonStylesAndPanelsInTheTheme) {
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    // Wherever the page leaves the target uncovered this colour shows, so it belongs to the golden
    // picture.
    harness.host().SetClearColor(0.96f, 0.95f, 0.92f);
    const Gallery::GalleryLocalization localization = Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
    auto themes = Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, GetParam());
    // Checked before the page is built, because the buttons look for their styles in the started
    // theme.
    ASSERT_TRUE(themes) << themes.Error().message;
    Engine::GameObject* page = Gallery::BuildThemesPage(*localization.Services.Controller);
    harness.Step(30);
    // Every button found its style; filled ones are not left in their template's white.
    for (auto* button : page->GetComponentsInChildren<VaneAnimatedButton>(true)) {
        ASSERT_NE(button->StyleSettings, nullptr);
        if (button->Style == ButtonStyle::Filled) {
            EXPECT_NE(button->Background->color(), Engine::Color::white());
        }
    }
    Testing::ExpectMatchesGolden(harness.target(), "gallery_themes_" + std::to_string(GetParam()) + ".png", 8,
                                 80);
    // The page was built on the localization controller, so it is destroyed while the controller,
    // the themes and the harness still exist; those locals go away only at the closing brace.
    Engine::Object::DestroyImmediate(page);
}

// Yields gallery_themes_0.png and gallery_themes_1.png; another theme index needs a golden picture
// of its own.
INSTANTIATE_TEST_SUITE_P(Themes, GalleryThemes, ::testing::Values(0, 1));

TEST(GalleryProgram, DrawsTheThemesPageAndPlaysEverySoundHeadless) {
    // The programs started below inherit the environment. SDL's dummy driver accepts audio without
    // a device, so the test does not depend on the machine's sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Tests::TempDirectory temp;
    const auto shot = temp / "dark.png";
    auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "themes", "--theme", "1", "--headless",
                                                      "--frames", "30", "--screenshot", shot.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(std::filesystem::exists(shot));
    run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "sounds", "--headless", "--frames", "120"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("played 20 of 20 sounds"), std::string::npos) << run.Out;
    // A theme that is not a number must end the program with code 2, which tells a refused
    // argument from a normal end.
    run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "themes", "--theme", "x"});
    EXPECT_EQ(run.ExitCode, 2);
}

// A machine without a sound device plays the page silently; a language
// without texts shows English and says so once.
TEST(GalleryProgram, FallsBackToSilenceAndToEnglish) {
    // No SDL driver has this name, so opening the audio fails as it would on a machine without a
    // device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "sounds", "--headless", "--frames", "120"});
    // The variable belongs to the whole test process, so it is set back before the checks, and
    // later runs get the dummy driver again.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("played 20 of 20 sounds"), std::string::npos) << run.Out;

    run = Tests::RunProgram(TALLYRUN_UIGALLERY,
                            {"--page", "texts", "--lang", "ja", "--headless", "--frames", "2"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // The whole error output is compared, so a notice printed twice fails as surely as one left
    // out.
    EXPECT_EQ(run.Err, "tallyrun-uigallery: no texts in the language ja; showing en\n");
    run = Tests::RunProgram(TALLYRUN_UIGALLERY,
                            {"--page", "texts", "--lang", "ar", "--headless", "--frames", "2"});
    // Arabic has its texts, so here even a single notice would be wrong.
    EXPECT_EQ(run.Err, "");
}

// The controls page as the program draws it after a second: the toast has
// slid in, the tab bar and the segments are laid out; a tablet in landscape,
// and mirrored in Arabic.
TEST(GalleryProgram, DrawsTheControlsPageOnAPhoneATabletAndInArabic) {
    struct Case {
        const char* golden;
        // Added after the arguments common to all cases; an empty list leaves the program at its
        // default size and language, which gives the phone picture.
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"gallery_controls_phone.png", {}},
        {"gallery_controls_tablet.png", {"--width", "1024", "--height", "768"}},
        {"gallery_controls_ar.png", {"--lang", "ar"}},
    };
    Tests::TempDirectory temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const auto shot = temp / c.golden;
        std::vector<std::string> arguments = {"--page", "controls",     "--headless", "--frames",
                                              "60",     "--screenshot", shot.string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, arguments);
        // Leaves the whole test, not just this case, since a failed run has no picture worth
        // comparing.
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        Testing::ExpectPngMatchesGolden(shot.string(), c.golden, 8, 120);
    }
}

// The gradients page in both themes (the right column follows the theme)
// and the eleven emoji reactions mid-animation.
TEST(GalleryProgram, DrawsTheGradientsInBothThemesAndTheEmojiFaces) {
    struct Case {
        const char* golden;
        // The frame count is part of each case here: the gradients need only 2 frames, while the
        // emoji need 60 to be caught in the middle of their movement.
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"gallery_gradients_0.png", {"--page", "gradients", "--theme", "0", "--frames", "2"}},
        {"gallery_gradients_1.png", {"--page", "gradients", "--theme", "1", "--frames", "2"}},
        {"gallery_emoji.png", {"--page", "emoji", "--frames", "60"}},
    };
    Tests::TempDirectory temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const auto shot = temp / c.golden;
        std::vector<std::string> arguments = {"--headless", "--screenshot", shot.string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, arguments);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // Pages that draw correctly but print a complaint fail too.
        EXPECT_EQ(run.Err, "");
        Testing::ExpectPngMatchesGolden(shot.string(), c.golden, 8, 120);
    }
}

// The popups page through its script: the effects and the banner, the
// two-button message popup, the loading screen, the pager on its second
// page and the banner hidden and back; in English and mirrored in Arabic.
// The pager reports its steps and sounds as a game would send them.
TEST(GalleryProgram, TheScriptShowsEveryPopupAndEffect) {
    // These names must match the screenshots the script takes; they are looked up in the temporary
    // directory handed to RunProgram.
    const char* shots[] = {"popups_page.png",  "popups_message.png",   "popups_loading.png",
                           "popups_pager.png", "popups_no_banner.png", "popups_back.png"};
    for (const std::string language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        Tests::TempDirectory temp;
        const auto run = Tests::RunProgram(
            TALLYRUN_UIGALLERY,
            {"--page", "popups", "--lang", language, "--headless", "--script", TALLYRUN_POPUPS_SCRIPT},
            temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // Five clicks but four steps: to page 2, back to 1, to 2 and to 3, while the last click
        // turns no page. The comparison is exact and the same for both languages, so any extra
        // line of output fails.
        EXPECT_EQ(run.Out,
                  "pager: click\npager: step 2 from 1\npager: click\npager: step 1 from 2\n"
                  "pager: click\npager: step 2 from 1\npager: click\npager: step 3 from 2\npager: click\n");
        for (const char* shot : shots) {
            // The shot popups_page.png is compared with gallery_popups_page.png in English and
            // with gallery_ar_popups_page.png in Arabic.
            const std::string golden = std::string("gallery_") + (language == "ar" ? "ar_" : "") + shot;
            Testing::ExpectPngMatchesGolden((temp.Path() / shot).string(), golden, 8, 120);
        }
    }
}

// What a written tree shows of one object.
struct TreeObject {
    // X and Y are the corner with the smallest coordinates. The values are used unscaled as pixel
    // positions in the screenshots. ReadTree fills the fields by position, so their order must
    // stay in step with it.
    float X = 0, Y = 0, Width = 0, Height = 0;
    bool Interactable = false;
    std::string Text;
    float CentreX() const { return X + Width / 2; }
    float CentreY() const { return Y + Height / 2; }
};
using Tree = std::map<std::string, TreeObject>;

Tree ReadTree(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions turned off, a file that is absent or broken gives a discarded value, which
    // is not an array. The caller then gets an empty tree and fails on the first path it looks
    // for.
    const auto objects = nlohmann::json::parse(in, nullptr, false);
    Tree tree;
    if (!objects.is_array())
        return tree;
    for (const auto& object : objects) {
        // Every entry must have a path and a rect with its four numbers; only the interactable
        // flag and the text may be left out, and they then read as false and empty.
        const auto& rect = object["rect"];
        // If a path occurs twice, the later entry replaces the earlier one.
        tree[object["path"]] = {rect["x"],
                                rect["y"],
                                rect["width"],
                                rect["height"],
                                object.value("interactable", false),
                                object.value("text", "")};
    }
    return tree;
}

// The emoji page as a person sees it: eleven reactions, each with its face
// and its number, replaying after each pop-out (one is shown again 2.5 s on).
TEST(GalleryProgram, TheEmojiPageShowsElevenReactionsAndReplaysThem) {
    Tests::TempDirectory temp;
    const auto script = temp / "emoji.txt";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // script before the program is started. At 60 frames a second the 150 steps between the two
    // trees are 2.5 s.
    std::ofstream(script) << "step 40\ntree " << (temp / "first.json").string() << "\nstep 150\ntree "
                          << (temp / "later.json").string() << "\n";
    const auto run = Tests::RunProgram(
        TALLYRUN_UIGALLERY, {"--page", "emoji", "--headless", "--frames", "1", "--script", script.string()});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    for (const char* file : {"first.json", "later.json"}) {
        SCOPED_TRACE(file);
        const Tree tree = ReadTree(temp / file);
        // A set drops repeats, so the numbers alone would not reveal an extra reaction; that is
        // why the faces are counted separately.
        std::set<std::string> numbers;
        int faces = 0;
        for (const auto& [path, object] : tree) {
            if (path.ends_with("/TextParent/Text")) {
                numbers.insert(object.Text);
            }
            // Only the path's ending is compared, so the reaction's place on the page does not
            // matter.
            faces += path.ends_with("/EmojiParent/Emoji") ? 1 : 0;
        }
        EXPECT_EQ(faces, 11);
        EXPECT_EQ(numbers, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    }
}

// The texts under `path` that cover its middle: what a reader sees there.
std::vector<std::string> TextsInTheMiddleOf(const Tree& tree, const std::string& path) {
    // Filled in the order of the paths, and left empty when the tree has no such path.
    std::vector<std::string> texts;
    const auto found = tree.find(path);
    if (found == tree.end())
        return texts;
    const TreeObject& box = found->second;
    for (const auto& [inner, object] : tree) {
        // The added slash keeps out the object itself and neighbours whose names merely begin
        // alike, as TabBar does with Tab. Edges count as covered: for a box from 100 to 140 the
        // middle is 120, so a text from 110 to 130 is taken and one from 125 is not.
        if (inner.starts_with(path + "/") && !object.Text.empty() && object.X <= box.CentreX() &&
            box.CentreX() <= object.X + object.Width && object.Y <= box.CentreY() &&
            box.CentreY() <= object.Y + object.Height) {
            texts.push_back(object.Text);
        }
    }
    return texts;
}

bool SameColour(Engine::Color a, Engine::Color b) {
    // In steps of 1/255, a difference of 2 in a channel still counts as the same colour and a
    // difference of 3 does not; the half step keeps float rounding from deciding. One channel
    // beyond the limit, alpha included, makes the colours differ.
    const float tolerance = 2.5f / 255;
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

// Each button of every page, pressed by its path as a script presses it,
// and what the press is seen to do: in the tree written after it, in the
// frames around it, or in what the program prints. Every interactable object
// of a tree the runs write must be pressed by some case.
TEST(GalleryProgram, EveryButtonOfEveryPageActs) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Paths are spelled as the written trees spell them, with an index in brackets to tell objects
    // of one name apart. The same strings serve to press an object and to find it in a tree.
    const std::string controls = "ControlsPage/Controls(Clone)/Content/";
    const std::string segment = controls + "Segments/Panel/Items/Item(Clone)";
    const std::string tab = controls + "TabBar/Content/Buttons/Tab(Clone)";
    const std::string sheet = "ControlsPage/Sheet(Clone)";
    const std::string pushed = "ControlsPage/Pushed(Clone)";
    const std::string card = "ThemesPage/Background/Card/Button";
    // How the middle pixel of `Watch` looks around the press.
    enum class Look {
        // Such a case takes no screenshots and is judged by trees and output alone.
        Unwatched,
        Flashes,   // otherwise right after the press, as before once it has settled
        Holds,     // as before throughout
        TakesLike, // once settled, as `Like` looked before the press (and unlike itself then)
    };
    struct Case {
        // The cases name just the fields they use. Designated initialisers must follow the order
        // of declaration, so moving a field here means reordering the cases as well.
        std::string Name{};
        std::string Page{};
        // Copied into the script as it stands, so each of its commands has to end with a line
        // break; otherwise the tree command that follows would run into it.
        std::string Before{}; // script lines that set the case up
        std::string Press{};
        std::vector<std::string> Shown{}; // in the tree once the press has settled
        std::vector<std::string> Gone{};  // shown before the press, not after
        // The listed text must be the only one covering the object's middle, so an old number left
        // under the new one fails.
        std::vector<std::pair<std::string, std::string>> TextInTheMiddle{}; // of an object, after
        // Must be present in the tree written before the press, as its rectangle there gives the
        // pixel to compare.
        std::string Watch{};
        Look Looks = Look::Unwatched;
        // Read only for TakesLike, and also looked up in the tree from before the press.
        std::string Like{};
        std::string Printed{}; // a line of the program's output
    };
    // Each case starts from a freshly started program, so nothing carries over from the one above
    // it. Whatever a press needs is set up in Before: Day is selected at the start, so its case
    // first presses Week and then has a change to observe.
    std::vector<Case> cases{
        {.Name = "the header shows the toast again",
         .Page = "controls",
         .Before = "press " + controls + "Toast/Close\nstep 60\n",
         .Press = controls + "Header",
         .Shown = {controls + "Toast/Close"}},
        {.Name = "the toast's cross closes it",
         .Page = "controls",
         .Press = controls + "Toast/Close",
         .Gone = {controls + "Toast"}},
        {.Name = "Day",
         .Page = "controls",
         .Before = "press " + segment + "[1]\nstep 60\n",
         .Press = segment + "[0]",
         .Shown = {segment + "[0]/On"},
         .Gone = {segment + "[1]/On"}},
        {.Name = "Week",
         .Page = "controls",
         .Press = segment + "[1]",
         .Shown = {segment + "[1]/On"},
         .Gone = {segment + "[0]/On"}},
        {.Name = "All time",
         .Page = "controls",
         .Press = segment + "[2]",
         .Shown = {segment + "[2]/On"},
         .Gone = {segment + "[0]/On"}},
        // A booster counts down to 0, then comes back from the advert with 3.
        {.Name = "hint",
         .Page = "controls",
         .Press = controls + "Booster[0]",
         .TextInTheMiddle = {{controls + "Booster[0]/Badge", "2"}}},
        {.Name = "undo",
         .Page = "controls",
         .Press = controls + "Booster[1]",
         .TextInTheMiddle = {{controls + "Booster[1]/Badge", "3"}}},
        {.Name = "shuffle",
         .Page = "controls",
         .Press = controls + "Booster[2]",
         .TextInTheMiddle = {{controls + "Booster[2]/Badge", "3"}}},
        {.Name = "sound off",
         .Page = "controls",
         .Press = controls + "Toggle[0]",
         .TextInTheMiddle = {{controls + "Toggle[0]/Badge", "Off"}}},
        {.Name = "music on",
         .Page = "controls",
         .Press = controls + "Toggle[1]",
         .TextInTheMiddle = {{controls + "Toggle[1]/Badge", "On"}}},
        {.Name = "open a sheet",
         .Page = "controls",
         .Press = controls + "Button[0]",
         .Shown = {sheet + "/Card/Button"}},
        {.Name = "the sheet's close",
         .Page = "controls",
         .Before = "press " + controls + "Button[0]\nstep 60\n",
         .Press = sheet + "/Card/Button",
         .Gone = {sheet}},
        {.Name = "push a window",
         .Page = "controls",
         .Press = controls + "Button[1]",
         .Shown = {pushed + "/Content/Button"},
         .Gone = {controls + "Header"}},
        {.Name = "the pushed window's back",
         .Page = "controls",
         .Before = "press " + controls + "Button[1]\nstep 60\n",
         .Press = pushed + "/Content/Button",
         .Shown = {controls + "Header"},
         .Gone = {pushed}},
        // A tab is selected by its colours alone.
        {.Name = "main tab",
         .Page = "controls",
         .Before = "press " + tab + "[2]\nstep 60\n",
         .Press = tab + "[0]",
         .Watch = tab + "[0]/Icon",
         .Looks = Look::TakesLike,
         .Like = tab + "[2]/Icon"},
        {.Name = "daily tab",
         .Page = "controls",
         .Press = tab + "[1]",
         .Watch = tab + "[1]/Icon",
         .Looks = Look::TakesLike,
         .Like = tab + "[0]/Icon"},
        {.Name = "statistics tab",
         .Page = "controls",
         .Press = tab + "[2]",
         .Watch = tab + "[2]/Icon",
         .Looks = Look::TakesLike,
         .Like = tab + "[0]/Icon"},
        {.Name = "me tab",
         .Page = "controls",
         .Press = tab + "[3]",
         .Watch = tab + "[3]/Icon",
         .Looks = Look::TakesLike,
         .Like = tab + "[0]/Icon"},

        {.Name = "open the dialog",
         .Page = "windows",
         .Press = "WindowsPage/Menu(Clone)/Button[0]",
         .Shown = {"WindowsPage/Dialog(Clone)/Card/Button"}},
        {.Name = "the dialog's close",
         .Page = "windows",
         .Before = "press WindowsPage/Menu(Clone)/Button[0]\nstep 60\n",
         .Press = "WindowsPage/Dialog(Clone)/Card/Button",
         .Gone = {"WindowsPage/Dialog(Clone)"}},
        {.Name = "details",
         .Page = "windows",
         .Press = "WindowsPage/Menu(Clone)/Button[1]",
         .Shown = {"WindowsPage/Details(Clone)/Button"},
         .Gone = {"WindowsPage/Menu(Clone)"}},
        {.Name = "the details' back",
         .Page = "windows",
         .Before = "press WindowsPage/Menu(Clone)/Button[1]\nstep 60\n",
         .Press = "WindowsPage/Details(Clone)/Button",
         .Shown = {"WindowsPage/Menu(Clone)/Button[1]"},
         .Gone = {"WindowsPage/Details(Clone)"}},
    };
    const std::string popups = "PopupsPage/Popups(Clone)/Button";
    // The message popup exists only once one of the first two buttons of the popups page has been
    // pressed, so cases that press inside it open it first. The same holds for the pager and its
    // button.
    const std::string message = "PopupsPage/Message(Clone)/Parent/Card/Layer/Buttons/";
    const std::string pager = "PopupsPage/Pager(Clone)/Card/";
    cases.insert(
        cases.end(),
        {
            {.Name = "message",
             .Page = "popups",
             .Press = popups + "[0]",
             .Shown = {message + "Button2Container/Button2"}},
            {.Name = "one button", .Page = "popups", .Press = popups + "[1]", .Shown = {message + "Button1"}},
            {.Name = "the message's stay",
             .Page = "popups",
             .Before = "press " + popups + "[0]\nstep 60\n",
             .Press = message + "Button1",
             .Gone = {"PopupsPage/Message(Clone)"}},
            {.Name = "the message's leave",
             .Page = "popups",
             .Before = "press " + popups + "[0]\nstep 60\n",
             .Press = message + "Button2Container/Button2",
             .Gone = {"PopupsPage/Message(Clone)"}},
            {.Name = "loading",
             .Page = "popups",
             .Press = popups + "[2]",
             .Shown = {"PopupsPage/Loading(Clone)/Button"}},
            {.Name = "the loading screen's cancel",
             .Page = "popups",
             .Before = "press " + popups + "[2]\nstep 60\n",
             .Press = "PopupsPage/Loading(Clone)/Button",
             .Gone = {"PopupsPage/Loading(Clone)"}},
            {.Name = "pages", .Page = "popups", .Press = popups + "[3]", .Shown = {pager + "Button/Next"}},
            {.Name = "the pager's next",
             .Page = "popups",
             .Before = "press " + popups + "[3]\nstep 60\n",
             .Press = pager + "Button",
             .Printed = "pager: step 2 from 1\n"},
            {.Name = "the pager's ok closes",
             .Page = "popups",
             .Before = "press " + popups + "[3]\nstep 60\npress " + pager + "Button\nstep 60\npress " +
                       pager + "Button\nstep 60\n",
             .Press = pager + "Button",
             .Gone = {"PopupsPage/Pager(Clone)"}},
            {.Name = "banner",
             .Page = "popups",
             .Press = popups + "[4]",
             .Gone = {"PopupsPage/Popups(Clone)/BannerHost/Banner"}},
        });
    // The themes page's buttons show the kit's styles and do nothing else:
    // one of the normal column flashes its pressed look and comes back; one
    // of the pressed column keeps its look through a press. (The third
    // column is disabled, so not pressed.)
    for (const auto& [row, style] : {std::pair{0, "filled"}, {3, "elevated"}, {6, "tonal"}, {9, "text"}}) {
        // Three buttons make a row, so the index is the row's first button plus the column: the
        // pressed tonal button is 6 + 1, Button[7].
        for (const auto& [column, look] : {std::pair{0, Look::Flashes}, {1, Look::Holds}}) {
            const std::string button = card + "[" + std::to_string(row + column) + "]";
            cases.push_back({.Name = std::string(style) + (column == 0 ? " normal" : " pressed"),
                             .Page = "themes",
                             .Press = button,
                             .Watch = button,
                             .Looks = look});
        }
    }

    Tests::TempDirectory temp;
    // The sounds page's buttons each play the sound they name.
    {
        // The sound buttons are not listed by hand: one run writes the page's tree, and each
        // interactable object in it becomes a case. A new sound is thereby covered without a
        // change here.
        const auto script = temp / "sounds.txt";
        std::ofstream(script) << "tree " << (temp / "sounds.json").string() << "\n";
        const auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "sounds", "--headless", "--frames",
                                                                "1", "--script", script.string()});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        Tree page = ReadTree(temp / "sounds.json");
        for (const auto& [path, object] : page) {
            if (object.Interactable) {
                // The brackets add an empty entry if the button has no label, which is why the
                // tree is not const. Adding to a std::map leaves the loop's iterators valid.
                const std::string id = page[path + "/Label"].Text;
                cases.push_back({.Name = "sound " + id,
                                 .Page = "sounds",
                                 .Press = path,
                                 .Printed = "played " + id + "\n"});
            }
        }
        // The last case added before this block belongs to the themes page, so finding sounds here
        // proves that at least one button was found.
        ASSERT_EQ(cases.back().Page, "sounds") << "the sounds page shows no button";
    }

    // Each case's run, in a program of its own: four side by side, then
    // each case's checks in order. Only a watched case keeps its pictures.
    const auto caseFile = [&](std::size_t n, const char* part) {
        // The case's number keeps the files of parallel runs apart: case 3 writes 3before.json,
        // 3after.json and so on.
        return (temp / (std::to_string(n) + part)).string();
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        const auto shot = [&](const char* part) {
            // For an unwatched case this is empty, so the script below simply has no screenshot
            // lines.
            return c.Looks == Look::Unwatched ? std::string() : "screenshot " + caseFile(n, part) + "\n";
        };
        // The first 60 steps let the page settle before anything is recorded. No step command
        // stands between the press and the second picture, as that one must show the look right
        // after the press, while the last tree and picture come after another 60 steps. The stream
        // closes with the statement, so every script is complete before the runners start.
        std::ofstream(caseFile(n, ".txt"))
            << "step 60\n"
            << c.Before << "tree " << caseFile(n, "before.json") << "\n"
            << shot("before.png") << "press " << c.Press << "\n"
            << shot("pressed.png") << "step 60\ntree " << caseFile(n, "after.json") << "\n"
            << shot("after.png");
    }
    // Given its full size before the threads start: each run writes only its own element, so no
    // lock is needed as long as the vector is not resized.
    std::vector<Tests::ProgramOutcome> outcomes(cases.size());
    std::atomic<std::size_t> next{0};
    // Declared after the data the threads use, so it is destroyed first; a future from std::async
    // waits for its thread, even when the test leaves early through an exception.
    std::vector<std::future<void>> runners;
    for (int runner = 0; runner < 4; ++runner) {
        // The async policy forces a thread for each runner. With the default policy the work might
        // be put off until get() and the programs would run one after another.
        runners.push_back(std::async(std::launch::async, [&] {
            // The atomic increment hands each index to one runner only, and a runner that draws an
            // index past the end stops. A slow case therefore holds up one runner while the others
            // carry on.
            for (std::size_t n = next++; n < cases.size(); n = next++) {
                outcomes[n] =
                    Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", cases[n].Page, "--headless", "--frames",
                                                           "1", "--script", caseFile(n, ".txt")});
            }
        }));
    }
    for (auto& runner : runners) {
        // Waits for the runner and rethrows what it threw, so all outcomes are written before the
        // checks read them.
        runner.get();
    }
    // Collected over all cases and compared after the loop, when every press is known.
    std::map<std::string, std::set<std::string>> interactable, pressed; // by page
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.Page + ": " + c.Name);
        const auto file = [&](const char* part) { return caseFile(n, part); };
        const Tests::ProgramOutcome& outcome = outcomes[n];
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const Tree before = ReadTree(file("before.json"));
        const Tree after = ReadTree(file("after.json"));
        pressed[c.Page].insert(c.Press);
        // Both trees count, since a press can bring up buttons that were not there before, such as
        // the one on the sheet.
        for (const Tree* tree : {&before, &after}) {
            for (const auto& [path, object] : *tree) {
                if (object.Interactable)
                    interactable[c.Page].insert(path);
            }
        }
        // Without this check, a case whose path no longer exists could blame the page for a press
        // that never had a target.
        ASSERT_TRUE(before.contains(c.Press) && before.at(c.Press).Interactable) << "nothing to press";
        for (const std::string& path : c.Shown) {
            EXPECT_TRUE(after.contains(path)) << path << " is not shown";
        }
        for (const std::string& path : c.Gone) {
            // A mistyped path would be absent afterwards too, so it must first be seen before the
            // press.
            EXPECT_TRUE(before.contains(path)) << path << " was not shown before";
            EXPECT_FALSE(after.contains(path)) << path << " is still shown";
        }
        for (const auto& [path, text] : c.TextInTheMiddle) {
            EXPECT_EQ(TextsInTheMiddleOf(after, path), std::vector<std::string>{text}) << path;
        }
        if (!c.Printed.empty()) {
            // Searched for anywhere in the output, as the program may print other lines around it.
            EXPECT_NE(outcome.Out.find(c.Printed), std::string::npos) << outcome.Out;
        }
        if (c.Looks == Look::Unwatched)
            continue;
        std::map<std::string, std::shared_ptr<Engine::Texture2D>> frames;
        for (const char* frame : {"before.png", "pressed.png", "after.png"}) {
            auto picture = Engine::TextureLoader::FromPngFile(file(frame));
            ASSERT_TRUE(picture) << picture.Error().message;
            frames[frame] = std::move(picture).Value();
        }
        const auto middle = [&](const char* frame, const std::string& path) {
            const TreeObject& object = before.at(path);
            // The rectangle from before the press is used for all three pictures, so this suits
            // only objects that stay in place. The casts cut off fractions: a middle of 120.5
            // reads pixel 120.
            return frames[frame]->GetPixel(static_cast<int>(object.CentreX()),
                                           static_cast<int>(object.CentreY()));
        };
        // The lookup in middle throws for an unknown path; asserting first gives a failure that
        // names it.
        ASSERT_TRUE(before.contains(c.Watch)) << c.Watch;
        const Engine::Color was = middle("before.png", c.Watch);
        const Engine::Color now = middle("after.png", c.Watch);
        switch (c.Looks) {
        case Look::Flashes:
            // Both halves are needed: a button that never reacts passes the second check, and one
            // stuck in its pressed look passes the first.
            EXPECT_FALSE(SameColour(middle("pressed.png", c.Watch), was)) << "no pressed look";
            EXPECT_TRUE(SameColour(now, was)) << "the pressed look stays";
            break;
        case Look::Holds:
            EXPECT_TRUE(SameColour(middle("pressed.png", c.Watch), was)) << "the look changes on a press";
            EXPECT_TRUE(SameColour(now, was)) << "the look is lost after a press";
            break;
        case Look::TakesLike:
            ASSERT_TRUE(before.contains(c.Like)) << c.Like;
            // If the two looked alike from the start, the next check would pass without the press
            // doing anything.
            EXPECT_FALSE(SameColour(was, middle("before.png", c.Like))) << "it looked so already";
            // Compared with the other object as it was before the press, because by now that one
            // may have changed its look as well.
            EXPECT_TRUE(SameColour(now, middle("before.png", c.Like)));
            break;
        case Look::Unwatched:
            break;
        }
    }
    for (const auto& [page, paths] : interactable) {
        for (const std::string& path : paths) {
            // A button added to a page that these runs write needs a case above, or this fails
            // with its path.
            EXPECT_TRUE(pressed[page].contains(path)) << page << ": no case presses " << path;
        }
    }
}

// Taps at points of the phone page (measured from its top) reach every control.
TEST(GalleryControls, EveryControlAnswersATap) {
    {
        // The tap points below hold for this window size only.
        Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
        const Gallery::GalleryLocalization localization =
            Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
        auto themes = Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, 0);
        ASSERT_TRUE(themes) << themes.Error().message;
        const Gallery::ControlsPage page =
            Gallery::BuildControlsPage(*localization.Services.Controller, TALLYRUN_BUILD_ASSETS);
        harness.Step(30);
        const auto tap = [&](float x, float fromTop) {
            // The harness counts y from the bottom, so a point 192 from the top is tapped at 667 -
            // 192 = 475.
            harness.Tap({x, 667 - fromTop});
            // Lets the press and any window transition finish before the caller's check and before
            // the next tap.
            harness.Step(30);
        };
        const auto top = [&] { return page.Manager->GetTop()->ScreenId(); };
        // Asserted because the checks below index into both lists.
        ASSERT_EQ(page.Boosters.size(), 3u);
        ASSERT_EQ(page.Toggles.size(), 2u);

        // The taps form one sequence on a single page, each starting from what the earlier ones
        // left, so they cannot be reordered freely.
        tap(187, 192);
        EXPECT_EQ(page.Segments->Items()->Current(), 1) << "Week";
        tap(87, 268);
        EXPECT_EQ(page.Boosters[0]->GetData()->Amount, 2);
        tap(187, 268);
        EXPECT_EQ(page.Boosters[1]->GetData()->Amount, 3) << "back up from the advert";
        tap(237, 368);
        EXPECT_TRUE(page.Toggles[1]->State());
        // This one was on from the start; a tap that reached both toggles would have turned it
        // off.
        EXPECT_TRUE(page.Toggles[0]->State()) << "the other toggle keeps its state";
        tap(233, 640);
        EXPECT_EQ(page.TabBar->ActualButton()->Type, TabBarButtonType::Statistic);
        // The toast has to be closed first, or the tap on the title would find it already visible
        // and prove nothing.
        tap(339, 88);
        EXPECT_FALSE(page.Toast->gameObject()->activeSelf()) << "the cross hides the toast";
        tap(187, 28);
        EXPECT_TRUE(page.Toast->gameObject()->activeSelf()) << "the title shows it again";

        // Sheet and pushed window are each closed before the next tap, since the points further on
        // belong to the controls page and would otherwise land on the window above it.
        tap(187, 452);
        EXPECT_EQ(top(), "Sheet");
        tap(187, 539);
        EXPECT_EQ(top(), "Controls");
        tap(187, 506);
        EXPECT_EQ(top(), "Pushed");
        tap(187, 222);
        EXPECT_EQ(top(), "Controls");
        // Destroyed inside the block, while the harness, the themes and the localization it was
        // built on are still there.
        Engine::Object::DestroyImmediate(page.Root);
    }
}

} // namespace
} // namespace Corvane::UiElements
