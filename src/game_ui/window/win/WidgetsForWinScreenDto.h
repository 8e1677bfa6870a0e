#pragma once

#include "engine/Object.h"
#include "game_ui/window/win/IAbstractWidgetController.h"

#include <any>
#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::GameUi {

// One card of the newer card kit: its entry (the kit's adapter over the
// card's template and data) and its order.
struct WidgetsForWinScreenDto {
    WidgetsForWinScreenDto(std::shared_ptr<IAbstractWidgetController> entry, std::int32_t order)
        : Entry(std::move(entry)), Order(order) {}
    std::shared_ptr<IAbstractWidgetController> Entry;
    std::int32_t Order;
};

// One card of the older card kit: its template, its data (may be empty) and
// its order.
struct WidgetsForWinScreenLegacyDto {
    WidgetsForWinScreenLegacyDto(UiElements::AbstractWidgetController* widgetTemplate, std::any data,
                                 std::int32_t order)
        : Template(widgetTemplate), Data(std::move(data)), Order(order) {}
    Engine::Handle<UiElements::AbstractWidgetController> Template;
    std::any Data;
    std::int32_t Order;
};

} // namespace Corvane::Tallyrun::GameUi
