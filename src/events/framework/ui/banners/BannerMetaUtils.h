#pragma once

#include "events/framework/controller/IBannerMetaConversions.h"
#include "events/framework/controller/SubControllerBannersAdapter.h"
#include "ui/windows/widgets/banners/BannerData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Events::Core {

class EventBannerUiAdapter;
struct BannerRequestMeta;

// The events' banners in the window kit's records and back, for banner
// areas of either kind. `systemId` is the framework's banner system id.
namespace BannerMetaUtils {

using ViewGetter = std::function<VaneUI::Banners::IBannerView*()>;

// (the framework's banner system id, event type, event id).
VaneUI::Banners::VaneBannerId CreateVaneBannerId(std::uint32_t systemId, std::uint32_t eventType,
                                                 std::uint32_t eventId);
// A module's banner as the kit knows it: priority 0 and already shown, so
// the carousel neither reorders nor first-shows it.
std::shared_ptr<VaneUI::Banners::BannerData> CreateBannerData(std::uint32_t systemId, std::uint32_t eventType,
                                                              std::uint32_t eventId, std::uint32_t startDate);

// The getter of a module banner's view: the meta's template object, or the
// template object of its named template; the getter puts (or finds) an
// EventBannerAdapter on it. None when the meta has no such view.
std::optional<ViewGetter> TryPrepareBannerViewGetter(const BannerRequestMeta& meta);
// A module's banner as kit creation data; none without a view.
std::shared_ptr<const VaneUI::Banners::BannerCreationData>
TryPrepareNewBannerMeta(const BannerRequestMeta& meta, std::uint32_t systemId);
// The kit view the getter gives, with (or keeping) an EventBannerUiAdapter
// on its object for the event type; null when the getter gives none.
EventBannerUiAdapter* TryPrepareBannerView(std::uint32_t eventType, std::uint32_t systemId,
                                           const ViewGetter& viewGetter);
// Kit creation data as a module's banner, its view the prepared adapter;
// none when the getter gives no view.
std::shared_ptr<const BannerRequestMeta>
TryPrepareBannerMeta(const VaneUI::Banners::BannerCreationData& data);

// Whole lists, leaving out the banners without a view.
SubControllerBannersAdapter::NewBannerList
PrepareBannerList(const SubControllerBannersAdapter::BannerList& metas, std::uint32_t systemId);
SubControllerBannersAdapter::BannerList
PrepareNewBannerList(const SubControllerBannersAdapter::NewBannerList& banners);

} // namespace BannerMetaUtils

// The conversions above, as the banners adapter asks for them.
class BannerMetaConversions final : public IBannerMetaConversions {
public:
    std::shared_ptr<const VaneUI::Banners::BannerCreationData>
    TryPrepareNewBannerMeta(const BannerRequestMeta& meta, std::uint32_t systemId) const override;
    std::shared_ptr<const VaneUI::Banners::BannerCreationData>
    TryPrepareNewBannerMeta(const BannerShow& show, std::uint32_t systemId) const override;
    std::shared_ptr<const BannerRequestMeta>
    TryPrepareBannerMeta(const VaneUI::Banners::BannerCreationData& data) const override;
    std::optional<BannerShow>
    TryPrepareBannerShow(const VaneUI::Banners::BannerCreationData& data) const override;
};

} // namespace Corvane::Tallyrun::Events::Core
