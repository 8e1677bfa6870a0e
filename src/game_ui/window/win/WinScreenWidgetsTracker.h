#pragma once

#include "game_ui/window/win/WinScreenSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

// Which cards of a result screen the player has scrolled into view, by
// their analytics names.
namespace Corvane::Tallyrun::GameUi::WinScreenWidgetsTracker {

// The screen analytics' name of a card class ("coins", "tournament",
// "high_score"); none for the classes of cards that are never recorded.
std::optional<std::string_view> AnalyticsName(const std::type_info& widgetClass);
// Appends the names of the active cards that lie wholly inside the viewport
// and are not in `result` yet.
void UpdateSeenList(const Engine::RectTransform* viewport, const WidgetEntries& cards,
                    std::vector<std::string>& result);
bool IsNameFound(const std::vector<std::string>& result, std::string_view name);
// The rectangle lies wholly and strictly between the viewport's bottom
// (`viewportYMin`) and top (`viewportYMax`), in the viewport's space.
bool IsOnScreen(float viewportYMax, float viewportYMin, const Engine::RectTransform& rectangle,
                const Engine::RectTransform& viewport);

} // namespace Corvane::Tallyrun::GameUi::WinScreenWidgetsTracker
