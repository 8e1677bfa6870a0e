/*
 * Turns the raw bytes of the event's data assets into plain structs. The readers share one path:
 * the bytes are parsed to a JSON object, its members are copied by name into a local struct, and
 * the struct is returned whole or dropped for a message naming what was wrong. The module settings
 * are the exception: they cannot fail, so what does not read leaves the struct's default in place.
 * The readers keep no state between calls, so they need no order.
 */
#include "events/water_sort/assets/WaterSortEventAssets.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventAssets {
namespace {

using Json = nlohmann::json;

// Reads the members in turn and stops at the first that fails, so a half-filled page is dropped
// with the local. The caller gets no reason, just an empty result, and words its own message.
std::optional<WaterSortPopupPageData> Page(const Json& json) {
    WaterSortPopupPageData page;
    if (!json.is_object() || !ReadText(json, "LocalizationKey", page.LocalizationKey) ||
        !ReadText(json, "Picture", page.Picture) || !ReadFlag(json, "AppIcon", page.AppIcon)) {
        return std::nullopt;
    }
    return page;
}

// The asset's one member of texts, `name`, read into `into`.
template <typename Data>
Base::Result<Data, WaterSortAssetFailure> OneText(std::span<const std::uint8_t> bytes, const char* what,
                                                  const char* name, std::string Data::*into) {
    // `Data` is deduced from the member pointer, so passing the field also picks the struct that
    // is returned. `what` names the asset in the message when the bytes do not parse, `name` when
    // the member has the wrong kind.
    const auto json = ParseObject(bytes);
    if (!json) {
        return Bad(std::string(what) + " is not a JSON object");
    }
    Data data;
    if (!ReadText(*json, name, data.*into)) {
        return Bad(std::string(name) + " is not a text");
    }
    return data;
}

} // namespace

Base::Result<WaterSortEventBannerData, WaterSortAssetFailure>
ReadBannerData(std::span<const std::uint8_t> bytes) {
    const auto json = ParseObject(bytes);
    if (!json) {
        return Bad("the banner data is not a JSON object");
    }
    WaterSortEventBannerData data;
    // Pairs each JSON name with the address of its field in the local `data`. A new path needs its
    // field and one row here; without the row the field stays empty and no error is raised.
    const std::pair<const char*, std::string*> texts[] = {
        {"BannerPhonePath", &data.BannerPhonePath},
        {"BannerTabletPath", &data.BannerTabletPath},
        {"BannerPhoneSettingsPath", &data.BannerPhoneSettingsPath},
        {"BannerTabletSettingsPath", &data.BannerTabletSettingsPath},
        {"LocalizationsPath", &data.LocalizationsPath},
        {"ThemesPath", &data.ThemesPath}};
    for (const auto& [name, into] : texts) {
        if (!ReadText(*json, name, *into)) {
            return Bad(std::string(name) + " is not a text");
        }
    }
    return data;
}

Base::Result<WaterSortEventBannerSettings, WaterSortAssetFailure>
ReadBannerSettings(std::span<const std::uint8_t> bytes) {
    const auto json = ParseObject(bytes);
    if (!json) {
        return Bad("the banner settings are not a JSON object");
    }
    WaterSortEventBannerSettings settings;
    const std::pair<const char*, std::string*> sprites[] = {
        {"BackgroundShadow", &settings.BackgroundShadow},
        {"BottomBackgroundImage", &settings.BottomBackgroundImage},
        {"PlantIcon", &settings.PlantIcon},
        {"CurrencyIcon", &settings.CurrencyIcon},
        {"CircleImage", &settings.CircleImage},
        {"TimerIcon", &settings.TimerIcon}};
    // The first sprite name that fails ends the read, and the fields filled before it are
    // discarded with `settings`.
    for (const auto& [name, into] : sprites) {
        if (!ReadText(*json, name, *into)) {
            return Bad(std::string(name) + " is not a text");
        }
    }
    return settings;
}

Base::Result<WaterSortTutorialPagesData, WaterSortAssetFailure>
ReadTutorialPages(std::span<const std::uint8_t> bytes) {
    const auto json = ParseObject(bytes);
    if (!json) {
        return Bad("the tutorial pages are not a JSON object");
    }
    WaterSortTutorialPagesData data;
    const auto pages = json->find("TutorialPages");
    // No list, or a null one, is a valid asset with zero pages; a list of another kind, such as a
    // text, is an error.
    if (pages == json->end() || pages->is_null()) {
        return data;
    }
    if (!pages->is_array()) {
        return Bad("TutorialPages is not a list");
    }
    // Pages keep the order of the JSON list. One bad page rejects the whole asset: with three
    // items and the second unreadable, the caller gets the message and not the first page.
    for (const Json& item : *pages) {
        auto page = Page(item);
        if (!page) {
            return Bad("a tutorial page is not an object of texts");
        }
        data.TutorialPages.push_back(std::move(*page));
    }
    return data;
}

Base::Result<WaterSortRewardPagesData, WaterSortAssetFailure>
ReadRewardPages(std::span<const std::uint8_t> bytes) {
    const auto json = ParseObject(bytes);
    if (!json) {
        return Bad("the reward pages are not a JSON object");
    }
    WaterSortRewardPagesData data;
    const auto solo = json->find("AwardPageSolo");
    // An absent or null page succeeds with `AwardPageSolo` empty, so callers must test it before
    // use. A page that is there but does not read fails the asset instead.
    if (solo == json->end() || solo->is_null()) {
        return data;
    }
    data.AwardPageSolo = Page(*solo);
    if (!data.AwardPageSolo) {
        return Bad("AwardPageSolo is not an object of texts");
    }
    return data;
}

Base::Result<WaterSortFinishContentData, WaterSortAssetFailure>
ReadFinishContent(std::span<const std::uint8_t> bytes) {
    auto data = OneText(bytes, "the time-over content", "Picture", &WaterSortFinishContentData::Picture);
    if (!data) {
        return data;
    }
    // OneText keeps its parsed JSON to itself, so the same bytes are parsed again for the height.
    // The result is used unchecked because OneText has just succeeded on them.
    const auto json = ParseObject(bytes);
    const auto height = json->find("Height");
    // Without a height, or with a null one, the struct's 156 stays. A height that is present but
    // refused fails the asset and does not fall back to 156.
    if (height != json->end() && !height->is_null()) {
        const auto read = NonNegativeFloat(*height);
        if (!read) {
            return Bad("Height is not a number of zero or more");
        }
        data->Height = *read;
    }
    return data;
}

Base::Result<WaterSortAppIconData, WaterSortAssetFailure> ReadAppIcon(std::span<const std::uint8_t> bytes) {
    return OneText(bytes, "the app icon data", "AppIconForPopups", &WaterSortAppIconData::AppIconForPopups);
}

WaterSortModuleSettings ReadModuleSettings(std::span<const std::uint8_t> bytes) {
    WaterSortModuleSettings settings;
    const auto json = ParseObject(bytes);
    if (!json) {
        // Unreadable bytes give the full set of defaults; the caller is not told the difference.
        return settings;
    }
    // Each member on its own: one of another kind leaves the others read.
    ReadFlag(*json, "BannerEnableDefaultValue", settings.Adverts.BannerEnableDefaultValue);
    ReadFlag(*json, "InterstitialEnableDefaultValue", settings.Adverts.InterstitialEnableDefaultValue);
    ReadFlag(*json, "UseOpenFade", settings.UseOpenFade);
    std::string ease;
    // The text goes through a local so that an empty ease name cannot overwrite "InOutQuad".
    if (ReadText(*json, "OpenFadeEase", ease) && !ease.empty()) {
        settings.OpenFadeEase = ease;
    }
    if (const auto duration = json->find("OpenFadeDuration"); duration != json->end()) {
        // A refused duration falls back to the value already in the struct: -1 leaves 0.3, while 0
        // is taken.
        settings.OpenFadeDuration = NonNegativeFloat(*duration).value_or(settings.OpenFadeDuration);
    }
    return settings;
}

Base::Result<WaterSortWalletWidgetData, WaterSortAssetFailure>
ReadWalletWidget(std::span<const std::uint8_t> bytes) {
    return OneText(bytes, "the wallet widget data", "CurrencyIcon", &WaterSortWalletWidgetData::CurrencyIcon);
}

Base::Result<WaterSortMoreMovesContentData, WaterSortAssetFailure>
ReadMoreMovesContent(std::span<const std::uint8_t> bytes) {
    return OneText(bytes, "the get-more-moves content", "View", &WaterSortMoreMovesContentData::View);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventAssets
