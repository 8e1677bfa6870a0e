#pragma once

#include "base/Event.h"
#include "menus/banners/kit/IBannerContainer.h"

namespace Corvane::BannerScrolling {

// One banner source. It shows and hides its slots and raises BannerShown or
// BannerHidden for each; the controller inserts and removes the slots.
class IBannerAdapter {
public:
    virtual ~IBannerAdapter() = default;
    virtual Base::Event<IBannerContainer&>& BannerShown() = 0;
    virtual Base::Event<IBannerContainer&>& BannerHidden() = 0;
    virtual void InitHide() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The slot to scroll to for this source, or null.
    virtual IBannerContainer* GetTargetBanner() = 0;
};

} // namespace Corvane::BannerScrolling
