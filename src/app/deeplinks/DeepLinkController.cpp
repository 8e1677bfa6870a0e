/*
 * Takes links from the platform at launch and after each return of focus, and either routes them
 * or holds one in a single slot. The launch link is only stored; the menu scene releases the slot
 * through ActivateDeepLink. Routing asks the tournaments first and then the events, and an
 * interstitial on screen blocks it.
 */
#include "app/deeplinks/DeepLinkController.h"

#include "core/di/ServiceBinding.h"
#include "core/log/EngineConsole.h"
#include "engine/core/RoutineManager.h"
#include "events/framework/api/IEventsPublicApi.h"
#include "platform/utils/VaneUtils.h"
#include "tournaments/api/ITournamentsController.h"
#include "ui/runtime/SceneHelper.h"

namespace Corvane::Tallyrun {

using Core::DI::FindService;

namespace {

// One frame after focus returns, the platform's current link arrives.
Engine::Routine FocusRoutine(std::weak_ptr<bool> alive, DeepLinkController* controller,
                             Platform::IVaneStaticUtils& platform) {
    co_yield nullptr;
    // The controller may be destroyed during the frame's wait. The weak pointer tells, so it is
    // checked before the raw pointer is used.
    if (alive.expired()) {
        co_return;
    }
    const std::string link = platform.GetDeeplink();
    // Cleared once read, so that the next return of focus does not deliver the same link again.
    platform.ResetDeeplink();
    controller->OnApplicationDeepLinkActivated(link);
}

} // namespace

DeepLinkController::DeepLinkController(std::shared_ptr<Platform::IVaneAppController> appController,
                                       Base::Event<Platform::AdState>* interstitialStateChanged,
                                       ::Corvane::Utils::RoutineManager& routines,
                                       Platform::IVaneStaticUtils& platform)
    : _routines(&routines), _platform(platform) {
    if (!appController) {
        throw Base::ArgumentNullException("appController");
    }
    _focus =
        appController->GamehostFocusChanged().Subscribe([this](bool focused) { OnFocusChanged(focused); });
    if (interstitialStateChanged) {
        _interstitial = interstitialStateChanged->Subscribe(
            [this](Platform::AdState state) { OnInterstitialStateChanged(state); });
    }
    std::string launch = _platform.GetDeeplink();
    _platform.ResetDeeplink();
    if (!launch.empty()) {
        _deepLink = std::move(launch);
    }
}

void DeepLinkController::OnFocusChanged(bool focused) {
    if (!focused) {
        return;
    }
    // The handle is empty once the routine manager is gone, and the focus change is then ignored.
    if (auto* host = _routines.Get()) {
        host->StartCor(FocusRoutine(_alive, this, _platform));
    }
}

void DeepLinkController::OnApplicationDeepLinkActivated(const std::string& url) {
    _deepLink.reset();
    if (url.empty() || SceneHelper::IsGameScene()) {
        return;
    }
    if (SceneHelper::IsMenuScene()) {
        ActivateDeepLink(url, false);
        return;
    }
    // Neither menu nor game, so the link waits for the menu scene.
    _deepLink = url;
}

void DeepLinkController::ActivateDeepLink(bool skipSubscribedCheck) {
    // Copied before the slot is cleared, because routing may put the same link back.
    const std::string url = _deepLink.value_or(std::string());
    _deepLink.reset();
    ActivateDeepLink(url, skipSubscribedCheck);
}

void DeepLinkController::ActivateDeepLink(const std::string& url, bool skipSubscribedCheck) {
    if (url.empty() || !SceneHelper::IsMenuScene() || _isAdPlaying) {
        return;
    }
    // A check whose function is not set counts as passed. skipSubscribedCheck lifts only the
    // second one: a popup over the main screen holds back a kept link too.
    if (_mainScreen) {
        // Covered by a popup, or still opening: the link waits for the main
        // menu (the menu scene routes it when its windows close).
        if ((_mainScreen->IsMainScreenOnTop && !_mainScreen->IsMainScreenOnTop()) ||
            (!skipSubscribedCheck && _mainScreen->IsTopWindowSubscribed &&
             !_mainScreen->IsTopWindowSubscribed())) {
            _deepLink = url;
            return;
        }
    }
    if (const auto tournaments = FindService<Tournaments::ITournamentsController>()) {
        // An inactive tournament, or one that declines the link, lets it go on to the events.
        if (tournaments->IsCurrentTournamentActive() && tournaments->OpenTournamentsScreenFromDeeplink(url)) {
            return;
        }
    }
    if (const auto events = FindService<Events::IEventsPublicApi>();
        events && events->TryOpenByDeeplink(url)) {
        return;
    }
    // Said once, so that a link that seems to do nothing can be told from one never received.
    Log::EngineConsole::LogWarning("link " + url + " opens nothing: no event or tournament takes it");
}

void DeepLinkController::OnInterstitialStateChanged(Platform::AdState state) {
    // An advert counts as playing from showing until closed; other states leave the flag as it is.
    if (state == Platform::AdState::showing || state == Platform::AdState::shown) {
        _isAdPlaying = true;
    } else if (state == Platform::AdState::closed) {
        _isAdPlaying = false;
    }
}

} // namespace Corvane::Tallyrun
