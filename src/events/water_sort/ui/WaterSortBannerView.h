#pragma once

#include "events/water_sort/ui/WaterSortEventBanner.h"

#include <memory>

// The menu banner's template, "events_watersort.banner" (phone and
// tablet), which the event's banner data names; a banner whose controller
// has gone shows nothing of an event and opens nothing.
namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortController;

inline constexpr const char* BannerViewName = "events_watersort.banner";

// Registers the template and hands the controller its banner provider.
void RegisterBanner(const std::shared_ptr<WaterSortController>& controller);
// The template alone, its banners reading their events from `events`.
void RegisterBannerView(WaterSortEventBanner::EventSource events);

} // namespace Corvane::Tallyrun::Events::WaterSort
