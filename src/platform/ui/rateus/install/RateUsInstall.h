#pragma once

#include "core/di/ContextBase.h"

#include <filesystem>
#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::LocalDataStorage {
class LocalStorage;
}
namespace Corvane::Localization {
class ILanguageDetector;
class LocalizationControllerBase;
class TextFontsControllerBase;
} // namespace Corvane::Localization
namespace Corvane::Net {
class IResourcesProvider;
}
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

// The rate-us module.
namespace Corvane::Platform {

class IConfigController;
class IVaneUtils;

struct RateUsInstallDeps {
    std::filesystem::path Assets;
    std::shared_ptr<Tallyrun::Sound::IPlaybackController> Sounds;
    // The game's text records; the module's old entries are under "save/rate".
    std::shared_ptr<DataManagement::IDataProvider> Text;
    std::shared_ptr<IConfigController> Config;
    std::shared_ptr<IVaneUtils> Utils;
    // The content service: the module's own texts and fonts come from it
    // only when it has a link; offline it asks nothing and its windows keep
    // the project's texts and fonts.
    std::shared_ptr<Net::IResourcesProvider> Resources;
    std::shared_ptr<Localization::ILanguageDetector> LanguageDetector;
    std::shared_ptr<Localization::LocalizationControllerBase> ProjectTexts;
    std::shared_ptr<Localization::TextFontsControllerBase> ProjectFonts;
    LocalDataStorage::LocalStorage* Storage = nullptr;
};

// Binds the rate-us controller over the shipped defaults, with its windows'
// adapter, which the game scene hands its windows manager.
void Install(Core::ContextBase& context, const RateUsInstallDeps& deps);

} // namespace Corvane::Platform
