#pragma once

#include "events/framework/common/EventKitQuietScreens.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The banner and screen answers until the module's screens exist.
using CrocoQuestQuietScreens = Core::EventKitQuietScreens<>;

} // namespace Corvane::Tallyrun::Events::CrocoQuest
