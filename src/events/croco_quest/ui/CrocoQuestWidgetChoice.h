#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "ui/windows/widgets/WidgetSelectionHelper.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestEvent;

namespace CrocoQuestWidgetChoice {

using WidgetType = VaneUI::Widgets::WidgetSelectionHelper::WidgetType;

// The result screen's card an event offers after a game of `gameMode`: none
// for an event terminated, not allowed its full interface, neither Active
// nor Finished, whose completed card was already shown, or without a setup
// of its mode (0 for a sequence race, 1 for one of any games). The event
// counts as with progress once a level is won or while its retry runs. An
// event whose bundle names no promo asset offers no promo card.
WidgetType Choose(const CrocoQuestEvent& ev, const Core::WidgetSetupList& setups, std::int32_t gameMode);

} // namespace CrocoQuestWidgetChoice

} // namespace Corvane::Tallyrun::Events::CrocoQuest
