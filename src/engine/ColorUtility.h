#pragma once

#include "engine/Color.h"

#include <optional>
#include <string_view>

namespace Corvane::Engine::ColorUtility {

// A colour from HTML text: "#" and 3, 4, 6 or 8 hexadecimal digits (RGB,
// RGBA, RRGGBB, RRGGBBAA; a short digit stands for itself twice, alpha is
// opaque when absent), or one of the basic colour names ("red", "grey",
// "teal", ...), letter case ignored. None for anything else.
std::optional<Color> TryParseHtmlString(std::string_view text);
// The hexadecimal forms only: colour names are refused.
std::optional<Color> TryParseHtmlHexString(std::string_view text);

} // namespace Corvane::Engine::ColorUtility
