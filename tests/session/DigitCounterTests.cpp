/*
 * Checks when the digit counter announces that a digit has vanished from the board. A game start
 * makes it take its counts; a match raised through the game events then leads to news of one digit
 * or two, which may be held back for an emoji popup and released by a popup signal. The fixture
 * writes what it hears as short texts, so a test compares the whole sequence at once. The last
 * test covers the separate class that decides whether counting is on.
 */
#include "board/BoardFixture.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeGameRecords.h"
#include "session/counting/BoardDigitCounter.h"
#include "session/counting/BoardDigitCounterActivation.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Gameplay;
using namespace Corvane::Tallyrun::Gameplay::CountingDigits;

// Due answers for every popup kind alike. While it is true, the counter holds its news back for
// the popup.
struct Emoji final : GameUi::IEmojiDataProvider {
    bool Due = false;
    bool WillEmojiPopupBeShown(GameUi::EmojiPopupKind) override { return Due; }
    void ForceEmojiOnce(GameUi::EmojiPopupKind) override {}
    void ResetMask() override {}
    bool UseEmojiPopup(GameUi::EmojiPopupKind) const override { return true; }
};

// One field answers both queries and is read on each call, so a test can flip it in mid-game.
struct Activation final : IBoardDigitCounterActivation {
    bool On = true;
    bool IsDigitCountingActivated() override { return On; }
    bool IsDigitCountingPanelActivated() override { return On; }
};

class DigitCounter : public testing::Test {
protected:
    DigitCounter() {
        Models->PrepareData(GameType::Default, "default");
        Counter = std::make_unique<BoardDigitCounter>(
            BoardDigitCounter::Services{Models, EmojiData, Switch, Hub, View});
        _tokens.push_back(Counter->SubscribeSingeNumberDisappeared(
            [this](std::uint8_t d) { Heard.push_back("single " + std::to_string(d)); }));
        _tokens.push_back(Counter->SubscribeDoubleNumberDisappeared([this](std::uint8_t a, std::uint8_t b) {
            Heard.push_back("double " + std::to_string(a) + "," + std::to_string(b));
        }));
        _tokens.push_back(
            Counter->SubscribeStartValuesCalculated([this](const std::vector<std::uint8_t>& absent) {
                std::string text = "absent";
                for (const auto d : absent) {
                    text += " " + std::to_string(d);
                }
                Heard.push_back(text);
            }));
    }

    // Heard is cleared last because the game start itself reports the absent digits, which would
    // otherwise precede the news a test waits for. A second call in the same test begins a fresh
    // count on a new board.
    void Start(std::string_view board) {
        Models->SetModel(BoardTests::MakeBoard(board));
        Hub->InvokeGameStarted();
        Heard.clear();
    }

    // Plays the match on the board, then raises it as the match step does.
    void Play(CellId a, CellId b) {
        const auto board = Models->Model();
        // Worked out while the cells are still open, since PerformMatch changes them. Equal ids
        // stand for a hammer hit on one cell.
        const MatchInfo info = board->GetMatchInfo(a, b);
        // A failed ASSERT returns from Play alone, before a cell is closed or the event raised;
        // the calling test carries on.
        ASSERT_NE(info.GetMatchKind(), MatchKind::None);
        board->PerformMatch(info);
        MatchEventData data;
        data.MatchInfo = info;
        (void)Hub->InvokeMatch({}, data);
    }

    Corvane::Tests::TempDirectory Dir;
    std::shared_ptr<Corvane::Fakes::FakeGameModelManager> Models =
        std::make_shared<Corvane::Fakes::FakeGameModelManager>(
            std::make_shared<Corvane::Fakes::FakeRecordFolder>(Dir.Path()));
    std::shared_ptr<Emoji> EmojiData = std::make_shared<Emoji>();
    std::shared_ptr<Activation> Switch = std::make_shared<Activation>();
    std::shared_ptr<GameEvents> Hub = std::make_shared<GameEvents>();
    std::shared_ptr<SignalsToView> View = std::make_shared<SignalsToView>();
    std::unique_ptr<BoardDigitCounter> Counter;
    std::vector<std::string> Heard;

private:
    // The handlers capture `this`. Declared last, the tokens are destroyed first, before Heard and
    // Counter.
    std::vector<Corvane::Base::Subscription> _tokens;
};

// A and B are cell indexes counted from 0 along the board text. Name becomes part of the test
// name, so it must be unique and use only letters, digits or underscores.
struct MatchCase {
    const char* Name;
    const char* Board;
    CellId A;
    CellId B;
    std::vector<std::string> Heard;
};

// Uses WithParamInterface so that the plain TEST_F cases and this suite can share one fixture.
class DigitCounterMatch : public DigitCounter, public testing::WithParamInterface<MatchCase> {};

TEST_P(DigitCounterMatch, ReportsTheDigitsThatWent) {
    Start(GetParam().Board);
    Play(GetParam().A, GetParam().B);
    EXPECT_EQ(Heard, GetParam().Heard);
    // Stays false even in the cases where digits have just gone, so it is no test of what is
    // missing from the board.
    EXPECT_FALSE(Counter->AreDigitsRemoved());
}

// In 553712468 the two 5s are cells 0 and 1, and the only 3 and 7 are cells 2 and 3, so either
// pair empties its digits. In 553713478 another 3 is in cell 5 and another 7 in cell 7, so the
// same match of cells 2 and 3 reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Matches, DigitCounterMatch,
    testing::Values(MatchCase{"LastTwoEqualDigitsGiveOneSingle", "553712468", 0, 1, {"single 5"}},
                    MatchCase{"ThreeSevenEachTheLast", "553712468", 2, 3, {"double 3,7"}},
                    MatchCase{"SevenThreeAlsoSmallerFirst", "553712468", 3, 2, {"double 3,7"}},
                    MatchCase{"HammerOnTheLastFive", "513712468", 0, 0, {"single 5"}},
                    MatchCase{"DigitsLeftElsewhereGiveNothing", "553713478", 2, 3, {}}),
    [](const auto& param) { return std::string(param.param.Name); });

// Raises the start directly, because the Start helper would clear the very text checked here.
TEST_F(DigitCounter, StartListsTheAbsentDigits) {
    Models->SetModel(BoardTests::MakeBoard("553712468"));
    Hub->InvokeGameStarted();
    EXPECT_EQ(Heard, std::vector<std::string>{"absent 9"});
    EXPECT_EQ(Counter->GetRemovedDigits(), std::vector<std::uint8_t>{9});
}

// Counts are taken at game start. With the switch off at that moment there are none, and turning
// it on later does not create them, so losing both 5s goes unreported.
TEST_F(DigitCounter, AMatchBeforeTheCountsExistIsIgnored) {
    Switch->On = false;
    Models->SetModel(BoardTests::MakeBoard("553712468"));
    Hub->InvokeGameStarted();
    Switch->On = true;
    Play(0, 1);
    EXPECT_TRUE(Heard.empty());
    EXPECT_FALSE(Counter->AreDigitsRemoved());
}

// The same board and match give "single 5" in a default game; here the game type silences both the
// start report and the match, although the switch is on.
TEST_F(DigitCounter, TheTutorialCountsNothing) {
    Models->PrepareData(GameType::Tutorial, "tutorial");
    Models->SetModel(BoardTests::MakeBoard("553712468"));
    Hub->InvokeGameStarted();
    Play(0, 1);
    EXPECT_TRUE(Heard.empty());
}

TEST_F(DigitCounter, ADueEmojiHoldsTheNewsUntilAStageClearPopup) {
    Start("553712468");
    EmojiData->Due = true;
    Play(0, 1);
    EXPECT_TRUE(Heard.empty());
    ASSERT_TRUE(Counter->GetEmojiPopupValue());
    EXPECT_EQ(Counter->GetEmojiPopupValue()->FirstValue, 5);
    // A second value of 0 means that a single digit is pending.
    EXPECT_EQ(Counter->GetEmojiPopupValue()->SecondValue(), 0);
    // A row-clear popup does not release the held news; the stage-clear one below does.
    View->SendShowEmojiPopup(GameUi::EmojiPopupKind::RowClear, "", nullptr, 0);
    EXPECT_TRUE(Heard.empty());
    View->SendShowEmojiPopup(GameUi::EmojiPopupKind::StageClear, "", nullptr, 0);
    EXPECT_EQ(Heard, std::vector<std::string>{"single 5"});
}

// The last cell keeps a 7, so the digits that vanish are 5 and then 3. The report carries both
// digits of the latest match, 3 and 7, and leaves the 5 out.
TEST_F(DigitCounter, TwoPendingDisappearancesReportTheLatestPairAndThreeReportNothing) {
    Start("553719467");
    EmojiData->Due = true;
    Play(0, 1);
    Play(2, 3);
    ASSERT_TRUE(Counter->GetEmojiPopupValue());
    EXPECT_EQ(Counter->GetEmojiPopupValue()->SecondValue(), 7);
    View->SendShowEmojiPopup(GameUi::EmojiPopupKind::DigitsCompletedDouble, "", nullptr, 0);
    EXPECT_EQ(Heard, std::vector<std::string>{"double 3,7"});

    // Without a 7 in the last cell, the second match removes both 3 and 7. With the 5 that makes
    // three pending digits: no popup value is offered, and the popup releases nothing.
    Start("553719468");
    Play(0, 1);
    Play(2, 3);
    EXPECT_FALSE(Counter->GetEmojiPopupValue());
    View->SendShowEmojiPopup(GameUi::EmojiPopupKind::StageClear, "", nullptr, 0);
    EXPECT_TRUE(Heard.empty());
    EXPECT_FALSE(Counter->AreDigitsRemoved());
}

// Cell 4 holds the only 1 and is closed without a match event, so the call has to make the counter
// look at the board again. The 1 then joins the 9 that was absent from the start.
TEST_F(DigitCounter, ABonusRemovalAnnouncesTheDigitAndRecounts) {
    Start("553712468");
    Models->Model()->Cells()[4]->Close();
    Counter->InvokeSingeNumberDisappeared(1);
    EXPECT_EQ(Heard, std::vector<std::string>{"single 1"});
    EXPECT_EQ(Counter->GetRemovedDigits(), (std::vector<std::uint8_t>{1, 9}));
}

struct Days final : Utils::ITimeProvider {
    int Value = 0;
    Corvane::Core::TimeSpan TimeFromInstall() const override {
        return Corvane::Core::TimeSpan::FromDays(Value);
    }
};

// Days and finished levels are looked up on each query, so changing them changes the answer in
// mid-run.
TEST(DigitCounterActivation, KeepsTheSwitchesForTheRunAndRereadsTheThresholds) {
    auto params = std::make_shared<Corvane::Fakes::FakeExtendedParams>();
    auto emoji = std::make_shared<Emoji>();
    auto user = std::make_shared<Corvane::Fakes::FakeUserProfileManager>();
    auto days = std::make_shared<Days>();
    params->DigitPanelDaysRequired = 1;
    BoardDigitCounterActivation activation({params, emoji, user, days});
    user->FinishedLevels = 3;
    // False because 0 days is below the required 1. Even so, this first query fixes the remote
    // switch and the emoji answer for the object's lifetime.
    EXPECT_FALSE(activation.IsDigitCountingPanelActivated());
    EXPECT_FALSE(activation.IsDigitCountingActivated());
    days->Value = 1;
    EXPECT_TRUE(activation.IsDigitCountingPanelActivated());
    // The remote switch and the emoji were read at the first query.
    params->DigitPanel = false;
    emoji->Due = true;
    EXPECT_TRUE(activation.IsDigitCountingPanelActivated());
    user->FinishedLevels = 2;
    EXPECT_FALSE(activation.IsDigitCountingActivated());
}

} // namespace
