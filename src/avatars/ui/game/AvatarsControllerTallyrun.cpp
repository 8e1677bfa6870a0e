/*
 * Builds the game's avatars controller out of shared services and initialises it once.
 * MakeAvatarsController checks the services, fills a setup with raw pointers and callbacks into
 * them, then moves the owning pointers into an AvatarsGameParts. The controller takes those parts
 * as a base, so the setup's raw pointers stay valid for as long as the controller lives. Its
 * constructor adds the adapter and content to the setup, and Initialize passes the setup to Init.
 */
#include "avatars/ui/game/AvatarsControllerTallyrun.h"

#include "avatars/backend/AvatarsBackendController.h"
#include "avatars/ui/AvatarsContent.h"
#include "avatars/ui/game/AvatarsAdapter.h"
#include "base/Exceptions.h"
#include "core/data/FileDataType.h"
#include "l10n/ArabicSupport.h"
#include "l10n/CultureNumberFormatter.h"
#include "l10n/LocalizationControllerBase.h"
#include "net/ServerSettings.h"
#include "net/cvcs/CVCSContentProvider.h"

namespace Corvane::Tallyrun::ModulesImplementation::Avatars {

using namespace Corvane::Avatars;

// Defined here because the header only forward-declares the adapter, content and provider types,
// and unique_ptr needs the complete type to delete one.
AvatarsGameParts::AvatarsGameParts() = default;
// Services is declared before Adapter, so Services.Utils is already filled when the adapter is
// made from it.
AvatarsGameParts::AvatarsGameParts(AvatarsGameServices services)
    : Services(std::move(services)), Adapter(std::make_unique<AvatarsAdapter>(Services.Utils)) {}
AvatarsGameParts::~AvatarsGameParts() = default;
AvatarsGameParts::AvatarsGameParts(AvatarsGameParts&&) noexcept = default;

AvatarsControllerTallyrun::AvatarsControllerTallyrun(AvatarsControllerSetup setup,
                                                     AvatarsSettings avatarsSettings, AvatarsGameParts parts)
    : AvatarsGameParts(std::move(parts)), _setup(std::move(setup)),
      _avatarsSettings(std::move(avatarsSettings)) {
    // With default `parts` both pointers are null, and whatever the caller put into the setup
    // stays.
    if (Adapter) {
        _setup.AvatarsAdapter = Adapter.get();
    }
    if (Content) {
        _setup.Content = Content.get();
    }
}

void AvatarsControllerTallyrun::Initialize() {
    if (_isInitialized) {
        return;
    }
    Init(_setup, _avatarsSettings);
    // Set before the event, so a listener that asks IsInitialized gets true. If Init throws, the
    // flag stays false and no event is raised.
    _isInitialized = true;
    _initialized.Invoke(this);
}

std::shared_ptr<AvatarsControllerTallyrun> MakeAvatarsController(AvatarsGameServices services,
                                                                 const std::filesystem::path& assets) {
    // The first missing service in this order is the one named. Disk and Utils are not checked.
    for (const auto& [present, name] :
         {std::pair{services.Config != nullptr, "Config"}, std::pair{services.Network != nullptr, "Network"},
          std::pair{services.App != nullptr, "App"}, std::pair{services.Ab != nullptr, "Ab"},
          std::pair{services.Localization != nullptr, "Localization"}}) {
        if (!present) {
            throw Base::ArgumentNullException(name);
        }
    }
    AvatarsControllerSetup setup;
    setup.Disk = services.Disk.get();
    setup.ConfigController = services.Config.get();
    setup.LocalizationController = services.Localization.get();
    // The callbacks below hold the localization weakly and lock it per call, so they don't prolong
    // its life. Once it is gone, numbers use a formatter made without a culture and the file code
    // is empty.
    const std::weak_ptr<Localization::LocalizationControllerBase> localization = services.Localization;
    setup.TextServices.ShapeArabic = [](std::string_view text, bool useHindu) {
        return Localization::ArabicSupport::Fix(text, false, useHindu);
    };
    setup.TextServices.FormatNumber = [localization](double value, std::string_view pattern) {
        const auto controller = localization.lock();
        if (const Localization::CultureNumberFormatter* formatter =
                controller ? controller->NumberFormatter() : nullptr) {
            return formatter->FormatNumber(value, pattern);
        }
        return Localization::CultureNumberFormatter(nullptr).FormatNumber(value, pattern);
    };
    setup.MakeBackend = [network = services.Network.get(), app = services.App.get(), ab = services.Ab.get(),
                         localization](AvatarsDataController& data, float timeOutSeconds) {
        return std::unique_ptr<IAvatarsBackend>(std::make_unique<AvatarsBackendController>(
            *network, data, *app, *ab,
            [localization] {
                const auto controller = localization.lock();
                return controller ? controller->GetActualFileCode() : std::string();
            },
            AvatarsServiceLinks::FromServerSettings(), timeOutSeconds));
    };
    setup.Modes = AvatarsModes::Basic | AvatarsModes::Special;
    setup.IsEnabledDefaultValue = false;
    setup.HasCatalogServer = Net::ServerSettings::HasLink(AvatarsServiceLinks::CatalogModuleName);
    // From here `services` is moved from, so read parts.Services instead. The raw pointers taken
    // above still hold, since moving a shared_ptr leaves its object in place.
    AvatarsGameParts parts(std::move(services));
    parts.ContentProvider = std::make_unique<CVCS::CVCSContentProvider>(
        parts.Services.App, parts.Services.Network, DataManagement::FileDataType::OpsContent, "avatars");
    // The content is built on the provider, which is declared before it in AvatarsGameParts and so
    // is destroyed after it.
    parts.Content = std::make_unique<AvatarsContent>(*parts.ContentProvider, assets / "avatars");
    return std::make_shared<AvatarsControllerTallyrun>(std::move(setup), AvatarsSettings::Read(assets),
                                                       std::move(parts));
}

} // namespace Corvane::Tallyrun::ModulesImplementation::Avatars
