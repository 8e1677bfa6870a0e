#pragma once

#include "base/Event.h"
#include "events/framework/analytics/CommonEventBannerAnalytics.h"
#include "events/framework/common/ICommonEventInstance.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalyticsSource.h"
#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventProgressController.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the type controller and its processor ask of one running event of
// the module. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class ISnakesAndLaddersEvent : public Core::ICommonEventInstance {
public:
    virtual const Core::Records::MasterConfigEvent& Config() const = 0;
    // Valid until the common data next moves records.
    virtual SnakesAndLaddersEventMetaData& MetaData() = 0;
    virtual const SnakesAndLaddersEventMetaData& MetaData() const = 0;
    virtual const SnakesAndLaddersAnalyticsSource& AnalyticsSource() const = 0;
    virtual Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() = 0;
    // The race of the event; null before its board is laid.
    virtual SnakesAndLaddersEventProgressController* Progress() = 0;
    // Removes the event's progress file; the next board starts afresh.
    virtual void DeleteData() = 0;
    // The win screen's dice wallet asset of the event's resources; none
    // before they are registered or when the asset does not read.
    virtual std::optional<SnakesAndLaddersEventWalletWidgetScriptable> WalletAsset() = 0;
    // The bytes of `name` in the event's resources package in use; none
    // without the package or the resource.
    virtual std::optional<std::vector<std::uint8_t>> ResourceBytes(const std::string& name) {
        (void)name;
        return std::nullopt;
    }
    // The registered template of the event's menu banner; none before its
    // banner package is registered.
    virtual std::optional<std::string> BannerView() const { return std::nullopt; }
    // Raised when this run of the event ends (filed or restarted); null for
    // an event that cannot end.
    virtual Base::Event<>* Terminated() { return nullptr; }
    virtual bool IsTerminated() const { return false; }
    // The win screen showed the event's progress card.
    virtual void OnWidgetShown() {}
    // The player tapped the progress card (the onboarding's step).
    virtual void OnWidgetClick() {}
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
