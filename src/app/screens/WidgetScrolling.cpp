/*
 * Chooses which widget gets the focus and passes it to FocusToWidget, whose empty body ends the
 * path. One entry searches a list in order, another tests a single widget.
 */
#include "app/screens/WidgetScrolling.h"

#include "ui/elements/AbstractWidgetController.h"

#include <algorithm>

namespace Corvane::Tallyrun::WidgetScrolling {

void FocusToFirstsWidget(const std::vector<UiElements::AbstractWidgetController*>& widgetsList,
                         Engine::ScrollRect* scrollRect) {
    // The null test comes first because the question is asked through the pointer. An empty list,
    // or one where no widget asks, gives end() and no call.
    const auto first =
        std::ranges::find_if(widgetsList, [](const UiElements::AbstractWidgetController* widget) {
            return widget && widget->IsNeedFocusForAnimation();
        });
    if (first != widgetsList.end()) {
        FocusToWidget(*first, scrollRect);
    }
}

void FocusToWidget(UiElements::AbstractWidgetController*, Engine::ScrollRect*) {}

void FocusToWidgetWithCheck(UiElements::AbstractWidgetController* scrollingWidget,
                            Engine::ScrollRect* scrollRect) {
    if (scrollingWidget && scrollingWidget->IsNeedFocusForAnimation()) {
        FocusToWidget(scrollingWidget, scrollRect);
    }
}

} // namespace Corvane::Tallyrun::WidgetScrolling
