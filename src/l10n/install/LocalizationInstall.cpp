/*
 * Makes the language detector, starts the localisation services with it and binds the results in
 * the context. The detector comes first because Start takes it; the controller, listener and fonts
 * exist only once Start has returned.
 */
#include "l10n/install/LocalizationInstall.h"

#include "core/di/ServiceBinding.h"
#include "l10n/LanguageDetector.h"

namespace Corvane::Localization {

LocalizationAssets::Services Install(Core::ContextBase& context, const LocalizationInstallDeps& deps) {
    using Core::DI::BindService;
    auto detector = std::make_shared<LanguageDetector>(deps.Utils);
    BindService<ILanguageDetector>(context, detector);
    auto services = LocalizationAssets::Start(deps.Assets, detector, deps.MakeContentService);
    BindService<LocalizationController>(context, services.Controller);
    BindService<ILocalizationListener>(context, services.Listener);
    BindService<TextFontsControllerBase>(context, services.Fonts);
    return services;
}

} // namespace Corvane::Localization
