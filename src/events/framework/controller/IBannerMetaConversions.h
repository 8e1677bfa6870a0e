#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace Corvane::VaneUI::Banners {
struct BannerCreationData;
}

namespace Corvane::Tallyrun::Events::Core {

class EventBannerBase;
struct BannerRequestMeta;

// The two kinds of banner record turned into each other, so that a banner
// area of either kind shows the banners of both. The views they wrap live
// a floor above the framework; the events UI hands an implementation to the
// banners adapter. `systemId` is the framework's banner system id.
class IBannerMetaConversions {
public:
    // A show request of a module's kind.
    struct BannerShow {
        std::uint32_t EventType = 0;
        std::uint32_t EventId = 0;
        std::uint32_t StartDate = 0;
        EventBannerBase* View = nullptr;
    };

    virtual ~IBannerMetaConversions() = default;
    // A module's banner as the window kit's creation data; none without a view.
    virtual std::shared_ptr<const VaneUI::Banners::BannerCreationData>
    TryPrepareNewBannerMeta(const BannerRequestMeta& meta, std::uint32_t systemId) const = 0;
    virtual std::shared_ptr<const VaneUI::Banners::BannerCreationData>
    TryPrepareNewBannerMeta(const BannerShow& show, std::uint32_t systemId) const = 0;
    // A kit banner as a module's banner; none when its getter gives no view.
    virtual std::shared_ptr<const BannerRequestMeta>
    TryPrepareBannerMeta(const VaneUI::Banners::BannerCreationData& data) const = 0;
    virtual std::optional<BannerShow>
    TryPrepareBannerShow(const VaneUI::Banners::BannerCreationData& data) const = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
