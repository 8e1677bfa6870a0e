#pragma once

#include "ui/elements/IAmountFormatter.h"
#include "ui/windows/wallet/VaneWalletData.h"
#include "ui/windows/widgets/VaneWidgetData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class EaseCurve;
}
namespace Corvane::Platform {
class IRewardedWrapper;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::VaneUI::Wallet {

class VaneRewardBadgeBehaviour;
class VaneWalletChipsBehaviour;

// A wallet as a feature delivers it: the kit's chip and badge templates and
// the wallet.
struct VaneWalletDataPair {
    VaneWalletChipsBehaviour* ChipsTemplate = nullptr;
    VaneRewardBadgeBehaviour* RewardBadgeTemplate = nullptr;
    std::shared_ptr<VaneWalletData> Data;
};

// How the collect screen asks for the rewarded doubling. Without a manager,
// or with NoAds, nothing is doublable.
struct VaneWalletWidgetRewardedData {
    std::shared_ptr<Platform::IRewardedWrapper> RewardedManager;
    std::string RewardedKey;
    bool NoAds = false;
};

// The wallet card's data.
struct VaneWalletsWidgetData : Widgets::VaneAbstractWidgetControllerData {
    // Fades the host's own buttons over (seconds, curve).
    using ButtonsFade = std::function<void(float, const Engine::EaseCurve&)>;

    VaneWalletsWidgetData(std::shared_ptr<const Widgets::VaneWidgetId> id, float fullScreenWidth,
                          std::vector<VaneWalletDataPair> walletsData,
                          VaneWalletWidgetRewardedData rewardedData, std::function<void()> clickSound,
                          std::shared_ptr<Widgets::VaneWidgetAnalyticsData> analyticsData,
                          std::function<IWindowsManager*()> getWindowsManager,
                          std::shared_ptr<UiElements::IAmountFormatter> amountFormatter = nullptr,
                          bool isOverrideSorting = false, int sortingIndex = 0);

    // The card removes pairs on termination requests.
    std::vector<VaneWalletDataPair> WalletsData;
    VaneWalletWidgetRewardedData RewardedData;
    // Never null: when none is given, the kit's formatter over no language
    // (every counter an empty text).
    std::shared_ptr<UiElements::IAmountFormatter> AmountFormatter;
    std::function<void()> ClickSound;
    ButtonsFade HideWinScreenButtons;
    ButtonsFade ShowWinScreenButtons;
    // Required; may answer null (no animation then).
    std::function<IWindowsManager*()> GetWindowsManager;
    // Compared with the chips' LargeItemScreenWidth.
    float FullScreenWidth = 0;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    // Lets a tap skip the collect animation.
    bool EnableForceAnimationKillLogic = false;

    bool HasShownWallet() const;
};

} // namespace Corvane::VaneUI::Wallet
