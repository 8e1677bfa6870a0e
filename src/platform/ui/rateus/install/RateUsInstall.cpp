/*
 * Builds the rate-us module in one pass: it creates the windows' adapter, gathers the services the
 * controller needs, reads the two JSON settings files under the assets folder, and binds the
 * adapter and the controller in the context. The adapter is shared: the controller reaches it
 * through its services, and the context hands out the same object.
 */
#include "platform/ui/rateus/install/RateUsInstall.h"

#include "core/di/ServiceBinding.h"
#include "l10n/LocalizationAssets.h"
#include "net/cgas/CGASServerLink.h"
#include "platform/rateus/RateUsConfig.h"
#include "platform/rateus/RateUsController.h"
#include "platform/rateus/RateUsFontsController.h"
#include "platform/ui/rateus/RateUsUiAdapter.h"
#include "records/save/DataProviderKeyDecorator.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Platform {

void Install(Core::ContextBase& context, const RateUsInstallDeps& deps) {
    auto adapter = std::make_shared<RateUsUiAdapter>(deps.Sounds);
    RateUsController::Services services;
    services.UiAdapter = adapter;
    services.DataProvider =
        std::make_shared<Tallyrun::DataSave::DataProviderKeyDecorator>(deps.Text, "save/rate");
    services.Config = deps.Config;
    services.VaneUtils = deps.Utils;
    if (!CGAS::CGASServerLink::FromServerSettings().GetLink().empty()) {
        services.Localization.Resources = deps.Resources;
    }
    services.Localization.LanguageDetector = deps.LanguageDetector;
    services.Localization.ProjectController = deps.ProjectTexts;
    services.Localization.ProjectFonts = deps.ProjectFonts;
    services.Localization.CultureInfo = Localization::LocalizationAssets::LoadCultureInfoConfig(deps.Assets);
    services.Localization.FontsSettings =
        ReadRateUsFontsSettings(deps.Assets / "settings" / "rate_us_fonts.json");
    // The services are moved from here and must not be read afterwards; the bindings below use the
    // local adapter pointer. Storage is dereferenced, so the caller has to set it although the
    // field defaults to null.
    auto rateUs = std::make_shared<RateUsController>(
        RateUsConfig::Read(deps.Assets / "settings" / "rate_us_config.json"), std::move(services),
        *deps.Storage);
    Core::DI::BindService<RateUsUiAdapter>(context, adapter);
    Core::DI::BindService<RateUsController>(context, rateUs);
    // Runs last, when both objects are already bound.
    rateUs->Initialize();
}

} // namespace Corvane::Platform
