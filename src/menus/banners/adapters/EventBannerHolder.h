#pragma once

#include "events/framework/api/IEventBannerHolder.h"
#include "menus/banners/kit/BannerBase.h"

#include <memory>

namespace Corvane::Engine {
class CanvasGroup;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::UI::Banners {
class BannerAnimationWithCallbacks;
}

namespace Corvane::Tallyrun::UI::Banners::Events {

// One event's slot: the events framework makes the event's banner inside it
// and drives its show, hide and end; the slot tells the banner its focus.
class EventBannerHolder : public BannerScrolling::BannerBase, public Tallyrun::Events::IEventBannerHolder {
public:
    static void DescribeCopy(Engine::CopyDescription<EventBannerHolder>& d) { d.Base<BannerBase>(); }

    // A new holder under `parent`: a transparent slot with its layout
    // element and canvas group.
    static EventBannerHolder* Make(Engine::Transform* parent);

    void Init(std::uint32_t orderInView, std::uint32_t priority, std::int32_t eventType, std::int32_t hash);

    Engine::LayoutElement* LayoutElement() const override { return _layoutElement; }
    Engine::RectTransform* RectTransform() const override { return ContentParent(); }
    std::uint32_t OrderPriority() const override { return _orderInView; }
    std::uint32_t FocusPriority() const override { return _priority; }
    std::int32_t Hash() const override { return _hash; }
    std::int32_t EventType() const { return _eventType; }
    void SetFocused(bool value) override;

    Engine::RectTransform* ContentParent() const override;
    bool IsFocus() const override { return _isFocus; }
    Base::Event<bool>& OnFocusChanged() override { return _onFocusChanged; }
    void DoAnimationShow(bool isFirstShow, std::function<void()> onDone) override;
    void DoAnimationHide(std::function<void()> onDone) override;
    void DoDestroy() override;

    // Raised by DoDestroy, before the object goes.
    Base::Event<EventBannerHolder&>& BannerDestroyed() { return _bannerDestroyed; }

private:
    Engine::LayoutElement* _layoutElement = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    std::unique_ptr<BannerAnimationWithCallbacks> _bannerAnimation;
    std::uint32_t _orderInView = 0;
    std::uint32_t _priority = 0;
    std::int32_t _eventType = 0;
    std::int32_t _hash = 0;
    bool _isFocus = false;
    Base::Event<bool> _onFocusChanged;
    Base::Event<EventBannerHolder&> _bannerDestroyed;
};

} // namespace Corvane::Tallyrun::UI::Banners::Events
