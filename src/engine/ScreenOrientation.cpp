/*
 * Gives the two orientation enums their names. Each EnumNames overload builds the table for one
 * enum, and ToString looks a value up with Base::NameOf, passing "Unknown" for values that have no
 * row.
 */
#include "engine/ScreenOrientation.h"

#include "base/EnumNames.h"

#include <array>

namespace Corvane::Engine {

// The unnamed parameter only selects the overload by its type. Standing in the enum's own
// namespace, the function can be found by argument-dependent lookup.
constexpr auto EnumNames(DeviceOrientation) {
    using enum DeviceOrientation;
    return std::to_array<Base::EnumName<DeviceOrientation>>({{Unknown, "Unknown"},
                                                             {Portrait, "Portrait"},
                                                             {PortraitUpsideDown, "PortraitUpsideDown"},
                                                             {LandscapeLeft, "LandscapeLeft"},
                                                             {LandscapeRight, "LandscapeRight"},
                                                             {FaceUp, "FaceUp"},
                                                             {FaceDown, "FaceDown"}});
}

constexpr auto EnumNames(ScreenOrientation) {
    using enum ScreenOrientation;
    // The two enums share numbers but not meanings: 5 is AutoRotation here and FaceUp for the
    // device, so the tables cannot be merged.
    return std::to_array<Base::EnumName<ScreenOrientation>>({{Unknown, "Unknown"},
                                                             {Portrait, "Portrait"},
                                                             {PortraitUpsideDown, "PortraitUpsideDown"},
                                                             {LandscapeLeft, "LandscapeLeft"},
                                                             {LandscapeRight, "LandscapeRight"},
                                                             {AutoRotation, "AutoRotation"}});
}

// The names are string literals, so their data are terminated.
const char* ToString(DeviceOrientation value) {
    // Only the bare pointer is returned, so the fallback has to be a literal like the names. The
    // caller must not free it.
    return Base::NameOf(value, "Unknown").data();
}

const char* ToString(ScreenOrientation value) {
    return Base::NameOf(value, "Unknown").data();
}

} // namespace Corvane::Engine
