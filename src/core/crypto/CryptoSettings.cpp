#include "core/crypto/CryptoSettings.h"

#include <nlohmann/json.hpp>

#include "base/Exceptions.h"
#include "base/Base64.h"

namespace Corvane::Crypto {

CryptoSettings CryptoSettings::FromJsonText(std::string_view text) {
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
    return settings;
}

} // namespace Corvane::Crypto
