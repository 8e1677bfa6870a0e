#pragma once

#include "engine/Vector2.h"
#include "events/framework/ui/popups/CommonTitleContentPopupScaler.h"

#include <cstdint>
#include <optional>
#include <vector>

// The measures of the module's no-dice and restart popups: a width that
// keeps an indent from the parent's edges up to a maximum, and heights that
// grow with the title (never under its minimum) and the description.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersPopupLayout {

struct WidthSettings {
    float MinIndent = 16;
    float MaxWidth = 327;
};
// Without a parent: the maximum.
float Width(std::optional<float> parentWidth, const WidthSettings& settings = {});

// The no-dice popup is the events' title, content and description popup.
using NoDiceSettings = Core::CommonTitleContentPopupScaler::Measures;
inline constexpr NoDiceSettings NoDiceMeasures{50, 226, 384, 28};
struct RestartSettings {
    float HeightBeforeTitle = 4;
    float HeightBeforeDescription = 16;
    float HeightAfterDescription = 158;
    float MinTitleHeight = 28;
};
// The heights and the anchored y of the pieces below the top (negative:
// downwards). The no-dice popup has no icon, the restart one no content.
struct Heights {
    float Title = 0;
    float ContentY = 0;
    float TitleY = 0;
    float DescriptionY = 0;
    float Popup = 0;
};
Heights NoDice(float title, float description, const NoDiceSettings& settings = NoDiceMeasures);
Heights Restart(float icon, float title, float description, const RestartSettings& settings = {});
// The restart popup's icon, as wide as the popup and keeping its aspect.
Engine::Vector2 RestartIcon(float width, Engine::Vector2 iconSize);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersPopupLayout
