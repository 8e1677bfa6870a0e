/*
 * Limits a button's width through its layout element and lets its texts size themselves within a
 * font range. Awake gathers the parts the later steps need, Start applies the width rule for the
 * first time, and RefreshLayout repeats the search, the sizing and the rule on demand.
 */
#include "game_ui/window/bonus/AdaptiveButtonLayoutText.h"

#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

void AdaptiveButtonLayoutText::DescribeCopy(Engine::CopyDescription<AdaptiveButtonLayoutText>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&AdaptiveButtonLayoutText::maxButtonWidth)
        .Field(&AdaptiveButtonLayoutText::minButtonWidth)
        .Field(&AdaptiveButtonLayoutText::defaultFontSize)
        .Field(&AdaptiveButtonLayoutText::minFontSize)
        .Field(&AdaptiveButtonLayoutText::autoFindTexts)
        .Field(&AdaptiveButtonLayoutText::useAutoSizing)
        .Reference(&AdaptiveButtonLayoutText::rectTransform_)
        .Reference(&AdaptiveButtonLayoutText::layoutElement);
}

void AdaptiveButtonLayoutText::Awake() {
    rectTransform_ = rectTransform();
    layoutElement = GetComponent<Engine::LayoutElement>();
    // A layout element already on the object is reused, so there is one for the width rule either
    // way.
    if (!layoutElement) {
        layoutElement = gameObject()->AddComponent<Engine::LayoutElement>();
    }
    if (autoFindTexts) {
        FindTexts();
    }
    SetupAutoSizing();
}

void AdaptiveButtonLayoutText::Start() {
    ApplyWidthRule();
}

void AdaptiveButtonLayoutText::RefreshLayout() {
    if (autoFindTexts) {
        FindTexts();
    }
    SetupAutoSizing();
    ApplyWidthRule();
}

void AdaptiveButtonLayoutText::FindTexts() {
    textComponents = gameObject()->GetComponentsInChildren<Engine::TextComponent>(false);
}

void AdaptiveButtonLayoutText::SetupAutoSizing() {
    if (!useAutoSizing) {
        return;
    }
    for (Engine::TextComponent* text : textComponents) {
        // The list is public and may be filled by hand when the search is off, so empty entries
        // are skipped.
        if (text) {
            text->SetEnableAutoSizing(true);
            text->SetFontSizeMin(minFontSize);
            text->SetFontSizeMax(defaultFontSize);
        }
    }
}

void AdaptiveButtonLayoutText::ApplyWidthRule() {
    // Both pointers are set in Awake; a refresh before that changes no width.
    if (!rectTransform_ || !layoutElement) {
        return;
    }
    // A negative value means "not set" to the layout. Without this reset the rebuild would measure
    // the width pinned by an earlier call instead of the content.
    layoutElement->SetPreferredWidth(-1);
    layoutElement->SetFlexibleWidth(-1);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform_);
    const float preferred = Engine::LayoutUtility::GetPreferredWidth(rectTransform_);
    // With the default limits, a preferred width of 130 is pinned to 105 and one of 48 to 60,
    // while 80 matches neither branch and keeps the unset values from above.
    if (preferred >= maxButtonWidth) {
        layoutElement->SetPreferredWidth(maxButtonWidth);
        layoutElement->SetFlexibleWidth(0);
    } else if (preferred <= minButtonWidth) {
        layoutElement->SetPreferredWidth(minButtonWidth);
        layoutElement->SetFlexibleWidth(0);
    }
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
