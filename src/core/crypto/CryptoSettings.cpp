/*
 * Reads the settings from JSON, starting from the defaults and replacing only members that are
 * present and pass their checks; a bad one throws, so half-read settings are not returned.
 */
#include "core/crypto/CryptoSettings.h"

#include "base/Base64.h"
#include "base/Exceptions.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Corvane::Crypto {

CryptoSettings CryptoSettings::FromJsonText(std::string_view text) {
    // With false, a syntax error gives a discarded value instead of the JSON library's own
    // exception.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw Base::FormatException("The crypto settings are not a JSON object.");
    }
    CryptoSettings settings;
    if (const auto salt = json.find("Salt"); salt != json.end()) {
        if (!salt->is_string()) {
            throw Base::FormatException("The crypto settings' Salt is not a Base64 text.");
        }
        settings.Salt = Base::Base64::Decode(salt->get<std::string>());
    }
    if (const auto iterations = json.find("Iterations"); iterations != json.end()) {
        // Checked as 64 bits before get<int> narrows it: 4294967297 would otherwise become 1.
        if (!iterations->is_number_integer() || iterations->get<std::int64_t>() < 1 ||
            iterations->get<std::int64_t>() > std::numeric_limits<int>::max()) {
            throw Base::FormatException("The crypto settings' Iterations is not a positive whole number.");
        }
        settings.Iterations = iterations->get<int>();
    }
    return settings;
}

} // namespace Corvane::Crypto
