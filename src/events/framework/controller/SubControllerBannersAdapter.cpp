/*
 * Merges the banner events and visible banners of all types into one set of events and two lists,
 * one per banner kind. Initialize subscribes to each type's providers, and the handlers pass a
 * show request on in its own kind first, then converted to the other. The list getters ask the
 * types afresh on each call. Conversions are looked up at the moment of use, so they may be set
 * after Initialize.
 */
#include "events/framework/controller/SubControllerBannersAdapter.h"

#include "events/framework/contract/EventTypeControllerBase.h"
#include "events/framework/controller/EventsController.h"

namespace Corvane::Tallyrun::Events::Core {

// Reads the processor's types once, so the processor must already be initialised. Types are not
// filtered by state here; the show handlers check the restriction on each request.
void SubControllerBannersAdapter::Initialize() {
    const SubControllerEventsProcessor& processor = _controller->EventsProcessor();
    if (processor.AreSubsEmpty()) {
        return;
    }
    for (const auto& sub : processor.Subs()) {
        if (!sub) {
            continue;
        }
        IEventTypeProviderBanner& banners = sub->ProviderBanner();
        // The subscriptions are kept in a member because the callbacks capture this: listening
        // lasts as long as the adapter holds them.
        _subscriptions.push_back(banners.BannerRequestShow().Subscribe(
            [this](std::uint32_t type, std::uint32_t id, std::uint32_t startDate, EventBannerBase* view) {
                OnBannerRequestShow(type, id, startDate, view);
            }));
        _subscriptions.push_back(banners.BannerRequestHide().Subscribe(
            [this](std::uint32_t type, std::uint32_t id) { _bannerRequestHide(type, id); }));
        // UiBannerProvider belongs to EventTypeControllerBase, not to the interface, so a type
        // built directly on IEventTypeController, or one returning null here, offers no kit
        // banners.
        auto* base = dynamic_cast<EventTypeControllerBase*>(sub.get());
        if (IEventTypeProviderUiBanner* ui = base ? base->UiBannerProvider() : nullptr) {
            // A kit banner names its type in its id; the type that raised it is that type.
            _subscriptions.push_back(ui->NewBannerRequestShow().Subscribe(
                [this, type = sub->EventTypeId()](const std::shared_ptr<const BannerCreationData>& data) {
                    OnNewBannerRequestShow(type, data);
                }));
        }
    }
}

void SubControllerBannersAdapter::OnBannerRequestShow(std::uint32_t type, std::uint32_t id,
                                                      std::uint32_t startDate, EventBannerBase* view) {
    if (IsTemporarilyDisabled(type)) {
        return;
    }
    _bannerRequestShow(type, id, startDate, view);
    // The conversion runs only if somebody listens for the kit's kind. It raises the other event
    // directly, not through OnNewBannerRequestShow, so a converted request is never converted
    // back.
    if (!_newBannerRequestShow.Empty() && view && _conversions) {
        const IBannerMetaConversions::BannerShow show{
            .EventType = type, .EventId = id, .StartDate = startDate, .View = view};
        if (auto data = _conversions->TryPrepareNewBannerMeta(show, _controller->BannerSystemId())) {
            _newBannerRequestShow(data);
        }
    }
}

void SubControllerBannersAdapter::OnNewBannerRequestShow(
    std::uint32_t type, const std::shared_ptr<const BannerCreationData>& data) {
    if (!data || IsTemporarilyDisabled(type)) {
        return;
    }
    _newBannerRequestShow(data);
    if (!_bannerRequestShow.Empty() && _conversions) {
        // An empty result means the kit banner gave no view; listeners of the modules' kind then
        // hear nothing, while the kit's listeners have already been served.
        if (const auto show = _conversions->TryPrepareBannerShow(*data)) {
            _bannerRequestShow(show->EventType, show->EventId, show->StartDate, show->View);
        }
    }
}

bool SubControllerBannersAdapter::IsTemporarilyDisabled(std::uint32_t eventType) const {
    return _controller->EventsProcessor().IsTemporarilyDisabled(eventType);
}

std::optional<SubControllerBannersAdapter::BannerList>
SubControllerBannersAdapter::GetVisibleBanners() const {
    // No value means there are no types at all. Types that are all filtered out, or have nothing
    // to show, give an empty list instead.
    if (_controller->EventsProcessor().AreSubsEmpty()) {
        return std::nullopt;
    }
    BannerList visible;
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        for (auto& meta : sub->ProviderBanner().GetVisibleBanners()) {
            if (meta) {
                visible.push_back(std::move(meta));
            }
        }
        auto* base = dynamic_cast<EventTypeControllerBase*>(sub);
        IEventTypeProviderUiBanner* ui = base ? base->UiBannerProvider() : nullptr;
        // Without conversions a type adds only its own kind. One with two module banners and one
        // kit banner adds two entries, or three once conversions are set and yield a view.
        if (!ui || !_conversions) {
            continue;
        }
        for (const auto& data : ui->GetVisibleBanners()) {
            if (auto meta = data ? _conversions->TryPrepareBannerMeta(*data) : nullptr) {
                visible.push_back(std::move(meta));
            }
        }
    }
    return visible;
}

std::optional<SubControllerBannersAdapter::NewBannerList>
SubControllerBannersAdapter::GetVisibleBannersNew() const {
    if (_controller->EventsProcessor().AreSubsEmpty()) {
        return std::nullopt;
    }
    NewBannerList visible;
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        // Module banners need converting to enter this list, so they are skipped without
        // conversions, while the kit banners below are added either way. Within a type, module
        // banners come first, as in GetVisibleBanners.
        if (_conversions) {
            for (const auto& meta : sub->ProviderBanner().GetVisibleBanners()) {
                if (auto data =
                        meta ? _conversions->TryPrepareNewBannerMeta(*meta, _controller->BannerSystemId())
                             : nullptr) {
                    visible.push_back(std::move(data));
                }
            }
        }
        auto* base = dynamic_cast<EventTypeControllerBase*>(sub);
        if (IEventTypeProviderUiBanner* ui = base ? base->UiBannerProvider() : nullptr) {
            for (auto& data : ui->GetVisibleBanners()) {
                if (data) {
                    visible.push_back(std::move(data));
                }
            }
        }
    }
    return visible;
}

} // namespace Corvane::Tallyrun::Events::Core
