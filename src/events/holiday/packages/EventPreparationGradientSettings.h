#pragma once

#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

struct EventPreparationGradientPoint {
    float Position = 0;
    std::string ColorKey; // a theme colour key of the event
    friend bool operator==(const EventPreparationGradientPoint&,
                           const EventPreparationGradientPoint&) = default;
};

// The gradient of the gradient promo popup.
struct EventPreparationGradientSettings {
    std::vector<EventPreparationGradientPoint> GradientPoints;
    float Angle = 0;
    friend bool operator==(const EventPreparationGradientSettings&,
                           const EventPreparationGradientSettings&) = default;
};

} // namespace Corvane::Tallyrun::Events::Preparation
