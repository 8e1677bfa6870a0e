/*
 * Computes repeatable 32-bit hashes of a text and of a tournament's id with its start date, in
 * unsigned arithmetic so that overflow wraps.
 */
#include "menus/banners/BannerTextHash.h"

#include "base/Utf8.h"

namespace Corvane::Tallyrun::UI::Banners {

std::int32_t TextHash(std::u16string_view text) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < text.size() && text[i] != 0; i += 2) {
        // For the single unit 65, h1 becomes 5381 * 33 ^ 65 = 177636 and h2 stays 5381.
        h1 = (h1 * 33u) ^ text[i];
        if (i + 1 >= text.size() || text[i + 1] == 0) {
            break;
        }
        h2 = (h2 * 33u) ^ text[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t TournamentHash(std::string_view id, std::int64_t startDate) {
    const auto date = static_cast<std::uint64_t>(startDate);
    const auto fold = static_cast<std::uint32_t>(date) ^ static_cast<std::uint32_t>(date >> 32);
    return static_cast<std::int32_t>(fold ^ static_cast<std::uint32_t>(TextHash(Base::Utf8::ToUtf16(id))));
}

} // namespace Corvane::Tallyrun::UI::Banners
