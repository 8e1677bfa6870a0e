#pragma once

namespace Corvane::Tallyrun {

// One layout-element value with its phone, tablet and tablet-landscape
// variants.
struct LayoutElementPropertyInfo {
    enum class PropertyName { MinWidth = 0, MinHeight = 1 };
    PropertyName name = PropertyName::MinWidth;
    float value = 0;
    float valueTablet = 0;
    float valueTabletLandscape = 0;
};

} // namespace Corvane::Tallyrun
