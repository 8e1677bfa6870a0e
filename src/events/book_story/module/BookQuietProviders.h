#pragma once

#include "events/framework/common/EventKitQuietScreens.h"

namespace Corvane::Tallyrun::Events::BookStory {

// The banner and screen answers of the module until its screens come.
using BookQuietProviders = Core::EventKitQuietScreens<>;

} // namespace Corvane::Tallyrun::Events::BookStory
