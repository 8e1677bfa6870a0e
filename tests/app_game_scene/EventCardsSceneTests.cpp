// An event type's cards on the win screen of a game won through the
// developer menu: the card of the type's template, copied and handed the
// pair's data, among the screen's cards.
#include "app_game_scene/GameSceneRun.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/ui/widgets/EventWinScreenWidgetBase.h"
#include "events_framework/FakeEventType.h"

#include <algorithm>
#include <any>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

namespace E = Events::Core;

// Plays a game to its win screen with a fake event type that offers two card pairs, and checks
// that just the pair with a registered template becomes a visible card. The template and the event
// type are both put in place during project setup, before the game is won. From there the data
// travels as a std::any from the pair to the copied card, whose Initialize keeps the text in
// Received. The test then walks the scene's roots and reads Received from the cards that are
// active.
class TestEventCard final : public E::EventWinScreenWidgetBase {
public:
    static void DescribeCopy(Engine::CopyDescription<TestEventCard>& d) {
        // Received is the only field of its own that this class lists for copying. The template
        // never fills it, so a text found in a shown card came through Initialize.
        d.Base<Engine::Behaviour>().Field(&TestEventCard::Received);
    }

    std::string Received;

    Engine::CanvasGroup* Group() override { return GetComponent<Engine::CanvasGroup>(); }
    Engine::RectTransform* ContentParent() override { return rectTransform(); }
    Base::Event<>& OnShow() override { return _onShow; }
    Base::Event<>& OnHide() override { return _onHide; }
    void Show() override { gameObject()->SetActive(true); }
    void Hide() override { gameObject()->SetActive(false); }
    void Initialize(const std::any& data) override {
        // The pointer form of any_cast gives null for another type instead of throwing, so data
        // that is not exactly a std::string leaves Received as it was. The pairs below therefore
        // wrap a std::string and not a bare literal.
        if (const auto* text = std::any_cast<std::string>(&data)) {
            Received = *text;
        }
    }

private:
    Base::Event<> _onShow;
    Base::Event<> _onHide;
};

struct Cards final : E::IEventTypeFeatureWinScreenWidgets {
    std::optional<E::WinScreenWidgetPairs> GetWidgets(std::int32_t) override {
        return E::WinScreenWidgetPairs{
            std::make_shared<E::WinScreenWidgetPair>(Engine::TemplateReference::ByName("test.events.WinCard"),
                                                     std::any(std::string("seven stars"))),
            // A template nothing registers shows no card.
            std::make_shared<E::WinScreenWidgetPair>(Engine::TemplateReference::ByName("test.events.Missing"),
                                                     std::any(std::string("none")))};
    }
};

struct Module {
    std::vector<std::string> Log;
    // Type's initializer takes Log, so Log has to stay declared above it to be constructed first.
    E::Testing::FakeEventType Type{"cards", 107, "1.0.0", Log};
};

TEST(EventCardsScene, AWonGamesWinScreenShowsTheEventsCardWithItsData) {
    auto module = std::make_shared<Module>();
    module->Type.RegisterFeatures = [](E::Testing::FakeEventType& type) {
        type.Add<E::IEventTypeFeatureWinScreenWidgets>(std::make_shared<Cards>());
    };
    GameSceneRun run(375, 667, "12955",
                     [module](TallyrunProjectContext::Setup& setup) {
                         Engine::TemplateRegistry::Register<TestEventCard>(
                             "test.events.WinCard", [](Engine::Transform* parent) {
                                 Engine::GameObject* card = Engine::GameObject::Create("EventCard", parent);
                                 card->rectTransform()->SetSizeDelta({335, 120});
                                 card->AddComponent<Engine::CanvasGroup>();
                                 card->AddComponent<TestEventCard>();
                                 return card;
                             });
                         // An aliasing pointer: it points at Type but shares ownership of the
                         // whole Module, so Log lives as long as the controller does.
                         setup.EventTypes = {std::shared_ptr<E::IEventTypeController>(module, &module->Type)};
                     },
                     0, {{"runtime_debug_menu", 1}});
    ASSERT_TRUE(run.InGameScene());
    ASSERT_TRUE(run.TapDebugWin());
    run.Frames(600);
    std::vector<std::string> shown;
    for (Engine::GameObject* root : run.Harness().host().GetRootGameObjects()) {
        for (TestEventCard* card : root->GetComponentsInChildren<TestEventCard>(true)) {
            // A card under a hidden parent fails this test too, so only cards that are really on
            // show are collected.
            if (card->gameObject()->activeInHierarchy()) {
                shown.push_back(card->Received);
            }
        }
    }
    // Comparing the whole list also catches a second copy, which would add another entry.
    EXPECT_EQ(shown, std::vector<std::string>{"seven stars"})
        << "one copy on the win screen, with the pair's data";
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
