#pragma once

#include "menus/banners/BannersController.h"

namespace Corvane::Tallyrun::Menus {

// The main menu's banner strip (menus/banners/).
using BannersController = UI::Banners::BannersController;

} // namespace Corvane::Tallyrun::Menus
