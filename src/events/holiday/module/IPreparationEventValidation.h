#pragma once

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

// An object of an event's package that checks itself before it is handed
// out: none when usable, else its problem tokens joined by commas.
class IPreparationEventValidation {
public:
    virtual ~IPreparationEventValidation() = default;
    virtual std::optional<std::string> IsDataValid() const = 0;
};

} // namespace Corvane::Tallyrun::Events::Preparation
