#include "app/game_scene/parts/GameSceneParts.h"

#include "ui/windows/wallet/WalletTemplates.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The screen where a wallet card's income is collected; the card itself is
// the win screen's (WinScreenPart).
void AddWindows(GameSceneServices&, VaneUI::UiSceneSettings& windows) {
    VaneUI::Wallet::WalletTemplates::AddCollectScreenTo(windows);
}

} // namespace

const GameScenePart WalletPart{AddWindows, nullptr};

} // namespace Corvane::Tallyrun::GameUi
