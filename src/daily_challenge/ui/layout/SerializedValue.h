#pragma once

#include "ui/elements/DeviceSpecificValue.h"

namespace Corvane::Tallyrun::DailyChallenge {

// A layout value with one variant for phones (either orientation), one for
// upright tablets and one for tablets held sideways, the UI kit's: the
// device is read at every access, so a turned tablet's next read gives the
// other variant.
template <typename T> using SerializedValue = UiElements::DeviceSpecificValue<T>;
using SerializedFloat = UiElements::DeviceSpecificFloat;
using SerializedInt = UiElements::DeviceSpecificInt;
using SerializedVector2 = UiElements::DeviceSpecificVector2;
// The three that apply themselves to an engine layout object, and the grid's.
using SerializedLayoutElementSettings = UiElements::DeviceSpecificLayoutElementSettings;
using SerializedLayoutGroupSettings = UiElements::DeviceSpecificLayoutGroupSettings;
using SerializedRectTransform = UiElements::DeviceSpecificRectTransform;
using SerializedGridLayoutSettings = UiElements::DeviceSpecificGridLayoutSettings;

} // namespace Corvane::Tallyrun::DailyChallenge
