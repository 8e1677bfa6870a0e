#pragma once

#include "ui/windows/widgets/banners/BannerData.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {

// The events' banners in the window kit's records, for hosts that show
// banners through the kit's carousel (none in this game does).
namespace BannerMetaUtils {

// (the framework's banner system id, event type, event id).
VaneUI::Banners::VaneBannerId CreateVaneBannerId(std::uint32_t systemId, std::uint32_t eventType,
                                                 std::uint32_t eventId);
// A module's banner as the kit knows it: priority 0 and already shown, so
// the carousel neither reorders nor first-shows it.
std::shared_ptr<VaneUI::Banners::BannerData> CreateBannerData(std::uint32_t systemId, std::uint32_t eventType,
                                                              std::uint32_t eventId, std::uint32_t startDate);

} // namespace BannerMetaUtils

} // namespace Corvane::Tallyrun::Events::Core
