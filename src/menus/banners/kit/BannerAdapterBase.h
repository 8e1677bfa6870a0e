/*
 * Lets one component be both a slot of the strip and the adapter that announces it. The events are
 * held here for derived classes to raise, while sizing and hiding run through BannerBase on the
 * parts given to SetSlot.
 */
#pragma once

#include "menus/banners/kit/BannerBase.h"
#include "menus/banners/kit/IBannerAdapter.h"

namespace Corvane::BannerScrolling {

// An adapter that is itself the one slot of its source.
class BannerAdapterBase : public BannerBase, public IBannerAdapter {
public:
    static void DescribeCopy(Engine::CopyDescription<BannerAdapterBase>& d) { d.Base<BannerBase>(); }

    // The slot's parts; both must outlive the adapter.
    void SetSlot(Engine::LayoutElement* layoutElement, Engine::RectTransform* rectTransform) {
        _layoutElement = layoutElement;
        _rectTransform = rectTransform;
    }
    Engine::LayoutElement* LayoutElement() const override { return _layoutElement; }
    Engine::RectTransform* RectTransform() const override { return _rectTransform; }
    // Both interfaces offer InitHide; this override leads either call to the slot's version.
    void InitHide() override { BannerBase::InitHide(); }
    Base::Event<IBannerContainer&>& BannerShown() override { return _bannerShown; }
    Base::Event<IBannerContainer&>& BannerHidden() override { return _bannerHidden; }

protected:
    // Null until SetSlot; BannerBase then skips hiding and sizing.
    Engine::LayoutElement* _layoutElement = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    Base::Event<IBannerContainer&> _bannerShown;
    Base::Event<IBannerContainer&> _bannerHidden;
};

} // namespace Corvane::BannerScrolling
