#pragma once

#include "avatars/core/AvatarsIntExt.h"
#include "avatars/protocol/AvatarsCatalogModels.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Avatars {

enum class AvatarsTabType : std::int32_t { None = 0, Basic = 1, Special = 2 };

// What the module's texts need of the app's localisation besides the keys:
// the Arabic shaper (text, Hindu digits) and the current culture's numbers.
struct AvatarsTextServices {
    std::function<std::string(std::string_view text, bool useHindu)> ShapeArabic;
    AvatarsIntExt::CultureFormat FormatNumber;
};

// The module's view of the app's texts (keys "um_avatars_..."). A missing
// key, or a text that is not a valid format, composes the empty text.
// `texts` must outlive the controller.
class AvatarsLocalizationController {
public:
    AvatarsLocalizationController(const Localization::ILocalizationController& texts,
                                  AvatarsTextServices services);

    bool IsArabic() const;
    std::string GetValueByKey(std::string_view key, bool needArabicFix) const;
    // Shaped right to left (Hindu digits when the language asks) in Arabic.
    std::string ArabicFix(std::string_view text) const;
    std::string GetProgressTextLocalized(std::uint32_t current, std::uint32_t required) const;
    std::string GetNewDateLocalized(int day, int month, int year) const;
    // Seconds since 1970 taken as they are; Hijri in Arabic when the
    // language uses that calendar.
    std::string GetCollectedDateTextLocalized(std::uint32_t seconds) const;
    // The entry's "title", or the empty text.
    std::string GetAvatarLocalized(const AvatarsCatalogResponseSpecialAvatarModel* entry) const;
    std::string GetLocalizedTab(AvatarsTabType tab) const;

    const AvatarsIntExt::CultureFormat& Culture() const { return _services.FormatNumber; }

private:
    const Localization::ILocalizationController& _texts;
    AvatarsTextServices _services;
};

} // namespace Corvane::Avatars
