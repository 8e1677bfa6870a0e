/*
 * Holds the player's progress, the stored catalogue and the pack cache record in memory, and
 * writes the record concerned back whole through the provider. Initialize fills the three from
 * disk or with fresh records. Day reads and reports both go through GetProgressForMonth, which
 * creates or resizes the month so that the day index is in range. A report is then clamped, may
 * complete its month, is saved, and is announced through the events. File lookups go from a date
 * to its month's content entry, and from there by file id to the cache or the reply.
 */
#include "daily_challenge/core/DailyChallengeDataController.h"

#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"
#include "daily_challenge/core/DateTimeExtensions.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Corvane::Tallyrun::DailyChallenge {

using Core::DateTime;
using namespace DateTimeExtensions;

namespace {

template <class T>
void Save(const DailyChallengeDataProvider& provider, const T& record, std::string_view file) {
    // A record that cannot be encoded is not written; the file keeps its bytes.
    if (auto bytes = DailyChallengeSerializer().TrySerialize(record)) {
        provider.SetDataToFile(*bytes, file);
    }
}

// Counts complete days among the first `upTo`. The cap keeps the end iterator inside the vector:
// 31 asked of a record with 30 days counts 30.
int CompleteDays(const DailyChallengeMonthDataModel& month, std::size_t upTo) {
    const auto end = month.Days.begin() + static_cast<std::ptrdiff_t>(std::min(upTo, month.Days.size()));
    return static_cast<int>(std::count_if(month.Days.begin(), end, Constants::IsComplete));
}

int CompleteDays(const DailyChallengeMonthDataModel& month) {
    return CompleteDays(month, month.Days.size());
}

} // namespace

// A callable is put in at once because calling an empty std::function throws, and HasPackOnDisk
// calls it without a check.
DailyChallengeDataController::DailyChallengeDataController(const DailyChallengeSettings& settings,
                                                           DailyChallengeDataProvider& provider)
    : _settings(settings), _provider(provider),
      _packExists([](const DailyChallengeBackendFileModel&) { return false; }) {}

void DailyChallengeDataController::Initialize() {
    if (std::optional<DailyChallengeModuleDataModel> read = _provider.GetModuleData()) {
        SetData(std::move(*read));
    } else {
        DailyChallengeModuleDataModel fresh;
        fresh.InstallDate = ToUnixTimestamp(DailyChallengeTimeManager::Now());
        fresh.FirstMonthDate = ToUnixTimestamp(FirstMonthForNewPlayer(_settings));
        SetData(std::move(fresh));
        SaveModuleData();
    }
    if (std::optional<DailyChallengeBackendDataModel> read = _provider.GetBackendData()) {
        _backendData = std::move(*read);
        // A stored record may come back without a reply. An empty one is supplied in memory only,
        // with no save, so that users of the record find an object there.
        if (!_backendData.Response) {
            _backendData.Response = std::make_shared<DailyChallengeBackendResponseModel>();
        }
    } else {
        _backendData = {};
        _backendData.Response = std::make_shared<DailyChallengeBackendResponseModel>();
        _backendData.Response->PrepareDictionary();
        SaveBackendData();
    }
    if (std::optional<DailyChallengeCacheManagerDataModel> read = _provider.GetCacheManagerData()) {
        _cacheManagerData = std::move(*read);
    } else {
        _cacheManagerData = {};
        SaveCacheManagerData();
    }
}

DateTime DailyChallengeDataController::FirstMonthForNewPlayer(const DailyChallengeSettings& settings) {
    if (settings.UseStaticData) {
        const DateTime installMonth(settings.InstallDateYear, settings.InstallDateMonth, 1);
        const DateTime today = DailyChallengeTimeManager::Today();
        // The fallback is today itself, not the 1st: with an install month of May and today 14
        // March, the result is 14 March.
        return installMonth > today ? today : installMonth;
    }
    // Counts back from the current time, so a setting of 2 gives a date in January when it is now
    // March.
    return DailyChallengeTimeManager::Now().AddMonths(-settings.MonthBeforeInstallDate);
}

void DailyChallengeDataController::SetData(DailyChallengeModuleDataModel data) {
    _data = std::move(data);
    _data.UpdateFirstMonthDateTime();
}

DailyChallengeMonthDataModel& DailyChallengeDataController::GetProgressForMonth(const DateTime& monthDate) {
    // The key is the month's stamp, so any day of a month leads to the same record.
    const std::uint32_t key = GetMonthUnixDate(monthDate.Date());
    const auto days = static_cast<std::size_t>(DaysInMonth(monthDate));
    if (DailyChallengeMonthDataModel* month = _data.Months.Find(key)) {
        if (month->Days.size() != days) {
            // Cut or padded to the month's length, keeping the days both have.
            month->Days.resize(days, 0.0f);
            SaveModuleData();
        }
        return *month;
    }
    DailyChallengeMonthDataModel month;
    month.Key = key;
    month.Days.assign(days, 0.0f);
    _data.Months.Add(key, std::move(month));
    SaveModuleData();
    // Found again because the local record was moved from. The reference returned must point at
    // the stored one, as callers change it in place.
    return *_data.Months.Find(key);
}

float DailyChallengeDataController::GetProgressForDay(const DateTime& day) {
    // Days count from 1 and the vector from 0, so the 1st is index 0. Asking for a month that has
    // no record yet creates and saves it, even though this only reads.
    return GetProgressForMonth(day).Days[static_cast<std::size_t>(day.Day() - 1)];
}

void DailyChallengeDataController::UpdateProgressForDay(const DateTime& date, float progress) {
    // No number is no progress: it would pass any clamp and be stored.
    if (std::isnan(progress) || date.Date() > DailyChallengeTimeManager::Today()) {
        return;
    }
    DailyChallengeMonthDataModel& month = GetProgressForMonth(date);
    float& stored = month.Days[static_cast<std::size_t>(date.Day() - 1)];
    float clamped = std::clamp(progress, 0.0f, 1.0f);
    // A stored 1 stops here whatever is reported, so a replay at 0.4 cannot reopen the day. A
    // stored 0.4 with a report of 0.2 goes on and is lowered, provided the two differ by at least
    // Epsilon.
    if (Constants::IsComplete(stored) || std::fabs(stored - clamped) < Constants::Epsilon) {
        return;
    }
    // A complete day is final: stored as exactly 1 it also completes its month.
    if (Constants::IsComplete(clamped)) {
        clamped = 1.0f;
    }
    stored = clamped;
    // Copied while `month` is still valid: the handlers run below may add a month record, after
    // which the reference must not be used.
    const std::uint32_t key = month.Key;
    // The exact comparisons rely on the rounding to 1 just above. With 29 days at 1 and one at 0.5
    // a 30-day month stays open; reporting 1 for that last day completes it. The flag check keeps
    // a month already marked from raising the event again.
    if (clamped == 1.0f && !month.IsCompletedMonth &&
        std::ranges::all_of(month.Days, [](float day) { return day >= 1.0f; })) {
        // Set before the event, so a handler that looks at the record finds the month complete.
        month.IsCompletedMonth = true;
        OnCompletedMonth(date);
    }
    // Comes before the next two events, so their handlers run after the new value has been handed
    // to the provider.
    SaveModuleData();
    OnLevelComplete(date, clamped);
    // A subscriber may have added months since: look the record up again.
    OnProgressChanged(*_data.Months.Find(key), date);
}

int DailyChallengeDataController::GetCompletedDaysForMonth(const DateTime& month) {
    return CompleteDays(GetProgressForMonth(month));
}

std::vector<DateTime> DailyChallengeDataController::GetCompletedMonthsDates() const {
    std::vector<DateTime> dates;
    for (const auto& [key, month] : _data.Months) {
        if (month.IsCompletedMonth) {
            dates.push_back(FromUnixTimestamp(key));
        }
    }
    return dates;
}

std::vector<std::pair<DateTime, int>> DailyChallengeDataController::GetAllMonthProgress() const {
    std::vector<std::pair<DateTime, int>> progress;
    for (const auto& [key, month] : _data.Months) {
        progress.emplace_back(FromUnixTimestamp(key), month.IsCompletedMonth
                                                          ? static_cast<int>(month.Days.size())
                                                          : CompleteDays(month));
    }
    return progress;
}

int DailyChallengeDataController::GetAvailableDays() const {
    const DateTime today = DailyChallengeTimeManager::Today();
    const std::uint32_t todayKey = GetMonthUnixDate(today);
    int available = 0;
    for (const auto& [key, month] : _data.Months) {
        if (month.IsCompletedMonth) {
            continue;
        }
        // On the 10th, with 4 of the first 10 days complete, today's month adds 6; another open
        // month of 30 days with 25 complete adds 5. Only stored months are walked, so a month
        // without a record adds nothing.
        const std::size_t days = key == todayKey ? static_cast<std::size_t>(today.Day()) : month.Days.size();
        available += static_cast<int>(std::min(days, month.Days.size())) - CompleteDays(month, days);
    }
    return available;
}

int DailyChallengeDataController::GetCompletedCupsCount() const {
    return static_cast<int>(
        std::ranges::count_if(_data.Months, [](const auto& entry) { return entry.second.IsAwardReceived; }));
}

void DailyChallengeDataController::UpdateAwardStateForMonth(const DateTime& date, bool state) {
    DailyChallengeMonthDataModel& month = GetProgressForMonth(date);
    month.IsAwardReceived = state;
    // Raised before the save, so anything a handler changes in the module data goes into the same
    // write.
    OnUpdateAwardState(month, date);
    SaveModuleData();
}

std::optional<DailyChallengeBackendContentModel>
DailyChallengeDataController::GetContentByDate(const DateTime& date) const {
    // Content is looked up by the month's stamp, so all days of a month share one entry.
    if (const DailyChallengeBackendContentModel* content =
            _cacheManagerData.CachedContent.Find(GetMonthUnixDate(date.Date()))) {
        return *content;
    }
    return std::nullopt;
}

// Null when there is no reply or the reply does not list the id. The pointer leads into the
// reply's own dictionary, so callers copy the file before handing it out.
const DailyChallengeBackendFileModel* DailyChallengeDataController::ReplyFile(std::uint32_t fileId) const {
    return _backendData.Response ? _backendData.Response->FilesDictionary.Find(fileId) : nullptr;
}

bool DailyChallengeDataController::HasPackOnDisk(const DailyChallengeBackendContentModel& content) const {
    const DailyChallengeBackendFileModel* file = _cacheManagerData.CachedFiles.Find(content.FileId);
    // A cache entry alone is not enough; the callback must confirm the file as well.
    return file != nullptr && _packExists(*file);
}

std::optional<DailyChallengeBackendFileModel>
DailyChallengeDataController::GetFileByDate(const DateTime& date) const {
    const std::optional<DailyChallengeBackendContentModel> content = GetContentByDate(date);
    if (!content) {
        return std::nullopt;
    }
    // The cached entry wins over the reply's even when its pack is not on disk. The lookup with
    // replacement below does make that check.
    if (const DailyChallengeBackendFileModel* cached = _cacheManagerData.CachedFiles.Find(content->FileId)) {
        return *cached;
    }
    if (const DailyChallengeBackendFileModel* listed = ReplyFile(content->FileId)) {
        return *listed;
    }
    return std::nullopt;
}

// Tries four sources in turn: the month's own pack on disk, any same-month pack on disk, the
// reply's entry for the own file, and the reply's entry for another same-month file. The two
// middle steps are in this order so that something already on disk is preferred to the month's own
// file that is only listed.
std::optional<DailyChallengeBackendFileModel>
DailyChallengeDataController::GetFileByDateWithRepeatableReplacement(const DateTime& date) const {
    const bool repeatable = _backendData.Response && _backendData.Response->IsRepeatable;
    const std::optional<DailyChallengeBackendContentModel> own = GetContentByDate(date);
    if (own && HasPackOnDisk(*own)) {
        return *_cacheManagerData.CachedFiles.Find(own->FileId);
    }
    // Without repeats no other month may stand in, so the reply's entry for the own file is the
    // last choice.
    if (!repeatable) {
        const DailyChallengeBackendFileModel* listed = own ? ReplyFile(own->FileId) : nullptr;
        return listed ? std::optional(*listed) : std::nullopt;
    }
    std::vector<DailyChallengeBackendContentModel> sameMonth;
    for (const auto& [key, content] : _cacheManagerData.CachedContent) {
        // Only the month number is compared, so for a day in March every March entry qualifies,
        // whatever its year.
        if (FromUnixTimestamp(content.Date).Month() != date.Month()) {
            continue;
        }
        if (HasPackOnDisk(content)) {
            return *_cacheManagerData.CachedFiles.Find(content.FileId);
        }
        // Kept in stored order for the last search, which runs only when no pack is on disk and
        // the own file is not listed.
        sameMonth.push_back(content);
    }
    if (own) {
        if (const DailyChallengeBackendFileModel* listed = ReplyFile(own->FileId)) {
            return *listed;
        }
    }
    for (const DailyChallengeBackendContentModel& content : sameMonth) {
        if (const DailyChallengeBackendFileModel* listed = ReplyFile(content.FileId)) {
            return *listed;
        }
    }
    return std::nullopt;
}

void DailyChallengeDataController::SetModuleData(DailyChallengeModuleDataModel data) {
    SetData(std::move(data));
    // Saved before the event, so handlers run after the new record has been handed to the
    // provider.
    SaveModuleData();
    _migrationCompleted();
}

void DailyChallengeDataController::SaveModuleData() {
    Save(_provider, _data, Constants::ModuleDataFile);
}
void DailyChallengeDataController::SaveBackendData() {
    Save(_provider, _backendData, Constants::ResourcesManagerDataFile);
}
void DailyChallengeDataController::SaveCacheManagerData() {
    Save(_provider, _cacheManagerData, Constants::CacheManagerDataFile);
}

} // namespace Corvane::Tallyrun::DailyChallenge
