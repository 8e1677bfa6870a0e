#pragma once

#include "base/Subscription.h"
#include "engine/tween/Tween.h"
#include "platform/api/ICrossPromoController.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Data {
class IGameModelManager;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data

namespace Corvane::Platform {

class AdsManagerTallyrun;
class IVaneAppController;
class IVaneUtils;

// Cross-promotion at the start of every session (started or merged) that
// is not the tutorial game. Main thread only; needs a running engine host
// for its delayed call.
class CrossPromoController final : public ICrossPromoController {
public:
    struct Hooks {
        // The app is quitting: nothing is scheduled. Empty: never.
        std::function<bool()> IsQuitting;
        // The menu scene is loaded and the main menu is the top window.
        // Empty: never, so nothing shows.
        std::function<bool()> IsMainMenuOnTop;
    };

    // Throws ArgumentException naming "GameModelManager" without a game
    // model manager, ArgumentNullException for a null `ads`, `profile` or
    // `utils`. `app` may be null (no session starts are seen).
    CrossPromoController(std::shared_ptr<IVaneUtils> utils,
                         std::shared_ptr<Tallyrun::Data::UserProfileManager> profile,
                         std::shared_ptr<AdsManagerTallyrun> ads, std::shared_ptr<IVaneAppController> app,
                         std::shared_ptr<Tallyrun::Data::IGameModelManager> gameModelManager, Hooks hooks);
    ~CrossPromoController() override;

    void ShowCrossPromo() override;

private:
    void OnDelayedCall();

    std::shared_ptr<AdsManagerTallyrun> _adsManager;
    std::shared_ptr<Tallyrun::Data::UserProfileManager> _userProfileManager;
    std::shared_ptr<IVaneUtils> _utils;
    std::shared_ptr<Tallyrun::Data::IGameModelManager> _gameModelManager;
    Hooks _hooks;
    Engine::Tween _crossPromoTween;
    Base::Subscription _sessionStateChanged;
};

} // namespace Corvane::Platform
