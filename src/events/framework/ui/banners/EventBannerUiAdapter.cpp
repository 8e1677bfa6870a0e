/*
 * Lets a kit banner view take part in the events' banner area by translating the EventBannerBase
 * calls into calls on the view. Configure finds the view on the same object, and the later calls
 * reach it through that pointer. With no view there, the adapter still works its holder like a
 * plain banner.
 */
#include "events/framework/ui/banners/EventBannerUiAdapter.h"

#include "engine/GameObject.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/ui/banners/BannerMetaUtils.h"
#include "ui/windows/widgets/banners/VaneBannerViewBase.h"

namespace Corvane::Tallyrun::Events::Core {

void EventBannerUiAdapter::DescribeCopy(Engine::CopyDescription<EventBannerUiAdapter>& d) {
    d.Base<EventBannerBase>()
        .Field(&EventBannerUiAdapter::SubSystemId)
        .Field(&EventBannerUiAdapter::SystemId);
}

void EventBannerUiAdapter::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    // Looked up here and not listed in DescribeCopy, so each configured adapter uses the view on
    // its own object.
    _bannerView = GetComponent<VaneUI::Banners::VaneBannerViewBase>();
    if (_bannerView) {
        _bannerView->Initialize(BannerMetaUtils::CreateBannerData(SystemId, SubSystemId, eventId, 0), nullptr,
                                nullptr);
    }
    // Must stay last: the base reports the current focus at once through OnFocusChanged, and the
    // view has to be found and initialized by then to receive it.
    EventBannerBase::Configure(holder, eventId);
}

void EventBannerUiAdapter::OnFocusChanged(bool isFocus) {
    if (_bannerView) {
        _bannerView->SetIsFocus(isFocus);
    }
    EventBannerBase::OnFocusChanged(isFocus);
}

void EventBannerUiAdapter::Show(std::function<void()> onDone) {
    if (IEventBannerHolder* holder = Holder()) {
        // IsFirstShow is read before the view's own Show below, so the answer describes the time
        // before this show. Without a view the show counts as a first one.
        holder->DoAnimationShow(_bannerView ? _bannerView->IsFirstShow() : true, std::move(onDone));
    }
    if (_bannerView) {
        _bannerView->Show();
    }
}

void EventBannerUiAdapter::Hide(std::function<void()> onDone) {
    if (_bannerView) {
        _bannerView->Hide();
    }
    EventBannerBase::Hide(std::move(onDone));
}

void EventBannerUiAdapter::OnSubscribe() {
    if (_bannerView) {
        _bannerView->Subscribe();
    }
}

void EventBannerUiAdapter::OnUnsubscribe() {
    if (_bannerView) {
        _bannerView->Unsubscribe();
    }
}

} // namespace Corvane::Tallyrun::Events::Core
