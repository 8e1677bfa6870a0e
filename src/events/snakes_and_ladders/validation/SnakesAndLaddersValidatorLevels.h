#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEnemiesData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersRestartsData.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// What a valid levels package gives its event. `restarts` is null for a
// pack without "snl_restarts"; `balanceDays` names the variant read (0 for
// an event never restarted).
struct SnakesAndLaddersLevelsContent {
    std::shared_ptr<const SnakesAndLaddersEventBalanceRestartsData> Restarts;
    std::shared_ptr<const SnakesAndLaddersEventBalanceData> Balance;
    std::shared_ptr<const SnakesAndLaddersEventBalanceEnemiesData> Enemies;
    bool IsSegmentChanged = false;
    std::uint8_t NewSegment = 0;
    std::uint32_t BalanceDays = 0;
};

// Reads and checks the balance, opponents and restarts files of an event's
// levels package: a restarted event reads the variant of its length in
// days, and a segment the balance lacks is reported and replaced by the
// balance's first. `packages` must outlive the validator.
class SnakesAndLaddersValidatorLevels final : public SnakesAndLaddersValidatorBase {
public:
    using ValidDelegate = std::function<void(const Core::Records::MasterConfigEventPackage& package,
                                             const SnakesAndLaddersLevelsContent&)>;
    // The event's segment, chosen once per event.
    using SegmentRequestDelegate = std::function<std::uint8_t()>;
    // Whether the event was restarted, and then its length in whole days.
    using RestartsDataRequestDelegate = std::function<std::pair<bool, std::uint32_t>()>;

    SnakesAndLaddersValidatorLevels(Core::Records::MasterConfigEventPackage package,
                                    Core::ICommonEventPackages& packages,
                                    Core::Analytics::AnalyticsEventMeta analyticsEventMeta,
                                    ValidDelegate onValid, SegmentRequestDelegate segmentRequest,
                                    RestartsDataRequestDelegate restartsRequest);

    void Validate() override;
    void Terminate() override;

private:
    struct Files {
        std::shared_ptr<const SnakesAndLaddersEventBalanceData> Balance;
        std::shared_ptr<const SnakesAndLaddersEventBalanceEnemiesData> Enemies;
    };

    std::optional<Files> ReadFiles(std::uint32_t variant) const;
    std::optional<Files> ReadVariantFor(const SnakesAndLaddersEventBalanceRestartsData& restarts,
                                        std::uint32_t& days) const;
    template <class T>
    std::shared_ptr<const T> ReadOne(const std::string& name, std::string_view nullText) const;
    void Report(const std::string& message, Core::Analytics::ExceptionReason reason) const;

    Core::ICommonEventPackages* _packages;
    ValidDelegate _onValid;
    SegmentRequestDelegate _segmentRequest;
    RestartsDataRequestDelegate _restartsRequest;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
