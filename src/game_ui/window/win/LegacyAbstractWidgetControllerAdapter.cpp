/*
 * Serves cards of the older kit as entries: Instantiate makes a new entry around a copy of the
 * card, and Initialize hands the stored data to that entry's card.
 */
#include "game_ui/window/win/LegacyAbstractWidgetControllerAdapter.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::GameUi {

LegacyAbstractWidgetControllerAdapter::LegacyAbstractWidgetControllerAdapter(
    UiElements::AbstractWidgetController* widget, std::any data)
    : CardEntryBase(widget), _data(std::move(data)) {}

std::shared_ptr<IAbstractWidgetController>
LegacyAbstractWidgetControllerAdapter::Instantiate(Engine::Transform* parent) const {
    return std::make_shared<LegacyAbstractWidgetControllerAdapter>(InstantiateCard(parent), _data);
}

void LegacyAbstractWidgetControllerAdapter::Initialize() {
    if (auto* widget = Widget())
        widget->Initialize(_data);
}

AbstractWidgetControllerWrapper::AbstractWidgetControllerWrapper(
    std::shared_ptr<IAbstractWidgetController> inner, std::int32_t order)
    : _inner(std::move(inner)), _order(order) {
    // The member is tested because the parameter has been moved from and is null by now.
    if (!_inner) {
        throw Base::ArgumentNullException("inner");
    }
}

} // namespace Corvane::Tallyrun::GameUi
