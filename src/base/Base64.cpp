#include "base/Base64.h"

#include "base/Exceptions.h"

#include <climits>
#include <openssl/evp.h>

namespace Corvane::Base::Base64 {

namespace {

[[noreturn]] void ThrowInvalid() {
    throw FormatException("The input is not a valid Base-64 string as it contains a non-base 64 character, "
                          "more than two padding characters, or an illegal character among the padding "
                          "characters.");
}

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) {
        throw Base::ArgumentOutOfRangeException("bytes", "Too many bytes for one Base64 text.");
    }
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::vector<std::uint8_t> Decode(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) {
        ThrowInvalid();
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!InAlphabet(text[i])) {
            ThrowInvalid();
        }
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) {
        ThrowInvalid();
    }
    // The block decoder counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

} // namespace Corvane::Base::Base64
