/*
 * Drives a NavigationStack with fake windows and compares the exact order of the calls they
 * receive. The fakes, the factory, the error capture and the stack's WindowClosed callback write
 * into one CallLog, so a single list of lines shows how making, hiding, showing, subscribing and
 * reporting interleave. Most cases are rows of a scenario table: one lambda prepares the stack, a
 * second acts on it, and the lines of the second are checked. Settle lets pending shows and hides
 * finish; leaving it out keeps the stack in transition on purpose. Cases about exceptions, failed
 * remakes and unloading follow as plain tests.
 */
#include "FakeWindows.h"
#include "base/Exceptions.h"
#include "ui/windows/NavigationStack.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Testing {
namespace {

// The stack finds windows by their C++ type, so each fake needs a type of its own; the string is
// the id that starts its log lines.
struct Menu : FakeController {
    explicit Menu(CallLog& log) : FakeController("Menu", log) {}
};
struct Details : FakeController {
    explicit Details(CallLog& log) : FakeController("Details", log) {}
};
struct Dialog : FakeController {
    explicit Dialog(CallLog& log) : FakeController("Dialog", log) {}
};
// The extra flag sets this fake apart: the scenarios expect it to be unloaded once another full
// window covers it, and made anew when the stack returns to it.
struct OneOff : FakeController {
    explicit OneOff(CallLog& log) : FakeController("OneOff", log, true) {}
};
// The one fake here with IOpen<int>, and so the one that can be pushed with an int argument.
struct Argued : FakeController, IOpen<int> {
    explicit Argued(CallLog& log) : FakeController("Argued", log) {}
    void Open(const int& value) override { Add("Open(" + std::to_string(value) + ")"); }
};

// The members depend on each other in declaration order: the log feeds the error capture and the
// factory, and the factory feeds the stack. The callback set in the constructor captures this, so
// a Fixture is passed by reference; a copy's callback would still write to the first one's log.
struct Fixture {
    CallLog Log;
    // Puts errors into the same list as the window calls, as "error: ..." lines, so a scenario
    // fixes their position too.
    ErrorCapture Errors{Log};
    FakeFactory Factory{Log};
    NavigationStack Stack{Factory};
    std::shared_ptr<FakeTransition> Swipe = std::make_shared<FakeTransition>(Log);

    Fixture() {
        Factory.Register<Menu>();
        Factory.Register<Details>();
        Factory.Register<Dialog>();
        Factory.Register<OneOff>();
        Factory.Register<Argued>();
        // Adds the stack's own report to the log, which shows where it falls among the window's
        // calls: after AfterHide, and before Unload for a one-off window.
        Stack.WindowClosed = [this](const WindowControllerPtr& c) {
            Log.Add(c->ScreenId() + ":WindowClosed");
        };
    }
    std::string TopName() const { return Stack.GetTop() ? Stack.GetTop()->ScreenId() : "none"; }
};

// Opens a full window and lets its show finish.
template <typename T> void OpenSettled(Fixture& f) {
    f.Stack.Push<T>(false);
    f.Log.Settle();
}

// Calls lists the lines caused by Act alone; what Setup logs is dropped before Act runs.
struct Scenario {
    const char* Name;
    std::function<void(Fixture&)> Setup;
    std::function<void(Fixture&)> Act;
    std::vector<std::string> Calls;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for the test registration. The lambdas capture nothing and work on the Fixture handed to them.
const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios = {
        {"PopupOverFullAndBack",
         [](Fixture& f) { f.Stack.Push<Menu>(false); },
         [](Fixture& f) {
             // A popup leaves the window below visible: Menu gets Unsubscribe and AfterHide but
             // neither Hide nor WindowClosed. On the way back it gets AfterShow before the popup
             // hides, and Subscribe last, once the popup is gone.
             f.Stack.Push<Dialog>(true);
             f.Log.Settle();
             EXPECT_EQ(f.TopName(), "Dialog");
             EXPECT_TRUE(f.Stack.IsTopPopup());
             EXPECT_EQ(f.Stack.Pop()->ScreenId(), "Menu");
         },
         {"Dialog:Made", "Menu:Unsubscribe", "Menu:AfterHide", "Dialog:Show", "Dialog:AfterShow",
          "Dialog:Subscribe", "Menu:AfterShow", "Dialog:Unsubscribe", "Dialog:Hide", "Dialog:AfterHide",
          "Dialog:WindowClosed", "Menu:Subscribe"}},
        {"FullOverFullHidesAndReportsOldBeforeShowingNew",
         [](Fixture& f) { f.Stack.Push<Menu>(false); },
         [](Fixture& f) {
             // Without a transition the old window is hidden and reported closed before the new
             // one shows. Its entry stays, hence two entries.
             f.Stack.Push<Details>(false);
             f.Log.Settle();
             EXPECT_EQ(f.Stack.Entries().size(), 2u);
         },
         {"Details:Made", "Menu:Unsubscribe", "Menu:Hide", "Menu:AfterHide", "Menu:WindowClosed",
          "Details:Show", "Details:AfterShow", "Details:Subscribe"}},
        {"FullOverFullWithTransition",
         [](Fixture& f) { f.Stack.Push<Menu>(false); },
         [](Fixture& f) {
             // With a transition the order turns round: the new window shows first, because both
             // must be visible during the swipe, and the old one hides after it. The new window is
             // subscribed last, when nothing moves any more.
             f.Stack.Push<Details>(false, f.Swipe);
             EXPECT_TRUE(f.Stack.IsTransition());
         },
         {"Details:Made", "Menu:Unsubscribe", "Details:Show", "Details:AfterShow", "Transition", "Menu:Hide",
          "Menu:AfterHide", "Menu:WindowClosed", "Details:Subscribe"}},
        {"OneOffIsUnloadedWhenCoveredAndRemadeOnReturn",
         [](Fixture& f) { f.Stack.Push<OneOff>(false); },
         [](Fixture& f) {
             f.Stack.Push<Details>(false);
             f.Log.Settle();
             // The entry is still on the stack, but its controller was unloaded, so the type no
             // longer counts as opened. Pop makes a new one before it touches Details.
             EXPECT_FALSE(f.Stack.IsOpened<OneOff>());
             f.Stack.Pop();
         },
         {"Details:Made", "OneOff:Unsubscribe", "OneOff:Hide", "OneOff:AfterHide", "OneOff:WindowClosed",
          "OneOff:Unload", "Details:Show", "Details:AfterShow", "Details:Subscribe", "OneOff:Made",
          "Details:Unsubscribe", "Details:Hide", "Details:AfterHide", "Details:WindowClosed", "OneOff:Show",
          "OneOff:AfterShow", "OneOff:Subscribe"}},
        {"PopOfTheOnlyWindowLeavesNoTop",
         [](Fixture& f) { f.Stack.Push<Menu>(false); },
         [](Fixture& f) {
             // Null here means that no window is left to show, not that the pop was refused; Menu
             // is hidden and closed all the same.
             EXPECT_EQ(f.Stack.Pop(), nullptr);
             f.Log.Settle();
             EXPECT_EQ(f.TopName(), "none");
             EXPECT_TRUE(f.Stack.Entries().empty());
         },
         {"Menu:Unsubscribe", "Menu:Hide", "Menu:AfterHide", "Menu:WindowClosed"}},
        {"PopWithoutOpenPreviousHidesOnlyTheTop",
         [](Fixture& f) {
             OpenSettled<Menu>(f);
             f.Stack.Push<Details>(false);
         },
         [](Fixture& f) {
             // With false as the second argument the entry below stays on the stack but is not
             // shown, so there is one entry and no top. The Dialog pushed next therefore hides
             // nothing, and Menu is missing from the calls.
             EXPECT_EQ(f.Stack.Pop(nullptr, false), nullptr);
             f.Log.Settle();
             EXPECT_EQ(f.TopName(), "none");
             EXPECT_EQ(f.Stack.Entries().size(), 1u);
             f.Stack.Push<Dialog>(false);
         },
         {"Details:Unsubscribe", "Details:Hide", "Details:AfterHide", "Details:WindowClosed", "Dialog:Made",
          "Dialog:Show", "Dialog:AfterShow", "Dialog:Subscribe"}},
        {"PopDuringATransitionIsRefused",
         [](Fixture& f) { f.Stack.Push<Menu>(false); },
         [](Fixture& f) {
             // No Settle follows, so the opening is still running when Pop and Close come. Both
             // are refused without a log line, and the push finishes as if they had not been
             // called.
             f.Stack.Push<Details>(false);
             EXPECT_EQ(f.Stack.Pop(), nullptr);
             EXPECT_FALSE(f.Stack.Close<Details>(true));
         },
         {"Details:Made", "Menu:Unsubscribe", "Menu:Hide", "Menu:AfterHide", "Menu:WindowClosed",
          "Details:Show", "Details:AfterShow", "Details:Subscribe"}},
        {"PopCountOfTheWholeListLeavesTheBottomOnTop",
         [](Fixture& f) {
             OpenSettled<Menu>(f);
             OpenSettled<Details>(f);
             f.Stack.Push<Dialog>(true);
         },
         [](Fixture& f) {
             // A count equal to the list's length removes two of the three entries and shows the
             // bottom one. Details goes first and without Unsubscribe, since it lost its
             // subscription when the popup covered it.
             EXPECT_EQ(f.Stack.Pop(3, nullptr)->ScreenId(), "Menu");
             f.Log.Settle();
             EXPECT_EQ(f.Stack.Entries().size(), 1u);
         },
         {"Details:Hide", "Details:AfterHide", "Details:WindowClosed", "Dialog:Unsubscribe", "Dialog:Hide",
          "Dialog:AfterHide", "Dialog:WindowClosed", "Menu:Show", "Menu:AfterShow", "Menu:Subscribe"}},
        {"PopCountLargerThanTheListIsRefused",
         [](Fixture& f) {
             OpenSettled<Menu>(f);
             OpenSettled<Details>(f);
             f.Stack.Push<Dialog>(true);
         },
         [](Fixture& f) {
             // Counts of 0 and above the list's length are refused with an error and a null
             // result, and the stack stays as it was.
             EXPECT_EQ(f.Stack.Pop(5, nullptr), nullptr);
             EXPECT_EQ(f.Stack.Pop(0, nullptr), nullptr);
             EXPECT_EQ(f.Stack.Entries().size(), 3u);
             EXPECT_EQ(f.TopName(), "Dialog");
         },
         {"error: [NavigationStack] Pop with count error : count in list : 3, count : 5",
          "error: [NavigationStack] Pop with count error : count in list : 3, count : 0"}},
        {"ArgumentReachesTheWindowBeforeItsShowAndNotAgainOnTop",
         [](Fixture& f) { f.Stack.Push<Menu>(false); },
         [](Fixture& f) {
             // The argument arrives right after the window is made, before Menu is even
             // unsubscribed, so the window has its data when it shows.
             f.Stack.Push<Argued, int>(7, false);
             f.Log.Settle();
             // Argued is already on top: the existing controller comes back, no entry is added,
             // and the 8 is dropped without a call to Open.
             EXPECT_EQ(f.Stack.Push<Argued>(8, false)->ScreenId(), "Argued");
             EXPECT_EQ(f.Stack.Entries().size(), 2u);
         },
         {"Argued:Made", "Argued:Open(7)", "Menu:Unsubscribe", "Menu:Hide", "Menu:AfterHide",
          "Menu:WindowClosed", "Argued:Show", "Argued:AfterShow", "Argued:Subscribe"}},
        {"BackToSelectedWindowOfTheTopTypeHidesAndShowsIt",
         [](Fixture& f) {
             OpenSettled<Menu>(f);
             f.Stack.Push<Details>(false);
         },
         [](Fixture& f) { EXPECT_EQ(f.Stack.BackToSelectedWindow<Details>()->ScreenId(), "Details"); },
         {"error: Attempt to return to the top window", "Details:Unsubscribe", "Details:Hide",
          "Details:AfterHide", "Details:WindowClosed", "Details:Show", "Details:AfterShow",
          "Details:Subscribe"}},
        {"BackToSelectedWindowClosesEverythingAbove",
         [](Fixture& f) {
             OpenSettled<Menu>(f);
             OpenSettled<Details>(f);
             f.Stack.Push<Dialog>(true);
         },
         [](Fixture& f) {
             // The windows above Menu go from the lower one up, Details before Dialog, and Menu
             // shows after both. Dialog has no entry afterwards, so the second request logs an
             // error and returns null.
             EXPECT_EQ(f.Stack.BackToSelectedWindow<Menu>()->ScreenId(), "Menu");
             f.Log.Settle();
             EXPECT_EQ(f.Stack.Entries().size(), 1u);
             EXPECT_EQ(f.Stack.BackToSelectedWindow<Dialog>(), nullptr);
         },
         {"Details:Hide", "Details:AfterHide", "Details:WindowClosed", "Dialog:Unsubscribe", "Dialog:Hide",
          "Dialog:AfterHide", "Dialog:WindowClosed", "Menu:Show", "Menu:AfterShow", "Menu:Subscribe",
          "error: No window in navigation stack"}},
        {"CloseBelowTheTopShowsNothingElse",
         [](Fixture& f) {
             OpenSettled<Menu>(f);
             OpenSettled<Details>(f);
             f.Stack.Push<Dialog>(true);
         },
         [](Fixture& f) {
             // Closing a covered window does not disturb the top, which stays shown and
             // subscribed. The second Close finds no entry of the type and returns false.
             EXPECT_TRUE(f.Stack.Close<Details>(true));
             f.Log.Settle();
             EXPECT_EQ(f.TopName(), "Dialog");
             EXPECT_TRUE(f.Stack.GetTop()->IsSubscribed());
             EXPECT_FALSE(f.Stack.Close<Details>(true));
         },
         {"Details:Hide", "Details:AfterHide", "Details:WindowClosed"}},
        {"CloseOfAPopupAFullWindowIsCoveringOnlyDropsItsEntry",
         [](Fixture& f) {
             OpenSettled<Menu>(f);
             f.Stack.Push<Dialog>(true);
             f.Log.Settle();
         },
         [](Fixture& f) {
             // The popup's button opens a full window, then closes the popup
             // while that window's opening runs.
             f.Stack.Push<Details>(false);
             // Accepted although the push above has not settled. Dialog was hidden and reported by
             // that push, so its lines appear once and Close merely takes the entry out.
             EXPECT_TRUE(f.Stack.Close<Dialog>(false));
             f.Log.Settle();
             EXPECT_EQ(f.Stack.Entries().size(), 2u);
             // Menu gets no Show: it was covered by a popup and never hidden, so returning to it
             // takes just Subscribe and AfterShow.
             EXPECT_EQ(f.Stack.Pop()->ScreenId(), "Menu");
         },
         {"Details:Made", "Dialog:Unsubscribe", "Dialog:Hide", "Dialog:AfterHide", "Dialog:WindowClosed",
          "Details:Show", "Details:AfterShow", "Details:Subscribe", "Details:Unsubscribe", "Details:Hide",
          "Details:AfterHide", "Details:WindowClosed", "Menu:Subscribe", "Menu:AfterShow"}},
        {"CloseOfACoveredOneOffWindowDropsItsEntryByType",
         [](Fixture& f) {
             OpenSettled<Menu>(f);
             OpenSettled<OneOff>(f);
             OpenSettled<Details>(f);
         },
         [](Fixture& f) {
             // OneOff has no controller while covered, so its entry has to be matched by type. No
             // call is logged for it, and Pop then goes past it to Menu.
             EXPECT_TRUE(f.Stack.Close<OneOff>(true));
             EXPECT_EQ(f.Stack.Pop()->ScreenId(), "Menu");
             f.Log.Settle();
         },
         {"Details:Unsubscribe", "Details:Hide", "Details:AfterHide", "Details:WindowClosed", "Menu:Show",
          "Menu:AfterShow", "Menu:Subscribe"}},
        {"CloseAllClosesFromTheTopDown",
         [](Fixture& f) {
             OpenSettled<Menu>(f);
             OpenSettled<Details>(f);
             f.Stack.Push<Dialog>(true);
         },
         [](Fixture& f) {
             // Works at once: the checks below run without a Settle. Menu was already hidden when
             // Details covered it, so it gets AfterHide and WindowClosed but no second Hide.
             f.Stack.CloseAll();
             EXPECT_EQ(f.TopName(), "none");
             EXPECT_TRUE(f.Stack.Entries().empty());
             EXPECT_FALSE(f.Stack.IsTransition());
         },
         {"Dialog:Unsubscribe", "Dialog:Hide", "Dialog:AfterHide", "Dialog:WindowClosed", "Details:Hide",
          "Details:AfterHide", "Details:WindowClosed", "Menu:AfterHide", "Menu:WindowClosed"}},
    };
    return scenarios;
}

class StackScenario : public testing::TestWithParam<Scenario> {};

// Settling and clearing between the two lambdas keeps Setup's late calls out of the result; the
// last Settle lets in those Act started. The whole list is compared, so an extra, missing or
// swapped line fails.
TEST_P(StackScenario, CallsInOrder) {
    Fixture f;
    GetParam().Setup(f);
    f.Log.Settle();
    f.Log.Lines.clear();
    GetParam().Act(f);
    f.Log.Settle();
    EXPECT_EQ(f.Log.Lines, GetParam().Calls);
}

INSTANTIATE_TEST_SUITE_P(NavigationStack, StackScenario, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<Scenario>& param) {
                             // Test names in GoogleTest must be unique and made of letters and
                             // digits, and so must the Name of a new scenario.
                             return std::string(param.param.Name);
                         });

// The type check comes before the stack changes, so a caller that catches the exception finds no
// half-opened entry.
TEST(NavigationStackTest, ArgumentToAWindowWithoutIOpenThrowsAndPushesNothing) {
    Fixture f;
    try {
        f.Stack.Push<Menu, int>(1, false);
        FAIL() << "expected an error";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "This window need to inherited from IOpen<T> class for open");
    }
    EXPECT_TRUE(f.Stack.Entries().empty());
}

TEST(NavigationStackTest, AControllerThatCannotBeRemadeEndsThePop) {
    Fixture f;
    f.Stack.Push<OneOff>(false);
    f.Log.Settle();
    f.Stack.Push<Details>(false);
    f.Log.Settle();
    // OneOff was unloaded when Details covered it, so Pop needs the factory, which can no longer
    // make it. Pop returns null and the stack ends without a top and out of transition; the Push
    // at the end shows that it still takes windows.
    f.Factory.Forget(Core::TypeKey::Of<OneOff>());
    EXPECT_EQ(f.Stack.Pop(), nullptr);
    f.Log.Settle();
    EXPECT_FALSE(f.Stack.IsTransition());
    EXPECT_FALSE(f.Stack.GetTop());
    EXPECT_NE(f.Stack.Push<Dialog>(true), nullptr);
}

TEST(NavigationStackTest, UnloadTakesTheControllerOutOfEveryEntry) {
    Fixture f;
    f.Stack.Push<Menu>(false);
    f.Log.Settle();
    f.Stack.Push<Details>(false);
    f.Log.Settle();
    // Entries run from the bottom up, so the front one is Menu. The handle is a copy, as Unload
    // takes the controller out of the entry itself.
    auto menu = f.Stack.Entries().front()->Controller;
    f.Stack.Unload(menu);
    EXPECT_FALSE(f.Stack.IsOpened<Menu>());
    EXPECT_EQ(f.TopName(), "Details");
    // Without an argument Unload empties the whole stack, the top window included.
    f.Stack.Unload();
    EXPECT_TRUE(f.Stack.Entries().empty());
    EXPECT_EQ(f.TopName(), "none");
}

} // namespace
} // namespace Corvane::VaneUI::Testing
