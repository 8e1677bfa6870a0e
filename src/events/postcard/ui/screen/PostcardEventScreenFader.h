#pragma once

#include "events/shared/ui/EventScreenFader.h"

namespace Corvane::Tallyrun::Events::Postcard {

// The event screen's cover (hide 0.2 s, show 0.1 s, both eased (0.25, 0.1,
// 0.25, 1)).
using PostcardEventScreenFader = Shared::EventScreenFader;

} // namespace Corvane::Tallyrun::Events::Postcard
