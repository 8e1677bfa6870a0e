#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/windows/wallet/WalletTemplates.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The screen where a wallet card's income is collected; the card itself is
// the win screen's (WinScreenPart).
void AddWalletWindows(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    VaneUI::Wallet::WalletTemplates::AddCollectScreenTo(windows, s.Localization);
}

} // namespace

const GameScenePart WalletPart{AddWalletWindows, nullptr};

} // namespace Corvane::Tallyrun::GameUi
