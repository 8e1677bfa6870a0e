#pragma once

#include "events/shared/ui/EventAnimationRunner.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The clip player the race's templates bind their animations to.
using CrocoQuestAnimationRunner = Shared::EventAnimationRunner;

} // namespace Corvane::Tallyrun::Events::CrocoQuest
