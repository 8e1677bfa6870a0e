#pragma once

#include "core/extensions/CoreObjectExt.h"
#include "engine/Color.h"

#include <cstdint>
#include <string>

namespace Corvane::Extensions::CoreObjectExt {

// The colour as 0xRRGGBBAA: each channel held to 0..1, times 255, rounded
// half to even (0.5 gives 128); a NaN channel gives 0.
std::uint32_t ToColor32(Engine::Color color);

// ToStringColorize of the colour's 32-bit form.
std::string ToStringColorize(const Base::FormatValue& obj, Engine::Color color);

} // namespace Corvane::Extensions::CoreObjectExt
