#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Corvane::Crypto {

// The settings behind the crypto providers' key derivation. The salt is not
// secret, but it is kept out of the code so that a build can change it; the
// password always comes from the caller.
struct CryptoSettings {
    // "TallyrunSalt1": every build that must read stored values uses the
    // same salt.
    std::vector<std::uint8_t> Salt{'T', 'a', 'l', 'l', 'y', 'r', 'u', 'n', 'S', 'a', 'l', 't', '1'};

    // PBKDF2-HMAC-SHA256 rounds. The derivation runs once per provider, so
    // its cost is paid at start-up, not per value; changing the count makes
    // stored values unreadable.
    int Iterations = DefaultIterations;

    static constexpr int DefaultIterations = 100'000;

    // Reads {"Salt": "<Base64>", "Iterations": n}; a missing member keeps the
    // default. Throws FormatException for malformed JSON or Base64, or a count
    // below one.
    static CryptoSettings FromJsonText(std::string_view text);
};

} // namespace Corvane::Crypto
