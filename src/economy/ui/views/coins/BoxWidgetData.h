#pragma once

#include "economy/ui/views/coins/IBoxWidgetProgress.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Coins {

// What a box card is initialised with: its progress, compared by identity.
struct BoxWidgetData {
    std::shared_ptr<const IBoxWidgetProgress> Progress;

    friend bool operator==(const BoxWidgetData&, const BoxWidgetData&) = default;
    std::string ToString() const {
        return Progress ? "BoxWidgetData { Progress = set }" : "BoxWidgetData { Progress = }";
    }
};

} // namespace Corvane::Tallyrun::Coins
