/*
 * Declares a component that is both an engine behaviour and a kit banner view, letting a carousel
 * handle a module's banner like its own. InitByView sets the banner that the calls go to, and
 * Initialize later brings the kit's record and animation actions. The focus, screen and shown
 * flags are plain records that start false; setting them does not reach the wrapped banner.
 */
#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "ui/windows/widgets/banners/VaneBannerViewBase.h"

#include <memory>

namespace Corvane::Tallyrun::Events {
class IEventBannerHolder;
}

namespace Corvane::Tallyrun::Events::Core {

class EventBannerBase;

// A module's banner as the window kit's carousels drive it: the kit's calls
// go to the wrapped banner, whose own holder animates it, so the kit's show
// and hide take no callback. It sits on the banner's object.
class EventBannerAdapter final : public Engine::Behaviour, public VaneUI::Banners::IBannerView {
public:
    static void DescribeCopy(Engine::CopyDescription<EventBannerAdapter>& d);

    // A handle, so it gives null once the banner is destroyed; each forwarding method tests it
    // first. It is the one field DescribeCopy names.
    Engine::Handle<EventBannerBase> BannerView;

    void InitByView(EventBannerBase* view) { BannerView = view; }
    // Only stores the pointer: the adapter neither owns the holder nor learns of its destruction,
    // so whoever sets it must keep it valid or clear it.
    void InitByHolder(IEventBannerHolder* holder) { _holder = holder; }
    IEventBannerHolder* Holder() const { return _holder; }
    const std::shared_ptr<VaneUI::Banners::BannerData>& BannerData() const { return _bannerData; }
    bool IsFocus() const { return _isFocus; }
    bool IsScreenActive() const { return _isScreenActive; }
    void SetIsScreenActive(bool value) { _isScreenActive = value; }
    bool IsShown() const { return _isShown; }

    Engine::GameObject* View() override { return gameObject(); }
    void SetIsFocus(bool value) override { _isFocus = value; }
    bool IsFirstShow() const override;
    Base::Event<VaneUI::Banners::IBannerView&>& OnBeforeDestroy() override { return _onBeforeDestroy; }
    void Initialize(std::shared_ptr<VaneUI::Banners::BannerData> bannerData,
                    VaneUI::Banners::BannerAnimationAction onBannerDownAnim,
                    VaneUI::Banners::BannerAnimationAction onBannerUpAnim) override;
    void Show() override;
    void Hide() override;
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    void OnDestroy() override;

private:
    // Null until Initialize; IsFirstShow allows for that.
    std::shared_ptr<VaneUI::Banners::BannerData> _bannerData;
    VaneUI::Banners::BannerAnimationAction _onBannerDownAnim;
    VaneUI::Banners::BannerAnimationAction _onBannerUpAnim;
    IEventBannerHolder* _holder = nullptr;
    bool _isFocus = false;
    bool _isScreenActive = false;
    // Tells which of Show and Hide was called last, not whether an animation has finished.
    bool _isShown = false;
    Base::Event<VaneUI::Banners::IBannerView&> _onBeforeDestroy;
};

} // namespace Corvane::Tallyrun::Events::Core
