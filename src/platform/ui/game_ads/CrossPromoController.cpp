/*
 * Waits one second of real time after a request and then tries to show the cross-promotion.
 * Requests come from ShowCrossPromo calls or from the session events the constructor subscribes
 * to, and both paths share one tween, so at most one attempt is pending. Whether adverts are
 * enabled and the main menu is on top is checked when the delay ends, not when it starts.
 */
#include "platform/ui/game_ads/CrossPromoController.h"

#include "base/Exceptions.h"
#include "core/api/IVaneAppController.h"
#include "core/runtime/CTime.h"
#include "engine/tween/Tweens.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "records/api/IGameModelManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/GameType.h"

namespace Corvane::Platform {

CrossPromoController::CrossPromoController(
    std::shared_ptr<IVaneUtils> utils, std::shared_ptr<Tallyrun::Data::UserProfileManager> profile,
    std::shared_ptr<AdsManagerTallyrun> ads, std::shared_ptr<IVaneAppController> app,
    std::shared_ptr<Tallyrun::Data::IGameModelManager> gameModelManager, Hooks hooks)
    : _adsManager(std::move(ads)), _userProfileManager(std::move(profile)), _utils(std::move(utils)),
      _gameModelManager(std::move(gameModelManager)), _hooks(std::move(hooks)) {
    // The checks read the members because the parameters have already been moved from; only app is
    // still held by its parameter.
    if (!_gameModelManager) {
        throw Base::ArgumentException("GameModelManager");
    }
    if (!_adsManager) {
        throw Base::ArgumentNullException("adsManagerTallyrun");
    }
    if (!_userProfileManager) {
        throw Base::ArgumentNullException("userProfileManager");
    }
    if (!_utils) {
        throw Base::ArgumentNullException("utils");
    }
    if (app) {
        _sessionStateChanged = app->SessionStateChanged().Subscribe([this](VaneSessionState state) {
            if ((state == VaneSessionState::started || state == VaneSessionState::merged) &&
                _gameModelManager->GameType() != Tallyrun::Gameplay::GameType::Tutorial) {
                ShowCrossPromo();
            }
        });
    }
}

// The delayed call captures this, so a pending one must not outlive the controller.
CrossPromoController::~CrossPromoController() {
    _crossPromoTween.Kill();
}

void CrossPromoController::ShowCrossPromo() {
    if (_hooks.IsQuitting && _hooks.IsQuitting()) {
        return;
    }
    // A new request restarts the wait: calls at 0 s and 0.6 s give one attempt, at 1.6 s.
    _crossPromoTween.Kill();
    // Real time: a paused game still shows it.
    _crossPromoTween = Engine::Tweens::DelayedCall(
        1.f, [this] { OnDelayedCall(); }, true);
}

void CrossPromoController::OnDelayedCall() {
    const bool allowed = _adsManager->IsAdsEnabled() && _hooks.IsMainMenuOnTop && _hooks.IsMainMenuOnTop();
    // The time is saved only when the manager reports the promotion as shown, so a refused attempt
    // leaves the last interstitial time alone.
    if (allowed && _adsManager->ShowCrossPromo()) {
        _userProfileManager->SetLastShowInter(Core::CTime::Now());
    }
}

} // namespace Corvane::Platform
