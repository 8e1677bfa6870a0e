/*
 * Derives values from the raw fields of the daily challenge records: a date from a Unix stamp, an
 * order by month, lookup dictionaries and a log text. The stored date and dictionaries do not
 * follow later changes to their sources, so the methods that fill them must run again after such a
 * change.
 */
#include "base/Format.h"
#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/content/records/DailyChallengeCacheManagerDataModel.h"
#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"
#include "daily_challenge/core/DateTimeExtensions.h"

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengeModuleDataModel::UpdateFirstMonthDateTime() {
    _firstMonthDateTime = DateTimeExtensions::FromUnixTimestamp(FirstMonthDate);
}

int DailyChallengeBackendContentModel::CompareTo(const DailyChallengeBackendContentModel& other) const {
    const auto monthNumber = [](std::uint32_t stamp) {
        const Core::DateTime date = DateTimeExtensions::FromUnixTimestamp(stamp);
        return date.Year() * 12 + date.Month();
    };
    const int mine = monthNumber(Date);
    const int theirs = monthNumber(other.Date);
    // Newest month first: December 2023 is 24288 and January 2024 is 24289, so January gives -1
    // against December. The day is ignored, and two stamps of one month compare equal.
    return mine == theirs ? 0 : (mine > theirs ? -1 : 1);
}

void DailyChallengeBackendResponseModel::PrepareDictionary() {
    // Emptied first so that a repeated call leaves no entries of an earlier list behind.
    FilesDictionary.Clear();
    ContentDictionary.Clear();
    for (const DailyChallengeBackendFileModel& file : Files) {
        FilesDictionary.TryAdd(file.FileId, file);
    }
    for (const DailyChallengeBackendContentModel& content : Content) {
        ContentDictionary.TryAdd(content.Date, content);
    }
}

std::string DailyChallengeCacheManagerFileToUpdateModel::ToString() const {
    const std::string file = Base::Format("FileId: {0}, Url: {1}, Crc: {2}, UpdatedAt: {3}", File.FileId,
                                          File.Url, File.Crc, File.UpdatedAt);
    return Base::Format("Content: {0}, OriginalPackPath: {1}, CurrentPackPath: {2}", file, OriginalPackPath,
                        CurrentPackPath);
}

} // namespace Corvane::Tallyrun::DailyChallenge
