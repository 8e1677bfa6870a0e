#include "events/framework/ui/widgets/EventKitCards.h"

#include "l10n/LocalizationControllerBase.h"

namespace Corvane::Tallyrun::Events::Core::EventKit {

using namespace VaneUI::Widgets;

std::shared_ptr<VaneWidgetTimerData> CardTimer(Corvane::Core::DateTime finish,
                                               Localization::LocalizationControllerBase* app) {
    return app ? std::make_shared<VaneWidgetTimerData>(finish, app->shared_from_this()) : nullptr;
}

std::shared_ptr<VaneBaseWidgetData> CardData(VaneAbstractWidgetContent* body,
                                             std::shared_ptr<VaneAbstractWidgetContentData> content,
                                             std::shared_ptr<VaneWidgetTimerData> timer,
                                             std::shared_ptr<VaneWidgetButtonData> button,
                                             CardAction onShow) {
    auto analytics = std::make_shared<VaneWidgetAnalyticsData>();
    analytics->WidgetShow = std::move(onShow);
    auto id = content->Id;
    return std::make_shared<VaneBaseWidgetData>(id, VaneWidgetContentDataPair{body, std::move(content)},
                                                std::move(timer), std::move(button), std::move(analytics));
}

std::shared_ptr<VaneWidgetDataPair> ChosenCard(WidgetSelectionHelper::WidgetType type,
                                               const CardMaker& progress, const CardMaker& promo) {
    switch (type) {
    case WidgetSelectionHelper::WidgetType::Progress:
        return progress();
    case WidgetSelectionHelper::WidgetType::Promo:
        return promo();
    default:
        return nullptr;
    }
}

std::shared_ptr<VaneWidgetDataPair> CardPair(AbstractWidgetController* card,
                                             std::shared_ptr<VaneAbstractWidgetControllerData> data) {
    return std::make_shared<VaneWidgetDataPair>(VaneWidgetDataPair{card, std::move(data)});
}

} // namespace Corvane::Tallyrun::Events::Core::EventKit
