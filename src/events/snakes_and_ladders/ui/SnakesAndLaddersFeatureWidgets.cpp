#include "events/snakes_and_ladders/ui/SnakesAndLaddersFeatureWidgets.h"

#include "engine/TemplateReference.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/snakes_and_ladders/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

namespace Analytics = SnakesAndLaddersAnalytics;
using VaneUI::Wallet::VaneWalletData;

// Active, not ended by its terminator, launched.
bool IsShowable(const ISnakesAndLaddersEvent& event) {
    const auto& meta = event.MetaData();
    return meta.GeneralState == SnakesAndLaddersGeneralState::Active &&
           (meta.Flags & static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::Terminated)) == 0 &&
           event.IsCanShowFullUi();
}

// The component of a template's prototype; null when it has none.
template <typename T>
T* PrototypeOf(const std::shared_ptr<const Engine::ViewTemplate>& view) {
    Engine::GameObject* prototype =
        view ? Engine::TemplateReference::ByName(view->Name).Prototype(Engine::TemplateTarget{}) : nullptr;
    return prototype ? prototype->GetComponent<T>() : nullptr;
}

std::uint32_t Position(const VaneWalletData& data) {
    return data.AnalyticsData ? static_cast<std::uint32_t>(data.AnalyticsData->WalletScreenPosition) : 0;
}

} // namespace

SnakesAndLaddersFeatureWidgets::SnakesAndLaddersFeatureWidgets(SnakesAndLaddersController& controller,
                                                               TemplatesSource templates)
    : _controller(controller), _templates(std::move(templates)) {}

const VaneUI::Widgets::VaneWidgetSetup* SnakesAndLaddersFeatureWidgets::Setup() const {
    for (const auto& setup : _setups) {
        if (setup.SetupMode == 1) {
            return &setup;
        }
    }
    return nullptr;
}

SnakesAndLaddersFeatureWidgets::Templates SnakesAndLaddersFeatureWidgets::CurrentTemplates() const {
    if (_templates) {
        return _templates();
    }
    const Core::SubControllerUi* ui = _controller.Ui();
    if (!ui) {
        return {};
    }
    return {PrototypeOf<VaneUI::Wallet::VaneWalletChipsBehaviour>(ui->GetWalletChipsTemplate()),
            PrototypeOf<VaneUI::Wallet::VaneRewardBadgeBehaviour>(ui->GetRewardBadgeTemplate()), ui->GetSystemId()};
}

std::optional<Core::WidgetDataPairs> SnakesAndLaddersFeatureWidgets::GetWidgetsList(std::int32_t) {
    if (!Setup() || _controller.Processor().Events().empty()) {
        return std::nullopt;
    }
    return Core::WidgetDataPairs{};
}

std::optional<Core::WalletDataPairs> SnakesAndLaddersFeatureWidgets::GetWalletsList(std::int32_t) {
    const auto* setup = Setup();
    if (!setup || _controller.Processor().Events().empty()) {
        return std::nullopt;
    }
    const Templates templates = CurrentTemplates();
    Core::WalletDataPairs wallets;
    if (!templates.Chips || !templates.Badge) {
        return wallets;
    }
    for (const auto& event : _controller.Processor().Events()) {
        if (auto data = GetWalletData(*event, templates.SystemId, setup->EnableRewardedForWalletWidget)) {
            wallets.push_back(std::make_shared<VaneUI::Wallet::VaneWalletDataPair>(
                VaneUI::Wallet::VaneWalletDataPair{templates.Chips, templates.Badge, std::move(data)}));
        }
    }
    return wallets;
}

ISnakesAndLaddersEvent* SnakesAndLaddersFeatureWidgets::Find(const VaneWalletData& data) const {
    return data.Id ? _controller.Processor().GetEvent(data.Id->ItemId()).get() : nullptr;
}

std::shared_ptr<VaneWalletData> SnakesAndLaddersFeatureWidgets::GetWalletData(ISnakesAndLaddersEvent& event,
                                                                              std::uint32_t systemId,
                                                                              bool rewardedEnabled) {
    SnakesAndLaddersEventProgressController* race = event.Progress();
    if (!race || !IsShowable(event)) {
        return nullptr;
    }
    const auto asset = event.WalletAsset();
    if (!asset) {
        return nullptr;
    }
    auto analytics = std::make_shared<VaneUI::Wallet::VaneWalletAnalyticsData>(
        [this](const VaneWalletData& data) {
            if (auto* found = Find(data)) {
                const bool rewarded =
                    data.AnalyticsData && data.AnalyticsData->IsRewardedEnableFromWidget && data.RewardedEnable;
                Analytics::WidgetShow(found->AnalyticsSource(), Analytics::WidgetType::currency, Position(data),
                                      data.Amount, rewarded ? std::optional<std::string_view>("rewarded") : std::nullopt);
            }
        },
        [this](const VaneWalletData& data) {
            if (auto* found = Find(data)) {
                Analytics::WidgetAction(found->AnalyticsSource(), Analytics::WidgetType::currency,
                                        Analytics::WidgetActionType::double_currency, Position(data), data.Amount,
                                        "rewarded");
            }
        },
        nullptr, nullptr);
    const auto income = static_cast<int>(race->LastAnyLevelIncome());
    return std::make_shared<VaneWalletData>(
        std::make_shared<const VaneUI::Widgets::VaneWidgetId>(systemId, Constants::Common::EventTypeId,
                                                              event.EventId()),
        nullptr, static_cast<int>(race->Dices()) - income, income, rewardedEnabled && asset->RewardedEnabled,
        [this](const VaneWalletData& data) {
            auto* found = Find(data);
            if (auto* progress = found ? found->Progress() : nullptr; progress && data.Amount > 0) {
                progress->ApplyReward(static_cast<std::uint32_t>(data.Amount), false, "wallet_rewarded", "rewarded");
            }
        },
        [this](const VaneWalletData& data) {
            auto* found = Find(data);
            auto* progress = found ? found->Progress() : nullptr;
            return progress ? static_cast<int>(progress->Dices()) : -1;
        },
        std::move(analytics));
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
