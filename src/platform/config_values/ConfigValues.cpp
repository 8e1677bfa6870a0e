/*
 * Turns single JSON values into the integer, float, text or record a lookup asks for, and lays a
 * configured record over a default one. The conversions accept several JSON types for one target,
 * such as a number written as a string, and answer a value they cannot take with a parse_error and
 * a message. They share no state, so the order of calls does not matter.
 */
#include "platform/config_values/ConfigValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Corvane::Platform::ConfigValues {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

// Writes a number independently of the locale. Integers keep all their digits; a double gets the
// shortest text that reads back as the same value, so 1.50 gives "1.5" and 5.0 gives "5". The
// exponent sign is a capital, as in "1E+30".
std::string InvariantNumber(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        return value.is_number_unsigned() ? std::to_string(value.get<std::uint64_t>())
                                          : std::to_string(value.get<std::int64_t>());
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value.get<double>());
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        c = c == 'e' ? 'E' : c;
    }
    return text;
}

} // namespace

Conversion<std::int32_t> ToInt(const nlohmann::json& value) {
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // A larger number, such as 2147483648, falls through to the error at the end instead of
        // wrapping round.
        if (number <= static_cast<std::uint64_t>(Max)) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= Min && number <= Max) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_float()) {
        // Halves go to the even neighbour, as the default rounding mode does.
        const double rounded = std::nearbyint(value.get<double>());
        // The range is tested on the double, before the cast, because casting a value that does
        // not fit is undefined. 2.5 gives 2 and 3.5 gives 4.
        if (rounded >= Min && rounded <= Max) {
            return static_cast<std::int32_t>(rounded);
        }
    } else if (value.is_string()) {
        std::string_view text = Trim(value.get_ref<const std::string&>());
        // std::from_chars takes neither leading blanks nor a plus sign, so both are removed first:
        // " +42 " gives 42.
        if (!text.empty() && text.front() == '+') {
            text.remove_prefix(1);
        }
        std::int32_t number = 0;
        const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be used up, so "12abc" fails, and so does "3.7", although the JSON
        // number 3.7 gives 4. Digits beyond the 32-bit range set an error code and fail as well.
        if (!text.empty() && code == std::errc() && end == text.data() + text.size()) {
            return number;
        }
        return Base::Fail(HandledExceptionReason::parse_error,
                          "Could not convert string to integer: " + value.get<std::string>() + ".");
    }
    return Base::Fail(HandledExceptionReason::parse_error,
                      "Could not convert " + value.dump() + " to an integer.");
}

Conversion<float> ToFloat(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0F : 0.0F;
    }
    if (value.is_number()) {
        return value.get<float>();
    }
    if (value.is_string()) {
        std::string text(Trim(value.get_ref<const std::string&>()));
        // Commas are dropped wherever they stand, as group separators: "1,234.5" gives 1234.5 and
        // "1,5" gives 15.
        std::erase(text, ',');
        if (!text.empty() && text.front() == '+') {
            text.erase(0, 1);
        }
        float number = 0;
        const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (!text.empty() && code == std::errc() && end == text.data() + text.size()) {
            return number;
        }
        return Base::Fail(HandledExceptionReason::parse_error,
                          "Could not convert string to float: " + value.get<std::string>() + ".");
    }
    return Base::Fail(HandledExceptionReason::parse_error,
                      "Could not convert " + value.dump() + " to a float.");
}

Conversion<ConfigText> ToText(const nlohmann::json& value) {
    if (value.is_string()) {
        return ConfigText(value.get<std::string>());
    }
    if (value.is_number()) {
        return ConfigText(InvariantNumber(value));
    }
    if (value.is_boolean()) {
        // Capitalised, unlike the JSON literals true and false.
        return ConfigText(value.get<bool>() ? "True" : "False");
    }
    if (value.is_null()) {
        // A null is a successful conversion to an absent text, not an error.
        return ConfigText();
    }
    // Only records and lists are left here, so the quoted character is "{" or "[".
    return Base::Fail(HandledExceptionReason::parse_error,
                      "Unexpected character encountered while parsing value: " + value.dump().substr(0, 1) +
                          ".");
}

Conversion<nlohmann::json> ToRecord(const nlohmann::json& value) {
    // A null passes as it is, so the caller can get a JSON null where it asked for a record.
    if (value.is_object() || value.is_null()) {
        return value;
    }
    return Base::Fail(HandledExceptionReason::parse_error, "Cannot read " + value.dump() + " as a record.");
}

// Changes `target` in place, and configured values win. Names missing from the target are added,
// even with a null value, while a null never overwrites an existing one. Records merge level by
// level; where the kinds differ, the configured value replaces the old one.
void Merge(nlohmann::json& target, const nlohmann::json& configured) {
    for (const auto& [name, value] : configured.items()) {
        const auto existing = target.find(name);
        if (existing == target.end()) {
            target[name] = value;
        } else if (value.is_null()) {
            continue;
        } else if (existing->is_object() && value.is_object()) {
            Merge(*existing, value);
        } else if (existing->is_array() && value.is_array()) {
            // Lists are joined, not replaced: [1, 2] with [2, 3] gives [1, 2, 3]. The search
            // covers items added by this loop, so repeats within the configured list go in once.
            for (const nlohmann::json& item : value) {
                if (std::find(existing->begin(), existing->end(), item) == existing->end()) {
                    existing->push_back(item);
                }
            }
        } else {
            *existing = value;
        }
    }
}

} // namespace Corvane::Platform::ConfigValues
