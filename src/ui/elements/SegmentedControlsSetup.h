#pragma once

#include "engine/tween/Ease.h"
#include "session/api/l10n/NoLocalization.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::UiElements {

// What a first-generation segmented control is built from: its segments in
// order, each a title and a counter value (0 shows no counter), and the
// click report, which always runs. The counters' digits follow
// `Localization` (Arabic shaping, Hindu digits); by default Latin digits.
struct SegmentedControlsSetup {
    std::vector<std::pair<std::string, int>> Segments;
    std::function<void(int)> OnClick;
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();
};

// One item's part of a build.
struct SegmentedControlsItemSetup {
    std::function<void()> OnClick;
    std::string Text;
    int CounterValue = 0;
    Engine::Ease SelectionEase = Engine::Ease::InOutQuart;
    float SelectionDuration = 0.3f;
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();
};

} // namespace Corvane::UiElements
