#pragma once

#include "core/runtime/DateTime.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/WidgetSelectionHelper.h"

#include <functional>
#include <memory>

namespace Corvane::Localization {
class LocalizationControllerBase;
}
namespace Corvane::VaneUI::Widgets {
class AbstractWidgetController;
class VaneAbstractWidgetContent;
} // namespace Corvane::VaneUI::Widgets

// An event's card on the result screen as every module hands it over: the
// standard card over the module's body, with the event's countdown, a
// button and a report each time the card shows.
namespace Corvane::Tallyrun::Events::Core::EventKit {

using CardAction = std::function<void(const VaneUI::Widgets::VaneAbstractWidgetControllerData&)>;

// The countdown to `finish` in the app's language; none without one (the
// card then shows no countdown).
std::shared_ptr<VaneUI::Widgets::VaneWidgetTimerData>
CardTimer(Corvane::Core::DateTime finish, Localization::LocalizationControllerBase* app);

// The card's data under its content's id: `body` with `content`, the
// countdown, the button and `onShow`.
std::shared_ptr<VaneUI::Widgets::VaneBaseWidgetData>
CardData(VaneUI::Widgets::VaneAbstractWidgetContent* body,
         std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> content,
         std::shared_ptr<VaneUI::Widgets::VaneWidgetTimerData> timer,
         std::shared_ptr<VaneUI::Widgets::VaneWidgetButtonData> button, CardAction onShow);

using CardMaker = std::function<std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair>()>;
// The card the selection chose: the progress or the promo card; none for
// another choice.
std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair>
ChosenCard(VaneUI::Widgets::WidgetSelectionHelper::WidgetType type, const CardMaker& progress,
           const CardMaker& promo);

// `card` over that data.
std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair>
CardPair(VaneUI::Widgets::AbstractWidgetController* card,
         std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData> data);

} // namespace Corvane::Tallyrun::Events::Core::EventKit
