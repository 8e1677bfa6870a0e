/*
 * Drives the two signal buses with lambdas as receivers and checks which callbacks run, in what
 * order and with which arguments. Each test makes its own bus and holds the tokens in locals, so
 * the subscriptions last through the sends. Receivers run inside the Send call, so the
 * expectations follow straight after it with no queue to drain.
 */
#include "session/signals/SignalsToGameplay.h"
#include "session/signals/SignalsToView.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Gameplay;
using Corvane::Tallyrun::GameUi::EmojiPopupKind;

TEST(SignalsToView, ShowEmojiPopupCallsTheCallbackItselfOnlyWithoutReceivers) {
    SignalsToView bus;
    int completed = 0;
    bus.SendShowEmojiPopup(
        EmojiPopupKind::StageClear, "", [&] { ++completed; }, 0);
    EXPECT_EQ(completed, 1);
    // With no receiver it falls to the bus to finish the popup, so an empty callback has to be
    // accepted here.
    bus.SendShowEmojiPopup(EmojiPopupKind::StageClear, "", nullptr, 0);
    int shown = 0;
    // This receiver drops the callback it is given. That completed stays at 1 shows that the bus
    // leaves the call to a receiver once there is one.
    auto token = bus.SubscribeShowEmojiPopup(
        [&](EmojiPopupKind, std::string, std::function<void()>, float) { ++shown; });
    bus.SendShowEmojiPopup(
        EmojiPopupKind::NoMoves, "", [&] { ++completed; }, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(completed, 1);
}

TEST(SignalsToView, RenamedSendsReachTheirSignals) {
    SignalsToView bus;
    std::vector<std::string> seen;
    // Made in place: GCC 12 at -O3 misreports moving a pushed text of 16
    // characters (-Wstringop-overread).
    auto a = bus.SubscribeBoardInitialized([&] { seen.emplace_back("BoardInitialized"); });
    auto b =
        bus.SubscribeUpdateProgress([&](float p) { seen.push_back("UpdateProgress " + std::to_string(p)); });
    bus.SendBoardInit();
    bus.SendUpdateProgressForEvents(0.5f);
    // std::to_string prints a float with six decimals, and 0.5 is exact in binary, so the text is
    // stable.
    EXPECT_EQ(seen, (std::vector<std::string>{"BoardInitialized", "UpdateProgress 0.500000"}));
}

TEST(SignalsToGameplay, DeliversInOrderAndAThrowingReceiverStopsTheSend) {
    SignalsToGameplay bus;
    std::vector<int> calls;
    auto a = bus.SubscribeCellClicked([&](CellId id) { calls.push_back(static_cast<int>(id.Value)); });
    auto b = bus.SubscribeCellClicked([&](CellId) { throw std::runtime_error("receiver"); });
    auto c = bus.SubscribeCellClicked([&](CellId) { calls.push_back(-1); });
    EXPECT_THROW(bus.SendCellClick(4), std::runtime_error);
    // The first receiver got 4 before the second threw. A -1 would mean that the third was still
    // called.
    EXPECT_EQ(calls, (std::vector<int>{4}));
}

TEST(SignalsToGameplay, AReceiverLeavingDuringASendDoesNotStopLaterOnes) {
    SignalsToGameplay bus;
    int later = 0;
    // Declared before it is assigned, because the receiver resets it by reference from inside its
    // own call.
    Corvane::Base::Subscription self;
    self = bus.SubscribeAddPointsClick([&] { self.Reset(); });
    auto other = bus.SubscribeAddPointsClick([&] { ++later; });
    bus.SendAddPointsClick();
    bus.SendAddPointsClick();
    // The receiver that leaves is the earlier one, so a list that closed up during the send would
    // skip the next. That would give 1 here instead of 2.
    EXPECT_EQ(later, 2);
}

// Each bus row lists its argument names twice; a swap of two of the same
// type compiles, so the rows with such pairs are checked here.
TEST(SignalsToView, SendsWithArgumentsOfOneTypeKeepTheirOrder) {
    // The numbers 1 to 8 are all different, so swapped arguments show up in the text.
    SignalsToView bus;
    std::vector<std::string> seen;
    auto hand = bus.SubscribeShowHandAtCells(
        [&](CellId x, CellId y) { seen.push_back("Hand " + x.ToString() + " " + y.ToString()); });
    auto highlight = bus.SubscribeHintHighlight([&](CellId x, CellId y, bool, float) {
        seen.push_back("Highlight " + x.ToString() + " " + y.ToString());
    });
    auto shake = bus.SubscribeAnimateShake(
        [&](CellId x, CellId y, float) { seen.push_back("Shake " + x.ToString() + " " + y.ToString()); });
    auto row = bus.SubscribeRemoveRow([&](int index, int height) {
        seen.push_back("Row " + std::to_string(index) + " " + std::to_string(height));
    });
    auto text =
        bus.SubscribeShowBottomText([&](std::string title, std::string description, std::string step) {
            seen.push_back("Text " + title + " " + description + " " + step);
        });
    bus.SendShowHandAtCells(1, 2);
    bus.SendHintHighlight(3, 4, false, 0);
    bus.SendAnimateShake(5, 6, 0);
    bus.SendRemoveRow(7, 8);
    bus.SendShowBottomText("title", "description", "step");
    EXPECT_EQ(seen, (std::vector<std::string>{"Hand 1 2", "Highlight 3 4", "Shake 5 6", "Row 7 8",
                                              "Text title description step"}));
}

} // namespace
