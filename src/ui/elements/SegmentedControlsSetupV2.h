#pragma once

#include "engine/Color.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::UiElements {

class UiElementsController;

struct SegmentedControlsSetupItemV2 {
    std::string Title;
    std::string Badge; // empty: no badge
};

// What a segmented control is built from. Clicks are reported as segment
// indices only while Subscribed; the control never moves its selection on a
// click by itself (the owner answers with SelectControl).
struct SegmentedControlsSetupV2 {
    std::vector<SegmentedControlsSetupItemV2> Segments;
    std::function<void(int)> OnClick;
    bool Subscribed = true;
    int Selection = 0;

    SegmentedControlsSetupV2() = default;
    SegmentedControlsSetupV2(std::vector<SegmentedControlsSetupItemV2> items,
                             std::function<void(int)> onClick, int selection, bool subscribed);
    SegmentedControlsSetupV2(const std::vector<std::string>& titles, std::function<void(int)> onClick,
                             int selection, bool subscribed);
};

// A control's colours: from the kit's theme keys, or from five custom keys.
struct SegmentedControlsColorSetup {
    bool NeedUpdateColors = true;
    bool UseDefaultKeys = true;
    Engine::Color SeparatorColor{0, 0, 0, 0};
    Engine::Color TextSelectedColor{0, 0, 0, 0};
    Engine::Color TextDeselectedColor{0, 0, 0, 0};
    Engine::Color BadgeColor{0, 0, 0, 0};
    Engine::Color BadgeTextColor{0, 0, 0, 0};
    std::string SeparatorKey;
    std::string TextSelectedKey;
    std::string TextDeselectedKey;
    std::string BadgeKey;
    std::string BadgeTextKey;

    // Reads the five colours from the current theme (transparent black for a
    // missing key); nothing unless NeedUpdateColors.
    void Apply();
};

// One item's part of a build.
struct SegmentedControlsV2ItemSetup {
    bool IsOn = false;
    std::function<void()> OnClick;
    std::string Text;
    std::string BadgeValue;
    float SelectionDuration = 0.3f;
    float SelectionDurationIn = 0.1f;
    float MinScale = 0.9f;
    SegmentedControlsColorSetup Colors;
    std::shared_ptr<UiElementsController> Controller; // may be null
};

} // namespace Corvane::UiElements
