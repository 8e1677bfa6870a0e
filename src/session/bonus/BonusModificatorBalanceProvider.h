#pragma once

#include "base/Result.h"
#include "base/Subscription.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "session/api/BonusRecords.h"
#include "session/api/net/IResourceProviderFacade.h"
#include "session/bonus/IBonusBalance.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

enum class BalanceParseFailure {
    // The package holds no "BalanceDefinition" (or is no package at all).
    NoResource,
    // The resource is no valid balance record container.
    InvalidRecord,
};

// The bonus balance: registers the resource "bonus_balance" (shipped as
// "bonus_balance/bonus_balance.cvr", downloaded as "bonus_balance/" +
// configUrl + ".cvr" when configUrl is set) and keeps the last balance that
// parsed. A failed load or parse keeps the balance before it and is reported
// as a handled exception. Main thread only.
class BonusModificatorBalanceProvider final : public IBonusBalance {
public:
    static constexpr const char* ResourceId = "bonus_balance";
    static constexpr const char* ResourceName = "BalanceDefinition";

    // A null resource provider throws ArgumentNullException("IResourceProviderFacade").
    // Starts the first update at once. Without `errors`, a broken balance goes
    // unreported.
    BonusModificatorBalanceProvider(
        std::shared_ptr<Net::IResourceProviderFacade> resourceProvider, std::string configUrl,
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});
    BonusModificatorBalanceProvider(const BonusModificatorBalanceProvider&) = delete;
    BonusModificatorBalanceProvider& operator=(const BonusModificatorBalanceProvider&) = delete;
    ~BonusModificatorBalanceProvider();

    // The last balance parsed; null before the first success.
    std::shared_ptr<const BonusBalanceConfig> GetBonusBalanceConfig() const override { return _config; }
    // Stops following resource updates and cancels a running update.
    void Dispose();

    // The balance in a package's bytes; a package that does not open is
    // reported to `errors`.
    static Base::Result<BonusBalanceConfig, BalanceParseFailure>
    Parse(std::span<const std::uint8_t> package, Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);

private:
    void StartUpdate();
    static Core::Tasks::Task<> Update(std::shared_ptr<BonusModificatorBalanceProvider*> self,
                                      std::shared_ptr<Net::IResourceProviderFacade> provider,
                                      Core::Tasks::CancellationToken token);
    // Reports a failure and keeps the balance; a success replaces it.
    void Apply(std::span<const std::uint8_t> package);

    std::shared_ptr<Net::IResourceProviderFacade> _resourceProvider;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
    std::shared_ptr<const BonusBalanceConfig> _config;
    Base::Subscription _updated;
    // Lets a running update tell that its provider has gone.
    std::shared_ptr<BonusModificatorBalanceProvider*> _self;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
