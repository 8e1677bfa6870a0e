#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Corvane::Crypto {

// The setting behind the crypto providers' default salt. The salt is not
// secret, but it is kept out of the code so that a build can change it; the
// password always comes from the caller.
struct CryptoSettings {
    // "TallyrunSalt1": every build that must read stored values uses the
    // same salt.
    std::vector<std::uint8_t> Salt{'T', 'a', 'l', 'l', 'y', 'r', 'u', 'n', 'S', 'a', 'l', 't', '1'};

    // Reads {"Salt": "<Base64>"}; a missing member keeps the default. Throws
    // FormatException for malformed JSON or Base64.
    static CryptoSettings FromJsonText(std::string_view text);
};

} // namespace Corvane::Crypto
