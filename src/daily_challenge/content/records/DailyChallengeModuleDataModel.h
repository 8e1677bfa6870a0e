#pragma once

#include "core/runtime/DateTime.h"
#include "daily_challenge/content/records/ClassId.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

// The player's progress, the content of "ModuleData". Dates are the module's
// stamps: local calendar seconds since 1970-01-01 read without a zone.
namespace Corvane::Tallyrun::DailyChallenge {

struct DailyChallengeMonthDataModel {
    std::uint32_t Key = 0; // the stamp of the month's 1st at 00:00
    bool IsAwardReceived = false;
    bool IsCompletedMonth = false;
    Serialization::Array<float> Days; // index 0 is day 1; 0 to 1

    friend bool operator==(const DailyChallengeMonthDataModel&,
                           const DailyChallengeMonthDataModel&) = default;
};

struct DailyChallengeModuleDataModel {
    std::uint32_t InstallDate = 0;
    std::uint32_t FirstMonthDate = 0; // a stamp inside the first playable month
    bool IsTutorialShown = false;
    Serialization::Dictionary<std::uint32_t, DailyChallengeMonthDataModel>
        Months; // by month key, stored order

    // FirstMonthDate as a date; not stored.
    const Core::DateTime& FirstMonthDateTime() const { return _firstMonthDateTime; }
    // Recomputes FirstMonthDateTime after FirstMonthDate changed.
    void UpdateFirstMonthDateTime();

    friend bool operator==(const DailyChallengeModuleDataModel& a, const DailyChallengeModuleDataModel& b) {
        return a.InstallDate == b.InstallDate && a.FirstMonthDate == b.FirstMonthDate &&
               a.IsTutorialShown == b.IsTutorialShown && a.Months == b.Months;
    }

private:
    Core::DateTime _firstMonthDateTime;
};

} // namespace Corvane::Tallyrun::DailyChallenge

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::DailyChallenge::DailyChallengeModuleDataModel> {
    using Record = Tallyrun::DailyChallenge::DailyChallengeModuleDataModel;
    static constexpr std::string_view Name = "DailyChallengeModuleDataModel";
    static constexpr std::uint8_t ClassId = Id(Tallyrun::DailyChallenge::ClassId::ModuleDataClass);
    static constexpr auto Fields =
        FieldList(Field(1, &Record::InstallDate), Field(2, &Record::FirstMonthDate),
                  Field(3, &Record::IsTutorialShown), Field(4, &Record::Months));
};

template <> struct RecordTraits<Tallyrun::DailyChallenge::DailyChallengeMonthDataModel> {
    using Record = Tallyrun::DailyChallenge::DailyChallengeMonthDataModel;
    static constexpr std::string_view Name = "DailyChallengeMonthDataModel";
    static constexpr std::uint8_t ClassId = Id(Tallyrun::DailyChallenge::ClassId::MonthDataClass);
    static constexpr auto Fields = FieldList(Field(1, &Record::Key), Field(2, &Record::IsAwardReceived),
                                             Field(3, &Record::IsCompletedMonth), Field(4, &Record::Days));
};

template <>
struct ContainerTraits<Tallyrun::DailyChallenge::DailyChallengeModuleDataModel>
    : Container<Id(Tallyrun::DailyChallenge::ClassId::ModuleDataContainer), RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
