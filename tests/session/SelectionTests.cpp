/*
 * Drives GameSelectionController with taps, drags, hints and focus changes and checks exactly what
 * it sends out. A test sends input on SignalsToGameplay; the controller works on the shared
 * RuntimeGameData, the allowance rules and the fakes, and answers with view signals and with match
 * events of its own. The Selection fixture logs both as short texts, which makes order and
 * repetition visible. Plain input sequences are listed as scripts in a table, while cases that
 * need another board, a rule or a scroll event have their own tests.
 */
#include "board/BoardFixture.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeGameRecords.h"
#include "session/selection/GameSelectionController.h"
#include "session/signals/SignalsToGameplay.h"
#include "session/signals/SignalsToView.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Gameplay;
using Corvane::Fakes::FakeGameModelManager;
using Corvane::Fakes::FakeGameProfileManager;
using Corvane::Fakes::FakeRecordFolder;

// Row 0: 5 5 3 4 1 2 6 7 8 (ids 0-8); row 1: 9 1 2 3 4 6 7 8 5 (ids 9-17);
// row 2: 1 2 3 4 6 7 8 9 1 (ids 18-26). The 5s at 0 and 1 pair; the 5s at 0
// and 17 match by digit with open cells between.
constexpr std::string_view Board = "553412678 912346785 123467891";

// The enum value is used as the index, so the names must stay in the order of UnselectReason, and
// a new reason needs its name at the same position.
std::string ReasonName(UnselectReason reason) {
    static const char* const names[] = {
        "Any",       "GameFinish", "Selected", "FirstSelected",     "NonMatch", "Hint", "Hammer",
        "AddButton", "Collapse",   "Shuffle",  "UnsuccessfulMatch", "SameCell", "Drag"};
    return names[static_cast<int>(reason)];
}

// Tests set Active directly, and empty means that no booster is on. The controller holds the same
// object, so the change reaches it without rebuilding anything.
struct Booster final : Boosters::IBoosterFacade {
    std::optional<Boosters::BoosterType> Active;
    std::optional<Boosters::BoosterType> ActiveBooster() const override { return Active; }
    void AttachHost(Gameplay::IBoosterHost*) override {}
    void TryAddBonusHints() override {}
};

// Used counts hammers spent: one for an accepted tap, none for a refused one.
struct Hammer final : Boosters::IHammerBoosterController {
    int Used = 0;
    void OnBoosterUsed() override { ++Used; }
    bool IsHammerButtonHintMustBeShown() const override { return false; }
};

// Enabled sets the state the controller can ask for, and Changed lets a test report by hand that
// scrolling has started (true) or stopped (false).
struct Scroll final : GameUi::IBoardScrollController {
    bool Enabled = false;
    Corvane::Base::Event<bool> Changed;
    bool IsScrollEnabled() const override { return Enabled; }
    Corvane::Base::Subscription
    SubscribeIsScrollingChanged(Corvane::Base::Event<bool>::Handler handler) override {
        return Changed.Subscribe(std::move(handler));
    }
};

// Declaration order matters: Folder needs the path from Dir, and Models and Profile need Folder.
// Data and Controller start out null and are built in the constructor body, once their services
// are collected.
class Selection : public testing::Test {
protected:
    Selection() {
        Models->PrepareData(GameType::Default, "default");
        // Set after PrepareData and before Data is built, so the runtime data starts on this known
        // board.
        Models->SetModel(BoardTests::MakeBoard(Board));
        Profile->PrepareGame(GameType::Default, "default");
        RuntimeGameData::Services services;
        services.GameProfileManager = Profile;
        services.GameModelManager = Models;
        services.SignalsToViewSender = View;
        Data = std::make_shared<RuntimeGameData>(services, std::make_shared<GameUiLocker>(View), Allowance);
        GameSelectionController::Services selection;
        selection.SignalsToGameplayReceiver = Gameplay;
        selection.SignalsToViewSender = View;
        selection.TouchTypeInfo = Touch;
        selection.BoosterFacade = Boosters;
        selection.HammerBoosterController = HammerBooster;
        selection.BoardScrollController = ScrollController;
        selection.ExtendedParamsProvider = Params;
        Controller = std::make_unique<GameSelectionController>(Data, selection);
        // Has to come last, because it subscribes to events of the controller itself. Anything
        // sent during construction is therefore not in the logs.
        Record();
    }

    // Signals and Events are separate lists, so the order within each is checked, but not the
    // order between a view signal and a match event.
    void Record() {
        const auto log = [this](std::string text) { Signals.push_back(std::move(text)); };
        const auto id = [](CellId c) { return std::to_string(c.Value); };
        _tokens.push_back(
            View->SubscribeUnselectAll([=](UnselectReason r) { log("UnselectAll(" + ReasonName(r) + ")"); }));
        _tokens.push_back(View->SubscribeSelect([=](CellId c) { log("Select(" + id(c) + ")"); }));
        _tokens.push_back(View->SubscribeFirstSelect([=](CellId c) { log("FirstSelect(" + id(c) + ")"); }));
        _tokens.push_back(View->SubscribeNonMatch([=](CellId c) { log("NonMatch(" + id(c) + ")"); }));
        _tokens.push_back(View->SubscribeSameSelect([=](CellId c) { log("SameSelect(" + id(c) + ")"); }));
        _tokens.push_back(View->SubscribeDragStart([=](CellId c) { log("DragStart(" + id(c) + ")"); }));
        // The flag prints as 0 or 1, so a drag over cell 3 with false reads Drag(3,0).
        _tokens.push_back(View->SubscribeDrag(
            [=](CellId c, bool n) { log("Drag(" + id(c) + "," + std::to_string(n) + ")"); }));
        _tokens.push_back(View->SubscribeUndrag([=](CellId c) { log("Undrag(" + id(c) + ")"); }));
        // The last two arguments are left out of the text, so the tests check only which pair is
        // highlighted.
        _tokens.push_back(View->SubscribeHintHighlight(
            [=](CellId a, CellId b, bool, float) { log("HintHighlight(" + id(a) + "," + id(b) + ")"); }));
        // to_string writes six decimals; the first three characters turn 0.500000 into 0.5.
        _tokens.push_back(View->SubscribeAddShowAnimation(
            [=](float d) { log("AddShowAnimation(" + std::to_string(d).substr(0, 3) + ")"); }));
        _tokens.push_back(Controller->Match.Subscribe([this](const MatchInfo& info, bool hammer) {
            Events.push_back("Match(" + std::to_string(info.CellA()->Id()) + "," +
                             std::to_string(info.CellB()->Id()) + (hammer ? ",hammer)" : ")"));
        }));
        _tokens.push_back(Controller->OnUnsuccessfulMatch.Subscribe([this](CellId a, CellId b) {
            Events.push_back("Unsuccessful(" + std::to_string(a.Value) + "," + std::to_string(b.Value) + ")");
        }));
    }

    Corvane::Tests::TempDirectory Dir;
    std::shared_ptr<FakeRecordFolder> Folder = std::make_shared<FakeRecordFolder>(Dir.Path());
    std::shared_ptr<FakeGameModelManager> Models = std::make_shared<FakeGameModelManager>(Folder);
    std::shared_ptr<FakeGameProfileManager> Profile = std::make_shared<FakeGameProfileManager>(Folder);
    std::shared_ptr<SignalsToView> View = std::make_shared<SignalsToView>();
    std::shared_ptr<SignalsToGameplay> Gameplay = std::make_shared<SignalsToGameplay>();
    std::shared_ptr<BoardAllowance> Allowance = std::make_shared<BoardAllowance>();
    std::shared_ptr<GameUi::TouchTypeInfo> Touch = std::make_shared<GameUi::TouchTypeInfo>();
    std::shared_ptr<Booster> Boosters = std::make_shared<Booster>();
    std::shared_ptr<Hammer> HammerBooster = std::make_shared<Hammer>();
    std::shared_ptr<Scroll> ScrollController = std::make_shared<Scroll>();
    std::shared_ptr<Corvane::Fakes::FakeExtendedParams> Params =
        std::make_shared<Corvane::Fakes::FakeExtendedParams>();
    std::shared_ptr<RuntimeGameData> Data;
    std::unique_ptr<GameSelectionController> Controller;
    std::vector<std::string> Signals;
    std::vector<std::string> Events;

private:
    // Keeps the subscriptions for the length of a test. Declared last, they are destroyed first,
    // before the controller, the view and the lists that the handlers write to.
    std::vector<Corvane::Base::Subscription> _tokens;
};

// One step of a script, as the board views send it.
struct Step {
    // Dragging and HammerOn only change the fakes and send nothing. Like EndDragUnselect they need
    // no cell, which is why Cell defaults to Invalid.
    enum Kind { Tap, StartDrag, DragOver, EndDragUnselect, Dragging, HammerOn } What;
    CellId Cell = CellId::Invalid();
};

// Both lists must match completely, so an extra signal fails a case just as a missing one does.
// Selected is the id of the active cell after the last step, empty when there is none.
struct ScriptCase {
    const char* Name;
    std::vector<Step> Script;
    std::vector<std::string> Signals;
    std::vector<std::string> Events;
    std::optional<std::uint32_t> Selected;
};

// A first tap sends UnselectAll even though nothing was selected. The list must be defined above
// ScriptCases, which copies it: globals of one source file are initialised in the order they are
// written.
const std::vector<std::string> FirstOf0 = {"UnselectAll(FirstSelected)", "Select(0)", "FirstSelect(0)"};

// Takes the first list by value, so appending to it leaves FirstOf0 unchanged.
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A match is only announced: after Match(0,1) cell 0 is still active and no unselect was sent. 3
// and 4 are neither equal nor sum to 10, so a tap moves the selection to the second cell, while
// the same pair under a drag ends with nothing selected. In the drag script the final Tap on cell
// 3 is what sends the last UnselectAll(Drag). The hammer reports one cell as both ends of the
// match and selects nothing. Id 500 lies outside the board, whose ids end at 26.
const ScriptCase ScriptCases[] = {
    {"FirstTapSelects", {{Step::Tap, 0}}, FirstOf0, {}, 0},
    {"SameCellAgainUnselects",
     {{Step::Tap, 0}, {Step::Tap, 0}},
     Then(FirstOf0, {"SameSelect(0)", "UnselectAll(SameCell)"}),
     {},
     std::nullopt},
    {"FiveFiveWithAClearPathMatches", {{Step::Tap, 0}, {Step::Tap, 1}}, FirstOf0, {"Match(0,1)"}, 0},
    {"FiveFiveBlockedKeepsTheFirstSelected",
     {{Step::Tap, 0}, {Step::Tap, 17}},
     FirstOf0,
     {"Unsuccessful(0,17)"},
     0},
    {"ThreeThenFourByTapMovesTheSelection",
     {{Step::Tap, 2}, {Step::Tap, 3}},
     {"UnselectAll(FirstSelected)", "Select(2)", "FirstSelect(2)", "UnselectAll(NonMatch)", "Select(3)",
      "NonMatch(3)"},
     {},
     3},
    {"ThreeThenFourByDragLeavesNothingSelected",
     {{Step::Dragging}, {Step::EndDragUnselect}, {Step::StartDrag, 2}, {Step::DragOver, 3}, {Step::Tap, 3}},
     {"UnselectAll(Drag)", "UnselectAll(FirstSelected)", "Select(2)", "FirstSelect(2)", "DragStart(2)",
      "Drag(3,0)", "UnselectAll(Drag)"},
     {},
     std::nullopt},
    {"HammerClosesTheTappedCellAlone",
     {{Step::HammerOn}, {Step::Tap, 4}},
     {},
     {"Match(4,4,hammer)"},
     std::nullopt},
    {"UnknownIdIsIgnored", {{Step::Tap, 500}}, {}, {}, std::nullopt},
    {"InvalidIdIsIgnored", {{Step::Tap, CellId::Invalid()}}, {}, {}, std::nullopt},
    {"InvalidIdAfterASelectionChangesNothing",
     {{Step::Tap, 0}, {Step::Tap, CellId::Invalid()}},
     FirstOf0,
     {},
     0},
};

class SelectionScript : public Selection, public testing::WithParamInterface<ScriptCase> {};

TEST_P(SelectionScript, SendsTheListedSignalsAndEvents) {
    // Steps with input go through the gameplay signals and not through direct calls, so the
    // controller's subscriptions are tested along with its rules.
    for (const auto& step : GetParam().Script) {
        switch (step.What) {
        case Step::Tap:
            Gameplay->SendCellClick(step.Cell);
            break;
        case Step::StartDrag:
            Gameplay->SendCellStartDrag(step.Cell);
            break;
        case Step::DragOver:
            Gameplay->SendCellDrag(step.Cell, false);
            break;
        case Step::EndDragUnselect:
            Gameplay->SendUnselectCells(UnselectReason::Drag);
            break;
        case Step::Dragging:
            Touch->Type = GameUi::TouchType::Dragging;
            break;
        case Step::HammerOn:
            Boosters->Active = Boosters::BoosterType::Hammer;
            break;
        }
    }
    EXPECT_EQ(Signals, GetParam().Signals);
    EXPECT_EQ(Events, GetParam().Events);
    EXPECT_EQ(Data->ActiveCellId ? std::optional(Data->ActiveCellId->Value) : std::nullopt,
              GetParam().Selected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, SelectionScript, testing::ValuesIn(ScriptCases),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(Selection, HammerRefusedByTheAllowanceDoesNothing) {
    struct NoHammer final : BoardAllowanceRuleBase {
        // The cast gives null for every other command, so only the use of the hammer is refused.
        bool IsAllowed(const IBoardInputCommand* command) const override {
            return dynamic_cast<const BoardInputCommandHammerUse*>(command) == nullptr;
        }
    };
    Allowance->AddRule(std::make_shared<NoHammer>());
    Boosters->Active = Boosters::BoosterType::Hammer;
    Gameplay->SendCellClick(4);
    EXPECT_TRUE(Events.empty());
    // A refused hammer must not be spent, and the tap must not be reported as a match either.
    EXPECT_EQ(HammerBooster->Used, 0);
}

TEST_F(Selection, HammerUsesTheBooster) {
    Boosters->Active = Boosters::BoosterType::Hammer;
    Gameplay->SendCellClick(4);
    EXPECT_EQ(HammerBooster->Used, 1);
}

// The rule blocks the second tap completely: neither SameSelect nor UnselectAll follows. The
// UnselectAll that opens a first selection is still sent, as it is part of FirstOf0.
TEST_F(Selection, DisabledUnselectingKeepsTheCellSelected) {
    Allowance->AddRule(std::make_shared<BoardAllowanceRuleDisableUnselecting>());
    Gameplay->SendCellClick(0);
    Gameplay->SendCellClick(0);
    EXPECT_EQ(Signals, FirstOf0);
    EXPECT_EQ(Data->ActiveCellId, CellId(0));
}

// Each guard is tried alone. The usual board is put back before the lock is taken, and the lock is
// released before the game over is scheduled, so only one reason at a time can silence a tap.
TEST_F(Selection, TapsWhileLockedOrEndingOrOnAClosedCellChangeNothing) {
    // The star stands for a closed cell, here the one with id 0.
    std::shared_ptr<BoardModel> closed = BoardTests::MakeBoard("*53412678 912346785");
    Data->SetBoardModel(closed);
    Gameplay->SendCellClick(0);
    Data->SetBoardModel(Models->Model());
    // Lock and Unlock are given the same owner, this fixture, so the lock taken here is the one
    // released below.
    Data->UiLocker()->Lock(this);
    Gameplay->SendCellClick(1);
    Data->UiLocker()->Unlock(this);
    Data->SetIsGameOverScheduled(true);
    Gameplay->SendCellClick(1);
    EXPECT_TRUE(Signals.empty());
    EXPECT_FALSE(Data->ActiveCellId);
}

// The recorder still listens to the view, so an empty log means that the controller no longer
// reacts to the tap.
TEST_F(Selection, DisposedControllerHearsNoSignals) {
    Controller->Dispose();
    Gameplay->SendCellClick(0);
    EXPECT_TRUE(Signals.empty());
}

// Focus may be reported lost twice in a row, but only one blocking rule may be added. If the
// second report added another, the single regain would leave one behind and selecting would stay
// forbidden. FocusLostRule must be empty again afterwards.
TEST_F(Selection, FocusLostThenRegainedLeavesTheAllowanceAsItWas) {
    Gameplay->SendGameWindowFocus(false);
    Gameplay->SendGameWindowFocus(false);
    EXPECT_FALSE(Allowance->IsAllowed(BoardInputCommandSelect(0)));
    Gameplay->SendGameWindowFocus(true);
    EXPECT_TRUE(Allowance->IsAllowed(BoardInputCommandSelect(0)));
    EXPECT_FALSE(Data->FocusLostRule);
}

// With scrolling enabled the pair is returned at once, but its highlight waits; until then only
// the unselect is sent.
TEST_F(Selection, HintHighlightsThePairWhenScrollingStops) {
    ScrollController->Enabled = true;
    const auto pair = Controller->TryToHighlightPair(0.5f, true);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->first, CellId(0));
    EXPECT_EQ(pair->second, CellId(1));
    EXPECT_EQ(Signals, std::vector<std::string>{"UnselectAll(Hint)"});
    // The start of scrolling sends nothing. The first stop sends the highlight and uses it up, so
    // the second stop adds no other.
    ScrollController->Changed.Invoke(true);
    ScrollController->Changed.Invoke(false);
    ScrollController->Changed.Invoke(false);
    EXPECT_EQ(Signals, (std::vector<std::string>{"UnselectAll(Hint)", "HintHighlight(0,1)"}));
}

// The largest sum in this single row is 4 + 4, and equal digits have open cells between them, so
// no pair exists. The first hint passes on the delay of 0.5 and a repeated one gets 0.0. An
// unselect from the gameplay side resets this, and the third hint waits 0.5 again.
TEST_F(Selection, HintsWithoutAPairDelayTheAddAnimationOnlyTheFirstTime) {
    Data->SetBoardModel(BoardTests::MakeBoard("123412341"));
    EXPECT_FALSE(Controller->TryToHighlightPair(0.5f, true));
    EXPECT_FALSE(Controller->TryToHighlightPair(0.5f, true));
    Gameplay->SendUnselectCells(UnselectReason::Any);
    EXPECT_FALSE(Controller->TryToHighlightPair(0.5f, true));
    EXPECT_EQ(Signals,
              (std::vector<std::string>{"UnselectAll(Hint)", "AddShowAnimation(0.5)", "UnselectAll(Hint)",
                                        "AddShowAnimation(0.0)", "UnselectAll(Any)", "UnselectAll(Hint)",
                                        "AddShowAnimation(0.5)"}));
}

// An empty board has no pair either, but unlike a full row without pairs it must not start the add
// animation.
TEST_F(Selection, HintOnAnEmptyBoardSendsOnlyTheUnselects) {
    Data->SetBoardModel(BoardTests::MakeBoard(""));
    EXPECT_FALSE(Controller->TryToHighlightPair(0.5f, true));
    EXPECT_EQ(Signals, std::vector<std::string>{"UnselectAll(Hint)"});
}

} // namespace
