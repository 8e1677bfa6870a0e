#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "menus/banners/kit/IBannerAdapter.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Corvane::Platform {
class IBannerTypeProvider;
}

namespace Corvane::BannerScrolling {

class BannerScroller;
class BannerSizeController;
class IBannerAppStateSender;
class IBannerShowLogic;

// Owns the strip's adapters, scroller and size controller and routes the
// adapters' callbacks. The owner calls, in this order: InitializeInternal
// once when its screen's view is set up, Subscribe/Unsubscribe with the
// screen's subscription, ShowAll/HideAll with its show and hide, and
// OnOrientationChanged after an orientation change.
class BannerControllerBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BannerControllerBase>& d) {
        d.Base<Engine::Behaviour>();
    }

    // The template's parts; both must outlive the controller.
    void SetParts(BannerScroller* scroller, BannerSizeController* sizeController) {
        _scroller = scroller;
        _bannerSizeController = sizeController;
    }

    void Subscribe();
    void Unsubscribe();
    virtual void ShowAll() = 0;
    virtual void HideAll() = 0;
    void OnOrientationChanged();

    // A request for an adapter type the controller does not have does
    // nothing. Show and hide must alternate.
    template <class T> void ShowBanner() { ShowBanner(std::type_index(typeid(T))); }
    template <class T> void HideBanner() { HideBanner(std::type_index(typeid(T))); }
    template <class T> void ScrollToBanner() { ScrollToBanner(std::type_index(typeid(T))); }
    template <class T> void WarpToBanner() { WarpToBanner(std::type_index(typeid(T))); }
    void ScrollToBanner(const Engine::RectTransform* rect);
    void WarpToBanner(const Engine::RectTransform* rect);

    BannerScroller* Scroller() const { return _scroller; }
    BannerSizeController* SizeController() const { return _bannerSizeController; }
    bool IsInitialized() const { return _initialized; }
    // The containers reported shown, in report order.
    const std::vector<IBannerContainer*>& ShownBanners() const { return _shownBanners; }
    // Raised after any adapter's banner is shown and sized.
    Base::Event<IBannerContainer&>& BannerShown() { return _bannerShown; }

protected:
    // Runs once: CreateBanners, the size controller's and the scroller's
    // set-up, then every adapter starts hidden. `types` and the sender must
    // outlive the controller.
    void InitializeInternal(const Platform::IBannerTypeProvider& types,
                            IBannerAppStateSender& appStateSender);
    virtual void CreateBanners() = 0;
    virtual std::unique_ptr<IBannerShowLogic> GetFirstShowLogic() = 0;

    // Registers `adapter` (which must outlive the controller) under T.
    template <class T> void Register(T& adapter) { _allBanners[std::type_index(typeid(T))] = &adapter; }

    void DoShowBanners(const std::function<void()>& showBanners);
    void DoHideBanners(const std::function<void()>& hideBanners);

private:
    struct Active {
        IBannerAdapter* Adapter = nullptr;
        Base::Subscription Shown;
        Base::Subscription Hidden;
    };

    IBannerAdapter* Find(std::type_index type) const;
    void ShowBanner(std::type_index type);
    void HideBanner(std::type_index type);
    void ScrollToBanner(std::type_index type);
    void WarpToBanner(std::type_index type);
    void OnShown(IBannerContainer& container);
    void OnHidden(IBannerContainer& container);
    void ApplySizeToShown();

    BannerScroller* _scroller = nullptr;
    BannerSizeController* _bannerSizeController = nullptr;
    std::map<std::type_index, IBannerAdapter*> _allBanners;
    std::map<std::type_index, Active> _activeBanners;
    std::vector<IBannerContainer*> _shownBanners;
    Base::Event<IBannerContainer&> _bannerShown;
    bool _initialized = false;
    bool _subscribed = false;
    Base::Subscription _sizesChanged;
};

} // namespace Corvane::BannerScrolling
