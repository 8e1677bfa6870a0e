/*
 * Base for kit banner views that belong to an event. OnInitialize fits the view to its slot,
 * applies the focus and hands the themes to the colour and state lists; the subscription hooks tie
 * the button to OnClick, and OnDestroy makes sure that tie is cut.
 */
#include "events/framework/ui/banners/EventUiBannerBase.h"

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"

namespace Corvane::Tallyrun::Events::Core {

void EventUiBannerBase::DescribeCopy(Engine::CopyDescription<EventUiBannerBase>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&EventUiBannerBase::_bannerType)
        .Reference(&EventUiBannerBase::Rt)
        .Reference(&EventUiBannerBase::Button)
        .Reference(&EventUiBannerBase::ThemedColors)
        .Reference(&EventUiBannerBase::ThemedStates)
        .Field(&EventUiBannerBase::Localization)
        .Field(&EventUiBannerBase::Themes);
}

void EventUiBannerBase::OnInitialize(const std::shared_ptr<VaneUI::Banners::BannerData>& bannerData) {
    if (Engine::RectTransform* rt = Rt.Get()) {
        rt->Stretch();
    }
    // Done before the data check, so a view initialized with null data is still stretched and has
    // its focus applied; only the themed lists need the ids.
    OnFocusChanged(IsFocus());
    if (!bannerData) {
        return;
    }
    const auto& id = bannerData->BannerId;
    if (CommonEventsThemedColorList* colors = ThemedColors.Get()) {
        colors->Initialize(Themes, id.SubsystemId, id.ItemId);
    }
    if (CommonEventsThemedStateList* states = ThemedStates.Get()) {
        states->Initialize(Themes, id.SubsystemId, id.ItemId);
    }
}

void EventUiBannerBase::OnSubscribe() {
    if (Engine::Button* button = Button.Get()) {
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
}

void EventUiBannerBase::OnUnsubscribe() {
    _click.Reset();
}

void EventUiBannerBase::OnDestroy() {
    // Unsubscribes ahead of the base teardown, since the click handler holds a bare pointer to
    // this view.
    InternalUnsubscribe();
    VaneUI::Banners::VaneBannerViewBase::OnDestroy();
}

} // namespace Corvane::Tallyrun::Events::Core
