#pragma once

#include "economy/ui/store/StoreTemplates.h"

#include <filesystem>
#include <functional>

namespace Corvane::VaneUI {
class IWindowsManager;
class UiSceneSettings;
} // namespace Corvane::VaneUI

namespace Corvane::Tallyrun {

// The store's services over what start-up bound, its previews themed over
// the shipped board style; empty (no Store) while no store is bound.
Economy::StoreServices MakeStoreServices(const std::filesystem::path& assets,
                                         std::function<VaneUI::IWindowsManager*()> windows);

// Registers the store window and its purchase popup in a scene's settings;
// nothing, and false, while no store is bound.
bool AddStoreWindows(VaneUI::UiSceneSettings& settings, const Economy::StoreServices& services,
                     Economy::StoreTemplates::Sprites sprites);

} // namespace Corvane::Tallyrun
