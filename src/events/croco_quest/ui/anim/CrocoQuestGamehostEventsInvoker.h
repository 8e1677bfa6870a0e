#pragma once

#include "events/shared/ui/EventGamehostEventsInvoker.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Calls of the race's templates made by index or key.
using CrocoQuestGamehostEventPair = Shared::EventGamehostEventPair;
using CrocoQuestGamehostEventsInvoker = Shared::EventGamehostEventsInvoker;

} // namespace Corvane::Tallyrun::Events::CrocoQuest
