#pragma once

#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/module/SubControllerCommonData.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/common/EventKitEventsProcessor.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// What the croco quest processor works on, and what it adds.
struct CrocoQuestEventsProcessorKind {
    using Event = CrocoQuestEvent;
    using Meta = CrocoQuestEventMetaData;
    using CommonData = SubControllerCommonData;
    static constexpr std::uint32_t EventTypeId = Constants::Module::EventTypeId;
    static constexpr auto ActiveState = CrocoQuestGeneralState::Active;
    static bool IsConfigValid(const Core::Records::MasterConfigEvent& config);
    // No levels of its own count; a sequence event plays its own levels.
    static void CompleteInfo(const CrocoQuestEvent& instance, Core::EventPlayInfo& info);
    static void StateNew(CrocoQuestEvent& instance);
};

// The framework's processor over croco quest events (see the kit).
class CrocoQuestEventsProcessor final : public Core::EventKitEventsProcessor<CrocoQuestEventsProcessorKind> {
public:
    using EventKitEventsProcessor::EventKitEventsProcessor;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
