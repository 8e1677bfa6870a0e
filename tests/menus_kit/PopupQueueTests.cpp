// The popup queue: when a waiting popup opens, in which order, what a
// duplicate does and what a destroyed manager leaves behind.
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/RecordingGameErrors.h"
#include "menus/kit/OnDestroyListener.h"
#include "menus/kit/PopupConditions.h"
#include "menus/kit/PopupQueue.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::UI::Testing {
namespace {

using Engine::GameObject;

// The smallest view a window can have. The tests look only at which window is open, never at its
// content.
class PlainView : public VaneUI::AbstractWindowView {
public:
    // The view adds no fields of its own, so describing its base is enough for a copy.
    static void DescribeCopy(Engine::CopyDescription<PlainView>& d) { d.Base<VaneUI::AbstractWindowView>(); }

protected:
    void OnUnsubscribe() override {}
};
// A second view type, so that the popup and the game window are built from different templates.
class OtherView : public PlainView {
public:
    static void DescribeCopy(Engine::CopyDescription<OtherView>& d) { d.Base<PlainView>(); }
};

// Stands for the game window: the parent a coin-bet offer waits for.
class GameLikeWindow : public VaneUI::AbstractWindowController<PlainView> {
public:
    std::string ScreenId() const override { return "game_screen"; }

protected:
    void OnSubscribe() override {}
};
// Shares the view of its base and differs only in its type and id. The queue compares the parent's
// exact type, and this class is there to prove it.
class DerivedGameLikeWindow final : public GameLikeWindow {
public:
    std::string ScreenId() const override { return "derived"; }
};
class CoveringPopup final : public VaneUI::AbstractWindowController<OtherView> {
public:
    std::string ScreenId() const override { return "popup"; }

protected:
    void OnSubscribe() override {}
};

// The name and the flag are captured by value, because the registry keeps the builder long after
// this call has returned.
Engine::TemplateBuilder Builder(std::string name, bool other) {
    return [name, other](Engine::Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->rectTransform()->Stretch();
        if (other)
            go->AddComponent<OtherView>();
        else
            go->AddComponent<PlainView>();
        return go;
    };
}

// A windows manager on its canvas with two window templates, and a log of
// the popups that opened.
struct QueueScene {
    // The order matters: the templates are registered before the settings refer to them by name,
    // and the manager needs its canvas object and the settings before it is initialized.
    QueueScene() {
        Engine::TemplateRegistry::Register<PlainView>("Plain", Builder("Plain", false));
        Engine::TemplateRegistry::Register<OtherView>("Other", Builder("Other", true));
        auto settings = std::make_shared<VaneUI::UiSceneSettings>();
        settings->Phone().AddWindow(Engine::TemplateReference::ByName("Plain"));
        settings->Phone().AddWindow(Engine::TemplateReference::ByName("Other"));
        canvas = GameObject::Create("WindowsCanvas");
        canvas->AddComponent<Engine::Canvas>();
        manager = canvas->AddComponent<VaneUI::WindowsManager>();
        manager->Initialize(settings, nullptr);
        // One frame passes here so that the cases begin with a manager that has already started.
        harness.Step();
    }
    // A case may have destroyed the canvas itself and set the pointer to null. The members go
    // after this body has run, so the harness is still alive here.
    ~QueueScene() {
        if (canvas)
            Engine::Object::DestroyImmediate(canvas);
    }
    // The returned action holds a pointer to this scene, so it must not run after the scene is
    // gone. The entry itself is copied.
    std::function<void()> Logs(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
    // Schedules an entry that names its own priority, with no parent window asked for. An empty
    // condition counts as ready.
    void Schedule(std::int32_t priority, std::function<bool()> condition = {}) {
        PopupQueue::ScheduleAction(manager, Logs("open " + std::to_string(priority)), std::move(condition),
                                   priority, std::nullopt, false);
    }

    // Declared first, so it exists before the constructor creates any object and goes last.
    Engine::HeadlessHarness harness;
    GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
    std::vector<std::string> log;
};

using QueueCase = std::pair<const char*, std::function<void(QueueScene&)>>;

// The popup queue's cases, each on a fresh manager.
TEST(PopupQueue, WaitsOpensAndDropsAsItsCasesSay) {
    // Each row is a case name and a function that gets a scene of its own. The name appears in the
    // trace of a failed check.
    const QueueCase cases[] = {
        {"WaitingPopupsOpenOnePerFrameLowestFirstAndAReadyOneRunsAtOnceAheadOfThem",
         [](QueueScene& q) {
             // Captured by reference, so changing it later changes what the queued conditions
             // answer when the queue asks them again.
             bool ready = false;
             q.Schedule(200, [&] { return ready; });
             q.Schedule(100, [&] { return ready; });
             // With no condition and no parent to wait for, this one runs inside the schedule
             // call, before any frame has passed.
             q.Schedule(300);
             EXPECT_EQ(q.log, (std::vector<std::string>{"open 300"}))
                 << "ready now: not queued, even behind waiting ones";
             EXPECT_EQ(PopupQueue::QueuedCount(q.manager), 2u);
             q.harness.Step(2);
             EXPECT_EQ(q.log.size(), 1u) << "nothing is ready yet";
             // Both waiting popups become ready at the same moment. The next frame still opens
             // only one, and it is 100, although 200 was scheduled first.
             ready = true;
             q.harness.Step();
             EXPECT_EQ(q.log, (std::vector<std::string>{"open 300", "open 100"}));
             q.harness.Step();
             EXPECT_EQ(q.log, (std::vector<std::string>{"open 300", "open 100", "open 200"}));
             q.harness.Step(2);
             // A popup that has opened leaves the queue.
             EXPECT_EQ(PopupQueue::QueuedCount(q.manager), 0u);
         }},
        {"ADuplicatePriorityIsDroppedReportedUnlessItIsTheEventsOne",
         [](QueueScene& q) {
             const Fakes::ScopedRecordingGameErrors errors;
             // The condition never holds, so entries stay queued and the second one of each
             // priority meets the first.
             const auto never = [] { return false; };
             struct Case {
                 std::int32_t Priority;
                 bool Reported;
             };
             // A duplicate of the event priority is dropped silently and any other is reported.
             // The coin box has priority 100, as the message below spells out.
             for (const Case c :
                  {Case{PopupQueue::Priority::EventCore, false}, Case{PopupQueue::Priority::CoinBox, true}}) {
                 SCOPED_TRACE(c.Priority);
                 // The recorder is shared by both rows, so only the growth since this point
                 // counts.
                 const std::size_t before = errors->Reports().size();
                 q.Schedule(c.Priority, never);
                 q.Schedule(c.Priority, never);
                 EXPECT_TRUE(q.log.empty());
                 const auto reports = errors->Reports();
                 ASSERT_EQ(reports.size(), before + (c.Reported ? 1 : 0));
                 if (c.Reported) {
                     EXPECT_EQ(reports.back().Source, "PopupQueue");
                     EXPECT_EQ(reports.back().Reason, Platform::ExceptionReason::invalid_value);
                     EXPECT_EQ(reports.back().Object, "WindowsCanvas");
                     EXPECT_EQ(reports.back().Message, "Action with priority 100 already exists.");
                 }
             }
             // Two priorities were scheduled twice each. One entry of each is left, which makes
             // two and not four.
             EXPECT_EQ(PopupQueue::QueuedCount(q.manager), 2u) << "the first of each kept its place";
         }},
        {"AnOfferForTheGameWindowWaitsWhileAPopupCoversItAndIgnoresDerivedWindows",
         [](QueueScene& q) {
             // The popup is opened over the game window, so the wanted parent exists but is not on
             // top.
             q.manager->Open<GameLikeWindow>();
             q.manager->Open<CoveringPopup>(true);
             q.harness.Step();
             // The condition is empty, so the parent type alone holds this offer back.
             PopupQueue::ScheduleAction(q.manager, q.Logs("offer"), {}, PopupQueue::Priority::ExtraChallenge,
                                        Core::TypeKey::Of<GameLikeWindow>(), false);
             q.harness.Step(3);
             EXPECT_TRUE(q.log.empty());
             // Closing the popup brings the game window back to the top, and the offer may run on
             // one of the next frames.
             q.manager->Back();
             q.harness.Step(2);
             EXPECT_EQ(q.log, std::vector<std::string>{"offer"})
                 << "once the game window is on top and subscribed";

             q.manager->Open<DerivedGameLikeWindow>();
             q.harness.Step();
             PopupQueue::ScheduleAction(q.manager, q.Logs("derived"), {},
                                        PopupQueue::Priority::ExtraChallenge,
                                        Core::TypeKey::Of<GameLikeWindow>(), false);
             q.harness.Step(3);
             // The log still holds only the first offer. A window type that inherits from the
             // wanted parent does not match it.
             EXPECT_EQ(q.log.size(), 1u) << "a derived window is not the parent";
         }},
        {"AParentThatMustNotBeAPopupWaitsForAWindow",
         [](QueueScene& q) {
             q.manager->Open<GameLikeWindow>();
             q.manager->Open<CoveringPopup>(true);
             q.harness.Step();
             // No particular parent is named here. The last argument makes the entry wait until
             // the top window is not a popup.
             PopupQueue::ScheduleAction(q.manager, q.Logs("coin box"), {}, PopupQueue::Priority::CoinBox,
                                        std::nullopt, true);
             q.harness.Step(2);
             EXPECT_TRUE(q.log.empty());
             q.manager->Back();
             q.harness.Step(2);
             EXPECT_EQ(q.log, std::vector<std::string>{"coin box"});
         }},
        {"ADestroyedManagerRunsNothingAndItsObjectCarriesOneCleanUpHandler",
         [](QueueScene& q) {
             q.Schedule(100, [] { return false; });
             q.harness.Step(2);
             // Clearing the queue by hand stops the waiting entry, but the manager can be used
             // again: the next Schedule starts a new queue for it.
             PopupQueue::DestroyManager(q.manager);
             EXPECT_EQ(PopupQueue::QueuedCount(q.manager), 0u);
             q.harness.Step(2);
             bool ready = false;
             q.Schedule(100, [&] { return ready; });
             q.Schedule(200, [&] { return ready; });
             auto* listener = q.canvas->GetComponent<OnDestroyListener>();
             // This returns from the case only. The scene's destructor still cleans up the canvas.
             ASSERT_NE(listener, nullptr);
             // The handler from the first queue stays on the object and serves the second one too,
             // so the count is 1 after two queues.
             EXPECT_EQ(listener->DestroyEvent().Count(), 1u) << "a second queue adds no second handler";
             // The conditions hold before the object goes, so an empty log can only come from its
             // destruction and not from entries that were still waiting.
             ready = true;
             Engine::Object::DestroyImmediate(q.canvas);
             // Tells the scene's destructor that the canvas is already destroyed. Without it the
             // object would be destroyed twice.
             q.canvas = nullptr;
             q.harness.Step(3);
             EXPECT_TRUE(q.log.empty());
         }},
        {"NoManagerDoesNothing",
         [](QueueScene& q) {
             // A null manager is accepted and the action is dropped. It does not run at once,
             // although nothing else would hold it back.
             PopupQueue::ScheduleAction(nullptr, q.Logs("open"), {}, 100, std::nullopt, false);
             q.harness.Step(2);
             EXPECT_TRUE(q.log.empty());
         }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        // The scene is made inside the loop, so entries, handlers and windows of one case cannot
        // reach the next.
        QueueScene scene;
        run(scene);
    }
}

// Priority 100, the coin box, is the border: up to it a popup shows without regard to coins, above
// it the popup waits while the coins widget is on and its popup has not been hidden. An open
// rate-us window stops even the coin box.
TEST(PopupConditions, TheCoinBoxAndWhatComesBeforeItAlwaysShowLaterOnesWaitForTheCoinsPopup) {
    auto coins = std::make_shared<Fakes::FakeCoinsFacade>();
    bool rateUsOpen = false;
    // The callback reads the variable by reference, so one object answers for all the rows.
    const PopupConditions conditions(coins, [&](const VaneUI::IWindowsManager&) { return rateUsOpen; });
    const Engine::HeadlessHarness harness;
    GameObject* canvas = GameObject::Create("Canvas");
    const auto* manager = canvas->AddComponent<VaneUI::WindowsManager>();
    struct Case {
        const char* Name;
        std::int32_t Priority;
        bool CoinsWidget;
        bool PopupHidden;
        bool RateUs;
        bool Shows;
    };
    // Priority 101 with coins waiting is held back. Either change, the popup hidden or the widget
    // off, lets it through.
    const Case cases[] = {
        {"the coin box, coins waiting", 100, true, false, false, true},
        {"after the coin box, coins waiting", 101, true, false, false, false},
        {"after the coin box, coins popup gone", 101, true, true, false, true},
        {"after the coin box, coins widget off", 101, false, false, false, true},
        {"the coin box under rate-us", 100, true, false, true, false},
    };
    for (const Case& c : cases) {
        coins->Enabled = c.CoinsWidget;
        coins->SetWasCoinsPopupHidden(c.PopupHidden);
        rateUsOpen = c.RateUs;
        EXPECT_EQ(conditions.WinScreenShowConditions(*manager, c.Priority), c.Shows) << c.Name;
    }
    // The last row left the flag at true, but this object was given no callback, so it takes the
    // window as closed.
    EXPECT_TRUE(PopupConditions(coins).WinScreenShowConditions(*manager, 100)) << "no rate-us window: closed";
    // The coins facade is required, and its absence is reported at construction and not at the
    // first question.
    EXPECT_THROW(PopupConditions(nullptr), Base::ArgumentNullException);
    Engine::Object::DestroyImmediate(canvas);
}

} // namespace
} // namespace Corvane::Tallyrun::UI::Testing
