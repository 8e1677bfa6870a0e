/*
 * Packs a color into 32 bits, red in the top byte and alpha in the lowest, so (1, 0.5, 0, 1) gives
 * 0xFF8000FF.
 */
#include "engine/core/CoreObjectColorExt.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Extensions::CoreObjectExt {
namespace {

std::uint32_t Channel(float value) {
    // The clamp would let NaN through, and converting NaN to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<std::uint32_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::uint32_t ToColor32(Engine::Color color) {
    return Channel(color.r) << 24 | Channel(color.g) << 16 | Channel(color.b) << 8 | Channel(color.a);
}

std::string ToStringColorize(const Base::FormatValue& obj, Engine::Color color) {
    return ToStringColorize(obj, ToColor32(color));
}

} // namespace Corvane::Extensions::CoreObjectExt
