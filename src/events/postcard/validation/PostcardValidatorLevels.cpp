/*
 * Picks the balance an event goes on with: the one for its segment, or the default one when that
 * fails. Validate reads the event's segment, state and stage count, runs TryReadAndValidate once
 * or twice, and ends in either Pass or FailLogic. TryReadAndValidate reports each failure itself,
 * so Validate needs just its empty result.
 */
#include "events/postcard/validation/PostcardValidatorLevels.h"

#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/records/PostcardBalanceChecks.h"
#include "events/postcard/records/PostcardSerializers.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Postcard {

PostcardValidatorLevels::PostcardValidatorLevels(Core::Records::MasterConfigEventPackage package,
                                                 Core::ICommonEventPackages& packages,
                                                 Core::Analytics::AnalyticsEventMeta analyticsEventMeta,
                                                 ValidDelegate onValid, const IPostcardEventParts& ev)
    : EventKitPackageValidator(std::move(package), packages, std::move(analyticsEventMeta),
                               std::move(onValid)),
      _ev(&ev) {}

void PostcardValidatorLevels::Validate() {
    std::uint8_t segment = _ev->Segment();
    const std::string path = PostcardBalanceChecks::GetBalancePath(segment);
    // Zero switches the count check off, so an event in any state but Active accepts a balance
    // with any number of stages.
    const std::uint32_t expectedStages =
        _ev->GeneralState() == PostcardGeneralState::Active ? _ev->StagesCount() : 0;
    bool isSegmentChanged = false;
    auto balance = TryReadAndValidate(path, expectedStages);
    // With segment 2 and a broken balance, a good default ends in Pass with isSegmentChanged true
    // and segment 0. Segment 0 gets no second attempt.
    if (!balance && segment != 0) {
        balance = TryReadAndValidate(PostcardBalanceChecks::DefaultBalancePath, expectedStages);
        segment = 0;
        isSegmentChanged = true;
    }
    if (!balance) {
        FailLogic();
        return;
    }
    Pass(*balance, isSegmentChanged, segment);
}

std::optional<PostcardEventBalanceData>
PostcardValidatorLevels::TryReadAndValidate(const std::string& path, std::uint32_t expectedStages) {
    const auto invalid = [this](const std::string& message) {
        ReportInvalid(message);
        return std::nullopt;
    };
    const auto bytes = Sources().GetCvrResourceBytes(Package().PackageType, Package().PackageId, path);
    if (!bytes) {
        return invalid("balance bytes are null. path: " + path);
    }
    auto balance = PostcardBalanceSerializer().TryDeserialize<PostcardEventBalanceData>(*bytes);
    if (!balance) {
        PostcardAnalytics::PackageException(AnalyticsEventMeta(), Package(),
                                            "cant deserialize. path: " + path +
                                                " e: " + balance.Error().message,
                                            Core::Analytics::ExceptionReason::parse_error);
        return std::nullopt;
    }
    // The content check comes before the count, so a balance that fails both is reported with its
    // content error.
    if (const std::string error = PostcardBalanceChecks::BalanceError(&*balance); !error.empty()) {
        return invalid("path: " + path + ". error: " + error);
    }
    // An active event with 5 stages rejects a balance of 4 or 6, even one that passed the checks
    // above.
    if (expectedStages != 0 && expectedStages != balance->Stages.size()) {
        return invalid("path: " + path + ". error: wrong-stages-count");
    }
    return std::move(*balance);
}

} // namespace Corvane::Tallyrun::Events::Postcard
