/*
 * Reads the JSON objects shipped in event packages into plain structs. Each reader parses the
 * bytes, requires an object at the root and fills a fresh struct member by member. A missing or
 * null member keeps its default, while one of the wrong type makes the whole read fail with
 * nullopt, so callers never see a half-filled struct.
 */
#include "events/postcard/packages/PostcardPackageObjects.h"

#include "core/json/LimitedJson.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Corvane::Tallyrun::Events::Postcard::PostcardPackageObjects {

namespace {

using Json = nlohmann::json;

std::optional<Json> ParseObject(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Json json = Corvane::Json::ParseLimited(text);
    // Valid JSON of another shape, such as an array at the root, is refused like broken text, so
    // the readers can look up members at once.
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    return json;
}

// False when the member is there with another type than `into`'s.
template <class T> bool Read(const Json& json, const char* name, T& into) {
    const auto found = json.find(name);
    // Absent and null count as success and leave `into` untouched, which keeps older or shorter
    // files readable.
    if (found == json.end() || found->is_null()) {
        return true;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) {
            return false;
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) {
            return false;
        }
    } else {
        // The last branch is for byte-sized targets: 255 passes, while 256, -1 and 1.0 are
        // refused, so the conversion below cannot cut a value short.
        if (!found->is_number_unsigned() || found->get<std::uint64_t>() > 255) {
            return false;
        }
    }
    into = found->get<T>();
    return true;
}

// Stops at the first bad member. Fields before it are already written, so the caller must discard
// its struct on false.
template <class Fields> bool ReadAll(const Json& json, const Fields& fields) {
    for (const auto& [name, into] : fields) {
        if (!Read(json, name, *into)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<PostcardEventBundleData> ReadBundleData(std::span<const std::uint8_t> bytes) {
    const auto json = ParseObject(bytes);
    if (!json) {
        return std::nullopt;
    }
    PostcardEventBundleData data;
    // The pointers lead into `data`, so the table is of use only while that local lives.
    const std::pair<const char*, std::string*> texts[] = {
        {"UiSceneSettingsPath", &data.UiSceneSettingsPath},
        {"EventScreenSettingsPath", &data.EventScreenSettingsPath},
        {"ThemesPath", &data.ThemesPath},
        {"SoundsPath", &data.SoundsPath},
        {"TutorialsPath", &data.TutorialsPath},
        {"RewardsPath", &data.RewardsPath},
        {"PostcardsPath", &data.PostcardsPath},
        {"FinishContentLosePath", &data.FinishContentLosePath},
        {"FinishContentWinPath", &data.FinishContentWinPath},
        {"WinScreenPromoWidgetScriptablePath", &data.WinScreenPromoWidgetScriptablePath},
        {"PromoContentPath", &data.PromoContentPath},
        {"PromoWithGradientContentPath", &data.PromoWithGradientContentPath}};
    // Read as a byte because Read has no branch for enums. Starting at 0 means an absent member
    // sets the enum's value 0, whatever default the struct carries.
    std::uint8_t promoType = 0;
    if (!ReadAll(*json, texts) || !Read(*json, "UseCustomActionSheet", data.UseCustomActionSheet) ||
        !Read(*json, "PromoPopupType", promoType)) {
        return std::nullopt;
    }
    data.PromoPopupType = static_cast<PostcardPromoPopupType>(promoType);
    return data;
}

std::optional<PostcardEventBannerData> ReadBannerData(std::span<const std::uint8_t> bytes) {
    const auto json = ParseObject(bytes);
    if (!json) {
        return std::nullopt;
    }
    PostcardEventBannerData data;
    const std::pair<const char*, std::string*> texts[] = {{"BannerPhonePath", &data.BannerPhonePath},
                                                          {"BannerTabletPath", &data.BannerTabletPath},
                                                          {"LocalizationsPath", &data.LocalizationsPath},
                                                          {"ThemesPath", &data.ThemesPath}};
    if (!ReadAll(*json, texts)) {
        return std::nullopt;
    }
    return data;
}

std::optional<PostcardEventPostcardSpritesScriptable>
ReadPostcardSprites(std::span<const std::uint8_t> bytes) {
    const auto json = ParseObject(bytes);
    if (!json) {
        return std::nullopt;
    }
    PostcardEventPostcardSpritesScriptable asset;
    const auto list = json->find("AwardsSprites");
    // No list is a valid asset with no sprites; a list of another type is an error.
    if (list == json->end() || list->is_null()) {
        return asset;
    }
    if (!list->is_array()) {
        return std::nullopt;
    }
    for (const Json& entry : *list) {
        // A non-object entry gets its own end iterator, and the test below checks for an object
        // and for end first, so `quality` is dereferenced only when it points at a member.
        const auto quality = entry.is_object() ? entry.find("Quality") : entry.end();
        if (!entry.is_object() || quality == entry.end() || !quality->is_number_integer() ||
            quality->get<std::int64_t>() < INT32_MIN || quality->get<std::int64_t>() > INT32_MAX) {
            // Quality is required, unlike other members: one entry without it fails the whole
            // asset, not just that entry.
            return std::nullopt;
        }
        QualityAward award;
        award.Quality = quality->get<std::int32_t>();
        // Sprite may be missing; the award is then kept with its default sprite.
        if (!Read(entry, "Sprite", award.Sprite)) {
            return std::nullopt;
        }
        asset.AwardsSprites.push_back(std::move(award));
    }
    return asset;
}

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardPackageObjects

namespace Corvane::Tallyrun::Events::Postcard {

// Scans in file order, so of two entries with the same quality the first wins. The pointer leads
// into AwardsSprites and holds only until that list changes or the asset goes away; null means no
// such quality.
const QualityAward* PostcardEventPostcardSpritesScriptable::Find(std::int32_t quality) const {
    const auto found = std::ranges::find(AwardsSprites, quality, &QualityAward::Quality);
    return found == AwardsSprites.end() ? nullptr : &*found;
}

} // namespace Corvane::Tallyrun::Events::Postcard
