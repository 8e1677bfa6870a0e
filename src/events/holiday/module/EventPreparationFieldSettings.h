#pragma once

#include "events/holiday/module/EventPreparationItemsSettings.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

// The field's centre picture, its landscape size and its items. Pictures
// are names of pictures in the same package; empty stands for none.
struct EventPreparationFieldSettings final : IPreparationEventValidation {
    std::string background;
    FieldVector2 landscapeSize; // background pixels
    std::optional<EventPreparationItemsSettings> items;

    const std::optional<LightingList>* Lighting() const { return items ? &items->lighting : nullptr; }
    std::optional<std::string> IsDataValid() const override;
};

// The pictures beside the centre picture on a tablet.
struct EventPreparationFieldTabletSettings final : IPreparationEventValidation {
    std::string leftSide;
    std::string rightSide;

    std::optional<std::string> IsDataValid() const override;
};

} // namespace Corvane::Tallyrun::Events::Preparation
