#pragma once

#include "core/di/ContextBase.h"
#include "l10n/LocalizationAssets.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Corvane::Net {
class IResourcesProvider;
}
namespace Corvane::Platform {
class IVaneUtils;
}

// The program's one localisation controller and its fonts.
namespace Corvane::Localization {

struct LocalizationInstallDeps {
    std::filesystem::path Assets;
    // Tells the device's language.
    std::shared_ptr<Platform::IVaneUtils> Utils;
    // Makes the content service the fonts' bundles come from, over the
    // listener whose language its requests carry.
    std::function<std::shared_ptr<Net::IResourcesProvider>(const std::shared_ptr<LocalizationListener>&)>
        MakeContentService;
};

// Binds the language detector, the controller (the static instance every
// text component reads), its listener and the fonts' controller.
LocalizationAssets::Services Install(Core::ContextBase& context, const LocalizationInstallDeps& deps);

} // namespace Corvane::Localization
