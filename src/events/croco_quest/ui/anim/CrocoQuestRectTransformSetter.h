#pragma once

#include "events/shared/ui/EventRectTransformSetter.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Keyed layouts of a rectangle of the race's templates.
using CrocoQuestRectTransformPair = Shared::EventRectTransformPair;
using CrocoQuestRectTransformSetter = Shared::EventRectTransformSetter;

} // namespace Corvane::Tallyrun::Events::CrocoQuest
