/*
 * Builds the mesh of a board background from three callbacks (board size, which positions are
 * empty, each position's rectangle) and checks its quads: border bands between filled and empty
 * positions, grid lines between filled neighbours. Small boards are compared corner by corner,
 * random ones by sampling a point on each edge. Further tests cover the plain frame drawn without
 * callbacks, the report of a throwing callback, and the caching of the drawn mesh.
 */
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "fakes/RecordingCrashlytics.h"
#include "fakes/RecordingGameErrors.h"
#include "game_ui/window/background/BoardViewBackground.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;
using Engine::VertexHelper;
using Gameplay::CellPos;

constexpr Color Border{1, 0, 0, 1};
constexpr Color Grid{0, 0, 1, 1};

struct Quad {
    Vector2 v[4];
    Color color;
};

std::vector<Quad> QuadsOf(const VertexHelper& vh) {
    std::vector<Quad> quads;
    const auto& vs = vh.vertices();
    // Each four consecutive vertices form one quad. Writing k + 3 < size instead of k < size - 3
    // keeps an empty list from wrapping the unsigned size. The colour is read from the first
    // corner only.
    for (std::size_t k = 0; k + 3 < vs.size(); k += 4) {
        Quad q{};
        for (std::size_t j = 0; j < 4; ++j) {
            q.v[j] = {vs[k + j].position.x, vs[k + j].position.y};
        }
        q.color = vs[k].color;
        quads.push_back(q);
    }
    return quads;
}

std::string Text(const Quad& q) {
    std::string s;
    for (const Vector2& p : q.v) {
        s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    }
    return s;
}

void ExpectQuads(const VertexHelper& vh, const std::vector<Quad>& expected) {
    const std::vector<Quad> actual = QuadsOf(vh);
    // Order matters, both of quads and of corners within one. A wrong count ends the helper here,
    // before an index could run past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("quad " + std::to_string(i) + ": " + Text(actual[i]));
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(actual[i].v[j].x, expected[i].v[j].x, 1e-4);
            EXPECT_NEAR(actual[i].v[j].y, expected[i].v[j].y, 1e-4);
        }
        EXPECT_EQ(actual[i].color, expected[i].color);
    }
}

// Cells of side 10 with a gap of 1, row 0's top edge at y = 0 (y grows up),
// over a board of `columns` × `rows` where `filled` says which positions
// hold a cell.
struct Board {
    int columns = 0;
    int rows = 0;
    std::function<bool(int, int)> filled;

    bool Filled(CellPos p) const {
        // The bounds are tested first, so the pattern is never asked about a position outside the
        // board; those count as empty, which puts a border round the outer cells.
        return p.Row >= 0 && p.Row < rows && p.Col >= 0 && p.Col < columns && filled(p.Row, p.Col);
    }
    static Rect CellRect(CellPos p) {
        // The step is 11, side plus gap, and the rectangle starts at its lower left corner. Row 1,
        // column 1 covers x 11 to 21 and y -21 to -11. Positions just outside the board work too:
        // column -1 covers x -11 to -1.
        return {static_cast<float>(p.Col) * 11, -static_cast<float>(p.Row) * 11 - 10, 10, 10};
    }
};

class BoardViewBackgroundTest : public ::testing::Test {
protected:
    BoardViewBackground* MakeBackground() {
        auto* background = GameObject::Create("Background")->AddComponent<BoardViewBackground>();
        // The test's recorders, when it installed them.
        background->SetReports(Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance(),
                               Platform::IVaneCrashlytics::Instance());
        background->SetBorderColor(Border);
        background->SetGridColor(Grid);
        return background;
    }
    static void Install(BoardViewBackground& background, const Board& board) {
        // The board is captured by value, because callers may pass temporaries and the callbacks
        // run later, in Rebuild. The second callback answers whether a position is empty, hence
        // the negation.
        background.InstallFunc(
            [board] {
                return std::pair{board.columns, board.rows};
            },
            [board](CellPos p) { return !board.Filled(p); }, &Board::CellRect);
    }
    VertexHelper Built(const Board& board) {
        BoardViewBackground* background = MakeBackground();
        Install(*background, board);
        VertexHelper vh;
        background->Rebuild(vh);
        return vh;
    }

    Engine::Gamehost _host;
};

TEST_F(BoardViewBackgroundTest, FullBoardIsFourBandsAndOneGridLinePerGap) {
    // Three cells and two gaps make 3 * 10 + 2 = 32, and the border of 2 carries the outline from
    // -2 to 34. The expected order follows a walk row by row from the ring above the board, with
    // each joined run listed where it begins.
    const VertexHelper vh = Built({3, 3, [](int, int) { return true; }});
    // Outer ends everywhere: the bands meet in 45-degree cuts at the corners.
    ExpectQuads(vh,
                {
                    {{{0, 0}, {-2, 2}, {34, 2}, {32, 0}}, Border},      // bottom band of the ring row above
                    {{{-2, -34}, {-2, 2}, {0, 0}, {0, -32}}, Border},   // right band of the left ring column
                    {{{10, -32}, {10, 0}, {11, 0}, {11, -32}}, Grid},   // column gap 0|1
                    {{{0, -11}, {0, -10}, {32, -10}, {32, -11}}, Grid}, // row gap 0|1
                    {{{21, -32}, {21, 0}, {22, 0}, {22, -32}}, Grid},   // column gap 1|2
                    {{{32, -32}, {32, 0}, {34, 2}, {34, -34}}, Border}, // left band of the right ring column
                    {{{0, -22}, {0, -21}, {32, -21}, {32, -22}}, Grid}, // row gap 1|2
                    {{{-2, -34}, {0, -32}, {32, -32}, {34, -34}}, Border}, // top band of the ring row below
                });
}

TEST_F(BoardViewBackgroundTest, OneCellIsAClosedFrameWithoutGrid) {
    const VertexHelper vh = Built({1, 1, [](int, int) { return true; }});
    ExpectQuads(vh, {
                        {{{0, 0}, {-2, 2}, {12, 2}, {10, 0}}, Border},
                        {{{-2, -12}, {-2, 2}, {0, 0}, {0, -10}}, Border},
                        {{{10, -10}, {10, 0}, {12, 2}, {12, -12}}, Border},
                        {{{-2, -12}, {0, -10}, {10, -10}, {12, -12}}, Border},
                    });
}

TEST_F(BoardViewBackgroundTest, QuadsCarryTheirColourUvsAndTwoTriangles) {
    const VertexHelper vh = Built({1, 1, [](int, int) { return true; }});
    ASSERT_EQ(vh.currentVertCount(), 16);
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(vh.vertices()[static_cast<std::size_t>(i)].uv0, uvs[i % 4]);
        EXPECT_EQ(vh.vertices()[static_cast<std::size_t>(i)].position.z, 0);
    }
    const std::vector<int> firstQuad(vh.indices().begin(), vh.indices().begin() + 6);
    // The two triangles 0 1 2 and 3 0 2 share the diagonal from corner 0 to corner 2; four quads
    // of six indices make 24.
    EXPECT_EQ(firstQuad, (std::vector<int>{0, 1, 2, 3, 0, 2}));
    EXPECT_EQ(vh.indices().size(), 24U);
}

TEST_F(BoardViewBackgroundTest, AHoleGetsAnInnerFrameAndSplitsTheGridLines) {
    const VertexHelper vh = Built({3, 3, [](int r, int c) { return r != 1 || c != 1; }});
    const std::vector<Quad> quads = QuadsOf(vh);
    // Four outer bands, four round the hole and eight grid pieces. The hole at row 1, column 1
    // spans x 11 to 21; grown by 1 it spans 10 to 22, and the bands go 2 inwards to 12 and 20.
    ASSERT_EQ(quads.size(), 16U);
    // The hole's frame on its rectangle grown by 1, every end an inner one.
    const std::vector<Quad> holeFrame = {
        {{{12, -12}, {10, -10}, {22, -10}, {20, -12}}, Border},
        {{{10, -22}, {12, -20}, {20, -20}, {22, -22}}, Border},
        {{{10, -22}, {10, -10}, {12, -12}, {12, -20}}, Border},
        {{{20, -20}, {20, -12}, {22, -10}, {22, -22}}, Border},
    };
    // Collects the quads that equal a hole band, in mesh order, so a missing, repeated or
    // reordered one fails the comparison below.
    VertexHelper holeOnly;
    for (const Quad& q : quads) {
        for (const Quad& h : holeFrame) {
            bool same = true;
            for (int j = 0; j < 4; ++j) {
                same = same && q.v[j] == h.v[j];
            }
            if (same) {
                for (const Vector2& p : q.v) {
                    holeOnly.AddVert({p.x, p.y, 0}, q.color);
                }
            }
        }
    }
    ExpectQuads(holeOnly, holeFrame);
    // Every grid line beside the hole is one cell long: two runs per gap.
    int gridQuads = 0;
    for (const Quad& q : quads) {
        if (q.color == Grid) {
            ++gridQuads;
            // Corners 0 and 2 are opposite, so the larger of their distances is the length and the
            // other is the line's width of 1.
            const float length = std::max(std::abs(q.v[2].x - q.v[0].x), std::abs(q.v[2].y - q.v[0].y));
            EXPECT_FLOAT_EQ(length, 10) << Text(q);
        }
    }
    EXPECT_EQ(gridQuads, 8);
}

TEST_F(BoardViewBackgroundTest, ANonPositiveBorderWidthDrawsAndKeepsOne) {
    for (const float width : {0.0f, -3.0f}) {
        SCOPED_TRACE(width);
        BoardViewBackground* background = MakeBackground();
        background->SetBorderWidth(width);
        Install(*background, {1, 1, [](int, int) { return true; }});
        VertexHelper vh;
        background->Rebuild(vh);
        EXPECT_EQ(background->BorderWidth(), 1);
        // The frame of one cell, with bands of width 1.
        ExpectQuads(vh, {{{{0, 0}, {-1, 1}, {11, 1}, {10, 0}}, Border},
                         {{{-1, -11}, {-1, 1}, {0, 0}, {0, -10}}, Border},
                         {{{10, -10}, {10, 0}, {11, 1}, {11, -11}}, Border},
                         {{{-1, -11}, {0, -10}, {10, -10}, {11, -11}}, Border}});
    }
}

TEST_F(BoardViewBackgroundTest, WithoutCallbacksAFrameAroundItsRectInItsOwnColour) {
    BoardViewBackground* background = MakeBackground();
    background->SetColor({0, 1, 0, 1});
    // The rectangle is centred on the origin, so 100 by 50 reaches from -50 to 50 and from -25 to
    // 25. Here the bands go inwards by 2, to 48 and 23.
    background->rectTransform()->SetSizeDelta({100, 50});
    VertexHelper vh;
    background->Rebuild(vh);
    const Color own{0, 1, 0, 1};
    ExpectQuads(vh, {
                        {{{-48, 23}, {-50, 25}, {50, 25}, {48, 23}}, own},
                        {{{-50, -25}, {-48, -23}, {48, -23}, {50, -25}}, own},
                        {{{-50, -25}, {-50, 25}, {-48, 23}, {-48, -23}}, own},
                        {{{48, -23}, {48, 23}, {50, 25}, {50, -25}}, own},
                    });
}

// Whether `p` lies strictly inside the convex quad.
bool Inside(const Quad& q, Vector2 p) {
    // For each side the cross product's sign tells on which side of it the point lies; inside, all
    // four agree. Either winding is accepted, and a point within the tolerance of a side counts as
    // neither. For the grid line from (0, -11) to (32, -10) and the point (5, -10.5), the products
    // are -5, -16, -27 and -16, so the answer is true.
    int positive = 0;
    int negative = 0;
    for (int j = 0; j < 4; ++j) {
        const Vector2 a = q.v[j];
        const Vector2 b = q.v[(j + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        positive += cross > 1e-4f ? 1 : 0;
        negative += cross < -1e-4f ? 1 : 0;
    }
    return positive == 4 || negative == 4;
}

int CountCovering(const std::vector<Quad>& quads, Color color, Vector2 p) {
    int n = 0;
    for (const Quad& q : quads) {
        n += q.color == color && Inside(q, p) ? 1 : 0;
    }
    return n;
}

TEST_F(BoardViewBackgroundTest, OnRandomPatternsEveryEdgeIsCoveredByExactlyOneQuad) {
    // The standard fixes this generator's sequence, so seed 7 gives the same 40 patterns
    // everywhere. About two thirds of the positions are filled.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        std::vector<bool> pattern(6 * 5);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            pattern[i] = random() % 3 != 0;
        }
        const Board board{6, 5,
                          [pattern](int r, int c) { return pattern[static_cast<std::size_t>(r * 6 + c)]; }};
        const std::vector<Quad> quads = QuadsOf(Built(board));
        // These must match the default border width and the gap in CellRect, as the sample points
        // are computed from them.
        const float w = 2;
        const float g = 1;
        // Starts at -1 and includes the row and column past the end, so the outer edges go through
        // the same branches as the inner ones. A pair of empty positions is not checked.
        for (int r = -1; r <= board.rows; ++r) {
            for (int c = -1; c <= board.columns; ++c) {
                const CellPos here{r, c};
                const Rect cell = Board::CellRect(here);
                SCOPED_TRACE("round " + std::to_string(round) + " at " + here.ToString());
                // The edge with the right-hand neighbour, then with the one below.
                const CellPos right{r, c + 1};
                if (board.Filled(here) && board.Filled(right)) {
                    EXPECT_EQ(CountCovering(quads, Grid, {cell.xMax() + g / 2, cell.center().y}), 1);
                } else if (!board.Filled(here) && board.Filled(right)) {
                    // A border lies on the empty side, starting at the filled neighbour's edge,
                    // and the sample is the middle of its width. For column -1 this gives -1 + 1 -
                    // 1 = -1, halfway between -2 and 0.
                    EXPECT_EQ(CountCovering(quads, Border, {cell.xMax() + g - w / 2, cell.center().y}), 1);
                } else if (board.Filled(here) && !board.Filled(right)) {
                    const Rect empty = Board::CellRect(right);
                    EXPECT_EQ(CountCovering(quads, Border, {empty.xMin() - g + w / 2, cell.center().y}), 1);
                }
                const CellPos below{r + 1, c};
                if (board.Filled(here) && board.Filled(below)) {
                    EXPECT_EQ(CountCovering(quads, Grid, {cell.center().x, cell.yMin() - g / 2}), 1);
                } else if (!board.Filled(here) && board.Filled(below)) {
                    EXPECT_EQ(CountCovering(quads, Border, {cell.center().x, cell.yMin() - g + w / 2}), 1);
                } else if (board.Filled(here) && !board.Filled(below)) {
                    const Rect empty = Board::CellRect(below);
                    EXPECT_EQ(CountCovering(quads, Border, {cell.center().x, empty.yMax() + g - w / 2}), 1);
                }
            }
        }
    }
}

TEST_F(BoardViewBackgroundTest, AThrowingCallbackIsReportedOnceAndLeavesAPartialMesh) {
    // Installed before MakeBackground, which hands the current instances to the background.
    Fakes::ScopedRecordingGameErrors errors;
    Fakes::ScopedRecordingCrashlytics crashlytics;
    BoardViewBackground* background = MakeBackground();
    int rectCalls = 0;
    background->InstallFunc(
        [] {
            return std::pair{3, 3};
        },
        [](CellPos p) { return p.Row < 0 || p.Row > 2 || p.Col < 0 || p.Col > 2; },
        [&rectCalls](CellPos p) {
            // Lets six calls through and throws on the seventh, in the middle of the mesh.
            if (++rectCalls > 6) {
                throw std::runtime_error("no rectangle");
            }
            return Board::CellRect(p);
        });
    VertexHelper vh;
    background->Rebuild(vh);

    const auto reports = errors->Reports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Source, "BoardViewBackground");
    EXPECT_EQ(reports[0].Reason, Platform::ExceptionReason::invalid_value);
    EXPECT_EQ(reports[0].Object, "FillGridAndBorders");
    EXPECT_EQ(reports[0].Message, "no rectangle");
    EXPECT_EQ(crashlytics.Messages(), std::vector<std::string>{"no rectangle"});
    // Three quads were made before the seventh rectangle was asked for.
    EXPECT_EQ(vh.currentVertCount(), 12);
}

TEST_F(BoardViewBackgroundTest, TheDrawnMeshIsRebuiltOnlyAfterBeingMarkedDirty) {
    BoardViewBackground* background = MakeBackground();
    int sizeCalls = 0;
    const Board board{2, 2, [](int, int) { return true; }};
    background->InstallFunc(
        [&sizeCalls] {
            // Counts the fills, since the size is asked once in each.
            ++sizeCalls;
            return std::pair{2, 2};
        },
        [board](CellPos p) { return !board.Filled(p); }, &Board::CellRect);
    VertexHelper first;
    background->PopulateMesh(first);
    VertexHelper second;
    background->PopulateMesh(second);
    EXPECT_EQ(sizeCalls, 1);
    EXPECT_EQ(second.vertices().size(), first.vertices().size());
    background->SetVerticesDirty();
    VertexHelper third;
    background->PopulateMesh(third);
    EXPECT_EQ(sizeCalls, 2);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
