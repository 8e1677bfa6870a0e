#pragma once

#include "engine/tween/Ease.h"

namespace Corvane::UiElements {

// How the Me window divides the screen and fades; the defaults are the
// window's designed values.
struct MeWindowLayoutSettings {
    // Share of the width the list takes on tablets.
    float TabletPortraitScreenPartControls = 0.413f;
    float TabletLandscapeScreenPartControls = 0.313f;
    // Left and right margin of a page.
    float PhonesDefaultPaddingContent = 16;
    float TabletPortraitDefaultPaddingContent = 16;
    float TabletLandscapeDefaultPaddingContent = 56;
    bool OverrideSorting = false;
    int SortingOrder = 0;
    bool IsFadeAnimation = true;
    float FadeAnimationDuration = 0.2f;
    Engine::Ease FadeAnimationEase = Engine::Ease::InOutQuad;
};

} // namespace Corvane::UiElements
