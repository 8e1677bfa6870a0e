/*
 * Builds the data the wallet card works from, filling in a formatter where none is given, and
 * tells whether there is a wallet to show.
 */
#include "ui/windows/wallet/VaneWalletsWidgetData.h"

#include "ui/windows/widgets/AmountFormatter.h"

#include <algorithm>

namespace Corvane::VaneUI::Wallet {

// The button fades and EnableForceAnimationKillLogic are not parameters: they keep their defaults
// until the owner of the data sets them.
VaneWalletsWidgetData::VaneWalletsWidgetData(
    std::shared_ptr<const Widgets::VaneWidgetId> id, float fullScreenWidth,
    std::vector<VaneWalletDataPair> walletsData, VaneWalletWidgetRewardedData rewardedData,
    std::function<void()> clickSound, std::shared_ptr<Widgets::VaneWidgetAnalyticsData> analyticsData,
    std::function<IWindowsManager*()> getWindowsManager,
    std::shared_ptr<UiElements::IAmountFormatter> amountFormatter, bool isOverrideSorting, int sortingIndex)
    : VaneAbstractWidgetControllerData(std::move(id), std::move(analyticsData)),
      WalletsData(std::move(walletsData)), RewardedData(std::move(rewardedData)),
      AmountFormatter(amountFormatter ? std::move(amountFormatter)
                                      : std::make_shared<Widgets::AmountFormatter>(nullptr)),
      ClickSound(std::move(clickSound)), GetWindowsManager(std::move(getWindowsManager)),
      FullScreenWidth(fullScreenWidth), IsOverrideSorting(isOverrideSorting), SortingIndex(sortingIndex) {}

// False for an empty list, and a pair without Data counts as not shown. On false the card hides in
// Initialize and LaunchAnimation completes without a screen.
bool VaneWalletsWidgetData::HasShownWallet() const {
    return std::ranges::any_of(WalletsData,
                               [](const VaneWalletDataPair& p) { return p.Data && p.Data->IsShown(); });
}

} // namespace Corvane::VaneUI::Wallet
