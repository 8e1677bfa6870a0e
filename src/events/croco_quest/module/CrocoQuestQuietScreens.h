#pragma once

#include "events/framework/common/ModuleKitQuietScreens.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The banner and screen answers until the module's screens exist.
using CrocoQuestQuietScreens = Core::ModuleKitQuietScreens<>;

} // namespace Corvane::Tallyrun::Events::CrocoQuest
