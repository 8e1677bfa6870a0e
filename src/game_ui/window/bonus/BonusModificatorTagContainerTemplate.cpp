/*
 * Assembles the tag bar in code: a row with a count slot and three tag slots, each slot holding a
 * tag with its own tooltip. The builders create nodes from the parent down, add the components and
 * store pointers to them in the views' fields, which is how the views get their parts. Tag slots
 * start inactive, and tags, tooltips and the count start at alpha 0, so the bar is built unseen.
 */
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "game_ui/window/bonus/BonusModificatorTagContainerView.h"
#include "game_ui/window/bonus/BonusModificatorTagTooltipView.h"
#include "game_ui/window/bonus/BonusModificatorTagView.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;

constexpr Vector2 Centre{0.5f, 0.5f};
constexpr float BarHeight = 20;
constexpr float BarSpacing = 4;
const Color Ink = Color::FromBytes(0x1E, 0x24, 0x33);
// How far the box starts to the left of the default tail's position.
constexpr float TailInset = 8;
const Color TooltipFace = Color::FromBytes(0x1E, 0x24, 0x33);
// Tooltips open rightwards from their tag (the bar sits at the window's left),
// so a tag further right has less room.
const std::vector<float> TooltipMaxWidths{200, 180, 160};

BonusModificatorTagTooltipView* BuildTooltip(Transform* tag) {
    GameObject* root = Node("Tooltip", tag, Centre, Centre, {0, 0}, {0, -18});
    auto* tooltip = root->AddComponent<BonusModificatorTagTooltipView>();
    GameObject* groupObject = Node("Group", root->transform(), Centre, Centre, {0, 0});
    auto* group = groupObject->AddComponent<Engine::CanvasGroup>();
    // Alpha 0 only hides the group; without the next two settings the unseen tooltip could still
    // take taps meant for what lies beneath it.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    // The box and both tails are children of this node, so moving it shifts them together.
    GameObject* position = Node("Position", groupObject->transform(), Centre, Centre, {0, 0}, {32, 0});
    // The box's left edge stays just left of the tag's centre for either
    // offset of its position; each tail sits under the tag's centre.
    GameObject* base = Node("Base", position->transform(), {0, 1}, {0, 1}, {0, 0},
                            {-BonusModificatorTagTooltipView::TooltipDefaultPosition - TailInset, 0});
    // With the pivot at the top left, the box grows to the right and downwards as its text gets
    // longer, and its left edge stays put.
    base->rectTransform()->SetPivot({0, 1});
    Fill(base, TooltipFace);
    auto* layout = base->AddComponent<Engine::HorizontalLayoutGroup>();
    // The fitter sizes the box to the text's preferred size plus this padding: a text of 100 x 14
    // gives a box of 116 x 26.
    layout->SetPadding({8, 8, 6, 6});
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    auto* fitter = base->AddComponent<Engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    GameObject* textObject = Node("Text", base->transform(), {0, 0}, {1, 1});
    tooltip->_text = Label(textObject, 12, Color::white(), Engine::TextAlignmentOptions::Left);
    // The layout element sits on the text because the box takes its width from the text's
    // preferred width.
    tooltip->_textLayoutElement = textObject->AddComponent<Engine::LayoutElement>();
    // Each tail's x is the negative of one offset. When the position node stands at that offset
    // the two cancel out, leaving the tail at x 0, the tag's centre.
    GameObject* defaultTale = Node("DefaultTale", position->transform(), {0, 1}, {0, 1}, {8, 6},
                                   {-BonusModificatorTagTooltipView::TooltipDefaultPosition, 3});
    Fill(defaultTale, TooltipFace);
    GameObject* lastTale = Node("LastTale", position->transform(), {0, 1}, {0, 1}, {8, 6},
                                {-BonusModificatorTagTooltipView::TooltipLastPosition, 3});
    Fill(lastTale, TooltipFace);
    // Just one tail is active at the start, the one for the default offset.
    lastTale->SetActive(false);
    tooltip->_toolTipCanvasGroup = group;
    tooltip->_textRectTransform = textObject->rectTransform();
    tooltip->_tooltipBaseRectTransform = base->rectTransform();
    tooltip->_tooltipRectTransform = position->rectTransform();
    tooltip->_defaultTale = defaultTale;
    tooltip->_lastTale = lastTale;
    tooltip->_tooltipMaxWidth = TooltipMaxWidths;
    return tooltip;
}

BonusModificatorTagView* BuildTag(Transform* slot, int index) {
    GameObject* object =
        Node(("Tag" + std::to_string(index)).c_str(), slot, Centre, Centre, {BarHeight, BarHeight});
    auto* tag = object->AddComponent<BonusModificatorTagView>();
    // The fill has alpha 0 and draws nothing; it gives the button a graphic to be hit on across
    // the whole square.
    Fill(object, Color(0, 0, 0, 0), true);
    object->AddComponent<Engine::Button>();
    tag->_button = object->AddComponent<UI::VaneButton>();
    tag->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    // This group also covers the tooltip, which is a child of the tag, so at alpha 0 the tooltip
    // stays unseen whatever its own group says.
    tag->_canvasGroup->SetAlpha(0);
    tag->_rectTransform = object->rectTransform();
    GameObject* icon = Node("Icon", object->transform(), Centre, Centre, {BarHeight, BarHeight});
    tag->_icon = Fill(icon, Color::white());
    tag->_icon->SetPreserveAspect(true);
    // The label is 28 wide under an icon of 20, so it may reach 4 units past the icon on either
    // side.
    GameObject* text = Node("Text", object->transform(), {0.5f, 0}, {0.5f, 0}, {BarHeight + 8, 10}, {0, -2});
    tag->_text = Label(text, 9, Ink, Engine::TextAlignmentOptions::Center);
    text->SetActive(false);
    tag->_tooltipView = BuildTooltip(object->transform());
    return tag;
}

} // namespace

BonusModificatorTagContainerView* BuildBonusModificatorTagContainerView(Transform* parent) {
    GameObject* root = Node("BonusModificatorTagContainer", parent, {0, 0.5f}, {0, 0.5f}, {120, BarHeight});
    // Pivot and anchor both lie at the left middle, so the bar starts at its parent's left edge
    // whatever its width.
    root->rectTransform()->SetPivot({0, 0.5f});
    auto* bar = root->AddComponent<BonusModificatorTagContainerView>();
    GameObject* container = Node("Container", root->transform(), {0, 0}, {1, 1});
    auto* layout = container->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(BarSpacing);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    // The group only places the slots: they keep the sizes they were built with and pack from the
    // left instead of spreading over the bar.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    bar->_containerRectTransform = container->rectTransform();
    // The container carries the layout group itself, so both fields hold the same rectangle.
    bar->_layoutGroupRectTransform = container->rectTransform();
    bar->_horizontalLayoutGroup = layout;

    // The slot's width of -4 cancels the spacing of 4 that follows it, so the first tag begins at
    // x 0 as if there were no count slot.
    GameObject* counter = Node("CountSlot", container->transform(), Centre, Centre, {-BarSpacing, BarHeight});
    bar->_textPosRectTransform = counter->rectTransform();
    // The text is a child of the slot, so its width of 24 does not enter the row's layout.
    GameObject* counterText = Node("Count", counter->transform(), Centre, Centre, {24, BarHeight});
    bar->_tagCountText = Label(counterText, 11, Ink, Engine::TextAlignmentOptions::Center);
    bar->_textCanvasGroup = counterText->AddComponent<Engine::CanvasGroup>();
    bar->_textCanvasGroup->SetAlpha(0);

    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Node(("TagSlot" + std::to_string(i)).c_str(), container->transform(), Centre,
                                Centre, {BonusModificatorTagContainerView::TagWidth, BarHeight});
        // Both lists are filled in step, so one index means the same slot in each.
        bar->_tagPosRectTransforms.push_back(slot->rectTransform());
        bar->_bonusModificatorTags.push_back(BuildTag(slot->transform(), i));
        // The layout passes over inactive children, so an unused slot leaves no gap in the row.
        slot->SetActive(false);
    }
    // The holder lies beside the container, not in it, so the layout group does not move what is
    // put there. Being the later sibling, it is drawn above the row.
    GameObject* holder = Node("SwapHolder", root->transform(), {0, 0}, {1, 1});
    bar->_swapTagRectTransform = holder->rectTransform();
    return bar;
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
