/*
 * Converts banner requests both ways between the events' form and VaneUI's BannerCreationData. On
 * the way out, a prototype view is found and wrapped in a getter, which attaches an
 * EventBannerAdapter only when called. On the way back, that getter is called and the object it
 * yields gets an EventBannerUiAdapter, which becomes the request's prototype. A request that
 * cannot be converted gives null or nullopt, and the list functions leave it out.
 * BannerMetaConversions offers the same conversions as methods.
 */
#include "events/framework/ui/banners/BannerMetaUtils.h"

#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/banners/EventBannerAdapter.h"
#include "events/framework/ui/banners/EventBannerBase.h"
#include "events/framework/ui/banners/EventBannerUiAdapter.h"
#include "ui/windows/widgets/banners/VaneBannerViewBase.h"

namespace Corvane::Tallyrun::Events::Core {

namespace BannerMetaUtils {

// System 1000, event type 7 and event 42 become SystemId 1000, SubsystemId 7 and ItemId 42.
// TryPrepareBannerMeta reads the fields back by this mapping, so the two must change together.
VaneUI::Banners::VaneBannerId CreateVaneBannerId(std::uint32_t systemId, std::uint32_t eventType,
                                                 std::uint32_t eventId) {
    return {.SystemId = systemId, .SubsystemId = eventType, .ItemId = eventId};
}

std::shared_ptr<VaneUI::Banners::BannerData> CreateBannerData(std::uint32_t systemId, std::uint32_t eventType,
                                                              std::uint32_t eventId,
                                                              std::uint32_t startDate) {
    return std::make_shared<VaneUI::Banners::BannerData>(
        0, true, CreateVaneBannerId(systemId, eventType, eventId), startDate);
}

std::optional<ViewGetter> TryPrepareBannerViewGetter(const BannerRequestMeta& meta) {
    // A prototype object given directly wins; the template name is looked up only without one.
    EventBannerBase* view = meta.Prototype;
    if (!view && !meta.View.empty()) {
        Engine::GameObject* prototype =
            Engine::TemplateReference::ByName(meta.View).Prototype(Engine::TemplateTarget{});
        // A template whose object carries no EventBannerBase counts as not found.
        view = prototype ? prototype->GetComponent<EventBannerBase>() : nullptr;
    }
    if (!view) {
        return std::nullopt;
    }
    // The getter may be called long after this returns, so it captures a handle rather than the
    // raw pointer. Once the banner is gone it answers null.
    return ViewGetter([banner = Engine::Handle<EventBannerBase>(view)]() -> VaneUI::Banners::IBannerView* {
        EventBannerBase* wrapped = banner.Get();
        if (!wrapped) {
            return nullptr;
        }
        // An adapter from an earlier call is used again, so repeated calls do not pile up
        // components. InitByView still runs on each call.
        auto* adapter = wrapped->GetComponent<EventBannerAdapter>();
        if (!adapter) {
            adapter = wrapped->gameObject()->AddComponent<EventBannerAdapter>();
        }
        adapter->InitByView(wrapped);
        return adapter;
    });
}

std::shared_ptr<const VaneUI::Banners::BannerCreationData>
TryPrepareNewBannerMeta(const BannerRequestMeta& meta, std::uint32_t systemId) {
    auto getter = TryPrepareBannerViewGetter(meta);
    // Without a view there is no creation data at all, rather than data whose getter is empty.
    if (!getter) {
        return nullptr;
    }
    return std::make_shared<const VaneUI::Banners::BannerCreationData>(VaneUI::Banners::BannerCreationData{
        CreateBannerData(systemId, meta.EventType, meta.EventId, meta.StartDate), std::move(*getter)});
}

// Not a mere lookup: it calls the getter and may add a component to the object behind the view. An
// empty getter, a null view or a view without an object gives null.
EventBannerUiAdapter* TryPrepareBannerView(std::uint32_t eventType, std::uint32_t systemId,
                                           const ViewGetter& viewGetter) {
    VaneUI::Banners::IBannerView* view = viewGetter ? viewGetter() : nullptr;
    Engine::GameObject* object = view ? view->View() : nullptr;
    if (!object) {
        return nullptr;
    }
    auto* adapter = object->GetComponent<EventBannerUiAdapter>();
    if (!adapter) {
        adapter = object->AddComponent<EventBannerUiAdapter>();
    }
    // Both ids are written on each call, so a reused adapter carries those of the latest request.
    adapter->SubSystemId = eventType;
    adapter->SystemId = systemId;
    return adapter;
}

std::shared_ptr<const BannerRequestMeta>
TryPrepareBannerMeta(const VaneUI::Banners::BannerCreationData& data) {
    if (!data.Data) {
        return nullptr;
    }
    const auto& id = data.Data->BannerId;
    // The event type goes first here, while CreateVaneBannerId takes the system id first. Both are
    // plain 32-bit numbers, so the compiler would not notice a swap.
    EventBannerUiAdapter* view = TryPrepareBannerView(id.SubsystemId, id.SystemId, data.ViewTemplateGetter);
    if (!view) {
        return nullptr;
    }
    // The system id is not put into the request; it stays on the view's adapter. The view is
    // handed over as the prototype object, so no template name is needed to convert the request
    // again.
    return std::make_shared<const BannerRequestMeta>(BannerRequestMeta{.EventType = id.SubsystemId,
                                                                       .EventId = id.ItemId,
                                                                       .StartDate = data.Data->StartDate,
                                                                       .Prototype = view});
}

SubControllerBannersAdapter::NewBannerList
PrepareBannerList(const SubControllerBannersAdapter::BannerList& metas, std::uint32_t systemId) {
    SubControllerBannersAdapter::NewBannerList banners;
    for (const auto& meta : metas) {
        // Null entries and failed conversions are dropped and the rest keep their order: of three
        // requests whose second has no view, the first and third come out. Positions in the two
        // lists therefore need not match.
        if (auto data = meta ? TryPrepareNewBannerMeta(*meta, systemId) : nullptr) {
            banners.push_back(std::move(data));
        }
    }
    return banners;
}

SubControllerBannersAdapter::BannerList
PrepareNewBannerList(const SubControllerBannersAdapter::NewBannerList& banners) {
    SubControllerBannersAdapter::BannerList metas;
    for (const auto& data : banners) {
        // Drops entries as PrepareBannerList does. Each conversion calls that banner's getter, so
        // building this list can add adapters to the views.
        if (auto meta = data ? TryPrepareBannerMeta(*data) : nullptr) {
            metas.push_back(std::move(meta));
        }
    }
    return metas;
}

} // namespace BannerMetaUtils

std::shared_ptr<const VaneUI::Banners::BannerCreationData>
BannerMetaConversions::TryPrepareNewBannerMeta(const BannerRequestMeta& meta, std::uint32_t systemId) const {
    // The namespace must be spelled out: the bare name would find this method first, and it would
    // call itself without end.
    return BannerMetaUtils::TryPrepareNewBannerMeta(meta, systemId);
}

std::shared_ptr<const VaneUI::Banners::BannerCreationData>
BannerMetaConversions::TryPrepareNewBannerMeta(const BannerShow& show, std::uint32_t systemId) const {
    // A BannerShow brings only a view object and no template name, so a null View gives null.
    return BannerMetaUtils::TryPrepareNewBannerMeta(BannerRequestMeta{.EventType = show.EventType,
                                                                      .EventId = show.EventId,
                                                                      .StartDate = show.StartDate,
                                                                      .Prototype = show.View},
                                                    systemId);
}

std::shared_ptr<const BannerRequestMeta>
BannerMetaConversions::TryPrepareBannerMeta(const VaneUI::Banners::BannerCreationData& data) const {
    return BannerMetaUtils::TryPrepareBannerMeta(data);
}

std::optional<IBannerMetaConversions::BannerShow>
BannerMetaConversions::TryPrepareBannerShow(const VaneUI::Banners::BannerCreationData& data) const {
    // Goes through the request form, so the view is prepared just as in TryPrepareBannerMeta; the
    // fields are then copied out.
    const auto meta = BannerMetaUtils::TryPrepareBannerMeta(data);
    if (!meta) {
        return std::nullopt;
    }
    return BannerShow{.EventType = meta->EventType,
                      .EventId = meta->EventId,
                      .StartDate = meta->StartDate,
                      .View = meta->Prototype};
}

} // namespace Corvane::Tallyrun::Events::Core
