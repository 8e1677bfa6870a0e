#pragma once

namespace Corvane::BannerScrolling {

class IBannerContainer;

// Decides where the strip goes when banners appear or go. The scroller
// tells it after it has inserted or removed the slot.
class IBannerShowLogic {
public:
    virtual ~IBannerShowLogic() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnBannerShown(IBannerContainer& container) = 0;
    virtual void OnBannerHidden(IBannerContainer& container) = 0;
    // The strip runs right to left.
    virtual bool IsRtl() const = 0;
};

} // namespace Corvane::BannerScrolling
