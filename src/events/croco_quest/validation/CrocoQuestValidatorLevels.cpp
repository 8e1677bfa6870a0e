/*
 * Picks the balance and sequence records for an event and hands them to the valid callback.
 * Validate asks for the player's segment, tries that segment's own pair of files first and the
 * default pair second, and ends in either Pass or FailLogic. TryRead does the loading for both
 * attempts and reports a failure itself, so Validate needs to know only whether a pair came back.
 */
#include "base/Format.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/balance/CrocoQuestBalanceChecks.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "events/croco_quest/validation/CrocoQuestValidators.h"

#include <utility>

namespace Corvane::Tallyrun::Events::CrocoQuest {

CrocoQuestValidatorLevels::CrocoQuestValidatorLevels(Core::Records::MasterConfigEventPackage package,
                                                     Core::ICommonEventPackages& packages,
                                                     Core::Analytics::AnalyticsEventMeta analyticsEventMeta,
                                                     ValidDelegate onValid,
                                                     SegmentRequestDelegate segmentRequest)
    : CrocoQuestValidatorBase(std::move(package), std::move(analyticsEventMeta)), _packages(&packages),
      _onValid(std::move(onValid)), _segmentRequest(std::move(segmentRequest)) {}

void CrocoQuestValidatorLevels::Validate() {
    // Without a request callback the segment is the default one, so the segment's own files are
    // not tried and the change flag stays false.
    const std::uint8_t segment = _segmentRequest ? _segmentRequest() : Constants::Balance::DefaultSegment;
    bool isSegmentChanged = false;
    if (segment != Constants::Balance::DefaultSegment) {
        if (const auto pair = TryRead(Base::Format(Constants::Path::BalanceOfSegment, segment),
                                      Base::Format(Constants::Path::SequenceOfSegment, segment))) {
            return Pass(*pair, false, segment);
        }
        // Reached only when the segment's own pair failed. If segment 3 has an unusable pair and
        // the default pair reads, Pass gets true together with the default segment, not 3.
        isSegmentChanged = true;
    }
    if (const auto pair =
            TryRead(std::string(Constants::Path::Balance), std::string(Constants::Path::Sequence))) {
        return Pass(*pair, isSegmentChanged, Constants::Balance::DefaultSegment);
    }
    // Each read has reported its own cause.
    FailLogic();
}

void CrocoQuestValidatorLevels::Pass(const Pair& pair, bool isSegmentChanged, std::uint8_t segment) {
    PassLogic();
    // Terminate empties the callback, so a pass after it still runs PassLogic but delivers
    // nothing.
    if (_onValid) {
        _onValid(pair.Balance, pair.Sequence, isSegmentChanged, segment);
    }
}

std::optional<CrocoQuestValidatorLevels::Pair>
CrocoQuestValidatorLevels::TryRead(const std::string& balancePath, const std::string& sequencePath) {
    // Used for missing bytes and failed checks, while the lambda below reports bytes that do not
    // parse as an exception. Both return nullopt, so a step can report and leave in one statement.
    const auto invalid = [this](const std::string& message) {
        ReportInvalid(message);
        return std::nullopt;
    };
    const auto unreadable = [this](const std::string& message) {
        CrocoQuestAnalytics::PackageException(AnalyticsEventMeta(), Package(), message,
                                              Core::Analytics::ExceptionReason::parse_error);
        return std::nullopt;
    };
    const auto& facade = CrocoQuestBalanceSerializer();
    const auto balanceBytes =
        _packages->GetCvrResourceBytes(Package().PackageType, Package().PackageId, balancePath);
    if (!balanceBytes) {
        return invalid("balance bytes are null. path: " + balancePath);
    }
    auto balance =
        facade.TryDeserialize<CrocoQuestEventBalanceData>(Serialization::ReadBuffer(*balanceBytes));
    if (!balance) {
        return unreadable("cant deserialize. path: " + balancePath + " e:" + balance.Error().message);
    }
    if (const auto check = CrocoQuestEventBalanceDataExt::IsValid(&*balance); !check.Valid) {
        return invalid("path: " + balancePath + ". error: " + check.Error);
    }
    // The record is moved out only after its check has passed; the local balance must not be read
    // below this line. The sequence starts as null and stays so when the balance uses none.
    Pair pair{std::make_shared<CrocoQuestEventBalanceData>(std::move(*balance)), nullptr};
    if (!pair.Balance->Meta->UseSequence) {
        return pair;
    }
    const auto sequenceBytes =
        _packages->GetCvrResourceBytes(Package().PackageType, Package().PackageId, sequencePath);
    if (!sequenceBytes) {
        return invalid("sequence bytes are null. path: " + sequencePath);
    }
    auto sequence =
        facade.TryDeserialize<CrocoQuestEventSequenceData>(Serialization::ReadBuffer(*sequenceBytes));
    if (!sequence) {
        return unreadable("cant deserialize. path: " + sequencePath + ". e:" + sequence.Error().message);
    }
    // A bad sequence also discards the good balance, since the result is a whole pair or nothing.
    if (const auto check = CrocoQuestEventSequenceDataExt::IsValid(&*sequence); !check.Valid) {
        return invalid("path: " + sequencePath + ". error: " + check.Error);
    }
    pair.Sequence = std::make_shared<CrocoQuestEventSequenceData>(std::move(*sequence));
    return pair;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
