#pragma once

#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/postcard/validation/PostcardLocalizationKeysSwapDictionary.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Localization {
struct LocalizationFiles;
}

namespace Corvane::Tallyrun::Events::Postcard {

// The postcard's texts: each event's downloaded texts registered with the
// framework's localisation (the banner part at priority 0, the full texts at
// 1), and every postcard text read through that event's key swap, so a
// localization package can redirect any fixed key to one of its own. A
// missing or empty text is none. An event's swap stays when its texts are
// removed. Main thread.
class SubControllerLocalization {
public:
    struct Translations {
        std::optional<std::string> Title;
        std::optional<std::string> Text;
        std::optional<std::string> Button;
    };
    struct PageTranslations {
        std::optional<std::string> Title;
        std::optional<std::string> Next;
        std::optional<std::string> Done;
        bool IsArabic = false;
    };
    struct PromoTranslations {
        std::optional<std::string> Title;
        std::optional<std::string> Text;
        std::optional<std::string> Play;
        std::optional<std::string> Ok;
    };
    struct LoseTranslations {
        std::optional<std::string> Title;
        std::optional<std::string> Timer;
        std::optional<std::string> Text;
        std::optional<std::string> Button;
    };
    struct AvatarRewardTranslations {
        std::optional<std::string> Title;
        std::optional<std::string> Text;
        std::optional<std::string> Apply;
        std::optional<std::string> Later;
    };

    // `localization` (the framework's) must outlive it.
    explicit SubControllerLocalization(Core::SubControllerLocalization& localization)
        : _localization(&localization) {}

    void AddEventLocalizationBanner(std::uint32_t eventId,
                                    std::shared_ptr<Localization::LocalizationFiles> files);
    // Replaces the event's earlier swap.
    void AddEventLocalizationFull(std::uint32_t eventId,
                                  std::shared_ptr<Localization::LocalizationFiles> files,
                                  std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap);
    void RemoveEventLocalization(std::uint32_t eventId);

    std::optional<std::string> GetTranslationWithSwap(const std::string& key, std::uint32_t eventId,
                                                      bool withFix = true,
                                                      bool useGeneralAsFallback = false) const;
    std::optional<std::string> GetTranslation(std::uint32_t eventId, const std::string& key,
                                              bool withFix = true, bool useGeneralAsFallback = false) const {
        return GetTranslationWithSwap(key, eventId, withFix, useGeneralAsFallback);
    }
    std::optional<std::string> GetTitle(std::uint32_t eventId) const;
    // The counter mask of the event's texts over the framework's formatter:
    // 1,250 with a plus gives "+1.2K" under "{0}{1}{2}" and "K".
    std::string GetAmountLocalized(std::uint32_t eventId, std::uint32_t amount, bool withPlus) const;
    std::pair<std::optional<std::string>, std::optional<std::string>>
    GetNotification(const std::string& titleKey, const std::string& textKey, std::uint32_t eventId) const;
    PageTranslations GetTutorialPopupTranslations(std::uint32_t eventId) const;
    PageTranslations GetRewardPopupTranslations(std::uint32_t eventId) const;
    Translations GetAvatarPromoPopupTranslations(std::uint32_t eventId) const;
    AvatarRewardTranslations GetAvatarRewardPopupTranslations(std::uint32_t eventId) const;
    PromoTranslations GetPromoTranslations(std::uint32_t eventId) const;
    Translations GetWinTranslations(std::uint32_t eventId) const;
    LoseTranslations GetLoseTranslations(std::uint32_t eventId) const;
    // Title, text and the to-event button.
    Translations GetPromoWidgetTranslations(std::uint32_t eventId) const;

    bool IsArabic() const { return _localization->IsArabic(); }
    std::string FixArabicIfNeeded(std::string_view text) const;

private:
    std::optional<std::string> Fixed(std::uint32_t eventId, const char* key) const {
        return GetTranslationWithSwap(key, eventId, true, false);
    }

    Core::SubControllerLocalization* _localization;
    std::map<std::uint32_t, std::shared_ptr<PostcardLocalizationKeysSwapDictionary>> _swaps;
};

} // namespace Corvane::Tallyrun::Events::Postcard
