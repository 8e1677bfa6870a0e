#pragma once

#include "game_ui/window/win/CardEntryBase.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"

#include <memory>

namespace Corvane::Tallyrun::GameUi {

// A card of the widget kit with its data, as a card entry. The data object
// is shared with every entry Instantiate makes, never copied.
class AbstractWidgetControllerAdapter final
    : public CardEntryBase<VaneUI::Widgets::AbstractWidgetController> {
public:
    AbstractWidgetControllerAdapter(VaneUI::Widgets::AbstractWidgetController* widget,
                                    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData> data);

    // A wrapper of order 0 over the copy's entry.
    std::shared_ptr<IAbstractWidgetController> Instantiate(Engine::Transform* parent) const override;
    void Initialize() override;
    // Data without analytics records nothing.
    void SetWidgetPositionAnalytic(std::int32_t position) override;
    const VaneUI::Widgets::VaneWidgetId* WidgetId() const override {
        return _data ? _data->Id.get() : nullptr;
    }

    const std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData>& Data() const { return _data; }

private:
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData> _data;
};

} // namespace Corvane::Tallyrun::GameUi
