/*
 * Drives the hint lines from outside, through signals, board events and direct calls, and reads
 * back their state, geometry and alpha. Each test builds a fixture that joins a board model, one
 * rect per cell and the view under test through lambdas, so a test can move a cell and the view
 * then reads its new place. The clock moves only when frames are stepped, so a test sends a
 * signal, steps past the delay, growth or fade it is about, and then checks the state.
 */
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "board/model/BoardModel.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "fakes/RecordingCrashlytics.h"
#include "game_ui/window/hint_lines/HintLineUIView.h"
#include "game_ui/window/hint_lines/HintLineView.h"
#include "records/api/IGameModelManager.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace Corvane::Tallyrun::GameUi {
namespace {

using namespace Corvane::Engine;
using Gameplay::CellId;
using State = HintLineUIView::State;

constexpr float Side = 36;
// A margin of 2, nine cells with a gap of 1 after each, and 1 more at the end: 2 + 9 * 37 + 1 =
// 336. Place uses the same 2 and Side + 1, so the two must change together.
constexpr float Width = 2 + 9 * (Side + 1) + 1; // 336

// Holds a model and answers everything else with a fixed value or a no-op. Model returns null
// until Board is filled, which the fixture does before the view gets this object.
struct BoardOnly final : Data::IGameModelManager {
    std::shared_ptr<Gameplay::BoardModel> Board;
    std::string Id = "default";
    Gameplay::GameType GameType() const override { return Gameplay::GameType::Default; }
    const std::string& GameId() const override { return Id; }
    std::shared_ptr<Gameplay::BoardModel> Model() const override { return Board; }
    void PrepareData(Gameplay::GameType, const std::string&) override {}
    bool Exists(Gameplay::GameType, const std::string&) const override { return false; }
    void Save() override {}
    void SetModel(std::shared_ptr<Gameplay::BoardModel> model) override { Board = std::move(model); }
    void DeleteData(bool) override {}
};

// A board of digits in reading order ('.' a closed 1), its cells as plain
// views placed as the board places them, and the hint lines over it.
struct HintFixture {
    // The order matters: the model and the cell rects exist before Initialize, and one frame is
    // stepped before a test sends its first signal. The service lambdas capture this, so the
    // fixture must stay where it was built.
    explicit HintFixture(const std::string& digits, bool flagOn = true, bool tabletLandscape = false)
        : flag(flagOn), tablet(tabletLandscape) {
        Gameplay::BoardData::CellList cells;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // A '.' gives the value 1 with the closed flag set, and a digit gives its own value.
            // The index in the string becomes the cell id, so in "1.9345678" cell 1 is closed and
            // lies between the open cells 0 and 2.
            const bool closed = digits[i] == '.';
            cells.push_back(std::make_shared<Gameplay::BoardCellData>(
                static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(closed ? 1 : digits[i] - '0'),
                closed, 0));
        }
        model->Board = std::make_shared<Gameplay::BoardModel>(
            std::make_shared<Gameplay::BoardData>(9, std::move(cells), Gameplay::BoardRules(), std::nullopt,
                                                  std::nullopt, std::nullopt, 0,
                                                  Gameplay::MatchSettings::Everything),
            Gameplay::BoardModel::Settings{});
        GameObject* canvas = GameObject::Create("Canvas");
        content = GameObject::Create("Cells", canvas->transform())->rectTransform();
        content->SetSizeDelta({Width, 600});
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // Nine columns in reading order: index 8 lands in row 0, column 8, and index 9 in row
            // 1, column 0.
            Place(static_cast<std::uint32_t>(i), static_cast<int>(i / 9), static_cast<int>(i % 9));
        }
        HintLineUIView::Services services;
        services.UseBoosterAnimations = [this] { return flag; };
        services.GameModel = model;
        services.SignalsReceiver = signals;
        services.GameEvents = events;
        // Looks the rect up at each call, so a cell moved by Place is seen at its new position. An
        // id without a rect gives null, which is how a hint of cell 40 on a nine-cell board
        // reaches the view.
        services.FindCellView = [this](CellId id) -> RectTransform* {
            const auto it = views.find(id.Value);
            return it == views.end() ? nullptr : it->second;
        };
        // 336 + 200 = 536: the screen ends 200 to the right of the board.
        services.ScreenRightInParent = [] { return Width + 200; };
        services.IsTabletLandscape = [this] { return tablet; };
        services.Crashlytics = crashes.Shared();
        lines = canvas->AddComponent<HintLineUIView>();
        lineTemplate = HintLineView::CreateTemplate(canvas->transform(), Color(0, 0, 1, 0.8f), 4);
        lines->Initialize(std::move(services), content, lineTemplate);
        harness.Step(1);
    }
    // Creates the rect on the first call for an id and just moves it on later ones, so tests can
    // use it to imitate a removed row or a rotation. The map lookup inserts a null pointer for a
    // new id, which the check below replaces.
    void Place(std::uint32_t id, int row, int column) {
        auto& view = views[id];
        if (!view) {
            view = GameObject::Create("Cell", content)->rectTransform();
            view->SetAnchorMin({0, 1});
            view->SetAnchorMax({0, 1});
        }
        // The anchor is the top left corner, so y grows more negative downwards. Row 0, column 8
        // gives x = 2 + 8 * 37 + 18 = 316 and y = -(2 + 18) = -20.
        view->SetAnchoredPosition({2 + column * (Side + 1) + Side / 2, -(2 + row * (Side + 1) + Side / 2)});
    }
    // Throws for an id that was never placed, so a wrong id in a test does not pass as a null
    // rect.
    Vector2 At(std::uint32_t id) const { return views.at(id)->anchoredPosition(); }
    // Frames of 0.01 s. Adding 0.5 before the cast rounds to the nearest count, so 0.35 s is 35
    // frames even if the float product falls just below 35.
    void Seconds(float seconds) { harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
    static float WidthOf(const HintLineView* line) {
        return line->gameObject()->rectTransform()->sizeDelta().x;
    }
    static Vector2 CentreOf(const HintLineView* line) {
        return line->gameObject()->rectTransform()->anchoredPosition();
    }

    // Members are built in this order and destroyed in reverse, so the runtime and the crash
    // recorder exist before the harness and outlive it.
    Core::InstalledRuntime runtime;
    Fakes::ScopedRecordingCrashlytics crashes;
    HeadlessHarness harness{DeviceProfile::ForWindow(375, 667, 160)};
    bool flag = true;
    bool tablet = false;
    std::shared_ptr<BoardOnly> model = std::make_shared<BoardOnly>();
    std::shared_ptr<Gameplay::SignalsToView> signals = std::make_shared<Gameplay::SignalsToView>();
    std::shared_ptr<Gameplay::GameEvents> events = std::make_shared<Gameplay::GameEvents>();
    RectTransform* content = nullptr;
    std::map<std::uint32_t, RectTransform*> views;
    HintLineUIView* lines = nullptr;
    HintLineView* lineTemplate = nullptr;
};

// 1 . 9 on the first row: a plain pair two columns apart.
const std::string Plain = "1.9345678";
// The last of the first row and the first of the second: 1 and 9.
const std::string RowToRow = "234567821"
                             "9";

// Cells 0 and 1 touch, so there is no gap to bridge. The signal still moves the state to
// Appearing, but with no line to grow it has not reached Shown after 100 frames.
TEST(HintLines, NeighboursDrawNothing) {
    HintFixture f("19" + std::string("3456782"));
    f.signals->SendHintHighlight(CellId(0), CellId(1), false, 0);
    EXPECT_EQ(f.lines->CurrentState(), State::Appearing);
    f.Seconds(1);
    EXPECT_EQ(f.lines->LineA(), nullptr);
    EXPECT_EQ(f.lines->CurrentState(), State::Appearing);
}

// The centres lie at x = 20 and x = 94, so the full width is 2 * 37 = 74 and the middle is 57. A
// pair within one row gets no second line.
TEST(HintLines, APlainPairGrowsOneLineAfterTheDelay) {
    HintFixture f(Plain);
    f.signals->SendHintHighlight(CellId(0), CellId(2), false, 0.2f);
    // The line object is made by the signal itself; the delay only holds back its activation.
    ASSERT_NE(f.lines->LineA(), nullptr);
    EXPECT_EQ(f.lines->LineB(), nullptr);
    // Delay 0.2 + 0.3: nothing shows before 0.5 s.
    f.Seconds(0.45f);
    EXPECT_FALSE(f.lines->LineA()->gameObject()->activeSelf());
    // Now at 0.65 s, which is 0.15 s into the growth, so the width lies strictly between 0 and 74.
    // Another 0.2 s takes it past the end.
    f.Seconds(0.2f);
    EXPECT_TRUE(f.lines->LineA()->gameObject()->activeSelf());
    EXPECT_GT(HintFixture::WidthOf(f.lines->LineA()), 0);
    EXPECT_LT(HintFixture::WidthOf(f.lines->LineA()), 2 * (Side + 1));
    f.Seconds(0.2f);
    EXPECT_EQ(f.lines->CurrentState(), State::Shown);
    EXPECT_FLOAT_EQ(HintFixture::WidthOf(f.lines->LineA()), 2 * (Side + 1));
    const Vector2 centre = HintFixture::CentreOf(f.lines->LineA());
    EXPECT_FLOAT_EQ(centre.x, (f.At(0).x + f.At(2).x) / 2);
    EXPECT_EQ(f.lines->LineA()->Color(), Color(0, 0, 1, 0.8f));
}

// An unhighlight only marks the lines as AboutToHide and leaves the hiding to a later frame. A
// highlight of the same pair before that frame cancels it, and the line keeps its full alpha.
TEST(HintLines, AnUnhighlightFollowedByAHighlightInOneFrameKeepsTheLines) {
    HintFixture f(Plain);
    f.signals->SendHintHighlight(CellId(0), CellId(2), false, 0);
    f.Seconds(1);
    f.signals->SendHintUnhighlightAll();
    EXPECT_EQ(f.lines->CurrentState(), State::AboutToHide);
    f.signals->SendHintHighlight(CellId(0), CellId(2), false, 0);
    f.Seconds(1);
    // Unlike a fresh hint, the kept one still reads Appearing after a whole second. The active
    // line with alpha 0.8 is what proves that the hide was cancelled.
    EXPECT_EQ(f.lines->CurrentState(), State::Appearing);
    EXPECT_TRUE(f.lines->LineA()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(f.lines->LineA()->Image()->color().a, 0.8f);
    // Alone, the unhighlight hides them a frame later.
    f.signals->SendHintUnhighlightAll();
    f.Seconds(1);
    EXPECT_EQ(f.lines->CurrentState(), State::Hidden);
    EXPECT_FALSE(f.lines->LineA()->gameObject()->activeSelf());
}

// A select fades the line instead of hiding it at the next frame. The object stays active while
// its alpha falls and is switched off at the end, somewhere between 0.3 s and 0.65 s after the
// signal.
TEST(HintLines, SelectFadesTheLinesOutAndClearsThePair) {
    HintFixture f(Plain);
    f.signals->SendHintHighlight(CellId(0), CellId(2), false, 0);
    f.Seconds(1);
    f.signals->SendSelect(CellId(5));
    EXPECT_EQ(f.lines->CurrentState(), State::Disappearing);
    f.Seconds(0.3f);
    EXPECT_TRUE(f.lines->LineA()->gameObject()->activeSelf());
    EXPECT_LT(f.lines->LineA()->Image()->color().a, 0.8f);
    f.Seconds(0.35f);
    EXPECT_EQ(f.lines->CurrentState(), State::Hidden);
    EXPECT_FALSE(f.lines->LineA()->gameObject()->activeSelf());
    // A cleared pair reads as cell 0 twice, not as an empty value. Since 0 is also a real id, both
    // halves have to be compared.
    EXPECT_EQ(f.lines->Active().first, CellId(0));
    EXPECT_EQ(f.lines->Active().second, CellId(0));
}

// Cell 8 ends the first row and cell 9 starts the second, so the pair takes two lines: LineA
// leaves the board to the right and LineB enters it from the left.
TEST(HintLines, ARowToRowPairRunsOffBothEdges) {
    struct Case {
        const char* Name;
        bool Tablet;
        // How far a line runs past the board's edge. On the phone A ends at 336 + 204 = 540, which
        // is 4 beyond the fixture's screen edge of 536.
        float Reach;
        bool Faded;
    };
    for (const Case c : {Case{"phone", false, 204, false}, Case{"tablet landscape", true, 128, true}}) {
        SCOPED_TRACE(c.Name);
        HintFixture f(RowToRow, true, c.Tablet);
        f.signals->SendHintHighlight(CellId(8), CellId(9), false, 0);
        f.Seconds(1.2f);
        const HintLineView* a = f.lines->LineA();
        const HintLineView* b = f.lines->LineB();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(f.lines->CurrentState(), State::Shown);
        // A from cell 8 to width + reach, B from -reach to cell 9.
        EXPECT_NEAR(HintFixture::CentreOf(a).x + HintFixture::WidthOf(a) / 2, Width + c.Reach, 1e-3);
        // An end is the centre plus or minus half the width. On the phone A runs from 316 to 540,
        // so it is 224 wide with its centre at 428.
        EXPECT_NEAR(HintFixture::CentreOf(a).x - HintFixture::WidthOf(a) / 2, f.At(8).x, 1e-3);
        EXPECT_NEAR(HintFixture::CentreOf(b).x - HintFixture::WidthOf(b) / 2, -c.Reach, 1e-3);
        EXPECT_NEAR(HintFixture::CentreOf(b).x + HintFixture::WidthOf(b) / 2, f.At(9).x, 1e-3);
        // A fade belongs to the end that leaves the board and shows only in the tablet case. A's
        // other end, at the cell, has none in either case.
        EXPECT_EQ(a->FadeRight()->gameObject()->activeSelf(), c.Faded);
        EXPECT_FALSE(a->FadeLeft()->gameObject()->activeSelf());
        EXPECT_EQ(b->FadeLeft()->gameObject()->activeSelf(), c.Faded);

        // Rows removed above: the lines move with their cells and keep
        // their horizontal extent.
        const float widthA = HintFixture::WidthOf(a);
        // Both cells go down one row: cell 8 from y = -20 to -57, cell 9 from -57 to -94. The view
        // hears of it through the event alone, without a new hint.
        f.Place(8, 1, 8);
        f.Place(9, 2, 0);
        f.events->InvokeRowRemovalProcessed({});
        EXPECT_FLOAT_EQ(HintFixture::CentreOf(a).y, f.At(8).y);
        EXPECT_FLOAT_EQ(HintFixture::CentreOf(b).y, f.At(9).y);
        EXPECT_FLOAT_EQ(HintFixture::WidthOf(a), widthA);
    }
}

// Cell 2 moves to just below cell 0, so the new centre has y = (-20 - 57) / 2 = -38.5. The redraw
// starts again from Appearing and takes its usual time, which 0.65 s covers.
TEST(HintLines, ARotationRedrawsTheLines) {
    HintFixture f(Plain);
    f.signals->SendHintHighlight(CellId(0), CellId(2), false, 0);
    f.Seconds(1);
    f.Place(2, 1, 0);
    f.lines->OnOrientationChanged();
    EXPECT_EQ(f.lines->CurrentState(), State::Appearing);
    f.Seconds(0.65f);
    EXPECT_EQ(f.lines->CurrentState(), State::Shown);
    EXPECT_FLOAT_EQ(HintFixture::CentreOf(f.lines->LineA()).y, (f.At(0).y + f.At(2).y) / 2);
}

// The rotation comes after the hint on purpose: it shows that a redraw does not bring up a pair
// that the flag kept from being drawn.
TEST(HintLines, WithTheFlagOffNoLineIsMade) {
    HintFixture f(Plain, false);
    f.signals->SendHintHighlight(CellId(0), CellId(2), false, 0);
    f.Seconds(1);
    f.lines->OnOrientationChanged();
    EXPECT_EQ(f.lines->LineA(), nullptr);
    EXPECT_EQ(f.lines->CurrentState(), State::Hidden);
}

// One cell of the pair has no rect. The hint must end in Hidden with a single recorded message,
// and must leave nothing behind that blocks the next hint.
TEST(HintLines, AHintOfACellNotOnTheBoardDrawsNothing) {
    HintFixture f(Plain);
    f.signals->SendHintHighlight(CellId(0), CellId(40), false, 0);
    f.Seconds(1);
    EXPECT_EQ(f.lines->LineA(), nullptr);
    EXPECT_EQ(f.lines->CurrentState(), State::Hidden);
    EXPECT_EQ(f.crashes.Messages().size(), 1u);
    // The next hint draws as usual.
    f.signals->SendHintHighlight(CellId(0), CellId(2), false, 0);
    f.Seconds(1);
    EXPECT_EQ(f.lines->CurrentState(), State::Shown);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
