#include "core/data/TextEncoding.h"

#include "base/Utf8.h"

namespace Corvane::DataManagement::TextEncoding {

bool IsValidUtf8(std::string_view text) { return Base::Utf8::IsValid(text); }

std::vector<std::uint8_t> ToUtf16LE(std::string_view text) {
    const std::u16string units = Base::Utf8::ToUtf16(text);
    std::vector<std::uint8_t> out;
    out.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>((unit >> 8) & 0xFF));
    }
    return out;
}

std::vector<std::uint8_t> ToBytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

std::string FromBytes(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace Corvane::DataManagement::TextEncoding
