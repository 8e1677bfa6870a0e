// The restart popup over its real template: its texts, OK and the back key
// close it, "to event" leaves it for the window that takes its place, and
// its close action runs once per real close, never when it is only covered.
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenTemplate.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupVc.h"
#include "fakes/FakeWindowsManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Strings = std::vector<std::string>;

// Builds the popup from its registered template and gives the tests one log shared by its four
// callbacks, so a single comparison checks both which actions ran and in what order.
class SnlRestartPopup : public ::testing::Test {
protected:
    // The template has to be registered before it is looked up by name, and the canvas has to
    // exist before the popup is built under it.
    SnlRestartPopup() {
        RegisterEventScreen();
        manager = Engine::GameObject::Create("Windows")->AddComponent<Corvane::Fakes::FakeWindowsManager>();
        auto* canvas = Engine::GameObject::Create("Canvas");
        canvas->rectTransform()->SetSizeDelta({400, 700});
        popup = Engine::TemplateRegistry::Get(SnakesAndLaddersRestartPopupVc::TemplateName)
                    ->VariantFor({})
                    .Build(canvas->transform())
                    ->GetComponent<SnakesAndLaddersRestartPopupVc>();
        // The popup gets the fake manager, so a request to close ends up as an entry in
        // manager->Calls and hides nothing by itself. The tests do the hiding through
        // HideAsClosed.
        popup->Init(manager, nullptr, nullptr);
    }
    void OpenAndShow() {
        SnakesAndLaddersRestartPopupSettings s;
        s.Title = "A new race";
        s.Text = "Once more";
        s.Ok = "OK";
        s.ToEvent = "To the race";
        s.SoundsClick = [this] { log.push_back("click"); };
        s.OnOpen = [this] { log.push_back("open"); };
        s.OnClosed = [this] { log.push_back("closed"); };
        s.OnToEventClick = [this] { log.push_back("to event"); };
        // Open hands over the texts and actions before the popup is shown, and Subscribe comes
        // last, paired with the Unsubscribe in HideAsClosed. The log is read after all three, so
        // the tests do not fix which of them runs OnOpen.
        popup->Open(s);
        popup->Show(false);
        popup->Subscribe();
    }
    // What the windows manager does when the popup's close reaches it.
    void HideAsClosed() {
        popup->Unsubscribe();
        // A false first argument is a real close, which runs OnClosed. A true one means another
        // window covers the popup, and OnClosed must stay silent.
        popup->Hide(false, false);
    }

    // Declared first, so the host exists before the constructor body creates objects and is
    // destroyed after the other members.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
    Corvane::Fakes::FakeWindowsManager* manager;
    SnakesAndLaddersRestartPopupVc* popup;
    Strings log;
};

TEST_F(SnlRestartPopup, ShowsItsTextsAndItsOpenActionRunsAtEachOpening) {
    OpenAndShow();
    EXPECT_EQ(popup->_textTitle->text(), "A new race");
    EXPECT_EQ(popup->_textDescription->text(), "Once more");
    EXPECT_EQ(popup->_textOk->text(), "OK");
    EXPECT_EQ(popup->_textToEvent->text(), "To the race");
    EXPECT_EQ(popup->ScreenId(), "snakes_and_ladders_no_dice");
    EXPECT_EQ(log, Strings{"open"});
}

TEST_F(SnlRestartPopup, OkAndTheBackKeyCloseItAndToEventLeavesIt) {
    struct Case {
        const char* Name;
        // A plain function pointer, so the presses below cannot capture the fixture and get the
        // popup and the manager as arguments.
        void (*Press)(SnakesAndLaddersRestartPopupVc&, Corvane::Fakes::FakeWindowsManager&);
        Strings Calls;
        Strings Log;
    };
    // The first two rows expect one close request. The third expects none, because "to event" runs
    // its own action and leaves the popup's removal to whoever opens the next window.
    const Case cases[] = {
        {"ok",
         [](auto& p, auto&) { p._buttonOk->onClick().Invoke(); },
         {"Close SnakesAndLaddersRestartPopupVc"},
         {"open", "click"}},
        {"back key",
         [](auto&, auto& m) { m.OnEscape()(); },
         {"Close SnakesAndLaddersRestartPopupVc"},
         {"open", "click"}},
        {"to event",
         [](auto& p, auto&) { p._buttonToEvent->onClick().Invoke(); },
         {},
         {"open", "click", "to event"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The popup and manager are reused by each case, and the previous HideAsClosed has just
        // logged "closed", so both records start empty.
        manager->Calls.clear();
        log.clear();
        OpenAndShow();
        c.Press(*popup, *manager);
        EXPECT_EQ(manager->Calls, c.Calls);
        EXPECT_EQ(log, c.Log) << "the close action waits for the hide";
        HideAsClosed();
    }
}

TEST_F(SnlRestartPopup, ItsCloseActionRunsOncePerRealCloseAndNotWhenCovered) {
    OpenAndShow();
    popup->Hide(true, false);
    EXPECT_EQ(log, Strings{"open"}) << "covered by another window";
    popup->Show(false);
    // This is the second hide of the same opening, after a covered one, yet "closed" is logged
    // once.
    HideAsClosed();
    EXPECT_EQ(log, (Strings{"open", "closed"}));
    OpenAndShow();
    popup->Hide(true, false);
    EXPECT_EQ(log, (Strings{"open", "closed", "open"})) << "a new opening starts uncovered";
    // Here the real close follows the covered hide with no Show between them, and the close action
    // still has to run.
    HideAsClosed();
    EXPECT_EQ(log, (Strings{"open", "closed", "open", "closed"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
