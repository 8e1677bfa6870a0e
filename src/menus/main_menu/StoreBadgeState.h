#pragma once

#include "economy/api/IStoreRepository.h"

namespace Corvane::Tallyrun::Menus {

// The store button's badge: hidden, or shown to bring the player to the store.
using Economy::StoreBadgeState;

} // namespace Corvane::Tallyrun::Menus
