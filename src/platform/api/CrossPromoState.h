#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Corvane::Platform {

// The states of the maker's cross-promotion, as its native plugin names them.
enum class CrossPromoState : std::int32_t { noAds = 0, showing = 1, shown = 2, closed = 3 };

constexpr auto EnumNames(CrossPromoState) {
    return std::to_array<Base::EnumName<CrossPromoState>>({{CrossPromoState::noAds, "noAds"},
                                                           {CrossPromoState::showing, "showing"},
                                                           {CrossPromoState::shown, "shown"},
                                                           {CrossPromoState::closed, "closed"}});
}

} // namespace Corvane::Platform
