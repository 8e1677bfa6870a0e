/*
 * Builds the popover's object tree in code: a root with the Popover, its animation and canvas
 * group, and below it an arrow and a banner that holds the label. Build wires these parts into the
 * template members that Popover::Show and LayOut read later. _text and _bounds stay null, so a
 * LocalizationKey has no effect here and the placement bounds come from Params::ScreenBounds.
 */
#include "game_ui/window/components/PopoverTemplate.h"

#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/RectOffset.h"
#include "engine/RectTransform.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "game_ui/window/components/Popover.h"

namespace Corvane::Tallyrun::GameUi::PopoverTemplate {

Popover* Build(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("Popover", parent);
    Engine::RectTransform* rect = object->rectTransform();
    // With no size of its own the root is a single point, so the anchors set by LayOut all fall on
    // that point.
    rect->SetSizeDelta({0, 0});
    auto* popover = object->AddComponent<Popover>();
    auto* animation = object->AddComponent<PopOverAnimation>();
    animation->_group = object->AddComponent<Engine::CanvasGroup>();
    animation->_group->SetBlocksRaycasts(false);
    popover->_animation = animation;

    Engine::RectTransform* arrow = Engine::GameObject::Create("Arrow", rect)->rectTransform();
    arrow->SetSizeDelta({16, 10});
    // The pivot is the middle of the top edge; LayOut flips and turns the arrow about it, so that
    // spot stays on the popover's point.
    arrow->SetPivot({0.5f, 1});
    auto* arrowFill = arrow->gameObject()->AddComponent<Engine::Graphic>();
    arrowFill->SetRaycastTarget(false);
    popover->_arrow = arrow;

    Engine::RectTransform* banner = Engine::GameObject::Create("Banner", rect)->rectTransform();
    banner->SetSizeDelta({220, 44});
    auto* bannerFill = banner->gameObject()->AddComponent<Engine::Graphic>();
    bannerFill->SetRaycastTarget(false);
    popover->_banner = banner;
    // The text sets the bubble's preferred width, for the single-line fit.
    auto* layout = banner->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    // At the fixed 220 x 44 this leaves the label 200 x 36.
    layout->SetPadding(Engine::RectOffset{10, 10, 4, 4});
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    popover->_fitter = banner->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    // Show tints both graphics alike, so arrow and bubble read as one shape.
    popover->_backgrounds = {arrowFill, bannerFill};

    Engine::RectTransform* labelRect = Engine::GameObject::Create("Text", banner)->rectTransform();
    auto* label = labelRect->gameObject()->AddComponent<Engine::TextComponent>();
    label->SetFont(Engine::DefaultFonts::Sans());
    label->SetFontSize(14);
    label->SetAlignment(Engine::TextAlignmentOptions::Center);
    label->SetRaycastTarget(false);
    popover->_label = label;
    object->SetActive(false);
    return popover;
}

} // namespace Corvane::Tallyrun::GameUi::PopoverTemplate
