/*
 * Rules out events that may show no card, finds the first setup of the event's mode, and lets
 * WidgetSelectionHelper pick the type from it, the game mode and the progress. The pick is then
 * checked against the bundle.
 */
#include "events/croco_quest/ui/CrocoQuestWidgetChoice.h"

#include "events/croco_quest/event/CrocoQuestEvent.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestWidgetChoice {

namespace {

// The progress controller's widget states.
constexpr std::uint32_t PauseState = 1;

} // namespace

WidgetType Choose(const CrocoQuestEvent& ev, const Core::WidgetSetupList& setups, std::int32_t gameMode) {
    const CrocoQuestGeneralState state = ev.GeneralState();
    if (ev.IsTerminated() || !ev.IsCanShowFullUi() ||
        (state != CrocoQuestGeneralState::Active && state != CrocoQuestGeneralState::Finished)) {
        return WidgetType::None;
    }
    const std::int32_t mode = ev.UsesSequence() ? 0 : 1;
    const auto setup = std::ranges::find(setups, mode, &VaneUI::Widgets::VaneWidgetSetup::SetupMode);
    if (setup == setups.end() || ev.MetaData().HasFlag(CrocoQuestEventFlags::WidgetCompletedStateShown)) {
        return WidgetType::None;
    }
    // A running retry counts even with no level won, so a player who lost on the first level is
    // still treated as taking part.
    const bool hasProgress =
        ev.Progress().LevelsFinished() > 0 || ev.Progress().GetWidgetState() == PauseState;
    const WidgetType type =
        VaneUI::Widgets::WidgetSelectionHelper::GetWidgetType(&*setup, gameMode, hasProgress);
    // A missing bundle is handled like an empty path. The result is no card at all, not another
    // type in place of the promo.
    if (type == WidgetType::Promo &&
        (!ev.Bundle() || ev.Bundle()->WinScreenPromoWidgetScriptablePath.empty())) {
        return WidgetType::None;
    }
    return type;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestWidgetChoice
