#pragma once

#include "events/shared/ui/EventScreenFader.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The race screen's cover; its template sets both fades to 0.1 s.
using CrocoQuestEventScreenFader = Shared::EventScreenFader;

} // namespace Corvane::Tallyrun::Events::CrocoQuest
