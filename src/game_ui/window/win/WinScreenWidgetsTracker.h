#pragma once

#include "game_ui/window/win/WinScreenSettings.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

// Which cards of a result screen the player has scrolled into view, by
// their analytics names.
namespace Corvane::Tallyrun::GameUi::WinScreenWidgetsTracker {

// Names a card class for the screen analytics ("coins", "high_score", ...);
// cards of unnamed classes are never recorded.
void SetAnalyticsName(std::type_index widgetClass, std::string name);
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
