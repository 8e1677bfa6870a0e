/*
 * Pure arithmetic for the popups' sizes: nothing is kept between calls, and offsets come out
 * negative downwards.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersPopupLayout.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace SnakesAndLaddersPopupLayout {

float Width(std::optional<float> parentWidth, const WidthSettings& s) {
    // With the default settings a parent 320 wide gives 320 - 32 = 288, and one 400 wide gives the
    // maximum, 327.
    return parentWidth ? std::min(s.MaxWidth, *parentWidth - 2 * s.MinIndent) : s.MaxWidth;
}

Heights NoDice(float title, float description, const NoDiceSettings& s) {
    const auto h = Core::CommonTitleContentPopupScaler::Measure(title, description, s);
    // Measure's distances are negated to follow the sign rule of Heights; TitleY stays 0.
    return {h.Title, -h.ContentY, 0, -h.DescriptionY, h.Popup};
}

Heights Restart(float icon, float title, float description, const RestartSettings& s) {
    // With default settings, icon 100, title 20 and description 40: the title is raised to 28, the
    // description starts at -148 and the popup is 148 + 158 + 40 = 346 high.
    const float t = std::max(title, s.MinTitleHeight);
    const float belowTitle = icon + s.HeightBeforeTitle + t + s.HeightBeforeDescription;
    return {t, 0, -(icon + s.HeightBeforeTitle), -belowTitle,
            belowTitle + s.HeightAfterDescription + description};
}

Engine::Vector2 RestartIcon(float width, Engine::Vector2 iconSize) {
    // An icon size without width gives height 0 instead of dividing by zero.
    return {width, iconSize.x > 0 ? width * iconSize.y / iconSize.x : 0.0f};
}

} // namespace SnakesAndLaddersPopupLayout

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
