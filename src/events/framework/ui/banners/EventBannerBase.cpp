/*
 * Ties a banner to its holder's slot: Configure stores the holder and event id and follows the
 * focus, Show and Hide hand over to the holder's animations, and Subscribe and Unsubscribe run
 * their hooks only when the state really changes.
 */
#include "events/framework/ui/banners/EventBannerBase.h"

#include "events/framework/api/IEventBannerHolder.h"

namespace Corvane::Tallyrun::Events::Core {

void EventBannerBase::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    _holder = &holder;
    _eventId = eventId;
    _focus = holder.OnFocusChanged().Subscribe([this](bool isFocus) { OnFocusChanged(isFocus); });
    // Comes after the id is stored, because overrides may look their event up through EventId().
    OnFocusChanged(holder.IsFocus());
}

void EventBannerBase::Show(std::function<void()> onDone) {
    if (_holder) {
        _holder->DoAnimationShow(true, std::move(onDone));
    }
}

void EventBannerBase::Hide(std::function<void()> onDone) {
    if (_holder) {
        _holder->DoAnimationHide(std::move(onDone));
    }
}

void EventBannerBase::Subscribe() {
    if (!_isSubscribed) {
        // Set before the hook, so a nested Subscribe made from inside it does nothing.
        _isSubscribed = true;
        OnSubscribe();
    }
}

void EventBannerBase::Unsubscribe() {
    if (_isSubscribed) {
        _isSubscribed = false;
        OnUnsubscribe();
    }
}

} // namespace Corvane::Tallyrun::Events::Core
