#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "core/extensions/CoreEnumExt.h"
#include "core/runtime/LibraryJsonProvider.h"

namespace Corvane::Extensions {

namespace Detail {
// Trimmed text, and whether it is a decimal integer (sign allowed) with its value.
std::string_view TrimBlanks(std::string_view text);
bool ReadDecimal(std::string_view text, std::int64_t& value);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
[[noreturn]] void ThrowEnumParse(std::string_view text);
const Json::LibraryJsonProvider& LibraryProvider();
const Json::GamehostJsonProvider& GamehostProvider();
} // namespace Detail

class CoreStringExt {
public:
    CoreStringExt() = delete;

    // T's empty value for an empty text; else the text read by the JSON
    // library (JsonException when malformed).
    template <typename T>
    static T ParseJsonLibrary(const std::string& str) {
        if (str.empty()) {
            return T{};
        }
        return Detail::LibraryProvider().FromJson<T>(str);
    }
    template <typename T>
    static T ParseGamehostJson(const std::string& str) {
        return Detail::GamehostProvider().FromJson<T>(str);
    }

    // The member a name names (letter case as declared), or a decimal
    // number as the value; anything else is an ArgumentException.
    template <DescribedEnum E>
    static E ParseToEnum(std::string_view enumStr) {
        E value{};
        if (!Parse(enumStr, false, value)) {
            Detail::ThrowEnumParse(enumStr);
        }
        return value;
    }

    // The same with letter case ignored; false with E's default value
    // instead of an error.
    template <DescribedEnum E>
    static bool TryParseToEnum(std::string_view strEnum, E& enumValue) {
        if (Parse(strEnum, true, enumValue)) {
            return true;
        }
        enumValue = E{};
        return false;
    }

private:
    template <DescribedEnum E>
    static bool Parse(std::string_view text, bool ignoreCase, E& value) {
        const std::string_view trimmed = Detail::TrimBlanks(text);
        for (const auto& entry : DescribeEnum(E{})) {
            if (ignoreCase ? Detail::EqualsIgnoreCase(entry.Name, trimmed) : entry.Name == trimmed) {
                value = entry.Value;
                return true;
            }
        }
        std::int64_t number = 0;
        if (Detail::ReadDecimal(trimmed, number)) {
            value = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
            return true;
        }
        return false;
    }
};

} // namespace Corvane::Extensions
