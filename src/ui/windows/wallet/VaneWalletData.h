#pragma once

#include "base/EnumNames.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/windows/widgets/VaneWidgetId.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::VaneUI::Wallet {

// Chips choose between Medium and Large, badges and the collect screen
// between Small and Large.
enum class VaneWalletLayoutType : std::int32_t { Small = 0, Medium = 1, Large = 2 };
constexpr std::array<Base::EnumName<VaneWalletLayoutType>, 3> EnumNames(VaneWalletLayoutType) {
    using T = VaneWalletLayoutType;
    return {{{T::Small, "Small"}, {T::Medium, "Medium"}, {T::Large, "Large"}}};
}

struct VaneWalletData;

// The owner's analytics hooks of one wallet; the kit sends no event itself.
// Each action may be empty.
struct VaneWalletAnalyticsData {
    using Action = std::function<void(const VaneWalletData&)>;

    VaneWalletAnalyticsData() = default;
    VaneWalletAnalyticsData(Action showCollectWindow, Action clickOnReward, Action rewardCompleted,
                            Action clickOnCollect)
        : ShowCollectWindow(std::move(showCollectWindow)), ClickOnReward(std::move(clickOnReward)),
          RewardCompleted(std::move(rewardCompleted)), ClickOnCollect(std::move(clickOnCollect)) {}

    // Written by the collect screen when it makes its badges.
    std::int32_t GameMode = 0;
    // The wallet's place among the badges, from 1.
    std::int32_t WalletScreenPosition = 0;
    bool IsRewardedEnableFromWidget = false;

    Action ShowCollectWindow;
    Action ClickOnReward;
    Action RewardCompleted;
    Action ClickOnCollect;
};

// One wallet as its owner hands it to the card. A wallet with an Amount
// below 1 is ignored everywhere: no chip, no badge, no animation. Shared by
// the card, its chips and the collect screen's badges.
struct VaneWalletData {
    // The owner credits the bonus (Amount once more) to its balance.
    using CollectReward = std::function<void(const VaneWalletData&)>;
    // The current balance; negative when it is not available.
    using UpdateAmount = std::function<int(const VaneWalletData&)>;

    VaneWalletData(std::shared_ptr<const Widgets::VaneWidgetId> id, std::shared_ptr<Engine::Sprite> icon,
                   int startAmount, int amount, std::shared_ptr<VaneWalletAnalyticsData> analyticsData)
        : Id(std::move(id)), Icon(std::move(icon)), StartAmount(startAmount), Amount(amount),
          AnalyticsData(std::move(analyticsData)) {}
    VaneWalletData(std::shared_ptr<const Widgets::VaneWidgetId> id, std::shared_ptr<Engine::Sprite> icon,
                   int startAmount, int amount, bool rewardedEnable, CollectReward walletCollectReward,
                   UpdateAmount updateAmountRequest, std::shared_ptr<VaneWalletAnalyticsData> analyticsData)
        : Id(std::move(id)), Icon(std::move(icon)), StartAmount(startAmount), Amount(amount),
          RewardedEnable(rewardedEnable), WalletCollectReward(std::move(walletCollectReward)),
          UpdateAmountRequest(std::move(updateAmountRequest)), AnalyticsData(std::move(analyticsData)) {}

    bool IsShown() const { return Amount >= 1; }
    // Credits the bonus through the owner and marks it earned.
    void OnWalletCollectReward() {
        if (WalletCollectReward) {
            WalletCollectReward(*this);
        }
        IsRewardedCollected = true;
    }

    // Termination requests compare against it; never null.
    std::shared_ptr<const Widgets::VaneWidgetId> Id;
    // Says whether the chip's and badge's motions mirror (right to left); by
    // default they do not.
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();
    std::shared_ptr<Engine::Sprite> Icon;
    // The balance before this game's income.
    int StartAmount = 0;
    // This game's income.
    int Amount = 0;
    bool RewardedEnable = false;
    CollectReward WalletCollectReward;
    UpdateAmount UpdateAmountRequest;
    std::shared_ptr<VaneWalletAnalyticsData> AnalyticsData;
    // Called when the card is destroyed.
    std::function<void()> OnUnload;
    // The doubling is no longer offered.
    bool IsRewardedClosed = false;
    // The bonus was earned.
    bool IsRewardedCollected = false;
};

} // namespace Corvane::VaneUI::Wallet
