/*
 * Checks the contents of the banner, resources and localization packages before their data is
 * handed on. Each Validate reads its description asset through LoadAsset, tests what that asset
 * names, and ends in either FailWith with the first problem or Pass with the parsed data. Package
 * bytes are looked up by package type and event id, whereas views are looked up by name in the
 * template registry. The order of the tests matters, since it decides which message is reported
 * when several things are missing.
 */
#include "events/postcard/validation/PostcardBundleValidators.h"

#include "events/postcard/analytics/PostcardAnalytics.h"

#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// `read` must return an optional: an asset that is absent and one that does not parse both come
// back as none, so callers report them with the same message.
template <class Read>
auto LoadAsset(IPostcardPackageAssets& assets, const PostcardValidatorBase& validator,
               const std::string& name, Read read) -> decltype(read(std::span<const std::uint8_t>())) {
    const auto bytes =
        assets.GetAssetBytes(validator.Package(), validator.AnalyticsEventMeta().EventId, name);
    if (!bytes) {
        return std::nullopt;
    }
    return read(*bytes);
}

// Presence is tested by fetching the bytes and dropping them. An empty name is false without a
// lookup, so an unset path in a description counts as missing.
bool Holds(IPostcardPackageAssets& assets, const PostcardValidatorBase& validator, const std::string& name) {
    return !name.empty() &&
           assets.GetAssetBytes(validator.Package(), validator.AnalyticsEventMeta().EventId, name)
               .has_value();
}

} // namespace

void PostcardValidatorBase::ReportInvalid(std::string_view message) const {
    PostcardAnalytics::PackageInvalid(AnalyticsEventMeta(), Package(), message);
}

void PostcardValidatorBanner::Validate() {
    const auto data = LoadAsset(Sources(), *this, BannerDataAsset, PostcardPackageObjects::ReadBannerData);
    if (!data) {
        return FailWith("Has no BannerData");
    }
    // The path depends on the device, so only the view for this kind of device is tested; the
    // other one may be absent without failing here.
    const std::string& path = data->GetBannerPath(IsTablet());
    if (path.empty()) {
        return FailWith("Has no BannerView path");
    }
    // The view is sought among the registered builders, while the texts and themes below must be
    // in the package itself.
    if (!Sources().HasView(path)) {
        return FailWith("Has no BannerView");
    }
    if (!Holds(Sources(), *this, data->LocalizationsPath)) {
        return FailWith("Has no Localization");
    }
    if (!Holds(Sources(), *this, data->ThemesPath)) {
        return FailWith("Has no Themes");
    }
    Pass(path, *data);
}

// Works in three stages: every needed path is set, every named asset exists, then three of them
// can be read. An unset path therefore fails before the package is asked for anything.
std::string PostcardValidatorResources::Check(const PostcardEventBundleData& data) {
    // The pairs point into `data` and are read in this order, so moving a row changes which
    // message wins when several paths are empty.
    const std::pair<const std::string*, const char*> required[] = {
        {&data.UiSceneSettingsPath, "Has no UiSceneSettingsPath"},
        {&data.ThemesPath, "Has no ThemesPath"},
        {&data.SoundsPath, "Has no SoundsPath"},
        {&data.TutorialsPath, "Has no TutorialsPath"},
        {&data.EventScreenSettingsPath, "Has no EventScreenPath"},
        {&data.RewardsPath, "Has no RewardsPath"},
        {&data.FinishContentLosePath, "Has no FinishContentLosePath"},
        {&data.FinishContentWinPath, "Has no FinishContentWinPath"},
        {&data.PostcardsPath, "Has no postcards path"},
        {&data.WinScreenPromoWidgetScriptablePath, "Has no WinScreenPromoWidgetScriptablePath"}};
    // Equal paths are asked for once each, in the order first named.
    std::vector<std::string> names;
    std::set<std::string> seen;
    // The set only tells whether a name is new, while the vector keeps the order: paths A, B, A
    // are asked for as A, B.
    const auto add = [&](const std::string& name) {
        if (seen.insert(name).second) {
            names.push_back(name);
        }
    };
    for (const auto& [path, noPath] : required) {
        if (path->empty()) {
            return noPath;
        }
        add(*path);
    }
    // The popup type decides which promo path is needed; the other may stay empty, and None needs
    // neither.
    switch (data.PromoPopupType) {
    case PostcardPromoPopupType::Default:
    case PostcardPromoPopupType::DefaultWithCloseButton:
        if (data.PromoContentPath.empty()) {
            return "Has no PromoContentPath";
        }
        add(data.PromoContentPath);
        break;
    case PostcardPromoPopupType::WithGradient:
        if (data.PromoWithGradientContentPath.empty()) {
            return "Has no PromoWithGradientContentPath";
        }
        add(data.PromoWithGradientContentPath);
        break;
    case PostcardPromoPopupType::None:
        break;
    }
    // One query covers all names. No answer at all is a failure of its own, distinct from an
    // answer that marks a name as absent.
    const auto exist = Sources().CheckResourcesExist(Package(), AnalyticsEventMeta().EventId, names);
    if (!exist) {
        return "TryCheckBundleResourcesExists return false";
    }
    // Walking `names` rather than the answer keeps the reported name the first one in path order.
    // A name the answer leaves out is treated like one marked false.
    for (const std::string& name : names) {
        const auto found = exist->find(name);
        if (found == exist->end() || !found->second) {
            // A view is a builder of the template registry, not package data.
            if (!Sources().HasView(name)) {
                return name + " is not exist";
            }
        }
    }
    const std::pair<const std::string*, const char*> loaded[] = {
        {&data.UiSceneSettingsPath, "Has no SceneSettings"},
        {&data.ThemesPath, "Has no Themes"},
        {&data.SoundsPath, "Has no Sounds"}};
    // Here the bytes themselves are fetched, so an asset that was listed as existing but yields no
    // bytes still fails, with its own message.
    for (const auto& [path, missing] : loaded) {
        if (!Holds(Sources(), *this, *path) && !Sources().HasView(*path)) {
            return missing;
        }
    }
    return {};
}

void PostcardValidatorResources::Validate() {
    const auto data = LoadAsset(Sources(), *this, BundleDataAsset, PostcardPackageObjects::ReadBundleData);
    if (!data) {
        return FailWith("Has no BundleData");
    }
    // The bundle reader unloads each bundle after its read, so nothing is
    // left to unload here.
    if (const std::string failure = Check(*data); !failure.empty()) {
        // Check reports through its return value alone, so this is the single place where its
        // message becomes the validation error.
        return FailWith(failure);
    }
    Pass(*data);
}

void PostcardValidatorLocalization::Validate() {
    // The full texts are only tested for presence; their content is not parsed here.
    if (!Holds(Sources(), *this, LocalizationFilesAsset)) {
        return FailWith("Has no Localization");
    }
    auto swap =
        LoadAsset(Sources(), *this, SwapDictionaryAsset, PostcardLocalizationKeysSwapDictionary::Read);
    if (!swap) {
        return FailWith("Has no swap dict");
    }
    // A dictionary that parsed may still lack its array, which Read accepts and only this call
    // rejects.
    if (const auto error = swap->Validate()) {
        return FailWith("swap dict error: " + *error);
    }
    // The lookup table is not built here: until InitDictionary runs, TryGetValue finds no key.
    Pass(std::make_shared<PostcardLocalizationKeysSwapDictionary>(std::move(*swap)));
}

} // namespace Corvane::Tallyrun::Events::Postcard
