/*
 * Fills in the framework's processor for croco quest events: the config check and the new-state
 * report are passed on, and the level info follows from whether the event uses a sequence.
 */
#include "events/croco_quest/module/CrocoQuestEventsProcessor.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/balance/CrocoQuestBalanceChecks.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

bool CrocoQuestEventsProcessorKind::IsConfigValid(const Core::Records::MasterConfigEvent& config) {
    return MasterConfigEventExt::ValidateCrocoQuest(&config);
}

void CrocoQuestEventsProcessorKind::CompleteInfo(const CrocoQuestEvent& instance, Core::EventPlayInfo& info) {
    // Both fields are set on each call, whatever info held before.
    info.AvailableLevels = 0;
    info.LevelsMode = instance.UsesSequence() ? EventLevelMode::Self : EventLevelMode::Any;
}

void CrocoQuestEventsProcessorKind::StateNew(CrocoQuestEvent& instance) {
    CrocoQuestAnalytics::StateNew(instance);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
