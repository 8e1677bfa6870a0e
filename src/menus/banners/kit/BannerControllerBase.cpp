/*
 * Connects adapters, looked up by their type, with the scroller and the size controller. Showing a
 * banner subscribes to its adapter first; each container the adapter then reports is sized, given
 * to the scroller, listed as shown and announced to listeners. Hiding takes the container out of
 * the scroller and the list again. Either part may be null, and its steps are then skipped.
 */
#include "menus/banners/kit/BannerControllerBase.h"

#include "menus/banners/kit/BannerScroller.h"
#include "menus/banners/kit/BannerSizeController.h"
#include "menus/banners/kit/IBannerShowLogic.h"

#include <algorithm>

namespace Corvane::BannerScrolling {

void BannerControllerBase::InitializeInternal(const Platform::IBannerTypeProvider& types,
                                              IBannerAppStateSender& appStateSender) {
    if (_initialized) {
        return;
    }
    // Adapters have to be registered by now, since the loop at the end hides just those found in
    // _allBanners.
    CreateBanners();
    if (_bannerSizeController) {
        _bannerSizeController->Initialize(types);
        _sizesChanged = _bannerSizeController->SizesChanged().Subscribe([this] { ApplySizeToShown(); });
    }
    // The size controller serves as both count and size provider, so without one the scroller is
    // left uninitialized.
    if (_scroller && _bannerSizeController) {
        _scroller->Initialize(*_bannerSizeController, *_bannerSizeController, GetFirstShowLogic(),
                              appStateSender);
    }
    for (const auto& [type, adapter] : _allBanners) {
        adapter->InitHide();
    }
    _initialized = true;
}

void BannerControllerBase::Subscribe() {
    if (_subscribed) {
        return;
    }
    // Only adapters now active are subscribed here; ShowBanner reads this flag to subscribe one
    // that is shown later.
    _subscribed = true;
    for (auto& [type, active] : _activeBanners) {
        active.Adapter->Subscribe();
    }
}

void BannerControllerBase::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    for (auto& [type, active] : _activeBanners) {
        active.Adapter->Unsubscribe();
    }
    if (_scroller) {
        _scroller->InterruptDragging();
    }
}

IBannerAdapter* BannerControllerBase::Find(std::type_index type) const {
    const auto found = _allBanners.find(type);
    return found == _allBanners.end() ? nullptr : found->second;
}

void BannerControllerBase::ShowBanner(std::type_index type) {
    IBannerAdapter* adapter = Find(type);
    if (!adapter) {
        return;
    }
    Active active;
    active.Adapter = adapter;
    // Subscribed before Show, so that containers reported during that call are not missed.
    active.Shown = adapter->BannerShown().Subscribe([this](IBannerContainer& c) { OnShown(c); });
    active.Hidden = adapter->BannerHidden().Subscribe([this](IBannerContainer& c) { OnHidden(c); });
    _activeBanners[type] = std::move(active);
    adapter->Show();
    if (_subscribed) {
        adapter->Subscribe();
    }
}

void BannerControllerBase::HideBanner(std::type_index type) {
    IBannerAdapter* adapter = Find(type);
    if (!adapter) {
        return;
    }
    // Hidden callbacks raised by Hide still reach the controller.
    adapter->Hide();
    if (_subscribed) {
        adapter->Unsubscribe();
    }
    _activeBanners.erase(type);
}

// An unknown type or an adapter without a target banner leaves the strip where it is.
void BannerControllerBase::ScrollToBanner(std::type_index type) {
    IBannerAdapter* adapter = Find(type);
    IBannerContainer* target = adapter ? adapter->GetTargetBanner() : nullptr;
    if (target) {
        ScrollToBanner(target->RectTransform());
    }
}

void BannerControllerBase::WarpToBanner(std::type_index type) {
    IBannerAdapter* adapter = Find(type);
    IBannerContainer* target = adapter ? adapter->GetTargetBanner() : nullptr;
    if (target) {
        WarpToBanner(target->RectTransform());
    }
}

void BannerControllerBase::ScrollToBanner(const Engine::RectTransform* rect) {
    if (_scroller) {
        _scroller->ScrollToBanner(rect);
    }
}

void BannerControllerBase::WarpToBanner(const Engine::RectTransform* rect) {
    if (_scroller) {
        _scroller->WarpToBanner(rect);
    }
}

void BannerControllerBase::DoShowBanners(const std::function<void()>& showBanners) {
    if (showBanners) {
        showBanners();
    }
    // The callback runs first, so banners it reports at once are already in the strip when the
    // show logic starts. DoHideBanners goes the opposite way.
    if (_scroller) {
        _scroller->Show();
    }
}

void BannerControllerBase::DoHideBanners(const std::function<void()>& hideBanners) {
    if (_scroller) {
        _scroller->Hide();
    }
    if (hideBanners) {
        hideBanners();
    }
}

void BannerControllerBase::OnOrientationChanged() {
    // The size controller goes first because the scroller plans its move with the banner size and
    // count read from it.
    if (_bannerSizeController) {
        _bannerSizeController->OnOrientationChanged();
    }
    if (_scroller) {
        _scroller->OnOrientationChanged();
    }
    ApplySizeToShown();
}

void BannerControllerBase::ApplySizeToShown() {
    if (_bannerSizeController) {
        const Engine::Vector2 size = _bannerSizeController->GetBannerSize();
        for (IBannerContainer* container : _shownBanners) {
            container->ApplySize(size);
        }
    }
}

void BannerControllerBase::OnShown(IBannerContainer& container) {
    // The size is set before the scroller, its show logic and the listeners hear of the container.
    if (_bannerSizeController) {
        container.ApplySize(_bannerSizeController->GetBannerSize());
    }
    if (_scroller) {
        _scroller->OnBannerShown(container);
    }
    _shownBanners.push_back(&container);
    _bannerShown(container);
}

void BannerControllerBase::OnHidden(IBannerContainer& container) {
    if (_scroller) {
        _scroller->OnBannerHidden(container);
    }
    // The list holds bare pointers that ApplySizeToShown calls through, so a hidden container must
    // leave it. One that is not listed is ignored.
    const auto found = std::ranges::find(_shownBanners, &container);
    if (found != _shownBanners.end()) {
        _shownBanners.erase(found);
    }
}

} // namespace Corvane::BannerScrolling
