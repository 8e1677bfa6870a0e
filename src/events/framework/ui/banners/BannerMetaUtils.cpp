#include "events/framework/ui/banners/BannerMetaUtils.h"

namespace Corvane::Tallyrun::Events::Core::BannerMetaUtils {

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

} // namespace Corvane::Tallyrun::Events::Core::BannerMetaUtils
