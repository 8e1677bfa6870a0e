/*
 * Feeds board commands to allowance rules and checks which are admitted, then checks how rules
 * switch touch targets and how locks turn into block signals. An allowance with no rules admits
 * everything; otherwise one refusal is enough to refuse. The touch and lock tests observe effects
 * from outside, through a fake target map and a recorded list of signals, so they also catch a
 * signal that is sent twice.
 */
#include "base/Exceptions.h"
#include "session/input/BoardAllowance.h"
#include "session/input/GameUiLocker.h"
#include "session/signals/SignalsToView.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Gameplay;

// Only the id differs between cells, since the commands in these tests are told apart by id.
std::shared_ptr<BoardCellData> Cell(std::uint32_t id) {
    return std::make_shared<BoardCellData>(id, 5, false, 0);
}

// Keeps the order of its arguments, so a caller can build the same pair either way round.
BoardInputCommandMatch MatchOf(std::uint32_t a, std::uint32_t b) {
    return BoardInputCommandMatch(MatchInfo(Cell(a), Cell(b), CellPos{0, 0}, CellPos{0, 1},
                                            MatchType::Horizontal, MatchKind::Equal, 0, std::nullopt, false));
}

struct CommandCase {
    const char* Name;
    // May be null, which stands for asking about no command. The case owns the command, so the raw
    // pointer passed to IsAllowed stays valid during the test.
    std::shared_ptr<const IBoardInputCommand> Command;
    bool Allowed;
};

class SpecificMatch712 : public testing::TestWithParam<CommandCase> {};

TEST_P(SpecificMatch712, AdmitsOnlyThePairBeingTaught) {
    BoardAllowance allowance;
    allowance.AddRule(std::make_shared<BoardAllowanceRuleSpecificMatch>(7, 12));
    EXPECT_EQ(allowance.IsAllowed(GetParam().Command.get()), GetParam().Allowed);
}

// The pair counts in either order, so 12 and 7 pass, while 7 and 13 fail because one matching cell
// is not enough. Unselecting and a failed pair pass even when the latter names cell 8, which lies
// outside the pair. The hammer is judged by its cell, and null is refused.
INSTANTIATE_TEST_SUITE_P(
    Commands, SpecificMatch712,
    testing::Values(
        CommandCase{"Select7", std::make_shared<BoardInputCommandSelect>(7), true},
        CommandCase{"Select12", std::make_shared<BoardInputCommandSelect>(12), true},
        CommandCase{"Select8", std::make_shared<BoardInputCommandSelect>(8), false},
        CommandCase{"Match12And7", std::make_shared<BoardInputCommandMatch>(MatchOf(12, 7)), true},
        CommandCase{"Match7And13", std::make_shared<BoardInputCommandMatch>(MatchOf(7, 13)), false},
        CommandCase{"Unselect", std::make_shared<BoardInputCommandUnselect>(), true},
        CommandCase{"FailedPair", std::make_shared<BoardInputCommandCannotMatch>(7, 8, false), true},
        CommandCase{"Hammer12", std::make_shared<BoardInputCommandHammerUse>(12), true},
        CommandCase{"Hammer9", std::make_shared<BoardInputCommandHammerUse>(9), false},
        CommandCase{"Hint", std::make_shared<BoardInputCommandHint>(false), false},
        CommandCase{"HammerSwitch", std::make_shared<BoardInputCommandHammerModeSwitch>(false), false},
        CommandCase{"Null", nullptr, false}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(BoardAllowance, EmptyAllowsEverythingAndNothingIsAllowedRefusesAll) {
    BoardAllowance allowance;
    // With no rules nothing inspects the command, so even null passes; the specific-match rule
    // above refuses it.
    EXPECT_TRUE(allowance.IsAllowed(nullptr));
    EXPECT_TRUE(allowance.IsAllowed(BoardInputCommandSelect(1)));
    allowance.AddRule(std::make_shared<BoardAllowanceRuleNothingIsAllowed>());
    EXPECT_FALSE(allowance.IsAllowed(BoardInputCommandSelect(1)));
    EXPECT_FALSE(allowance.IsAllowed(MatchOf(1, 2)));
    EXPECT_FALSE(allowance.IsAllowed(BoardInputCommandHammerUse(1)));
    EXPECT_FALSE(allowance.IsAllowed(BoardInputCommandHint(false)));
    EXPECT_FALSE(allowance.IsAllowed(BoardInputCommandHammerModeSwitch(false)));
}

TEST(BoardAllowance, OneRefusingRuleRefusesWhateverTheOrder) {
    const auto unselect = std::make_shared<BoardAllowanceRuleDisableUnselecting>();
    // Selecting 3 satisfies the specific-match half of this rule, which leaves the add-points rule
    // as the one that refuses.
    const auto anyOr =
        std::make_shared<BoardAllowanceRuleOr>(std::make_shared<BoardAllowanceRuleHintUse>(),
                                               std::make_shared<BoardAllowanceRuleSpecificMatch>(3, 3));
    const auto onlyAdd = std::make_shared<BoardAllowanceRuleOnlyAddPoints>();
    const BoardInputCommandSelect select3(3);
    for (int refuserAt = 0; refuserAt < 3; ++refuserAt) {
        BoardAllowance allowance;
        std::vector<BoardAllowanceRulePtr> rules{unselect, anyOr};
        // Positions 0 and 1 put the refusing rule before another, and position 2 inserts at the
        // end, which is still a valid iterator.
        rules.insert(rules.begin() + refuserAt, onlyAdd);
        for (const auto& rule : rules) {
            allowance.AddRule(rule);
        }
        EXPECT_FALSE(allowance.IsAllowed(select3)) << refuserAt;
    }
    // The temporary shared pointer lives until the end of the full expression, so the raw pointer
    // is valid for the call.
    EXPECT_FALSE(unselect->IsAllowed(std::make_shared<BoardInputCommandUnselect>().get()));
    EXPECT_TRUE(unselect->IsAllowed(nullptr));
}

TEST(BoardAllowance, RemovingARuleNotAddedThrowsNamingIt) {
    BoardAllowance allowance;
    const auto added = std::make_shared<BoardAllowanceRuleHintUse>();
    allowance.AddRule(added);
    try {
        // Same type but another object: rules are matched by identity, so this one counts as not
        // added.
        allowance.RemoveRule(std::make_shared<BoardAllowanceRuleHintUse>());
        FAIL() << "no error";
    } catch (const Corvane::Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Trying to remove rule that's not added - "
                               "Corvane::Tallyrun::Gameplay::BoardAllowanceRuleHintUse");
    }
    // The failed removal must leave the list as it was, so the hint rule still refuses a
    // selection.
    EXPECT_FALSE(allowance.IsAllowed(BoardInputCommandSelect(1)));
    allowance.RemoveRule(added);
    EXPECT_TRUE(allowance.IsAllowed(BoardInputCommandSelect(1)));
}

class FakeTouchTargets final : public Corvane::Tallyrun::GameUi::IBoardTouchTargets {
public:
    // Ordered by id, which makes the lists from On() ascending and directly comparable.
    std::map<std::uint32_t, bool> Touchable{{1, true}, {7, true}, {12, true}, {20, true}};

    // Visits cells whether or not they are touchable. A visitor may call SetTouchable on the
    // visited id, since assigning to an existing map entry does not disturb the iteration.
    void ForEachCell(const std::function<void(CellId)>& visit) const override {
        for (const auto& [id, on] : Touchable) {
            visit(id);
        }
    }
    void SetTouchable(CellId id, bool touchable) override { Touchable[id] = touchable; }
    std::vector<std::uint32_t> On() const {
        std::vector<std::uint32_t> ids;
        for (const auto& [id, on] : Touchable) {
            if (on) {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

TEST(BoardAllowanceDisablingRaycasts, LeavesExactlyThePairTouchable) {
    const auto targets = std::make_shared<FakeTouchTargets>();
    BoardAllowanceDisablingRaycasts allowance(targets);
    const auto first = std::make_shared<BoardAllowanceRuleSpecificMatch>(7, 12);
    allowance.AddRule(first);
    EXPECT_EQ(targets->On(), (std::vector<std::uint32_t>{7, 12}));
    const auto second = std::make_shared<BoardAllowanceRuleSpecificMatch>(1, 20);
    allowance.AddRule(second);
    // The newer rule replaces the pair instead of being intersected with the older one, which
    // would leave no cell touchable.
    EXPECT_EQ(targets->On(), (std::vector<std::uint32_t>{1, 20}));
    // An or-rule around a specific match changes no touch target.
    allowance.AddRule(
        std::make_shared<BoardAllowanceRuleOr>(std::make_shared<BoardAllowanceRuleSpecificMatch>(7, 7),
                                               std::make_shared<BoardAllowanceRuleHintUse>()));
    EXPECT_EQ(targets->On(), (std::vector<std::uint32_t>{1, 20}));
    // Removing the older rule changes nothing while the newer one still decides the targets.
    allowance.RemoveRule(first);
    EXPECT_EQ(targets->On(), (std::vector<std::uint32_t>{1, 20}));
    allowance.RemoveRule(second);
    // With the last direct specific-match rule gone every cell is touchable again, although the
    // or-rule is still in the list.
    EXPECT_EQ(targets->On(), (std::vector<std::uint32_t>{1, 7, 12, 20}));
}

class GameUiLockerTest : public testing::Test {
protected:
    void SetUp() override {
        _token = Bus->SubscribeBlockUi([this](bool blocked) { Sent.push_back(blocked); });
    }
    std::shared_ptr<SignalsToView> Bus = std::make_shared<SignalsToView>();
    // Built from Bus, so it must be declared after it.
    GameUiLocker Locker{Bus};
    std::vector<bool> Sent;

private:
    // Declared last and therefore destroyed first, which ends the subscription before Sent, the
    // list its callback writes to, goes away.
    Corvane::Base::Subscription _token;
};

TEST_F(GameUiLockerTest, SendsOneBlockAndOneUnblockForASourceLockedTwice) {
    // Only the address matters, as the identity of the lock's holder; the value is never used.
    int source = 0;
    Locker.Lock(&source);
    Locker.Lock(&source);
    EXPECT_TRUE(Locker.IsLocked());
    // Locks are not counted per source: one Unlock undoes both Lock calls, and the further unlocks
    // below send no signal.
    Locker.Unlock(&source);
    EXPECT_FALSE(Locker.IsLocked());
    Locker.Unlock(&source);
    Locker.UnlockAll();
    EXPECT_EQ(Sent, (std::vector<bool>{true, false}));
}

TEST_F(GameUiLockerTest, StaysLockedWhileAnotherSourceHoldsIt) {
    int a = 0;
    int b = 0;
    Locker.Lock(&a);
    Locker.Lock(&b);
    Locker.Unlock(&a);
    EXPECT_TRUE(Locker.IsLocked());
    // The second source adds no second block signal, and releasing the first sends no unblock
    // while the other still holds.
    EXPECT_EQ(Sent, (std::vector<bool>{true}));
    Locker.UnlockAll();
    EXPECT_EQ(Sent, (std::vector<bool>{true, false}));
}

} // namespace
