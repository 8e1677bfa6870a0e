#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Platform {

class AdsManager;
class RewardedManager;
class RewardedUiAdapter;

// tallyrun-uigallery --page rewarded: buttons that open the rewarded popup
// in its four looks (the offer and the no-advert popup, centred and as a
// bottom sheet) over an adverts module with no fill. Keep it for as long
// as the page shows; `print` gets one line per report.
class RewardedGalleryPage {
public:
    RewardedGalleryPage(std::shared_ptr<Localization::LocalizationControllerBase> texts,
                        std::function<void(const std::string&)> print);
    ~RewardedGalleryPage();
    RewardedGalleryPage(const RewardedGalleryPage&) = delete;
    RewardedGalleryPage& operator=(const RewardedGalleryPage&) = delete;

private:
    std::shared_ptr<AdsManager> _ads;
    std::shared_ptr<RewardedUiAdapter> _adapter;
    std::shared_ptr<RewardedManager> _manager;
};

} // namespace Corvane::Platform
