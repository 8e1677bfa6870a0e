// The result screens' card adapters over both widget kits: what they answer
// before their card exists, what reaches the card of each kit, and the
// card's show events repeated once each.
#include "daily_challenge/ui/result/DailyChallengeWidgetAdapter.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetId.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

namespace Widgets = VaneUI::Widgets;

// What a card heard, kept by the scene's copy of the card.
struct Heard {
    // Calls are appended as plain words in the order they arrive, so comparing the whole vector
    // checks which calls came, how often and in what order.
    std::vector<std::string> Calls;
};

class NewerCard final : public Widgets::AbstractWidgetController {
public:
    static void DescribeCopy(Engine::CopyDescription<NewerCard>& d) {
        // The pointer itself is listed, not its contents, so a card copied from the template
        // writes to the same record as the fixture holds. The tests read the calls of the copies
        // through the fixture for this reason.
        d.Base<Engine::Behaviour>().Field(&NewerCard::heard);
    }
    std::shared_ptr<Heard> heard;
    Engine::CanvasGroup* Group() override { return nullptr; }
    Engine::RectTransform* ContentParent() override { return gameObject()->rectTransform(); }
    Base::Event<>& OnShow() override { return _show; }
    Base::Event<>& OnHide() override { return _hide; }
    void Subscribe() override { heard->Calls.push_back("subscribe"); }
    void Unsubscribe() override { heard->Calls.push_back("unsubscribe"); }
    // Recording comes before the event is raised, and the event is what an adapter has to pass on.
    // A card that only recorded the call would leave the adapter's own OnShow without anything to
    // repeat.
    void Show() override {
        heard->Calls.push_back("show");
        _show();
    }
    void Hide() override { heard->Calls.push_back("hide"); }
    // Only whether the pointer is set gets recorded, which is enough to tell an adapter that hands
    // its data on from one that drops it.
    void Initialize(std::shared_ptr<Widgets::VaneAbstractWidgetControllerData> data) override {
        heard->Calls.push_back(data ? "initialize data" : "initialize none");
    }
    void OnOrientationChanged() override { heard->Calls.push_back("orientation"); }
    void OnWidgetTerminationRequest(const Widgets::VaneWidgetId&) override {
        heard->Calls.push_back("terminate");
    }
    // Completion runs synchronously inside the call, and an empty callback is skipped because
    // calling an empty std::function throws.
    void LaunchAnimation(std::function<void()> onComplete) override {
        heard->Calls.push_back("animate");
        if (onComplete)
            onComplete();
    }
    // True is the opposite of what an adapter answers without a card, so the test can tell the
    // card's answer from the adapter's default.
    bool GetWidgetStateOnShow() override { return true; }
    void OnScreenShow() override { heard->Calls.push_back("screen show"); }
    void OnScreenHide() override { heard->Calls.push_back("screen hide"); }

private:
    Base::Event<> _show, _hide;
};

// An older card with the base's own Initialize, which calls Init.
class OlderCard final : public UiElements::AbstractWidgetController {
public:
    // As with the newer card, the shared record has to travel with the copy. The events are not
    // listed, so they are not among the fields a copy is told to take over.
    static void DescribeCopy(Engine::CopyDescription<OlderCard>& d) {
        d.Base<Engine::Behaviour>().Field(&OlderCard::heard);
    }
    std::shared_ptr<Heard> heard;
    Engine::CanvasGroup* Group() override { return nullptr; }
    Engine::RectTransform* ContentParent() override { return nullptr; }
    Base::Event<>& OnShow() override { return _show; }
    Base::Event<>& OnHide() override { return _hide; }
    void Show() override {
        heard->Calls.push_back("show");
        _show();
    }
    void Hide() override { heard->Calls.push_back("hide"); }
    // Since Initialize is not overridden here, a call to it shows up in the record only through
    // this method.
    void Init() override { heard->Calls.push_back("init"); }

private:
    Base::Event<> _show, _hide;
};

// Each test gets a fresh scene holding one template of each kit, with a separate record for each,
// so calls to one kit cannot be mistaken for calls to the other.
class WidgetAdapterTest : public testing::Test {
protected:
    WidgetAdapterTest() {
        _scene = Engine::GameObject::Create("Scene");
        _newer = Engine::GameObject::Create("Newer", _scene->transform())->AddComponent<NewerCard>();
        // The record has to be set before any method of the card runs, because the overrides use
        // the pointer without a check. It also has to be set before a copy is made, as the copy
        // takes over what the template holds at that moment.
        _newer->heard = _newerHeard;
        _older = Engine::GameObject::Create("Older", _scene->transform())->AddComponent<OlderCard>();
        _older->heard = _olderHeard;
    }
    // Templates and the copies made in the tests all hang below the scene, so this one call clears
    // them. It runs in the destructor body, while the harness member still exists.
    ~WidgetAdapterTest() override { Engine::Object::DestroyImmediate(_scene); }

    // Declared first, so it is constructed before the constructor body creates any object and
    // destroyed after the other members.
    Engine::HeadlessHarness _harness;
    Engine::GameObject* _scene = nullptr;
    std::shared_ptr<Heard> _newerHeard = std::make_shared<Heard>();
    std::shared_ptr<Heard> _olderHeard = std::make_shared<Heard>();
    NewerCard* _newer = nullptr;
    OlderCard* _older = nullptr;
    // One data object serves all tests. Its id is dereferenced for the termination requests, so it
    // must not be null, while the second argument can stay null here.
    std::shared_ptr<Widgets::VaneAbstractWidgetControllerData> _data =
        std::make_shared<Widgets::VaneAbstractWidgetControllerData>(
            std::make_shared<Widgets::VaneWidgetId>(1, 2, 3), nullptr);
};

TEST_F(WidgetAdapterTest, BeforeItsCardExistsEveryOperationAnswersAsACardWithNothingToShow) {
    DailyChallengeWidgetAdapter newer(_newer, _data, 30);
    DailyChallengeWidgetLegacyAdapter older(_older, std::any{}, 10);
    // Going through the base pointer puts both kits through the same virtual calls, so a
    // difference between the two adapters shows up as a failure in one pass of the loop.
    for (DailyChallengeWidgetAdapterBase* adapter :
         std::initializer_list<DailyChallengeWidgetAdapterBase*>{&newer, &older}) {
        EXPECT_EQ(adapter->Transform(), nullptr);
        EXPECT_EQ(adapter->Group(), nullptr);
        EXPECT_EQ(adapter->ContentParent(), nullptr);
        EXPECT_EQ(adapter->GetInstanceView(), nullptr);
        EXPECT_EQ(adapter->AnimationType(), UiElements::WidgetAnimationType::Shared);
        EXPECT_FALSE(adapter->HasAnimation());
        EXPECT_FALSE(adapter->IsNeedFocusForAnimation());
        EXPECT_FALSE(adapter->GetWidgetStateOnShow());
        adapter->Subscribe();
        adapter->Unsubscribe();
        adapter->Show();
        adapter->Hide();
        adapter->Initialize();
        adapter->OnOrientationChanged();
        adapter->OnWidgetTerminationRequest(*_data->Id);
        adapter->OnScreenShow();
        adapter->OnScreenHide();
        // The counter is local to the pass, so each adapter has to complete exactly once. A
        // dropped callback gives 0 and a doubled one gives 2.
        int completions = 0;
        adapter->LaunchAnimation([&] { ++completions; });
        EXPECT_EQ(completions, 1) << "a card-less animation completes, so the screen's buttons unlock";
    }
    EXPECT_TRUE(_newerHeard->Calls.empty()) << "the templates hear nothing";
    EXPECT_TRUE(_olderHeard->Calls.empty());
    EXPECT_EQ(newer.Priority, 30);
}

TEST_F(WidgetAdapterTest, EachKitsCardHearsWhatItsKitForwards) {
    DailyChallengeWidgetAdapter newer(_newer, _data, 0);
    DailyChallengeWidgetLegacyAdapter older(_older, std::any{}, 0);
    for (DailyChallengeWidgetAdapterBase* adapter :
         std::initializer_list<DailyChallengeWidgetAdapterBase*>{&newer, &older}) {
        // The card has to be created first: before that the adapter answers for itself and nothing
        // would reach either record.
        adapter->CreateInstance(_scene->transform());
        ASSERT_NE(adapter->GetInstanceView(), nullptr);
        adapter->Initialize();
        adapter->OnWidgetTerminationRequest(*_data->Id);
        adapter->OnScreenShow();
        adapter->OnScreenHide();
        adapter->Hide();
    }
    EXPECT_NE(newer.GetInstanceView(), _newer->gameObject()) << "a copy of the template";
    // The newer card returns its own rectangle as content parent, so this also proves that the
    // adapter asks the copy and not the template. The older card returns null there, which could
    // not be told from having no card.
    EXPECT_EQ(newer.ContentParent(), newer.GetInstanceView()->rectTransform());
    EXPECT_TRUE(newer.GetWidgetStateOnShow());
    EXPECT_TRUE(older.GetWidgetStateOnShow()) << "the older base asks to be shown";
    EXPECT_EQ(_newerHeard->Calls, (std::vector<std::string>{"initialize data", "terminate", "screen show",
                                                            "screen hide", "hide"}));
    // Init, then Initialize with the base's own, which calls Init again.
    EXPECT_EQ(_olderHeard->Calls, (std::vector<std::string>{"init", "init", "hide"}))
        << "no termination request and no screen show or hide";
}

TEST_F(WidgetAdapterTest, TheAdapterRepeatsEachShowOfItsCardOnce) {
    DailyChallengeWidgetAdapter newer(_newer, _data, 0);
    DailyChallengeWidgetLegacyAdapter older(_older, std::any{}, 0);
    for (DailyChallengeWidgetAdapterBase* adapter :
         std::initializer_list<DailyChallengeWidgetAdapterBase*>{&newer, &older}) {
        int shows = 0;
        // Subscribing before the card exists is the point here: the listener sits on the adapter's
        // event and must still be reached by a card created later.
        const auto subscription = adapter->OnShow().Subscribe([&] { ++shows; });
        adapter->Show();
        EXPECT_EQ(shows, 0) << "no card yet";
        adapter->CreateInstance(_scene->transform());
        adapter->Show();
        adapter->Show();
        // Each call travels from the adapter to the card, whose event comes back through the
        // adapter's. Two shows with a card give 2; an adapter hooked twice to its card would give
        // 4, and one not hooked at all 0.
        EXPECT_EQ(shows, 2);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
