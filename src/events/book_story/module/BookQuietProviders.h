#pragma once

#include "events/framework/common/ModuleKitQuietScreens.h"

namespace Corvane::Tallyrun::Events::BookStory {

// The banner and screen answers of the module until its screens come.
using BookQuietProviders = Core::ModuleKitQuietScreens<>;

} // namespace Corvane::Tallyrun::Events::BookStory
