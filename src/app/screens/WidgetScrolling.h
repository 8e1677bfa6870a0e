#pragma once

#include <vector>

namespace Corvane::Engine {
class ScrollRect;
}

namespace Corvane::UiElements {
class AbstractWidgetController;
}

// Bringing a widget into a scroll view's sight. Focusing moves nothing in
// this game: the calls are kept for the screens that make them.
namespace Corvane::Tallyrun::WidgetScrolling {

// Focuses the first widget that asks for focus; null widgets are skipped.
void FocusToFirstsWidget(const std::vector<UiElements::AbstractWidgetController*>& widgetsList,
                         Engine::ScrollRect* scrollRect);
void FocusToWidget(UiElements::AbstractWidgetController* scrollingWidget, Engine::ScrollRect* scrollRect);
void FocusToWidgetWithCheck(UiElements::AbstractWidgetController* scrollingWidget,
                            Engine::ScrollRect* scrollRect);

} // namespace Corvane::Tallyrun::WidgetScrolling
