/*
 * Builds the coin bet's services and binds them in two steps. InstallData makes the saved bet's
 * manager and returns it, so that the caller can hand it to Install as deps.Data. Install then
 * gathers what the controller needs and binds the controller. Each object is bound under its
 * interface and its own type from one shared pointer, so both bindings refer to the same instance.
 */
#include "economy/extra_challenge/install/CoinBetInstall.h"

#include "core/di/ServiceBinding.h"
#include "economy/api/CoinsFacadeDummy.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "economy/extra_challenge/ExtraChallengeDataManager.h"
#include "economy/extra_challenge/ExtraChallengeParameters.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"

namespace Corvane::Tallyrun::ExtraChallenge {

using Core::DI::BindService;

std::shared_ptr<ExtraChallengeDataManager>
InstallData(Core::ContextBase& context, std::shared_ptr<DataManagement::IDataProvider> binary) {
    auto data = std::make_shared<ExtraChallengeDataManager>(std::move(binary));
    BindService<Economy::IExtraChallengeDataManager>(context, data);
    BindService<ExtraChallengeDataManager>(context, data);
    return data;
}

void Install(Core::ContextBase& context, const CoinBetInstallDeps& deps) {
    ExtraChallengeController::Services bet;
    bet.Data = deps.Data;
    // The switch is copied here, so a later change of deps.Enabled doesn't reach the controller.
    bet.Parameters = std::make_shared<ExtraChallengeParameters>(deps.Params, deps.Enabled);
    // The dummy replaces a null facade, so bet.Coins is set either way.
    bet.Coins = deps.Coins ? deps.Coins : std::make_shared<Coins::CoinsFacadeDummy>();
    bet.Analytics = deps.Analytics;
    bet.GameModel = deps.GameModel;
    bet.GameProfile = deps.GameProfile;
    bet.FinishedDefaultGames = deps.FinishedDefaultGames;
    bet.DaysSinceInstall = deps.DaysSinceInstall;
    bet.EmojiMessage = deps.EmojiMessage;
    bet.Errors = deps.Errors;
    bet.Random = deps.Random;
    auto controller = std::make_shared<ExtraChallengeController>(std::move(bet));
    BindService<Economy::IExtraChallengeController>(context, controller);
    BindService<ExtraChallengeController>(context, controller);
}

} // namespace Corvane::Tallyrun::ExtraChallenge
