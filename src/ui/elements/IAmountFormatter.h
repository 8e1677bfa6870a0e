#pragma once

#include <string>

namespace Corvane::UiElements {

// Counter texts of the kit's controls.
class IAmountFormatter {
public:
    virtual ~IAmountFormatter() = default;
    virtual std::string GetAmountLocalized(int rewardAmount, bool withPlus) = 0;
};

} // namespace Corvane::UiElements
