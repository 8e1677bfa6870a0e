#pragma once

#include "events/framework/common/EventKitDeviceValidator.h"
#include "events/postcard/packages/PostcardPackageObjects.h"
#include "events/postcard/validation/IPostcardPackageAssets.h"
#include "events/postcard/validation/PostcardLocalizationKeysSwapDictionary.h"
#include "events/postcard/validation/PostcardValidatorBase.h"

#include <functional>
#include <memory>
#include <string>

// The checks of the banner, resources and localization packages: each looks
// for what the module needs in a fixed order and reports the first thing
// missing as the package's validation error. A description asset that does
// not parse counts as missing. `assets` must outlive the validator.
namespace Corvane::Tallyrun::Events::Postcard {

inline constexpr const char* BannerDataAsset = "PostcardEventBannerData.asset";
inline constexpr const char* BundleDataAsset = "PostcardEventBundleData.asset";
inline constexpr const char* LocalizationFilesAsset = "PostcardLocalizationFiles_Full.asset";
inline constexpr const char* SwapDictionaryAsset = "PostcardLocalizationSwapDictData.asset";

template <class Delegate>
using PostcardBundleValidator =
    Core::EventKitPackageValidator<PostcardValidatorBase, IPostcardPackageAssets, Delegate>;

// The banner view (a registered builder) and its texts and themes; a pass
// hands on the view's path on this device, then the banner data it came
// from.
class PostcardValidatorBanner final
    : public Core::EventKitDeviceValidator<PostcardBundleValidator<
          std::function<void(const std::string& bannerViewPath, const PostcardEventBannerData&)>>> {
public:
    using EventKitDeviceValidator::EventKitDeviceValidator;
    void Validate() override;
};

// Every path of the bundle data present and held by the package (views by
// the template registry), then the scene settings, themes and sounds.
class PostcardValidatorResources final
    : public PostcardBundleValidator<std::function<void(const PostcardEventBundleData&)>> {
public:
    using EventKitPackageValidator::EventKitPackageValidator;
    void Validate() override;

private:
    // The failure message, or "" when everything is there.
    std::string Check(const PostcardEventBundleData& data);
};

// The full texts and the key swap dictionary.
class PostcardValidatorLocalization final
    : public PostcardBundleValidator<
          std::function<void(std::shared_ptr<PostcardLocalizationKeysSwapDictionary>)>> {
public:
    using EventKitPackageValidator::EventKitPackageValidator;
    void Validate() override;
};

} // namespace Corvane::Tallyrun::Events::Postcard
