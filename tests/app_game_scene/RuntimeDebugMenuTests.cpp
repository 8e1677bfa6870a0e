// The developer menu over the game window of the whole game in this process:
// its buttons pressed as a player taps them, on seeded first fields.
#include "app/context/ProjectServices.h"
#include "app/debug/RuntimeDebugMenuController.h"
#include "app/debug/RuntimeDebugMenuView.h"
#include "app_game_scene/GameSceneRun.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardModel.h"
#include "core/log/EngineConsole.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/RenderTarget.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "game_ui/seeds/SeedView.h"
#include "game_ui/window/GameWindowView.h"
#include "game_ui/window/digits/DigitsPanelView.h"
#include "game_ui/window/score/ScoreView.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/scores/HighScoresFacade.h"
#include "support/GoldenImage.h"
#include "ui/helpers/VaneButton.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/runtime/SceneHelper.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

using Entry = RuntimeDebugMenuView::Entry;
// Remote settings that turn the menu on. The value has to be the number 1: the cases of the first
// test below show that 0, a missing key and a text all leave the menu hidden.
const nlohmann::json MenuOn{{"runtime_debug_menu", 1}};

// Walks the scene's root objects and returns the first menu view found beneath one of them, or
// nullptr. The pointer is borrowed from the scene, so look the view up again after anything that
// may destroy it.
RuntimeDebugMenuView* Menu(GameSceneRun& run) {
    for (Engine::GameObject* root : run.Harness().host().GetRootGameObjects()) {
        if (auto* view = root->GetComponentInChildren<RuntimeDebugMenuView>()) {
            return view;
        }
    }
    return nullptr;
}

// Names the menu's buttons that can be pressed, in the order the scene tree lists them. Entries
// that are not interactable are left out, so an empty result means there is nothing to press.
std::vector<std::string> MenuPaths(GameSceneRun& run) {
    std::vector<std::string> paths;
    for (const Engine::SceneTree::Entry& entry : Engine::SceneTree::Describe(run.Harness().host())) {
        if (entry.Path.find("RuntimeDebugMenu/") != std::string::npos && entry.Facts.Interactable) {
            // Keeps the last part of the path: one ending in "RuntimeDebugMenu/WinButton" gives
            // "WinButton". The filter above has already matched a slash, so rfind finds one.
            paths.push_back(entry.Path.substr(entry.Path.rfind('/') + 1));
        }
    }
    return paths;
}

// Taps through the screen position of the button instead of calling its handler, then runs frames
// for the effect to play out. The default suits a quick change; callers waiting for an end screen
// or a stage change pass more. A failed assertion here leaves only this helper, and the calling
// test goes on.
void Press(GameSceneRun& run, Entry entry, int frames = 60) {
    RuntimeDebugMenuView* menu = Menu(run);
    ASSERT_NE(menu, nullptr);
    run.Tap(*menu->GetButtons()[entry]->gameObject()->rectTransform());
    run.Frames(frames);
}

// Cell ids count from 0 along the rows, nine to a row, so id 9 is the first cell of the second
// row. The two frames let the tap be handled before the next one.
void TapCell(GameSceneRun& run, std::uint32_t id) {
    Engine::RectTransform* cell = run.Cell(id);
    ASSERT_NE(cell, nullptr) << "cell " << id;
    run.Tap(*cell);
    run.Frames(2);
}

// Asks the manager on each call, so a test that reads the board after a stage change sees the
// model held at that time. The services belong to a running game: call this while a GameSceneRun
// is alive.
std::shared_ptr<Gameplay::BoardModel> Board() {
    return FindService<Data::GameModelManager>()->Model();
}
std::shared_ptr<Data::GameProfileManager> Profile() {
    return FindService<Data::GameProfileManager>();
}

// Lists the cells still in play, in the order the model keeps them. The tests compare the result
// with exact lists, so that order counts as well as the ids.
std::vector<std::uint32_t> OpenIds() {
    std::vector<std::uint32_t> ids;
    for (const auto& cell : Board()->Cells()) {
        if (!cell->IsClosed()) {
            ids.push_back(cell->Id());
        }
    }
    return ids;
}

// Matches a part of the path, so the screen's clone and its children count as well as an object of
// that exact name.
bool WinScreenShown(GameSceneRun& run) {
    const auto entries = Engine::SceneTree::Describe(run.Harness().host());
    return std::ranges::any_of(entries, [](const Engine::SceneTree::Entry& entry) {
        return entry.Path.find("WinScreen") != std::string::npos;
    });
}

// A rect's place on the screen, and whether two places overlap.
struct Rect {
    // The order of the fields matters, because OnScreen fills them by position. Overlap expects
    // Left not above Right and Bottom not above Top.
    float Left, Bottom, Right, Top;
};
// Corner 0 is the bottom left and corner 2 the top right, which holds for a rect that is neither
// turned nor mirrored. Under a negative x scale Left and Right would come out swapped.
Rect OnScreen(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return Rect{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}
// The comparisons are strict, so rects that merely touch do not overlap: one spanning 0 to 10 and
// another spanning 10 to 20 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Bottom < b.Top && b.Bottom < a.Top;
}

TEST(RuntimeDebugMenu, TheRemoteSwitchAloneDecidesWhetherTheEightButtonsShow) {
    struct Case {
        const char* name;
        nlohmann::json remote;
        bool shown;
    };
    const Case cases[] = {
        {"on", MenuOn, true},
        {"off", {{"runtime_debug_menu", 0}}, false},
        {"left out", nlohmann::json::object(), false},
        {"a text", {{"runtime_debug_menu", "yes"}}, false},
    };
    // Each case starts a whole game of its own, so the setting is read afresh and no menu is
    // carried over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneRun run(375, 667, "12955", {}, 0, c.remote);
        ASSERT_TRUE(run.InGameScene());
        if (c.shown) {
            // Compares the full list, so a missing, extra, disabled or reordered button fails the
            // case.
            EXPECT_EQ(MenuPaths(run),
                      (std::vector<std::string>{"WinButton", "NextStageButton", "MakeMoveButton",
                                                "OneToWinButton", "NewHighScoreButton", "AddPlusButton",
                                                "RemovePlusButton", "LoseButton"}));
        } else {
            EXPECT_TRUE(MenuPaths(run).empty());
        }
    }
}

// The seed label goes with the developer menu: in a developer run it names
// the first field's stage, on the toolbar clear of the board's cells and of
// the booster buttons; hidden in a player's run.
TEST(RuntimeDebugMenu, TheSeedLabelShowsOnlyInADeveloperRunOffTheBoardsCells) {
    struct Case {
        int Width, Height;
        bool DeveloperRun;
    };
    const Case cases[] = {{375, 667, true}, {768, 1024, true}, {1024, 768, true}, {375, 667, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height) +
                     (c.DeveloperRun ? " developer run" : " player's run"));
        // The 36 digits fill four full rows of nine, which gives the cells 0 to 35 that the loop
        // below visits.
        GameSceneRun run(c.Width, c.Height, "716434274583295695716543232653215645", {}, 0,
                         c.DeveloperRun ? MenuOn : nlohmann::json::object());
        ASSERT_TRUE(run.InGameScene());
        GameUi::GameWindowView* window = run.Window();
        ASSERT_NE(window, nullptr);
        Gameplay::SeedView* seed = window->GetSeedView();
        ASSERT_NE(seed, nullptr);
        EXPECT_EQ(seed->gameObject()->activeInHierarchy(), c.DeveloperRun);
        // The flag includes inactive objects. In a player's run the label is hidden, and a plain
        // search could miss it and fail before its text is checked.
        const auto* label = seed->gameObject()->GetComponentInChildren<Engine::TextComponent>(true);
        ASSERT_NE(label, nullptr);
        // Being hidden is not enough: the text must be empty too. The checks of place and size
        // below apply only to a label that is on show.
        if (!c.DeveloperRun) {
            EXPECT_EQ(label->text(), "");
            continue;
        }
        EXPECT_TRUE(label->text().starts_with("Seed: ")) << label->text();
        // The line break is part of the expected text, so the stage must be the label's last line.
        EXPECT_TRUE(label->text().ends_with("Stage: 1\n")) << label->text();
        const Rect rect = OnScreen(*seed->gameObject()->rectTransform());
        EXPECT_GE(rect.Left, 0);
        EXPECT_GE(rect.Bottom, 0);
        EXPECT_GT(rect.Right - rect.Left, 40) << "room for a line";
        for (std::uint32_t id = 0; id < 36; ++id) {
            Engine::RectTransform* cell = run.Cell(id);
            ASSERT_NE(cell, nullptr) << "cell " << id;
            EXPECT_FALSE(Overlap(rect, OnScreen(*cell))) << "cell " << id;
        }
        const GameUi::GameWindowView::Members& parts = window->Parts();
        EXPECT_FALSE(Overlap(rect, OnScreen(*parts.HintPosition))) << "the hint";
        EXPECT_FALSE(Overlap(rect, OnScreen(*parts.AddPosition))) << "the add";
        EXPECT_FALSE(Overlap(rect, OnScreen(*parts.HammerPosition))) << "the hammer";
    }
}

// The panel lies over the window, so it must leave the player's board and
// header readable: at every size it stays on the screen, clear of the first
// four rows' cells, the header's best score and the toolbar's buttons.
TEST(RuntimeDebugMenu, ThePanelLeavesTheFirstRowsTheBestScoreAndTheToolbarUncovered) {
    const struct { int Width, Height; } sizes[] = {{375, 667}, {768, 1024}, {1024, 768}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.Width) + "x" + std::to_string(size.Height));
        GameSceneRun run(size.Width, size.Height, "716434274583295695716543232653215645", {}, 0, MenuOn);
        RuntimeDebugMenuView* menu = Menu(run);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(run.Window(), nullptr);
        // Measures the menu's own root rect, not the single buttons, so the gaps between buttons
        // count as covered too.
        const Rect panel = OnScreen(*menu->gameObject()->rectTransform());
        EXPECT_GE(panel.Left, 0);
        EXPECT_GE(panel.Bottom, 0);
        EXPECT_LE(panel.Right, static_cast<float>(size.Width));
        EXPECT_LE(panel.Top, static_cast<float>(size.Height));
        for (std::uint32_t id = 0; id < 36; ++id) {
            Engine::RectTransform* cell = run.Cell(id);
            ASSERT_NE(cell, nullptr) << "cell " << id;
            EXPECT_FALSE(Overlap(panel, OnScreen(*cell))) << "cell " << id;
        }
        const GameUi::GameWindowView::Members& parts = run.Window()->Parts();
        EXPECT_FALSE(Overlap(panel, OnScreen(*parts.BestScoreView->rectTransform()))) << "the best score";
        EXPECT_FALSE(Overlap(panel, OnScreen(*parts.HintPosition))) << "the hint";
        EXPECT_FALSE(Overlap(panel, OnScreen(*parts.AddPosition))) << "the add";
        // Stricter than Overlap: the panel's lower edge must be at or above the toolbar's top,
        // even where the two are apart sideways.
        EXPECT_GE(panel.Bottom, OnScreen(*parts.Toolbar).Top) << "the toolbar";
    }
}

TEST(RuntimeDebugMenu, OneToWinKeepsTheRowsOfTheFirstPairAndItsMatchClearsTheField) {
    struct Case {
        const char* name;
        const char* board;
        int rowsLeft;
        std::vector<std::uint32_t> pair;
    };
    // The pair serves twice, as the cells expected to stay open and as the cells to tap. In the
    // second board the 25 digits make two full rows and one of seven; only the first row is left,
    // with cells 0 and 1 open.
    const Case cases[] = {
        // 1 over 9 in the first column; the third row goes.
        {"two rows", "124124124967967967358358358", 2, {0, 9}},
        // 5 5 side by side; both rows below go.
        {"one row", "5512412419679679673583583", 1, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneRun run(375, 667, c.board, {}, 0, MenuOn);
        Press(run, Entry::OneToWin);
        // Height counts rows that remain on the board even though most of their cells are closed.
        // In the first case two rows stay for just two open cells, 0 and 9.
        EXPECT_EQ(Board()->Height(), c.rowsLeft);
        EXPECT_EQ(OpenIds(), c.pair);
        ASSERT_NE(run.Cell(c.pair[0]), nullptr);
        TapCell(run, c.pair[0]);
        TapCell(run, c.pair[1]);
        // Leaves time for the match and the clearing of the field to finish before the clear is
        // counted.
        run.Frames(400);
        EXPECT_EQ(Profile()->Data().Clears, 1);
    }
}

// The 21 digits make two full rows, cells 0 to 17, and a last row of three, cells 18 to 20. Only
// those three are open when the button is pressed.
TEST(RuntimeDebugMenu, NextStageFromTheLastRowClearsTheFieldOnceAndStartsTheNextStage) {
    GameSceneRun run(375, 667, "124124124967967967358", {}, 0, MenuOn);
    // Everything above the last row is closed already.
    for (const auto& cell : Board()->Cells()) {
        if (cell->Id() < 18) {
            // Closes the cells in the model directly, without a match being played, so these
            // closings are not taps by the player.
            cell->Close();
        }
    }
    Press(run, Entry::NextStage, 400);
    // An exact count, so a field cleared twice by one press fails here.
    EXPECT_EQ(Profile()->Data().Clears, 1);
    // OpenIds fetches the model again, so this looks at the field in play after the press. Open
    // cells together with no win screen show that the game went on.
    EXPECT_FALSE(OpenIds().empty()) << "the next stage's field";
    EXPECT_FALSE(WinScreenShown(run));
}

// The cells hold 1, 2, 9, 5, 5. The two fives, cells 3 and 4, are neighbours and match; 1 and 9
// add up to ten but the 2 stands between them. So cells 0, 1 and 2 stay open, and the score must
// have risen as it does for a played match.
TEST(RuntimeDebugMenu, MakeMovePlaysTheOnlyPairAsTwoTaps) {
    GameSceneRun run(375, 667, "12955", {}, 0, MenuOn);
    Press(run, Entry::MakeMove);
    EXPECT_EQ(OpenIds(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_GT(Profile()->Data().UserScore, 0);
}

TEST(RuntimeDebugMenu, WinEndsTheGameAsWon) {
    GameSceneRun run(375, 667, "12955", {}, 0, MenuOn);
    // The win screen comes up over a number of frames, hence the long wait before the tree is
    // searched.
    Press(run, Entry::Win, 600);
    EXPECT_TRUE(WinScreenShown(run));
}

// Lose ends the game at once, without the second chance's offer; the
// default game always ends on its result screen (event games count it lost).
TEST(RuntimeDebugMenu, LoseEndsTheGameWithoutASecondChance) {
    GameSceneRun run(375, 667, "12955", {}, 0, MenuOn);
    Press(run, Entry::Lose, 600);
    EXPECT_TRUE(WinScreenShown(run));
    const auto entries = Engine::SceneTree::Describe(run.Harness().host());
    // Searches for the shorter name, which also matches the "SecondChancePopup" that a later test
    // expects to see.
    EXPECT_TRUE(std::ranges::none_of(entries, [](const Engine::SceneTree::Entry& entry) {
        return entry.Path.find("SecondChance") != std::string::npos;
    }));
}

// The menu's yellow captions, blended over anything: strong red, green
// nearly as strong, little blue.
bool MenuCaptionColour(Engine::Pixel p) {
    // Pure yellow (255, 255, 0) passes. White fails because its blue is not 60 below its red, and
    // orange (255, 165, 0) fails because its green is 90 below its red.
    return p.r > 160 && p.g > 130 && p.b < p.r - 60 && p.r - p.g < 70;
}

// How many pixels of a width × height picture, read by `at(x, y)`, are `such`.
template <typename At, typename Such> int CountPixels(int width, int height, At at, Such such) {
    // The predicate's bool adds 1 or 0. The reader is passed in so that the same count works on
    // the render target and on a texture, which give their pixels in different types.
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            count += such(at(x, y));
        }
    }
    return count;
}

// The seed label's captions, painted magenta by the test to be told apart.
bool SeedLabelColour(Engine::Pixel p) {
    // Magenta (255, 0, 255) passes; yellow lacks the blue and white has too much green, so the
    // menu's captions and white areas are not counted here.
    return p.r > 160 && p.b > 160 && p.g < 90;
}

// The win screen's picture of the board shows the board only: the menu and
// the digits strip over it and the seed label beside it stay on the screen
// but out of the picture.
TEST(RuntimeDebugMenu, TheBoardPictureOfTheWinScreenLeavesTheMenuTheStripAndTheSeedLabelOut) {
    for (const auto& [width, height] : {std::pair(375, 667), std::pair(768, 1024)}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameSceneRun run(width, height, "12955", {}, 0, MenuOn);
        ASSERT_NE(run.Window(), nullptr);
        auto* seedLabel =
            run.Window()->GetSeedView()->gameObject()->GetComponentInChildren<Engine::TextComponent>();
        ASSERT_NE(seedLabel, nullptr);
        seedLabel->SetColor(Engine::Color(1, 0, 1, 1));
        GameUi::DigitsPanelView* strip = run.Window()->GetDigitsPanel();
        ASSERT_NE(strip, nullptr);
        // The strip has to be on show when the picture is taken, or its absence from the picture
        // would prove nothing. Its digits get the same magenta as the seed label, so one predicate
        // looks for both.
        strip->Show();
        for (auto* digit : strip->gameObject()->GetComponentsInChildren<Engine::TextComponent>()) {
            digit->SetColor(Engine::Color(1, 0, 1, 1));
        }
        // The new colours reach the render target only once frames have been drawn.
        run.Frames(2);
        const Engine::RenderTarget& screen = run.Harness().target();
        const int onScreen = CountPixels(
            screen.width(), screen.height(), [&](int x, int y) { return screen.GetPixel(x, y); },
            MenuCaptionColour);
        // Proves that the predicate does find the captions as they are really drawn. Without this,
        // the count of zero in the picture could come from a wrong colour range.
        EXPECT_GT(onScreen, 50) << "the menu is drawn over the game window";
        EXPECT_GT(CountPixels(
                      screen.width(), screen.height(), [&](int x, int y) { return screen.GetPixel(x, y); },
                      SeedLabelColour),
                  10)
            << "the seed label is drawn";
        Press(run, Entry::Win, 600);
        ASSERT_TRUE(WinScreenShown(run));
        const auto entries = Engine::SceneTree::Describe(run.Harness().host());
        const auto board = std::ranges::find_if(entries, [](const Engine::SceneTree::Entry& entry) {
            return entry.Path.ends_with("/BoardPicture/Board");
        });
        ASSERT_NE(board, entries.end());
        const auto* image = board->Object->GetComponent<Engine::Image>();
        ASSERT_TRUE(image && image->sprite() && image->sprite()->texture());
        const Engine::Texture2D& picture = *image->sprite()->texture();
        // The texture gives colours as fractions and the predicates expect bytes, so each colour
        // is converted first. Screen and picture are then judged by the same limits.
        const auto at = [&](int x, int y) {
            const Engine::Color c = picture.GetPixel(x, y);
            return Engine::Pixel{Engine::ColorByte(c.r), Engine::ColorByte(c.g), Engine::ColorByte(c.b),
                                 Engine::ColorByte(c.a)};
        };
        EXPECT_EQ(CountPixels(picture.width(), picture.height(), at, MenuCaptionColour), 0);
        EXPECT_EQ(CountPixels(picture.width(), picture.height(), at, SeedLabelColour), 0);
        ASSERT_NE(Menu(run), nullptr);
        // Looks at the object's own flag, not at its parents', so the check holds whether or not
        // the window around it is showing.
        EXPECT_TRUE(Menu(run)->gameObject()->activeSelf()) << "the menu is back for the next game";
        ASSERT_NE(run.Window(), nullptr);
        EXPECT_TRUE(run.Window()->GetSeedView()->gameObject()->activeSelf()) << "the seed label is back";
        EXPECT_TRUE(strip->gameObject()->activeSelf()) << "the strip is back";
        // The picture is averaged down from the board's own size, so a
        // digit's strokes are dark rather than black.
        const int digits = CountPixels(picture.width(), picture.height(), at,
                                       [](Engine::Pixel p) { return p.r < 120 && p.g < 120 && p.b < 120; });
        // Guards the two zero counts above: a blank picture would pass them as well.
        EXPECT_GT(digits, 20) << "the board's digits are in the picture";
    }
}

// In Arabic the win screen mirrors itself, and what it shows mirrors back:
// the score set in code, the keyed title and buttons and the picture of the
// board all read forward.
TEST(RuntimeDebugMenu, InArabicTheWinScreenReadsRightToLeft) {
    // Declared before the run so that the game starts in this language, and destroyed after it.
    const DeviceLanguage arabic("ar_EG.UTF-8");
    GameSceneRun run(375, 667, "12955", {}, 0, MenuOn);
    const auto facade = FindService<Data::HighScoresFacade>();
    // Records 1250 as a best score, then drops the running score to 10. The NewHighScore press
    // then has a better score to take, and the win screen a score to show.
    Profile()->Set(&Data::GameProfileData::UserScore, 1250);
    facade->UpdateScore();
    Profile()->Set(&Data::GameProfileData::UserScore, 10);
    Press(run, Entry::NewHighScore);
    Press(run, Entry::Win, 600);
    ASSERT_TRUE(WinScreenShown(run));
    const auto entries = Engine::SceneTree::Describe(run.Harness().host());
    const auto screen = std::ranges::find_if(entries, [](const Engine::SceneTree::Entry& entry) {
        return entry.Path.ends_with("/WinScreen(Clone)");
    });
    ASSERT_NE(screen, entries.end());
    EXPECT_EQ(screen->Object->transform()->localScale().x, -1);
    const auto board = std::ranges::find_if(entries, [](const Engine::SceneTree::Entry& entry) {
        return entry.Path.ends_with("/BoardPicture/Board");
    });
    ASSERT_NE(board, entries.end());
    // The lossy scale multiplies the scales of all parents. The screen's own x scale is -1, so the
    // result is positive only if something below it flips the picture back.
    EXPECT_GT(board->Object->transform()->lossyScale().x, 0) << "the board's picture is mirrored";
    const MirroredTexts texts = FindMirroredTexts(run);
    EXPECT_EQ(texts.Paths, std::vector<std::string>{});
    // An empty list of mirrored texts means something only if texts were looked at, so a minimum
    // number of shown ones is required.
    EXPECT_GT(texts.Shown, 4);
    Corvane::Testing::ExpectMatchesGolden(run.Harness().target(), "win_screen_ar.png", 8, 60);
}

TEST(RuntimeDebugMenu, NewHighScoreTakesTheNearestBestAndShowsIt) {
    GameSceneRun run(375, 667, "12955", {}, 0, MenuOn);
    const auto facade = FindService<Data::HighScoresFacade>();
    Profile()->Set(&Data::GameProfileData::UserScore, 700);
    // Has to run while the score is still 700, since the next line lowers it to 10 to leave a
    // better score to reach.
    facade->UpdateScore();
    Profile()->Set(&Data::GameProfileData::UserScore, 10);
    // Asked before the press, because the press changes the score that the nearest best is
    // measured from. The expected value is the facade's own answer, so the test does not depend on
    // which other scores it holds.
    const auto nearest = facade->GetNearestHighScore(10, true);
    ASSERT_NE(nearest, nullptr);
    Press(run, Entry::NewHighScore);
    EXPECT_EQ(Profile()->Data().UserScore, nearest->Score);
    const auto entries = Engine::SceneTree::Describe(run.Harness().host());
    const auto label = std::ranges::find_if(entries, [](const Engine::SceneTree::Entry& entry) {
        return entry.Path.ends_with("/Score/ScoreText");
    });
    ASSERT_NE(label, entries.end());
    // A label without text compares as an empty string and fails the check plainly, where reading
    // the missing value would throw.
    EXPECT_EQ(label->Facts.Text.value_or(""), GameUi::ScoreView::FormatScore(nearest->Score));
}

TEST(RuntimeDebugMenu, TheAddButtonsMoveTheUsedCountersAndStopAtNoAddsLeft) {
    GameSceneRun run(375, 667, "12955", {}, 0, MenuOn);
    const std::int32_t left = Profile()->AddsLeft();
    Press(run, Entry::AddPlus);
    // An added plus is booked as one used less, so from zero the counters go below zero and the
    // adds left grow by one.
    EXPECT_EQ(Profile()->Data().TotalAddsUsed, -1);
    EXPECT_EQ(Profile()->Data().StageAddsUsed, -1);
    EXPECT_EQ(Profile()->AddsLeft(), left + 1);
    // Runs left + 1 times, because AddPlus has given one more: with 5 at the start there are 6 to
    // take away, and the sixth press reaches zero.
    for (int i = 0; i <= left; ++i) {
        Press(run, Entry::RemovePlus, 2);
    }
    EXPECT_EQ(Profile()->AddsLeft(), 0);
    // A copy, not a reference, so the press that follows cannot change the values it is compared
    // with.
    const Data::GameProfileData before = Profile()->Data();
    Press(run, Entry::RemovePlus);
    EXPECT_EQ(Profile()->Data().TotalAddsUsed, before.TotalAddsUsed);
    EXPECT_EQ(Profile()->Data().StageAddsUsed, before.StageAddsUsed);
}

// A board with no pair left: taking the adds down to none ends the game as
// a step would, with the second chance offered or the end shown, not a wait
// until a restart.
TEST(RuntimeDebugMenu, TakingTheLastAddFromABoardWithoutPairsEndsTheGame) {
    struct Case {
        const char* name;
        nlohmann::json remote;
        const char* shown; // a path part of what the end shows
    };
    const Case cases[] = {
        {"the end", MenuOn, "WinScreen"},
        {"the second chance", {{"runtime_debug_menu", 1}, {"new_second_chance", 1}}, "SecondChancePopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In 1, 2, 3, 4 no two digits are equal and the largest sum is 7, so there is no pair and
        // only an add could keep the game going.
        GameSceneRun run(375, 667, "1234", {}, 2, c.remote);
        ASSERT_GT(Profile()->AddsLeft(), 0);
        // Each press takes one add away, and the one that reaches zero should end the game. The
        // long wait after the loop lets the end or the offer appear.
        while (Profile()->AddsLeft() > 0) {
            Press(run, Entry::RemovePlus, 2);
        }
        run.Frames(600);
        const auto entries = Engine::SceneTree::Describe(run.Harness().host());
        EXPECT_TRUE(std::ranges::any_of(entries,
                                        [&](const Engine::SceneTree::Entry& entry) {
                                            return entry.Path.find(c.shown) != std::string::npos;
                                        }))
            << c.shown << " not shown";
    }
}

TEST(RuntimeDebugMenu, TheBoardEntriesWaitWhileTheGameRunsItsSteps) {
    GameSceneRun run(375, 667, "124124124967967967358358358", {}, 0, MenuOn);
    bool busy = true;
    RuntimeDebugMenuController::Game game;
    // The lambda refers to the local flag, which therefore has to outlive the controller. It stays
    // true throughout, so the game looks busy at each call.
    game.HasTasksInProgress = [&] { return busy; };
    // The scene's menu is there, so a second is refused; a busy one made in
    // its place after it went.
    EXPECT_EQ(RuntimeDebugMenuController::TryCreate(game, run.Window()->RuntimeDebugMenuContainer()),
              nullptr);
    // Destroyed at once rather than at the end of the frame, because the next line needs the place
    // to be free already.
    Engine::Object::DestroyImmediate(Menu(run)->gameObject());
    auto menu = RuntimeDebugMenuController::TryCreate(game, run.Window()->RuntimeDebugMenuContainer());
    ASSERT_NE(menu, nullptr);
    const auto open = OpenIds();
    // The handlers are called directly, one after another. The frames that follow would let any
    // postponed effect show before the board is compared with the ids taken beforehand.
    menu->OnOneToWin();
    menu->OnNextStage();
    menu->OnWin();
    run.Frames(120);
    EXPECT_EQ(OpenIds(), open);
    EXPECT_FALSE(WinScreenShown(run));
    // Its view gone first, Dispose is still safe.
    Engine::Object::DestroyImmediate(menu->View()->gameObject());
    menu->Dispose();
    menu.reset();
}

TEST(RuntimeDebugMenu, NoParentIsLoggedAndOutsideTheGameSceneThereIsNone) {
    GameSceneRun run(375, 667, "12955", {}, 0, MenuOn);
    // With the scene's menu still there, creation would be refused for that reason and the missing
    // parent would not be what is tested.
    Engine::Object::DestroyImmediate(Menu(run)->gameObject());
    std::vector<std::string> errors;
    // The sink writes into a local list, so the previous one is put back straight after the call,
    // before the list goes out of scope.
    const auto previous = Log::SetSink([&](Log::LogType level, const std::string& text) {
        if (level == Log::LogType::Error) {
            errors.push_back(text);
        }
    });
    EXPECT_EQ(RuntimeDebugMenuController::TryCreate({}, nullptr), nullptr);
    Log::SetSink(previous);
    EXPECT_EQ(errors, (std::vector<std::string>{"Parent not found"}));

    SceneHelper::LoadScene(ProjectScenes::Menu, GameStartPlacement::mainScreen);
    run.Frames(30);
    ASSERT_FALSE(run.InGameScene());
    // A real parent this time, so the refusal comes from the scene and not from a missing parent.
    Engine::GameObject* parent = Engine::GameObject::Create("Parent", nullptr);
    EXPECT_EQ(RuntimeDebugMenuController::TryCreate({}, parent->transform()), nullptr);
    EXPECT_EQ(Menu(run), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
