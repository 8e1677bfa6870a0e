#pragma once

#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventBanner.h"

#include <memory>

// The menu banner's template, "events_snl.banner" (phone and tablet), built
// over the module's controller; a banner whose controller has gone shows
// nothing of an event and opens nothing.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;

inline constexpr const char* BannerTemplateName = "events_snl.banner";

// Registers the template and hands the controller its banner provider.
void RegisterBanner(const std::shared_ptr<SnakesAndLaddersController>& controller);
// The template alone, its banners reading their events from `events`.
void RegisterBanner(SnakesAndLaddersEventBanner::EventSource events);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
