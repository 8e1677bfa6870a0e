#include <gtest/gtest.h>

#include "core/di/ProjectContext.h"
#include "engine/text/TextComponent.h"
#include "ui/elements/BoundServices.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/UiElementsController.h"

namespace Corvane::UiElements {
namespace {

using Engine::GameObject;
using Testing::KitScene;

// A 400-wide control with item, badge and separator templates and fixed
// colours (separators at alpha 0.5).
class Segmented : public ::testing::Test {
protected:
    Segmented() {
        Core::DI::ProjectContext::ResetForTesting();
        Core::DI::ProjectContext::SetTemplate(nullptr);
        scene.Device(Utils::TypeOfMobileDevice::Phone);
        GameObject* root = scene.Root("Segmented", {400, 40});
        control = root->AddComponent<SegmentedControlsV2>();
        control->_root = KitScene::Child("Panel", root, {400, 40});
        GameObject* items = KitScene::Child("Items", control->_root.Get(), {400, 40});
        GameObject* separators = KitScene::Child("Separators", control->_root.Get(), {400, 40});
        GameObject* marker = KitScene::Child("Marker", control->_root.Get(), {100, 40});
        control->_itemParent = items->rectTransform();
        control->_separatorParent = separators->rectTransform();
        control->_selection = marker->rectTransform();

        GameObject* templates = KitScene::Child("Templates", root);
        templates->SetActive(false);
        GameObject* item = KitScene::Child("Item", templates, {100, 40});
        auto* itemComponent = item->AddComponent<SegmentedControlsV2Item>();
        itemComponent->_button = item->AddComponent<Engine::Button>();
        itemComponent->_selectedText = KitScene::Child("On", item, {100, 40})->AddComponent<Engine::TextComponent>();
        itemComponent->_deselectedText = KitScene::Child("Off", item, {100, 40})->AddComponent<Engine::TextComponent>();
        GameObject* badge = KitScene::Child("Badge", templates, {20, 20});
        auto* badgeComponent = badge->AddComponent<SegmentedControlsV2Badge>();
        badgeComponent->_background = badge->AddComponent<Engine::Image>();
        badgeComponent->_text = KitScene::Child("Count", badge, {20, 20})->AddComponent<Engine::TextComponent>();
        itemComponent->_badgeTemplate = badgeComponent;
        control->_itemTemplate = itemComponent;
        control->_separatorTemplate = KitScene::Child("Separator", templates, {1, 20})->AddComponent<Engine::Image>();

        control->_colorSetup.NeedUpdateColors = false;
        control->_colorSetup.SeparatorColor = {0.5f, 0.5f, 0.5f, 0.5f};
        control->_colorSetup.TextSelectedColor = {0, 0, 0, 1};
        control->_colorSetup.TextDeselectedColor = {0.4f, 0.4f, 0.4f, 0.8f};
        scene.harness.Step();
    }
    ~Segmented() override { Core::DI::ProjectContext::ResetForTesting(); }

    void Build(int count, int selection, bool subscribed = true) {
        std::vector<std::string> titles;
        for (int i = 0; i < count; ++i) titles.push_back("Tab " + std::to_string(i));
        control->Init(SegmentedControlsSetupV2(titles, [this](int i) { clicks.push_back(i); }, selection, subscribed));
    }
    std::vector<float> SeparatorAlphas() const {
        std::vector<float> alphas;
        for (const auto& image : control->Separators()->Active()) alphas.push_back(image->color().a);
        return alphas;
    }
    SegmentedControlsV2Item* Item(int i) const { return control->Items()->Active()[static_cast<std::size_t>(i)].Get(); }

    KitScene scene;
    SegmentedControlsV2* control;
    std::vector<int> clicks;
};

TEST_F(Segmented, SeparatorsAppearFromThreeSegmentsAndHideAroundTheSelection) {
    Build(2, 0);
    EXPECT_FALSE(control->Separators()->IsActive());
    EXPECT_TRUE(control->Separators()->Active().empty()) << "two segments: no separators";
    Build(3, 0);
    EXPECT_EQ(SeparatorAlphas(), (std::vector<float>{0, 0.5f}));
    EXPECT_EQ(control->Separators()->Active()[1]->rectTransform()->anchoredPosition().x, 400.0f * 2 / 3);
}

TEST_F(Segmented, MovingTheSelectionFadesSeparatorsAndSlidesTheMarker) {
    Build(4, 1);
    EXPECT_EQ(SeparatorAlphas(), (std::vector<float>{0, 0, 0.5f}));
    EXPECT_EQ(control->_selection->anchoredPosition().x, 100);
    EXPECT_EQ(control->_selection->rect().width, 100);
    control->SelectControl(2, true);
    scene.Seconds(0.15f);
    const std::vector<float> midway = SeparatorAlphas();
    EXPECT_GT(midway[0], 0);
    EXPECT_LT(midway[0], 0.5f);
    EXPECT_EQ(midway[1], 0) << "the separator between old and new stays hidden";
    EXPECT_GT(midway[2], 0);
    EXPECT_LT(midway[2], 0.5f);
    EXPECT_GT(control->_selection->anchoredPosition().x, 100);
    EXPECT_LT(control->_selection->anchoredPosition().x, 200);
    scene.Seconds(0.2f);
    EXPECT_EQ(SeparatorAlphas(), (std::vector<float>{0.5f, 0, 0}));
    EXPECT_FLOAT_EQ(control->_selection->anchoredPosition().x, 200);
    EXPECT_TRUE(Item(2)->IsSelected());
    EXPECT_FALSE(Item(1)->IsSelected());
    EXPECT_TRUE(Item(2)->_selectedText->gameObject()->activeSelf());
    EXPECT_FALSE(Item(1)->_selectedText->gameObject()->activeSelf());
}

TEST_F(Segmented, ClicksAreReportedOnlyWhileSubscribedAndNeverMoveTheSelection) {
    Build(3, 0, false);
    Item(1)->_button->onClick().Invoke();
    EXPECT_TRUE(clicks.empty());
    control->Subscribe();
    Item(1)->_button->onClick().Invoke();
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_TRUE(Item(0)->IsSelected()) << "the owner moves the selection";
}

TEST_F(Segmented, FewerSegmentsParkItemsAndMoreReuseThemFirst) {
    Build(4, 0);
    SegmentedControlsV2Item* third = Item(2);
    SegmentedControlsV2Item* fourth = Item(3);
    Build(2, 0);
    EXPECT_EQ(control->Items()->Active().size(), 2u);
    EXPECT_FALSE(third->gameObject()->activeSelf());
    EXPECT_FALSE(fourth->gameObject()->activeSelf());
    Build(5, 0);
    // Parked last-first, so they come back in that order before a new one is made.
    EXPECT_EQ(Item(2), fourth);
    EXPECT_EQ(Item(3), third);
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_EQ(Item(4)->gameObject()->rectTransform()->anchoredPosition().x, 320);
}

TEST_F(Segmented, AfterAnInitThatMovedTheSelectionASelectIsKept) {
    Build(3, 0);
    control->SelectControl(1, false);
    Build(3, 2);
    control->SelectControl(1, false);
    EXPECT_TRUE(Item(1)->IsSelected()) << "compared with what the control shows";
    EXPECT_FALSE(Item(2)->IsSelected());
}

TEST_F(Segmented, BadgesOutsideTheSegmentsAreIgnored) {
    Build(3, 0);
    control->SetControlBadge(5, "3", false);
    control->SetControlBadge(-1, "3", false);
    EXPECT_EQ(Item(0)->Badge(), nullptr);
    control->SetControlBadge(1, "7", false);
    ASSERT_NE(Item(1)->Badge(), nullptr);
    EXPECT_EQ(Item(1)->Badge()->_text->text(), "7");
    control->SetControlBadge(1, "", false);
    EXPECT_FALSE(Item(1)->Badge()->gameObject()->activeSelf());
}

TEST_F(Segmented, PressingShrinksTheTextOnlyWithTheScaleAnimationOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        auto settings = std::make_shared<UiElementsControllerScriptableSettings>();
        settings->EnableSegmentedControlsScaleAnimation = on;
        auto bound = Testing::BoundServices::Bind<UiElementsController>(std::make_shared<UiElementsController>(settings));
        Build(3, 0);
        Engine::PointerEventData pointer;
        Item(1)->OnPointerDown(pointer);
        scene.Seconds(0.12f);
        EXPECT_NEAR(Item(1)->_deselectedText->transform()->localScale().x, on ? 0.9f : 1.0f, 1e-4);
        Item(1)->OnPointerExit(pointer);
        scene.Seconds(0.35f);
        EXPECT_NEAR(Item(1)->_deselectedText->transform()->localScale().x, 1, 1e-4);
    }
}

} // namespace
} // namespace Corvane::UiElements
