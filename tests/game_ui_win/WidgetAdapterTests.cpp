/*
 * Tests the adapters that let cards of two widget kits stand in one win screen list. A kit card
 * comes with a data object and an older card without one; each is wrapped in an adapter, which can
 * make a live copy, pass on the data and report the animation type. The copies are made under the
 * template's own parent and share its data object. The last test feeds entries of both kits to the
 * settings and checks that they come out as one ordered list.
 */
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "game_ui/window/win/AbstractWidgetControllerAdapter.h"
#include "game_ui/window/win/LegacyAbstractWidgetControllerAdapter.h"
#include "game_ui/window/win/WinScreenSettings.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <gtest/gtest.h>
#include <memory>

namespace Corvane::Tallyrun::GameUi {
namespace {

namespace Widgets = VaneUI::Widgets;

// A card of the older kit that only records what it was given.
class OlderCard final : public UiElements::AbstractWidgetController {
public:
    static void DescribeCopy(Engine::CopyDescription<OlderCard>& d) { d.Base<Engine::Behaviour>(); }
    // The null group and parent are enough here, because these tests never show the older card.
    Engine::CanvasGroup* Group() override { return nullptr; }
    Engine::RectTransform* ContentParent() override { return nullptr; }
    Base::Event<>& OnShow() override { return _show; }
    Base::Event<>& OnHide() override { return _hide; }
    void Show() override {}
    void Hide() override {}
    void MakeShared() { SetAnimationType(UiElements::WidgetAnimationType::Shared); }

private:
    Base::Event<> _show, _hide;
};

class WidgetAdapters : public ::testing::Test {
protected:
    // Both cards hang from one root, and the tests instantiate their copies under the same root,
    // so destroying it in the destructor clears everything a test has made.
    WidgetAdapters() {
        _scene = Engine::GameObject::Create("Scene");
        kitCard = Widgets::WidgetTemplates::StandardCard(_scene->transform());
        olderCard = Engine::GameObject::Create("Older", _scene->transform())->AddComponent<OlderCard>();
        data = std::make_shared<Widgets::VaneAbstractWidgetControllerData>(
            std::make_shared<Widgets::VaneWidgetId>(1, 2, 3),
            std::make_shared<Widgets::VaneWidgetAnalyticsData>());
    }
    ~WidgetAdapters() override { Engine::Object::DestroyImmediate(_scene); }

    // Built before the constructor's body creates the first game object, and destroyed only after
    // the destructor's body has removed the last one.
    Engine::HeadlessHarness harness;
    Widgets::VaneBaseWidgetController* kitCard = nullptr;
    OlderCard* olderCard = nullptr;
    std::shared_ptr<Widgets::VaneAbstractWidgetControllerData> data;

private:
    Engine::GameObject* _scene = nullptr;
};

TEST_F(WidgetAdapters, InstantiateMakesAnEntryOfOrderZeroOverTheSameData) {
    AbstractWidgetControllerWrapper entry(std::make_shared<AbstractWidgetControllerAdapter>(kitCard, data),
                                          5);
    EXPECT_EQ(entry.Order(), 5);
    // The copy does not take over the entry's order: 5 on the template's entry becomes 0 on the
    // live one.
    const auto live = entry.Instantiate(kitCard->transform()->parent());
    ASSERT_NE(live->WidgetInstance(), nullptr);
    EXPECT_NE(live->WidgetInstance(), kitCard);
    EXPECT_EQ(live->Order(), 0);
    // The live entry must itself be a wrapper, not just something with the same interface.
    auto* adapter = dynamic_cast<AbstractWidgetControllerWrapper*>(live.get());
    ASSERT_NE(adapter, nullptr);
    // Written through the copy and read from the fixture's data, which proves that instantiating
    // does not clone the data.
    live->SetWidgetPositionAnalytic(3);
    EXPECT_EQ(data->AnalyticsData->WidgetPosition, 3) << "the template's data object itself";
    live->Initialize();
    // Data of the plain base type: the standard card keeps no data, shows no body.
    auto* card = dynamic_cast<Widgets::VaneBaseWidgetController*>(live->WidgetInstance());
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->GetWidgetStateOnShow());
}

TEST_F(WidgetAdapters, InitializeHandsTheCardTheEntrysDataObject) {
    // Unlike the fixture's plain data, this is the type the standard card keeps. It reuses the
    // fixture's id and analytics objects.
    auto baseData = std::make_shared<Widgets::VaneBaseWidgetData>(
        data->Id, Widgets::VaneWidgetContentDataPair{}, nullptr, nullptr, data->AnalyticsData);
    AbstractWidgetControllerAdapter adapter(kitCard, baseData);
    const auto live = adapter.Instantiate(kitCard->transform()->parent());
    live->Initialize();
    auto* card = dynamic_cast<Widgets::VaneBaseWidgetController*>(live->WidgetInstance());
    ASSERT_NE(card, nullptr);
    // Compares addresses, so an equal copy of the data would fail.
    EXPECT_EQ(card->Data().get(), baseData.get());
}

TEST_F(WidgetAdapters, DataWithoutAnalyticsRecordsNoPosition) {
    auto bare = std::make_shared<Widgets::VaneAbstractWidgetControllerData>(data->Id, nullptr);
    AbstractWidgetControllerAdapter adapter(kitCard, bare);
    // With no analytics object the position has nowhere to go: the call must neither dereference
    // the null nor create an object to hold it.
    adapter.SetWidgetPositionAnalytic(3);
    EXPECT_EQ(bare->AnalyticsData, nullptr);
}

TEST_F(WidgetAdapters, SharedCardReadsOneThroughEitherAdapter) {
    kitCard->SetAnimationType(UiElements::WidgetAnimationType::Shared);
    olderCard->MakeShared();
    const AbstractWidgetControllerAdapter kit(kitCard, data);
    const LegacyAbstractWidgetControllerAdapter older(olderCard, {});
    // Both kits' types are read as the number 1, so the two adapters have to agree on the value
    // and not only on the name.
    EXPECT_EQ(static_cast<int>(kit.AnimationType()), 1);
    EXPECT_EQ(static_cast<int>(older.AnimationType()), 1);
    // A copy keeps its template's animation type.
    const auto live = kit.Instantiate(kitCard->transform()->parent());
    EXPECT_EQ(static_cast<int>(live->AnimationType()), 1);
}

TEST_F(WidgetAdapters, AllWidgetsSortsTheCardsOfBothKits) {
    // One adapter serves both kit entries below, so the order has to be kept per entry; stored on
    // the adapter, the second value would overwrite the first.
    const auto kitEntry = std::make_shared<AbstractWidgetControllerAdapter>(kitCard, data);
    WinScreenSettings settings(
        true, Gameplay::GameType::Default, {},
        [&] {
            // Each list is given in descending order, and the orders of the two interleave: 3 and
            // 1 here, 2 and 0 in the other. Joining the lists, or sorting each by itself, would
            // not give 0, 1, 2, 3.
            return std::vector<WidgetsForWinScreenLegacyDto>{{olderCard, {}, 3}, {olderCard, {}, 1}};
        },
        [&] {
            return std::vector<WidgetsForWinScreenDto>{{kitEntry, 2}, {kitEntry, 0}};
        },
        nullptr, 0, nullptr, {});
    const auto entries = settings.AllWidgets();
    ASSERT_EQ(entries.size(), 4u);
    std::vector<std::int32_t> orders;
    std::vector<Engine::Behaviour*> cards;
    for (const auto& entry : entries) {
        orders.push_back(entry->Order());
        cards.push_back(entry->WidgetInstance());
    }
    EXPECT_EQ(orders, (std::vector<std::int32_t>{0, 1, 2, 3}));
    // Orders 0 and 2 belong to the kit card, 1 and 3 to the older one, so the cards must
    // alternate. This catches a sort that moves the numbers without their cards.
    EXPECT_EQ(cards, (std::vector<Engine::Behaviour*>{kitCard, olderCard, kitCard, olderCard}));
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
