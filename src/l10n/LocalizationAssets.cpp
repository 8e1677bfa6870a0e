/*
 * Wires the localisation services together from the assets folder. One Start overload wraps a
 * ready resources provider in a callback and hands it to the other, which does all the work.
 */
#include "l10n/LocalizationAssets.h"

#include "l10n/LocalizationSettingsChecker.h"
#include "l10n/LocalizationTextFileProvider.h"

namespace Corvane::Localization {

namespace fs = std::filesystem;

LocalizationAssets::Services
LocalizationAssets::Start(const fs::path& assets, std::shared_ptr<ILanguageDetector> detector,
                          std::shared_ptr<Net::IResourcesProvider> resourcesProvider) {
    return Start(assets, std::move(detector),
                 [&resourcesProvider](const std::shared_ptr<LocalizationListener>&) {
                     // The capture by reference is valid because the other overload calls this
                     // before it returns, and the move is right because it calls it once.
                     return std::move(resourcesProvider);
                 });
}

LocalizationAssets::Services
LocalizationAssets::Start(const fs::path& assets, std::shared_ptr<ILanguageDetector> detector,
                          const std::function<std::shared_ptr<Net::IResourcesProvider>(
                              const std::shared_ptr<LocalizationListener>&)>& makeResourcesProvider) {
    std::shared_ptr<TextFontsControllerSettings> fontsSettings = LoadFontsSettings(assets);
    // The checker and the fonts controller share one settings object, so both see the same font
    // list.
    auto checker = std::make_shared<LocalizationSettingsChecker>(fontsSettings);
    auto provider = std::make_shared<LocalizationTextFileProvider>(LoadComponentFiles(assets), detector,
                                                                   LoadCultureInfoConfig(assets), checker);
    Services services;
    services.Controller = std::make_shared<LocalizationController>(provider);
    // The provider must have chosen its language first, as the controller's Initialize configures
    // the number formatter from it and announces the language.
    provider->Initialize();
    services.Controller->Initialize();
    services.Listener = std::make_shared<LocalizationListener>(services.Controller);
    TextFontsControllerSetup setup;
    setup.ResourcesProvider = makeResourcesProvider(services.Listener);
    services.Fonts =
        std::make_shared<TextFontsController>(services.Controller, fontsSettings, std::move(setup));
    services.Fonts->Initialize();
    return services;
}
} // namespace Corvane::Localization
