/*
 * Checks the board's geometry as plain numbers and then the object tree the board view builds from
 * it. The layout, popup, slicer and rope tests call functions that need no scene. The view tests
 * build under a fresh 400-wide root each time and find parts by names made from cell numbers, such
 * as PortalStart9-2, so those names are part of what is tested. They start from the default
 * settings, change some fields and build again, which shows both the replaced look and the one
 * that stays.
 */
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/snakes_and_ladders/ui/FragmentsSlicer.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardLayout.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardView.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersPopupLayout.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRopeGeometry.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenTemplateLook.h"
#include "events_snakes_and_ladders/SnlRaceFixture.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Board = SnakesAndLaddersBoardLayout;
using Kind = Board::BlockKind;

// "F" first, "r" regular, "L" last, "s" stub, "t" top, each with its x and
// y; one text per line of blocks, bottom first.
std::vector<std::string> Lines(const Board& board) {
    // One line more than LinesCount, because the top row uses the index just past the last line of
    // cells. The at() below throws if a block claims any line beyond that.
    std::vector<std::string> lines(board.LinesCount + 1);
    for (const auto& block : board.Blocks) {
        const char* kind = block.Kind == Kind::First     ? "F"
                           : block.Kind == Kind::Regular ? "r"
                           : block.Kind == Kind::Last    ? "L"
                           : block.Kind == Kind::Stub    ? "s"
                                                         : "t";
        std::string& line = lines.at(block.LineIndex);
        // The casts drop fractions, so the texts are exact only for layouts whose positions are
        // whole numbers, as here at scale 1.
        line += std::string(line.empty() ? "" : " ") + kind +
                std::to_string(static_cast<int>(block.Position.x)) + "," +
                std::to_string(static_cast<int>(block.Position.y));
    }
    return lines;
}

TEST(SnlBoardLayout, CellsRunInASerpentineFromTheBottomWithStubsAndATopRow) {
    // The three measures are the block size, the top row's height and the step between lines. Ten
    // cells at 4 to a line need 3 lines, or 12 slots, so 2 stubs fill the last line; with a top
    // row of 4 that makes 16 blocks. The scale is 400 / (4 * 100) = 1.
    const Board board = Board::Build(10, 4, 400, {100, 12, 96});
    EXPECT_EQ(board.Blocks.size(), 16u);
    EXPECT_EQ(board.LinesCount, 3u);
    EXPECT_EQ(Lines(board), (std::vector<std::string>{
                                "F0,0 r100,0 r200,0 r300,0",
                                "r300,96 r200,96 r100,96 r0,96",
                                "r0,192 L100,192 s200,192 s300,192",
                                "t300,288 t200,288 t100,288 t0,288",
                            }))
        << "cell 5 above cell 4, the stubs go on in the last line's direction";
    // Cells count from 1 while Blocks counts from 0, hence the minus one. Both flags follow the
    // cell's place on the board: cells 5 to 8 form the second line, and cell 2, at index 1, is the
    // first one flagged even.
    for (std::uint32_t cell = 1; cell <= 10; ++cell) {
        SCOPED_TRACE(cell);
        const auto& block = board.Blocks[cell - 1];
        EXPECT_EQ(block.IsEvenLine, cell >= 5 && cell <= 8) << "the right-to-left line";
        EXPECT_EQ(block.IsEven, cell % 2 == 0) << "odd indexes";
        EXPECT_EQ(block.Size.y, 100);
    }
    EXPECT_EQ(board.Blocks.back().Size.y, 12) << "the top row's height";
    EXPECT_FLOAT_EQ(board.TotalHeight, 96 * 3 + 12);
    // The height here is the step between lines, 96, not the block's own 100: blocks overlap the
    // line above by 4.
    EXPECT_EQ(board.InlineBlockSize, (Engine::Vector2{100, 96}));
    // Cell 5 lies at (300, 96). Its floor point is half a block to the right and a full block up,
    // giving (350, 196).
    EXPECT_EQ(board.FloorPoint(5), (Engine::Vector2{350, 196}));
    EXPECT_EQ(board.GetBlockPosition(99), (Engine::Vector2{0, 0})) << "outside the board";
}

TEST(SnlBoardLayout, TheScaleMakesOneLineSpanTheRoot) {
    struct Case {
        float Width;
        float Coefficient;
    };
    // Nine blocks of 100 need 900, so a 450-wide root halves everything. Forty cells make 5 lines,
    // so the height is 5 * 96 + 12 = 492, or 246 at half scale. Blocks[8] ends the first line, and
    // its right edge must meet the root's edge.
    for (const Case c : {Case{900, 1}, Case{450, 0.5f}}) {
        SCOPED_TRACE(c.Width);
        const Board board = Board::Build(40, 9, c.Width, {100, 12, 96});
        EXPECT_FLOAT_EQ(board.Coefficient, c.Coefficient);
        EXPECT_FLOAT_EQ(board.TotalHeight, 96 * 5 * c.Coefficient + 12 * c.Coefficient);
        EXPECT_FLOAT_EQ(board.Floor, 100 * c.Coefficient);
        EXPECT_FLOAT_EQ(board.Blocks[8].Position.x + board.InlineBlockSize.x, c.Width);
    }
}

TEST(SnlBoardLayout, ACellNumberTakesOneToThreeDigits) {
    struct Case {
        std::uint32_t Cell;
        std::vector<std::uint8_t> Digits;
    };
    // Leading zeros are not produced, and a number over three digits keeps its last three: 1234
    // gives 2, 3, 4.
    for (const Case& c : {Case{2, {2}}, Case{10, {1, 0}}, Case{100, {1, 0, 0}}, Case{999, {9, 9, 9}},
                          Case{1234, {2, 3, 4}}}) {
        SCOPED_TRACE(c.Cell);
        EXPECT_EQ(CellDigits(c.Cell), c.Digits);
    }
}

TEST(SnlPopupLayout, TheWidthKeepsItsIndentAndTheHeightGrowsWithTheTexts) {
    namespace Layout = SnakesAndLaddersPopupLayout;
    // The popup is the parent's width less 32, but at most 327: 343 gives 311, while 400 would
    // give 368 and is capped. Without a parent the cap itself is used.
    EXPECT_FLOAT_EQ(Layout::Width(343), 311);
    EXPECT_FLOAT_EQ(Layout::Width(400), 327);
    EXPECT_FLOAT_EQ(Layout::Width(std::nullopt), 327) << "no parent";

    // A title of 20 is raised to 28, and the raised value feeds every other measure: the popup is
    // 28 + 384 + 50 = 462 high. Offsets are negative because they run down from the top.
    const auto noDice = Layout::NoDice(20, 50);
    EXPECT_FLOAT_EQ(noDice.Title, 28) << "the title's minimum";
    EXPECT_FLOAT_EQ(noDice.Popup, 28 + 384 + 50);
    EXPECT_FLOAT_EQ(noDice.ContentY, -(28 + 50));
    EXPECT_FLOAT_EQ(noDice.DescriptionY, -(28 + 226));

    // The arguments stack from the top: 100 above the title, a title of 40, a description of 30.
    // The title starts after a gap of 4, at -104, and the description after a further 40 and a gap
    // of 16, at -160.
    const auto restart = Layout::Restart(100, 40, 30);
    EXPECT_FLOAT_EQ(restart.TitleY, -104);
    EXPECT_FLOAT_EQ(restart.DescriptionY, -(100 + 4 + 40 + 16));
    EXPECT_FLOAT_EQ(restart.Popup, 100 + 4 + 40 + 16 + 158 + 30);
    // Width 300 is twice the picture's 150, so the height of 100 doubles as well.
    EXPECT_EQ(Layout::RestartIcon(300, {150, 100}), (Engine::Vector2{300, 200}))
        << "the icon keeps its aspect";
}

TEST(SnlFragmentsSlicer, AnAmountSplitsIntoAtMostTheLimitTheLastTakingTheRest) {
    struct Case {
        std::uint32_t Total;
        std::uint32_t Limit;
        std::vector<std::uint32_t> Parts;
    };
    // Each part is the total divided by the part count, rounded down, and the last adds the
    // remainder: 10 over 3 gives 3, 3 and 10 - 6 = 4. The count never exceeds the total, so no
    // part is zero: 2 over 5 makes two parts. A zero total or a zero limit gives an empty list,
    // which also avoids dividing by zero.
    for (const Case& c : {Case{10, 3, {3, 3, 4}}, Case{2, 5, {1, 1}}, Case{0, 5, {}},
                          Case{5, 5, {1, 1, 1, 1, 1}}, Case{5, 0, {}}}) {
        SCOPED_TRACE(std::to_string(c.Total) + " over " + std::to_string(c.Limit));
        EXPECT_EQ(FragmentsSlicer::GetFragments(c.Total, c.Limit), c.Parts);
    }
}

TEST(SnlRopeGeometry, ARopeTiltsTowardsItsTopWithTheMarginsOfItsSide) {
    // Blocks of 100 on lines of 96 at scale 1; the floor 100 above a block.
    struct Case {
        const char* Name;
        float ToX;
        float Width;
        float Sign;
    };
    // The side margins depend on the direction: 0.5 and 2 when leaning right, 0.25 and 1.75 when
    // leaning left. A straight rope takes the left-hand pair, so its width is 2 rather than 0 and
    // its rotation is slightly positive.
    for (const Case& c : {Case{"leaning right", 300, 300 + 0.5f + 2, -1},
                          Case{"leaning left", -300, 300 + 0.25f + 1.75f, 1}, Case{"straight up", 0, 2, 1}}) {
        SCOPED_TRACE(c.Name);
        const auto rope = SnakesAndLaddersRopeGeometry::Of({0, 0}, {c.ToX, 288}, {100, 96}, 100, 1);
        // The rope runs from 3.5 above the from-cell's floor to 3 below the top of the to-cell's
        // line: 381 - 103.5 = 277.5. Height, length, angle and centre all build on this span.
        const float b = 288 + 96 - 3 - (100 + 3.5f);
        EXPECT_FLOAT_EQ(rope.Height, b);
        EXPECT_FLOAT_EQ(rope.Width, c.Width);
        EXPECT_FLOAT_EQ(rope.Length, std::sqrt(b * b + c.Width * c.Width));
        // The angle comes from the cosine of height over length, turned into degrees; a lean to
        // the right is negative. For a width of 302.5 it is about -47.5 degrees. The looser
        // tolerance is needed because acos magnifies rounding when the ratio is close to 1, as for
        // the straight rope.
        EXPECT_NEAR(rope.Rotation, c.Sign * std::acos(b / rope.Length) * 57.29578f, 1e-4);
        EXPECT_FLOAT_EQ(rope.Centre.y, 100 + 3.5f + b / 2);
    }
}

// The board drawn under a 400-wide root at scale 1.
class SnlBoardView : public RaceFixture {
protected:
    // Only the width is given, as the scale is derived from it; the height starts at 0 and is set
    // by the build.
    Engine::RectTransform* Root() {
        Engine::GameObject* root = Engine::GameObject::Create("Board");
        root->rectTransform()->SetSizeDelta({400, 0});
        return root->rectTransform();
    }
    // Dereferences what Find returns, so the part has to exist. Parts expected to be missing are
    // checked through Find itself.
    static Engine::Color LightOf(Engine::RectTransform* root, const char* part) {
        return root->Find(part)->GetComponent<Engine::Image>()->color();
    }
};

TEST_F(SnlBoardView, PortalsTakeTheColourPairsInTurnAndAnUnknownMoverDrawsNothing) {
    SnakesAndLaddersEventBoardData board;
    board.BoardSize = 10;
    board.LineSize = 4;
    using Type = SnakesAndLaddersMoverType;
    // Each mover is a type, a from-cell and a to-cell. The unknown type and the rope stand between
    // the portals on purpose: if either used up a colour pair, the second portal would not get
    // pairs[1]. The third portal returning to pairs[0] shows that the pairs wrap around.
    board.Movers = {{Type::Portal, 9, 2},
                    {static_cast<Type>(2), 3, 7},
                    {Type::Rope, 2, 6},
                    {Type::Portal, 8, 3},
                    {Type::Portal, 7, 4}};
    auto settings = SnakesAndLaddersBoardView::DefaultSettings();
    const auto pairs = settings.Portals;
    // Building twice with the same settings shows that the colour turn is counted per build and
    // not carried over to the next one.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        Engine::RectTransform* root = Root();
        const auto layout = SnakesAndLaddersBoardView::Build(root, board, settings);
        EXPECT_FLOAT_EQ(root->sizeDelta().y, layout.TotalHeight) << "the root takes the board's height";
        EXPECT_EQ(LightOf(root, "PortalStart9-2"), pairs[0].Light) << "a rebuild starts at the first pair";
        EXPECT_EQ(LightOf(root, "PortalStart8-3"), pairs[1].Light)
            << "the unknown mover and the rope take none";
        EXPECT_EQ(LightOf(root, "PortalStart7-4"), pairs[0].Light);
        EXPECT_EQ(root->Find("PortalStart3-7"), nullptr);
        EXPECT_EQ(root->Find("Rope3-7"), nullptr);
        EXPECT_NE(root->Find("Rope2-6"), nullptr);
        // The rope's peg on the floor of its from-cell, its hook at the top of
        // its to-cell with the one tail, both under the rope.
        Engine::Transform* peg = root->Find("RopeStart2-6");
        Engine::Transform* hook = root->Find("RopeFinish2-6");
        ASSERT_NE(peg, nullptr);
        ASSERT_NE(hook, nullptr);
        EXPECT_NE(hook->Find("Tail"), nullptr);
        EXPECT_FLOAT_EQ(peg->gameObject()->rectTransform()->anchoredPosition().y, layout.FloorPoint(2).y);
        // Siblings are drawn in order, so a lower index puts the peg and the hook beneath the
        // rope.
        EXPECT_LT(peg->GetSiblingIndex(), root->Find("Rope2-6")->GetSiblingIndex());
        EXPECT_LT(hook->GetSiblingIndex(), root->Find("Rope2-6")->GetSiblingIndex());
        EXPECT_EQ(root->Find("RopeStart9-2"), nullptr) << "a portal has no rope parts";
    }
    // The arrows start at the loop's alphas: none, the middle one, the top one.
    settings.Arrows.AlphaMid = 0.3f;
    // The middle and top alphas differ, so arrows given each other's value would fail below.
    settings.Arrows.AlphaMax = 0.7f;
    Engine::RectTransform* faded = Root();
    SnakesAndLaddersBoardView::Build(faded, board, settings);
    const auto alpha = [&](const char* arrow) {
        return faded->Find("PortalStart9-2")->Find(arrow)->GetComponent<Engine::Image>()->color().a;
    };
    EXPECT_FLOAT_EQ(alpha("Arrow1"), 0);
    EXPECT_FLOAT_EQ(alpha("Arrow2"), 0.3f);
    EXPECT_FLOAT_EQ(alpha("Arrow3"), 0.7f);
    // With no pairs there is nothing to take turns over; the build must cope with the empty list
    // and still draw the mouths.
    settings.Portals.clear();
    Engine::RectTransform* untinted = Root();
    SnakesAndLaddersBoardView::Build(untinted, board, settings);
    EXPECT_EQ(LightOf(untinted, "PortalStart9-2"), Engine::Color::white()) << "no colour pair: untinted";
}

TEST_F(SnlBoardView, ArabicMirrorsEveryNumberAndOnlyKnownDecorIsDrawn) {
    SnakesAndLaddersEventBoardData board;
    board.BoardSize = 10;
    board.LineSize = 4;
    // Decor maps a kind to the cells it stands on: kind 1 draws columns and kind 2 torches. Cell
    // 99 and kind 7 are there to be skipped without stopping the rest.
    board.Decors.TryAdd(1, {4});
    board.Decors.TryAdd(2, {6, 99});
    board.Decors.TryAdd(7, {5});
    auto settings = SnakesAndLaddersBoardView::DefaultSettings();
    settings.IsArabic = true;
    Engine::RectTransform* root = Root();
    SnakesAndLaddersBoardView::Build(root, board, settings);
    // The board's first and last cells, 1 and 10, are left out of this check.
    for (int cell = 2; cell <= 9; ++cell) {
        SCOPED_TRACE(cell);
        const Engine::Transform* block = root->Find("Cell" + std::to_string(cell));
        ASSERT_NE(block, nullptr);
        const Engine::Transform* number = block->Find("Number");
        ASSERT_NE(number, nullptr);
        // A negative x scale flips the number horizontally.
        EXPECT_LT(number->localScale().x, 0);
    }
    EXPECT_NE(root->Find("Column4"), nullptr);
    EXPECT_NE(root->Find("Torch6"), nullptr);
    EXPECT_EQ(root->Find("Torch99"), nullptr) << "a cell off the board";
    // Sixteen blocks (10 cells, 2 stubs, 4 in the top row) plus the column and the torch. Counting
    // all children also catches a stray object whose name the test would not guess.
    EXPECT_EQ(root->childCount(), 16 + 2) << "decor key 7 draws nothing";
}

// The screen settings' colours, pictures and measures replace the board's
// own; what they leave out keeps it.
TEST_F(SnlBoardView, TheSettingsColoursPicturesAndBlockSizeReplaceTheBoardsOwn) {
    SnakesAndLaddersEventBoardData board;
    board.BoardSize = 14;
    board.LineSize = 4;
    board.Movers = {{SnakesAndLaddersMoverType::Rope, 2, 6}, {SnakesAndLaddersMoverType::Portal, 11, 3}};
    // The reward's first number is its cell, 9. Its holder is named by the zero-based index and
    // the gift by the cell, so it is found under holder-cell-8 as Gift9.
    board.AvailableRewards = {{9, 1, 2}};
    const auto texture = Engine::Texture2D::Create(20, 40, Engine::TextureFormat::RGBA32, 1, false);
    // Each call cuts a separate sprite from the same texture, so comparing pointers tells the
    // dark, light and stub pictures apart though they look alike.
    const auto sprite = [&](float width) { return Engine::Sprite::Create(texture, {0, 0, width, 40}); };
    const auto dark = sprite(20);
    const auto light = sprite(20);
    const auto stub = sprite(20);
    const Engine::Color ink = Engine::Color::FromBytes(0x10, 0x20, 0x30);
    const Engine::Color rope = Engine::Color::FromBytes(0xAA, 0, 0);

    auto settings = SnakesAndLaddersBoardView::DefaultSettings();
    EXPECT_FLOAT_EQ(settings.Blocks.DefaultBlockSize, 40) << "the board's designed block";
    // A first build with untouched defaults records what the board draws by itself, as the
    // baseline for the replacements below.
    Engine::RectTransform* own = Root();
    const auto plain = SnakesAndLaddersBoardView::Build(own, board, settings);
    EXPECT_FLOAT_EQ(plain.Coefficient, 400.0f / 4 / 40);
    const auto gift = [](Engine::RectTransform* board) {
        return board->Find("holder-cell-8")->Find("Gift9")->Find("Box");
    };
    EXPECT_NE(gift(own)->Find("Ribbon"), nullptr) << "the board's own gift: a box with a ribbon";
    EXPECT_EQ(own->Find("Snake11-3"), nullptr) << "no drawing: the portal's mouths alone";
    EXPECT_EQ(own->Find("Rope2-6")->GetComponent<Engine::Image>()->sprite(), nullptr) << "a plain line";

    // Block size 50 gives a scale of 400 / (4 * 50) = 2, so the line step of 80 becomes 160.
    settings.Blocks = {50, 10, 80};
    settings.NumberColor = ink;
    settings.RopeColor = rope;
    // Negative deltas make the number's area smaller than its cell. At scale 2 they become -20 and
    // -40.
    settings.NumberSizeDelta = {-10, -20};
    settings.Sprites.RegularDark = dark;
    settings.Sprites.RegularLight = light;
    settings.Sprites.StubLight = stub;
    // The drawings are read from the assets folder under the source directory, so the test needs
    // that folder at run time. The name drawn refers to the copy held in settings, which also owns
    // the sprites compared below.
    const auto& drawn = settings.Sprites.Drawn =
        SnakesAndLaddersBoardView::Drawings::Load(std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets");
    // Stops the test if a drawing failed to load. Without this, the later comparisons could pass
    // with null on both sides.
    for (const auto* picture :
         {&drawn.Gift, &drawn.Cup, &drawn.Torch, &drawn.Flame, &drawn.Snake, &drawn.Ladder}) {
        ASSERT_NE(*picture, nullptr) << "the game ships each drawing";
    }
    Engine::RectTransform* root = Root();
    const auto layout = SnakesAndLaddersBoardView::Build(root, board, settings);
    EXPECT_FLOAT_EQ(layout.Coefficient, 2);
    EXPECT_FLOAT_EQ(layout.InlineBlockSize.y, 160) << "the settings' row step";
    const auto image = [&](const std::string& name) {
        return root->Find(name)->GetComponent<Engine::Image>();
    };
    EXPECT_EQ(image("Cell2")->sprite(), dark.get()) << "a block flagged even takes the dark picture";
    EXPECT_EQ(image("Cell3")->sprite(), light.get());
    EXPECT_EQ(image("Cell3")->color(), Engine::Color::white()) << "a picture is not tinted";
    EXPECT_EQ(image("Cell1")->sprite(), nullptr) << "the first cell has none";
    // Cells are named from 1 but the other blocks by their zero-based index. Fourteen cells fill
    // indexes 0 to 13, so the stubs are Block14 and Block15; the first is light and the second
    // dark.
    EXPECT_EQ(image("Block14")->sprite(), stub.get());
    EXPECT_EQ(image("Block15")->sprite(), nullptr) << "no dark stub picture: the stub's fill";
    EXPECT_EQ(image("Rope2-6")->color(), rope) << "the ladder tinted as the rope";
    EXPECT_EQ(image("Rope2-6")->sprite(), drawn.Ladder.get());
    const auto* box = gift(root)->GetComponent<Engine::Image>();
    EXPECT_EQ(box->sprite(), drawn.Gift.get());
    EXPECT_EQ(box->color(), Engine::Color::white()) << "the gift's own colours";
    // The snake from the centre of its to-cell up to its from-cell's, its
    // head there, under the portal's mouths and in their colour.
    EXPECT_EQ(image("Snake11-3")->sprite(), drawn.Snake.get());
    EXPECT_EQ(image("Snake11-3")->color(), settings.Portals[0].Light);
    // A block's anchored position is its lower left corner, so half its size leads to the centre.
    const auto centre = [&](const char* cell) {
        const auto* rt = root->Find(cell)->gameObject()->rectTransform();
        return rt->anchoredPosition() + rt->sizeDelta() * 0.5f;
    };
    const Engine::Vector2 head = centre("Cell11");
    const Engine::Vector2 tail = centre("Cell3");
    const auto* snake = root->Find("Snake11-3")->gameObject()->rectTransform();
    // Both cells are third in a line running left to right, so their centres share x = 250 and lie
    // at y = 50 and y = 370. The snake is therefore 320 long and upright.
    const float length = std::hypot(head.x - tail.x, head.y - tail.y);
    EXPECT_FLOAT_EQ(snake->sizeDelta().y, length);
    EXPECT_FLOAT_EQ(snake->anchoredPosition().x, (head.x + tail.x) / 2);
    EXPECT_FLOAT_EQ(snake->anchoredPosition().y, (head.y + tail.y) / 2);
    // Back to radians for the check. A turn moves the picture's upward axis to (-sin, cos), and
    // comparing those instead of the angle gives the same result whether the engine reports a turn
    // as negative or as its equivalent below 360.
    const float turn = snake->localEulerAngles().z / 57.29578f;
    EXPECT_NEAR(-std::sin(turn) * length, head.x - tail.x, 0.01f) << "its top turned to the head";
    EXPECT_NEAR(std::cos(turn) * length, head.y - tail.y, 0.01f);
    EXPECT_LT(snake->GetSiblingIndex(), root->Find("PortalStart11-3")->GetSiblingIndex());
    EXPECT_EQ(root->Find("Cell14")->Find("Cup")->GetComponent<Engine::Image>()->sprite(), drawn.Cup.get());
    EXPECT_EQ(gift(root)->Find("Ribbon"), nullptr) << "no block of a ribbon over the drawing";
    const Engine::Transform* number = root->Find("Cell3")->Find("Number");
    EXPECT_EQ(number->gameObject()->rectTransform()->sizeDelta(), (Engine::Vector2{-20, -40}))
        << "the number's area, scaled";
    EXPECT_EQ(number->GetComponent<Engine::TextComponent>()->color(), ink);

    // Ten digit pictures draw the numbers, as tall as their area, centred.
    for (int digit = 0; digit < 10; ++digit) {
        // Digit 1 is cut half as wide as the others, so a layout that gave all digits one width
        // would fail on cell 11.
        settings.Sprites.Digits.push_back(sprite(digit == 1 ? 10 : 20));
    }
    Engine::RectTransform* digits = Root();
    SnakesAndLaddersBoardView::Build(digits, board, settings);
    const Engine::Transform* eleven = digits->Find("Cell11")->Find("Number");
    // The pictures replace the text component altogether, with one child per digit.
    EXPECT_EQ(eleven->GetComponent<Engine::TextComponent>(), nullptr);
    ASSERT_EQ(eleven->childCount(), 2);
    // The cell is 50 * 2 = 100 high, less the scaled inset of 40. A digit of 10 by 40 drawn 60
    // high is 15 wide, so the two sit at -7.5 and 7.5 around the centre.
    const float height = 100 - 40;
    for (int i = 0; i < 2; ++i) {
        const Engine::RectTransform* d = eleven->GetChild(i)->gameObject()->rectTransform();
        SCOPED_TRACE(i);
        EXPECT_EQ(d->GetComponent<Engine::Image>()->sprite(), settings.Sprites.Digits[1].get());
        EXPECT_EQ(d->GetComponent<Engine::Image>()->color(), ink);
        EXPECT_FLOAT_EQ(d->sizeDelta().x, 10 * height / 40);
        EXPECT_FLOAT_EQ(d->anchoredPosition().x, (i == 0 ? -0.5f : 0.5f) * 10 * height / 40);
    }
}

// A part's look named by a registered view template is built over the part,
// which keeps its name, place and behaviours; a name no template has (the
// content's bundle objects) or none leaves the drawn look.
TEST_F(SnlBoardView, ARegisteredTemplateDrawsAPartsLookAndAnyOtherNameTheDrawnOne) {
    // Has to be registered before any board is built, as the look is resolved by name during the
    // build. The created object's name, "Look", is what the checks below search for.
    Engine::TemplateRegistry::Register(
        "Test.Look", [](Engine::Transform* parent) { return Engine::GameObject::Create("Look", parent); });
    SnakesAndLaddersEventBoardData board;
    board.BoardSize = 14;
    board.LineSize = 4;
    board.Movers = {{SnakesAndLaddersMoverType::Rope, 2, 6}, {SnakesAndLaddersMoverType::Portal, 9, 4}};
    board.AvailableRewards = {{3, 2, 10}};
    struct Case {
        const char* Name;
        bool Registered;
    };
    for (const Case c : {Case{"Test.Look", true}, Case{"Blocks/RegularBlock", false}, Case{"", false}}) {
        SCOPED_TRACE(c.Name);
        auto settings = SnakesAndLaddersBoardView::DefaultSettings();
        // Every look field gets the same name, so one build covers all the parts and also shows
        // that a repeated unknown name is reported once.
        for (std::string* look :
             {&settings.Looks.First, &settings.Looks.Last, &settings.Looks.Regular,
              &settings.Looks.RegularStub, &settings.Looks.Top, &settings.Looks.Reward,
              &settings.Looks.PortalStart, &settings.Looks.PortalFinish, &settings.Looks.RopeStart,
              &settings.Looks.RopeFinish, &settings.Looks.RopeMiddle}) {
            *look = c.Name;
        }
        Engine::RectTransform* root = Root();
        SnakesAndLaddersBoardView::Build(root, board, settings);
        // One path for each look: first, regular and last cell, a stub (Block14), the top row
        // (Block16, just after the stubs), the rope's three parts and both portal mouths. The gift
        // sits deeper and is checked separately.
        for (const char* path : {"Cell1", "Cell2", "Cell14", "Block14", "Block16", "RopeStart2-6",
                                 "RopeFinish2-6", "Rope2-6", "PortalStart9-4", "PortalFinish9-4"}) {
            SCOPED_TRACE(path);
            const Engine::Transform* part = root->Find(path);
            ASSERT_NE(part, nullptr) << "the part keeps its name";
            // The look must be the very first child: later siblings are drawn over it, which keeps
            // the number, the selection and the arrows visible.
            const bool built = part->childCount() > 0 && part->GetChild(0)->gameObject()->name() == "Look";
            EXPECT_EQ(built, c.Registered);
            // The part's own image is switched off under a template and stays on otherwise, so the
            // two looks are never drawn together.
            EXPECT_EQ(part->GetComponent<Engine::Image>()->enabled(), !c.Registered) << "its own fill";
        }
        const Engine::Transform* cell = root->Find("Cell2");
        EXPECT_NE(cell->Find("Number"), nullptr) << "the number stays over the look";
        EXPECT_NE(cell->Find("Selection"), nullptr);
        EXPECT_NE(root->Find("PortalStart9-4")->Find("Arrow1"), nullptr) << "the arrows stay";
        // For a gift the look goes inside the Box, not on the holder or the gift itself, and the
        // ribbon is left out when a template is used.
        const Engine::Transform* box = root->Find("holder-cell-2")->Find("Gift3")->Find("Box");
        EXPECT_EQ(box->Find("Look") != nullptr, c.Registered);
        EXPECT_EQ(box->Find("Ribbon") == nullptr, c.Registered) << "the drawn gift's ribbon";
        // Registered and empty names are not reported; any other name is listed as it was written
        // in the settings.
        EXPECT_EQ(
            SnakesAndLaddersScreenTemplateLook::Unknown(settings.Looks.Names()),
            (c.Registered || *c.Name == 0 ? std::vector<std::string>{} : std::vector<std::string>{c.Name}))
            << "each unknown name once";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
