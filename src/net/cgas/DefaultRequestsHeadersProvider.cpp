/*
 * Asks the app controller, the localization listener or the engine anew at each call and keeps no
 * copy of an answer, so a change of language or window size shows in the next headers built.
 */
#include "net/cgas/DefaultRequestsHeadersProvider.h"

#include "base/Exceptions.h"
#include "core/api/IVaneAppController.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "l10n/api/ILocalizationListener.h"

namespace Corvane::CGAS {

DefaultRequestsHeadersProvider::DefaultRequestsHeadersProvider(
    std::shared_ptr<Platform::IVaneAppController> vaneAppController,
    std::shared_ptr<Localization::ILocalizationListener> localizationListener)
    : _vaneAppController(std::move(vaneAppController)),
      _localizationListener(std::move(localizationListener)) {
    // The members are checked, not the parameters, since those are already null after the moves
    // above.
    if (!_vaneAppController) {
        throw Base::ArgumentNullException("vaneAppController");
    }
    if (!_localizationListener) {
        throw Base::ArgumentNullException("localizationListener");
    }
}

std::string DefaultRequestsHeadersProvider::CAID() const {
    return _vaneAppController->Caid();
}
std::string DefaultRequestsHeadersProvider::CUID() const {
    return _vaneAppController->Cuid();
}
std::int32_t DefaultRequestsHeadersProvider::RAM() const {
    return Engine::Application::systemMemorySize();
}
std::string DefaultRequestsHeadersProvider::AppVersion() const {
    return Engine::Application::version();
}

std::string DefaultRequestsHeadersProvider::ScreenResolution() const {
    // A window 1080 wide and 1920 high gives "1080x1920".
    return std::to_string(Engine::Screen::width()) + "x" + std::to_string(Engine::Screen::height());
}

std::string DefaultRequestsHeadersProvider::Locale() const {
    return _localizationListener->GetLanguageCode();
}

} // namespace Corvane::CGAS
