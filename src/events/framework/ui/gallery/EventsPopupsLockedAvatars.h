#pragma once

#include "events/framework/ui/gallery/EventsPopupSamples.h"

// The events-popups page's entries of the gradual-launch locked popup and
// the two avatar popups.
namespace Corvane::Tallyrun::Events::Core::Gallery::EventsPopupEntries {
// The locked popup with its bar at half; the avatar promotion, whose
// button flies the avatar into a badge on the page; the avatar reward.
// The gallery has no avatars module, so both avatars keep their loading look.
extern const EventsPopupEntry Locked, AvatarPromotion, AvatarReward;
} // namespace Corvane::Tallyrun::Events::Core::Gallery::EventsPopupEntries
