/*
 * Builds the game's avatars module and starts it on request. AvatarsModule turns the game's
 * services into a setup of pointers and callables, reads the settings and makes the controller,
 * which keeps both until Initialize hands them to Init. Construction alone does not initialise the
 * module.
 */
#include "avatars/game/AvatarsControllerTallyrun.h"

#include "avatars/backend/AvatarsBackendController.h"
#include "avatars/game/AvatarsAdapter.h"
#include "base/Exceptions.h"
#include "l10n/ArabicSupport.h"
#include "l10n/CultureNumberFormatter.h"
#include "l10n/LocalizationControllerBase.h"

namespace Corvane::Tallyrun::ModulesImplementation::Avatars {

using namespace Corvane::Avatars;

AvatarsControllerTallyrun::AvatarsControllerTallyrun(AvatarsControllerSetup setup, AvatarsSettings avatarsSettings)
    : _setup(std::move(setup)), _avatarsSettings(std::move(avatarsSettings)) {}

// Repeated calls do nothing. The flag is set before the event, so a listener that asks
// IsInitialized gets true and one that calls Initialize again returns at once. If Init throws, the
// flag stays false and no event is sent.
void AvatarsControllerTallyrun::Initialize() {
    if (_isInitialized) {
        return;
    }
    Init(_setup, _avatarsSettings);
    _isInitialized = true;
    _initialized.Invoke(this);
}

AvatarsModule::AvatarsModule(const AvatarsGameServices& services, const std::filesystem::path& assets)
    : _adapter(std::make_unique<AvatarsAdapter>(services.Utils)) {
    // Tested up front because the backend factory below dereferences the first three only later,
    // when it is called.
    if (services.Network == nullptr || services.App == nullptr || services.Ab == nullptr || !services.Localization) {
        throw Base::ArgumentNullException("services");
    }
    AvatarsControllerSetup setup;
    setup.Disk = services.Disk;
    setup.ConfigController = services.Config;
    // A plain pointer to an object this module owns, so a copy of Controller() must not be used
    // after the module is gone.
    setup.AvatarsAdapter = _adapter.get();
    setup.LocalizationController = services.Localization.get();
    // Weak, so the stored callables do not keep the localization controller alive; each locks it
    // for the length of one call.
    const std::weak_ptr<Localization::LocalizationControllerBase> localization = services.Localization;
    setup.TextServices.ShapeArabic = [](std::string_view text, bool useHindu) {
        return Localization::ArabicSupport::Fix(text, false, useHindu);
    };
    setup.TextServices.FormatNumber = [localization](double value, std::string_view pattern) {
        const auto controller = localization.lock();
        if (const Localization::CultureNumberFormatter* formatter = controller ? controller->NumberFormatter() : nullptr) {
            return formatter->FormatNumber(value, pattern);
        }
        // Numbers are still formatted when the localization controller is gone or has no
        // formatter.
        return Localization::CultureNumberFormatter(nullptr).FormatNumber(value, pattern);
    };
    // Captures the pointers themselves, not the services struct, which may be gone when the
    // backend is made.
    setup.MakeBackend = [network = services.Network, app = services.App, ab = services.Ab,
                         localization](AvatarsDataController& data, float timeOutSeconds) {
        return std::unique_ptr<IAvatarsBackend>(std::make_unique<AvatarsBackendController>(
            *network, data, *app, *ab,
            [localization] {
                // Asked on each call, so a language change is picked up; the code is empty once
                // the localization controller is gone.
                const auto controller = localization.lock();
                return controller ? controller->GetActualFileCode() : std::string();
            },
            AvatarsServiceLinks::FromServerSettings(), timeOutSeconds));
    };
    setup.Modes = AvatarsModes::Basic | AvatarsModes::Special;
    setup.IsEnabledDefaultValue = false;
    _controller = std::make_shared<AvatarsControllerTallyrun>(std::move(setup), AvatarsSettings::Read(assets));
}

// The controller goes first: it holds the adapter.
AvatarsModule::~AvatarsModule() { _controller.reset(); }

} // namespace Corvane::Tallyrun::ModulesImplementation::Avatars
