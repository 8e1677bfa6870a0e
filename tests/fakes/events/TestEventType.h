#pragma once

#include "core/di/ContextBase.h"
#include "events/framework/api/EventModuleInstall.h"

#include <cstdint>

// A whole event type for the program tests, never shipped: its events come
// from the master config the framework downloads, each running from its
// record's update time for its duration. While one runs the type shows a
// banner in the menu strip, a promo popup once per run at the start screen,
// a card on the win screen and its own event screen, whose play button
// starts an event game on any level; every game won meanwhile brings tokens,
// shown in the win screen's wallet. The screen waits for the event's
// packages behind the framework's loading screen, and the framework's alerts
// say why they could not come. Once the event has ended the finish popup
// opens at the start screen and the banner goes.
namespace Corvane::Tallyrun::Testing::TestEvent {

// The generic live-ops game type: the event's games are the game's own levels.
inline constexpr std::uint32_t TypeId = 2;
inline constexpr const char* TypeName = "test_event";

EventModuleInstalled Install(::Corvane::Core::ContextBase& context, const EventModuleInstallDeps& deps);

} // namespace Corvane::Tallyrun::Testing::TestEvent
