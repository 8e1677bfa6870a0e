#pragma once

#include "engine/core/ScreenUtils.h"

namespace Corvane::BannerScrolling {

// A value per kind of screen. Phones have one value for both orientations.
template <class T> struct SerializedValue {
    T PhoneValue{};
    T TabletPortraitValue{};
    T TabletLandscapeValue{};

    const T& Value() const {
        if (!Utils::ScreenUtils::IsTablet()) {
            return PhoneValue;
        }
        return Utils::ScreenUtils::IsLandscape() ? TabletLandscapeValue : TabletPortraitValue;
    }
};

} // namespace Corvane::BannerScrolling
