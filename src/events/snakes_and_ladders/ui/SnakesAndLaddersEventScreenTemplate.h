#pragma once

// The event screen, "events_snl.event_screen", the no-dice popup,
// "events_snl.no_dice_popup", and the restart popup,
// "events_snl.restart_popup" (phone and tablet each), and the tutorial's and
// rewards popup's pages (SnakesAndLaddersPopupPageTemplates.h); what they
// show comes with each opening's settings. The pages take the game's
// drawings from the asset folder `assets` (none: plain blocks).
#include <filesystem>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void RegisterEventScreen(const std::filesystem::path& assets = {});

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
