/*
 * Defines the states a banner can be in and the table that gives their names.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>

namespace Corvane::UiElements {

// 2 and 3 are not used.
enum class BannerState { None = 0, Hidden = 1, Active = 4, Loading = 5, ActiveStub = 6 };

// A new state needs its own row here and a larger array size.
constexpr std::array<Base::EnumName<BannerState>, 5> EnumNames(BannerState) {
    return {{{BannerState::None, "None"},
             {BannerState::Hidden, "Hidden"},
             {BannerState::Active, "Active"},
             {BannerState::Loading, "Loading"},
             {BannerState::ActiveStub, "ActiveStub"}}};
}

} // namespace Corvane::UiElements
