#pragma once

#include "engine/core/ScreenUtils.h"

namespace Corvane::Tallyrun::DailyChallenge {

// A layout value with one variant for phones (either orientation), one for
// upright tablets and one for tablets held sideways. The device is read at
// every access, so a turned tablet's next read gives the other variant.
template <typename T> struct SerializedValue {
    T Phone{};
    T TabletPortrait{};
    T TabletLandscape{};

    const T& ValueFor(bool isTablet, bool isLandscape) const {
        if (!isTablet) {
            return Phone;
        }
        return isLandscape ? TabletLandscape : TabletPortrait;
    }
    const T& Value() const {
        return ValueFor(Utils::ScreenUtils::IsTablet(), Utils::ScreenUtils::IsLandscape());
    }
};

} // namespace Corvane::Tallyrun::DailyChallenge
