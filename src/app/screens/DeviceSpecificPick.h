#pragma once

#include "engine/core/ScreenUtils.h"

namespace Corvane::Tallyrun {

// The value for the current device: a tablet in landscape, a tablet in
// portrait, or a phone (phones run in portrait only).
template <typename T> const T& PickForDevice(const T& phone, const T& tablet, const T& tabletLand) {
    if (!Utils::ScreenUtils::IsTablet()) {
        return phone;
    }
    return Utils::ScreenUtils::IsLandscape() ? tabletLand : tablet;
}

} // namespace Corvane::Tallyrun
