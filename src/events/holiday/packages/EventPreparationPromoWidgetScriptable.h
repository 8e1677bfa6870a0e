#pragma once

#include "events/holiday/module/EventPreparationItemsSettings.h"

#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

// The win-screen promo widget's look; pictures by name in the package.
struct EventPreparationPromoWidgetScriptable {
    std::string Sprite;
    std::string Background;
    FieldColor TitleColor{1, 1, 1, 1};
    FieldColor TextColor{1, 1, 1, 0.8F};
};

} // namespace Corvane::Tallyrun::Events::Preparation
