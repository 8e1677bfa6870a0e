/*
 * Registers an event's downloaded texts with the framework's localisation and reads the postcard's
 * texts back through one path: the getters name fixed keys, GetTranslationWithSwap exchanges each
 * key through the event's swap, and the framework looks the result up by event type and id. The
 * banner texts are registered without a swap; it arrives with the full texts. Until then keys are
 * used as they stand.
 */
#include "events/postcard/services/SubControllerLocalization.h"

#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/postcard/module/PostcardConstants.h"
#include "l10n/ArabicSupport.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

constexpr std::uint32_t EventType = Constants::EventTypeId;
constexpr std::string_view BannerPart = "banner";
constexpr int BannerPriority = 0;
constexpr int FullPriority = 1;

} // namespace

void SubControllerLocalization::AddEventLocalizationBanner(
    std::uint32_t eventId, std::shared_ptr<Localization::LocalizationFiles> files) {
    _localization->TryAddLocalizationEvent(_localization->CreateAdditionalProvider(
        EventType, eventId, std::move(files), BannerPart, BannerPriority, true));
}

void SubControllerLocalization::AddEventLocalizationFull(
    std::uint32_t eventId, std::shared_ptr<Localization::LocalizationFiles> files,
    std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap) {
    _localization->TryAddLocalizationEvent(_localization->CreateAdditionalProvider(
        EventType, eventId, std::move(files), {}, FullPriority, true));
    // The dictionary is built before it is stored, so lookups find it ready. A null swap is stored
    // as well: it replaces an earlier one, and the event's keys are then used unchanged.
    if (swap) {
        swap->InitDictionary();
    }
    _swaps[eventId] = std::move(swap);
}

void SubControllerLocalization::RemoveEventLocalization(std::uint32_t eventId) {
    _localization->TryRemoveLocalizationEvent(EventType, eventId);
}

std::optional<std::string>
SubControllerLocalization::GetTranslationWithSwap(const std::string& key, std::uint32_t eventId, bool withFix,
                                                  bool useGeneralAsFallback) const {
    // Null means keep the caller's key. The exchange is a single step: with um_postcard_title
    // mapped to my_title, the framework is asked for my_title, and my_title is not looked up in
    // the swap again.
    const std::string* swapped = nullptr;
    if (const auto found = _swaps.find(eventId); found != _swaps.end() && found->second) {
        swapped = found->second->TryGetValue(key);
    }
    return _localization->GetTranslation(swapped ? *swapped : key, EventType, eventId, withFix,
                                         useGeneralAsFallback);
}

std::optional<std::string> SubControllerLocalization::GetTitle(std::uint32_t eventId) const {
    return Fixed(eventId, "um_postcard_title");
}

std::string SubControllerLocalization::GetAmountLocalized(std::uint32_t eventId, std::uint32_t amount,
                                                          bool withPlus) const {
    // The mask is read with withFix off, the two suffixes with it on. A missing text becomes an
    // empty string, because the formatter takes plain strings.
    const std::string mask = GetTranslationWithSwap("um_postcard_counter_mask", eventId, false).value_or("");
    const std::string k = Fixed(eventId, "um_postcard_counter_k").value_or("");
    const std::string m = Fixed(eventId, "um_postcard_counter_m").value_or("");
    // The formatter takes an int, so the amount is capped before the cast: 3,000,000,000 becomes
    // 2,147,483,647 instead of a negative number.
    const int value = static_cast<int>(std::min<std::uint32_t>(amount, INT32_MAX));
    if (const auto* app = _localization->App()) {
        return Core::LocalizationUtils::GetCounterFormatted(*app, value, mask, k, m, withPlus);
    }
    return Core::LocalizationUtils::GetCounterFormatted(value, mask, k, m, withPlus, ".");
}

std::pair<std::optional<std::string>, std::optional<std::string>>
SubControllerLocalization::GetNotification(const std::string& titleKey, const std::string& textKey,
                                           std::uint32_t eventId) const {
    // Both keys come from the caller and still pass through the event's swap, but the texts come
    // back without the fix that Fixed asks for.
    return {GetTranslationWithSwap(titleKey, eventId, false),
            GetTranslationWithSwap(textKey, eventId, false)};
}

SubControllerLocalization::PageTranslations
SubControllerLocalization::GetTutorialPopupTranslations(std::uint32_t eventId) const {
    return {Fixed(eventId, "um_postcard_tutorial_title"), Fixed(eventId, "um_postcard_tutorial_button_next"),
            Fixed(eventId, "um_postcard_tutorial_button_ok"), IsArabic()};
}

SubControllerLocalization::PageTranslations
SubControllerLocalization::GetRewardPopupTranslations(std::uint32_t eventId) const {
    return {Fixed(eventId, "um_postcard_reward_title"), Fixed(eventId, "um_postcard_reward_button_next"),
            Fixed(eventId, "um_postcard_reward_button_ok"), IsArabic()};
}

SubControllerLocalization::Translations
SubControllerLocalization::GetAvatarPromoPopupTranslations(std::uint32_t eventId) const {
    return {Fixed(eventId, "um_postcard_avatar_promo_title"), Fixed(eventId, "um_postcard_avatar_promo_text"),
            Fixed(eventId, "um_postcard_avatar_promo_button_ok")};
}

SubControllerLocalization::AvatarRewardTranslations
SubControllerLocalization::GetAvatarRewardPopupTranslations(std::uint32_t eventId) const {
    return {Fixed(eventId, "um_postcard_avatar_reward_title"),
            Fixed(eventId, "um_postcard_avatar_reward_text"),
            Fixed(eventId, "um_postcard_avatar_reward_button_apply"),
            Fixed(eventId, "um_postcard_avatar_reward_button_later")};
}

SubControllerLocalization::PromoTranslations
SubControllerLocalization::GetPromoTranslations(std::uint32_t eventId) const {
    // The title key is shared with GetTitle and the promo widget, so swapping um_postcard_title
    // changes all three places at once.
    return {Fixed(eventId, "um_postcard_title"), Fixed(eventId, "um_postcard_promo_popup_text"),
            Fixed(eventId, "um_postcard_play_now"), Fixed(eventId, "um_postcard_ok")};
}

SubControllerLocalization::Translations
SubControllerLocalization::GetWinTranslations(std::uint32_t eventId) const {
    return {Fixed(eventId, "um_postcard_finish_win_title"), Fixed(eventId, "um_postcard_finish_win_text"),
            Fixed(eventId, "um_postcard_finish_win_button_ok")};
}

SubControllerLocalization::LoseTranslations
SubControllerLocalization::GetLoseTranslations(std::uint32_t eventId) const {
    // The initialiser is positional and must follow the member order of LoseTranslations, where
    // the timer stands second. The members are all optional strings, so a mix-up would still
    // compile.
    return {Fixed(eventId, "um_postcard_finish_lose_title"), Fixed(eventId, "um_postcard_finish_lose_timer"),
            Fixed(eventId, "um_postcard_finish_lose_text"),
            Fixed(eventId, "um_postcard_finish_lose_button_ok")};
}

SubControllerLocalization::Translations
SubControllerLocalization::GetPromoWidgetTranslations(std::uint32_t eventId) const {
    return {Fixed(eventId, "um_postcard_title"), Fixed(eventId, "um_postcard_promo_widget_text"),
            Fixed(eventId, "um_postcard_to_event")};
}

std::string SubControllerLocalization::FixArabicIfNeeded(std::string_view text) const {
    // The language is tested at each call, so the result follows a change of language; outside
    // Arabic the text comes back as a plain copy.
    if (!IsArabic()) {
        return std::string(text);
    }
    return Localization::ArabicSupport::Fix(text, false, _localization->UseHindu());
}

} // namespace Corvane::Tallyrun::Events::Postcard
