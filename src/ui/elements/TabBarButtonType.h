#pragma once

#include "base/EnumNames.h"

namespace Corvane::UiElements {

// The tabs a bottom tab bar can show.
enum class TabBarButtonType {
    Empty = 0,
    Main = 1,
    DailyChallenge = 2,
    Statistic = 3,
    CustomButton1 = 4,
    CustomButton2 = 5,
    CustomButton3 = 6,
    Meta = 7,
    Me = 8,
};

} // namespace Corvane::UiElements
