#pragma once

#include "base/Event.h"

#include <functional>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events {

// The slot the game gives the framework for one event's banner.
class IEventBannerHolder {
public:
    virtual ~IEventBannerHolder() = default;
    // Where the event's banner is made.
    virtual Engine::RectTransform* ContentParent() const = 0;
    virtual bool IsFocus() const = 0;
    // Raised when the slot comes wholly into view or leaves it.
    virtual Base::Event<bool>& OnFocusChanged() = 0;
    virtual void DoAnimationShow(bool isFirstShow, std::function<void()> onDone) = 0;
    virtual void DoAnimationHide(std::function<void()> onDone) = 0;
    // The holder goes; the framework calls it after the banner's hide.
    virtual void DoDestroy() = 0;
};

} // namespace Corvane::Tallyrun::Events
