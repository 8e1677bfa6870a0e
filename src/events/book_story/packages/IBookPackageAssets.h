#pragma once

#include "events/framework/common/IEventKitPackageAssets.h"

namespace Corvane::Tallyrun::Events::BookStory {

// The named assets of an event's downloaded package: the kit's, nothing
// more. Main thread.
class IBookPackageAssets : public Core::IEventKitPackageAssets {};

} // namespace Corvane::Tallyrun::Events::BookStory
