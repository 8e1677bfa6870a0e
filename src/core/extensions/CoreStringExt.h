#pragma once

#include "base/EnumNames.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/json/LibraryJsonProvider.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Corvane::Extensions {

namespace Detail {

// A decimal number as the enum's value, whether or not a member has it.
template <typename E> std::optional<E> EnumFromNumber(std::string_view text) {
    using Underlying = std::underlying_type_t<E>;
    if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9') {
        text.remove_prefix(1);
    }
    Underlying value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return static_cast<E>(value);
}

} // namespace Detail

// Texts read as JSON or as an enumeration member.
namespace CoreStringExt {

// T's empty value for an empty text; otherwise the text read by
// LibraryJsonProvider (malformed text throws JsonException).
template <typename T> T ParseJsonLibrary(const std::string& str) {
    if (str.empty()) {
        return T{};
    }
    return Json::LibraryJsonProvider().FromJson<T>(str);
}

// The text read by GamehostJsonProvider, its errors passing through.
template <typename T> T ParseGamehostJson(const std::string& str) {
    return Json::GamehostJsonProvider().FromJson<T>(str);
}

// The member a name in its declared letter case names (by the enum's name
// table), or a decimal number as the value. Any other text throws
// ArgumentException("Requested value '...' was not found.").
template <Base::NamedEnum T> T ParseToEnum(std::string_view enumStr) {
    if (const auto member = Base::ParseEnum<T>(enumStr)) {
        return *member;
    }
    if (const auto number = Detail::EnumFromNumber<T>(enumStr)) {
        return *number;
    }
    throw Base::ArgumentException(Base::Format("Requested value '{0}' was not found.", enumStr));
}

// The same with letter case ignored; nullopt for any other text.
template <Base::NamedEnum T> std::optional<T> TryParseToEnum(std::string_view strEnum) {
    if (const auto member = Base::ParseEnumIgnoreCase<T>(strEnum)) {
        return member;
    }
    return Detail::EnumFromNumber<T>(strEnum);
}

} // namespace CoreStringExt

} // namespace Corvane::Extensions
