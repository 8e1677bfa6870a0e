#include "core/extensions/CoreObjectExt.h"

namespace Corvane::Extensions::CoreObjectExt {

std::string ToStringColorize(const Base::FormatValue& obj, std::uint32_t color) {
    const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    return Base::Format("<color=#{0:X2}{1:X2}{2:X2}{3:X2}>{4}</color>", channel(24), channel(16), channel(8),
                        channel(0), obj);
}

std::string ToStringSized(const Base::FormatValue& str, float size) {
    return Base::Format("<size={0}>{1}</size>", size, str);
}

} // namespace Corvane::Extensions::CoreObjectExt
