#pragma once

#include "ui/windows/widgets/VaneWidgetData.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Preparation {

// What the holiday card's body is given: the card's id and the event it
// shows, found again by id so that a card outliving its event shows nothing.
struct EventPreparationWidgetContentData final : VaneUI::Widgets::VaneAbstractWidgetContentData {
    EventPreparationWidgetContentData(std::shared_ptr<const VaneUI::Widgets::VaneWidgetId> id, std::uint32_t eventId)
        : VaneAbstractWidgetContentData(std::move(id)), EventId(eventId) {}

    std::uint32_t EventId;
};

} // namespace Corvane::Tallyrun::Events::Preparation
