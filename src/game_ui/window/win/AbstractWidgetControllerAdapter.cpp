/*
 * Lets a widget-kit card act as a card entry: Instantiate copies the card and wraps a new entry
 * around it, and Initialize then hands the shared data to the card.
 */
#include "game_ui/window/win/AbstractWidgetControllerAdapter.h"

#include "game_ui/window/win/LegacyAbstractWidgetControllerAdapter.h"

namespace Corvane::Tallyrun::GameUi {

AbstractWidgetControllerAdapter::AbstractWidgetControllerAdapter(
    VaneUI::Widgets::AbstractWidgetController* widget,
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData> data)
    : CardEntryBase(widget), _data(std::move(data)) {}

std::shared_ptr<IAbstractWidgetController>
AbstractWidgetControllerAdapter::Instantiate(Engine::Transform* parent) const {
    return std::make_shared<AbstractWidgetControllerWrapper>(
        std::make_shared<AbstractWidgetControllerAdapter>(InstantiateCard(parent), _data), 0);
}

void AbstractWidgetControllerAdapter::Initialize() {
    // A destroyed card is skipped.
    if (auto* widget = Widget())
        widget->Initialize(_data);
}

void AbstractWidgetControllerAdapter::SetWidgetPositionAnalytic(std::int32_t position) {
    if (_data && _data->AnalyticsData) {
        // Written into the shared data, so entries made from one template overwrite each other's
        // position and the last call stays.
        _data->AnalyticsData->WidgetPosition = position;
    }
}

} // namespace Corvane::Tallyrun::GameUi
