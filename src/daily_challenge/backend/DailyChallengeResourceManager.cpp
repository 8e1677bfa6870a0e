/*
 * Drives one update as a chain of callbacks: RunUpdate passes through LoadLocalContent into
 * DownloadContent, whose reply lands in OnContentComplete, and that settles the cache tables
 * before DownloadCvrPacks asks for files. The steps share the stored response and cache tables
 * held by the data controller, so their order matters: DecideCache must finish before
 * RemoveUnneededFiles reads what is still used. Two flags steer overlapping runs,
 * _downloadingContent for the catalogue or a forced pack and _localContentLoading for the shipped
 * packs. Asynchronous callbacks hold a weak reference to _alive and check it before touching the
 * manager. Failures meet in ReportError, which stores the popup reason and raises the error event.
 */
#include "daily_challenge/backend/DailyChallengeResourceManager.h"

#include "base/EnumNames.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/Yield.h"
#include "daily_challenge/content/cache/DailyChallengeLocalPath.h"
#include "daily_challenge/content/cache/PackageFallbackData.h"
#include "daily_challenge/content/cache/Validator.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"
#include "daily_challenge/core/DateTimeExtensions.h"

#include <algorithm>
#include <unordered_set>

namespace Corvane::Tallyrun::DailyChallenge {

using DateTimeExtensions::FromUnixTimestamp;
using DateTimeExtensions::GetMonthUnixDate;
using DateTimeExtensions::ToUnixTimestamp;

namespace {

// Both parameters are taken by value so that they live in the coroutine's frame across the
// suspension; references could dangle by the time it resumes.
Core::Tasks::Task<void> NextDrain(std::weak_ptr<int> alive, std::function<void()> then) {
    co_await Core::Tasks::Yield();
    if (!alive.expired()) {
        then();
    }
}

} // namespace

DailyChallengeResourceManager::DailyChallengeResourceManager(Services services)
    : _services(std::move(services)) {}

void DailyChallengeResourceManager::Initialize() {
    // Without a session event the manager still gets the one update started below, and later ones
    // come only from direct calls or OnFileInvalidated.
    if (_services.SessionStateChanged) {
        _sessionSubscription =
            _services.SessionStateChanged->Subscribe([this](Platform::VaneSessionState state) {
                if (state == Platform::VaneSessionState::started) {
                    StartUpdate();
                }
            });
    }
    StartUpdate();
}

void DailyChallengeResourceManager::StartUpdate() {
    // A frame later, so handlers that subscribe during the module's start
    // see the first update.
    Core::Tasks::Forget(NextDrain(_alive, [this] { RunUpdate(); }));
}

void DailyChallengeResourceManager::RunUpdate() {
    // DownloadContent tests the same flag again, because the shipped packs load asynchronously and
    // another update can overtake this one. If a second update arrives while the first is still
    // reading packs, LoadLocalContent lets the second through at once and it asks for the
    // catalogue; when the first gets there during that request, it is turned away.
    if (_downloadingContent) {
        return;
    }
    std::weak_ptr<int> alive = _alive;
    LoadLocalContent([this, alive] {
        if (!alive.expired()) {
            DownloadContent();
        }
    });
}

void DailyChallengeResourceManager::OnFileInvalidated() {
    // Must be cleared before the update runs, or LoadLocalContent would skip the shipped packs.
    // The next pass then selects the entries whose pack is no longer on disk, along with missing
    // or outdated ones.
    _localContentLoading = false;
    StartUpdate();
}

std::pair<Core::DateTime, Core::DateTime> DailyChallengeResourceManager::MonthRange() const {
    const Core::DateTime first = FromUnixTimestamp(_services.Data.Data().FirstMonthDate);
    const Core::DateTime today = DailyChallengeTimeManager::Today();
    // With the threshold at the 20th, 10 March gives a range ending on 10 March, so content
    // stamped 1 April is outside it. On 25 March the range ends on 25 April and the April content
    // is included, which lets its pack arrive before the month begins.
    const Core::DateTime to =
        today.Day() >= Constants::Backend::DateForDownloadNextMonth ? today.AddMonths(1) : today;
    return {Core::DateTime(first.Year(), first.Month(), 1), to};
}

// Both bounds are inclusive, so the first playable month itself passes because the range starts on
// its 1st. A zero date is reported and refused before any comparison.
bool DailyChallengeResourceManager::IsContentBetweenDates(
    const DailyChallengeBackendContentModel& content) const {
    if (content.Date == 0) {
        DailyChallengeAnalytics::Error(ErrorType::dc_content_local, ErrorCode::ContentIsNotValid, "Date=0");
        return false;
    }
    const auto [from, to] = MonthRange();
    return ToUnixTimestamp(from) <= content.Date && content.Date <= ToUnixTimestamp(to);
}

// Goes through the CachedFiles record and not the bare id, so a pack counts as present only as the
// cache manager judges that record.
bool DailyChallengeResourceManager::OnDisk(std::uint32_t fileId) const {
    const DailyChallengeBackendFileModel* file = _services.Data.CacheManagerData().CachedFiles.Find(fileId);
    return _services.Cache.IsFileExists(file);
}

void DailyChallengeResourceManager::LoadLocalContent(std::function<void()> then) {
    if (_localContentLoading) {
        then();
        return;
    }
    // Set before the early exits below, so a pass that finds nothing to load still counts as this
    // run's load. Nothing lowers it when loading ends; only OnFileInvalidated does.
    _localContentLoading = true;
    const std::optional<DailyChallengeLocalContentSettings>& local = _services.LocalContent;
    if (_services.Settings.UseCustomCvr || !local) {
        then();
        return;
    }
    const DailyChallengeBackendResponseModel& response = local->Response;
    auto selected = std::make_shared<std::vector<DailyChallengeBackendContentModel>>();
    const DailyChallengeCacheManagerDataModel& tables = _services.Data.CacheManagerData();
    // A repeatable shipped set skips the date range, while validity is checked for every entry. An
    // entry is then selected if its month has no cached record, the cached record is older, or its
    // pack is not on disk. For example, cached UpdatedAt 100 against shipped 100 with the pack
    // present is skipped; shipped 150 is selected.
    for (const DailyChallengeBackendContentModel& content : response.Content) {
        if (!Validator::IsValidContent(&content) ||
            (!response.IsRepeatable && !IsContentBetweenDates(content))) {
            continue;
        }
        const DailyChallengeBackendContentModel* cached = tables.CachedContent.Find(content.Date);
        const DailyChallengeBackendFileModel* localFile = response.FilesDictionary.Find(content.FileId);
        const bool packOnDisk = localFile != nullptr && OnDisk(localFile->FileId);
        if (cached == nullptr || cached->UpdatedAt < content.UpdatedAt || !packOnDisk) {
            selected->push_back(content);
        }
    }
    if (selected->empty()) {
        then();
        return;
    }
    DailyChallengeBackendDataModel& backend = _services.Data.BackendData();
    // Only a stored response that exists but lists no months is replaced, so that it carries the
    // shipped set's repeat flag. A response with months is left untouched, as is an absent one.
    if (backend.Response && backend.Response->Content.empty()) {
        backend.Response = std::make_shared<DailyChallengeBackendResponseModel>();
        backend.Response->IsRepeatable = response.IsRepeatable;
        backend.Response->PrepareDictionary();
        _services.Data.SaveBackendData();
    }
    LoadLocalEntry(std::move(selected), 0, std::move(then));
}

// Handles one entry per call and moves to the next index from the request's callback, so the packs
// are read one after another. `then` runs once the index passes the end, whether or not the
// individual packs were saved.
void DailyChallengeResourceManager::LoadLocalEntry(
    std::shared_ptr<std::vector<DailyChallengeBackendContentModel>> entries, std::size_t index,
    std::function<void()> then) {
    if (index >= entries->size()) {
        then();
        return;
    }
    // Copied, because the callbacks run after this call has returned and `entries` may have been
    // moved on by then.
    const DailyChallengeBackendContentModel content = (*entries)[index];
    const DailyChallengeLocalContentSettings& local = *_services.LocalContent;
    const DailyChallengeBackendFileModel* found = local.Response.FilesDictionary.Find(content.FileId);
    const std::optional<std::filesystem::path> folder =
        DailyChallengeLocalPath::GetStreamingAssetsContentPath(
            _services.Assets, DailyChallengeBackendPlatform::android, local.Subfolder);
    if (found == nullptr || !folder) {
        // The folder lookup uses the same inputs for every entry, so a missing folder is reported
        // for the first one only and not once per pack.
        if (!folder && index == 0) {
            DailyChallengeAnalytics::Error(ErrorType::dc_content_local, ErrorCode::RequestFailed,
                                           "subfolder=" + local.Subfolder);
        }
        LoadLocalEntry(std::move(entries), index + 1, std::move(then));
        return;
    }
    const DailyChallengeBackendFileModel file = *found;
    const std::string path = (*folder / std::to_string(file.FileId)).string();
    std::weak_ptr<int> alive = _alive;
    // Marked mutable because it moves its captures into the following step, so a given copy must
    // be called only once. That holds because just one of the request's two callbacks runs.
    auto next = [this, alive, entries, index, then](void) mutable {
        if (!alive.expired()) {
            LoadLocalEntry(std::move(entries), index + 1, std::move(then));
        }
    };
    _services.Backend.RequestLocalResource(
        path,
        [this, alive, content, file, next](const Net::CNetworkRequestSucceedResult& result) mutable {
            if (alive.expired()) {
                return;
            }
            const std::vector<std::uint8_t> bytes = result.DownloadHandler->data();
            // The month is recorded as cached only after its pack is saved, so a failed save does
            // not add a record for a pack that was not stored. The chain goes on either way.
            if (_services.Cache.SaveFile(bytes, file)) {
                _services.Cache.AddContentToCached(content);
            }
            next();
        },
        [alive, path, next](const Net::CNetworkRequestFailedResult&) mutable {
            if (alive.expired()) {
                return;
            }
            DailyChallengeAnalytics::Error(ErrorType::dc_content_local, ErrorCode::RequestFailed,
                                           "path=" + path);
            next();
        });
}

void DailyChallengeResourceManager::DownloadContent() {
    if (_downloadingContent) {
        return;
    }
    // Must be raised before the request. Without an endpoint the error handler runs inside
    // RequestContent and lowers the flag through OnContentFailed; raising it afterwards would
    // leave it set and block every later update.
    _downloadingContent = true;
    const auto [from, to] = MonthRange();
    std::weak_ptr<int> alive = _alive;
    _services.Backend.RequestContent(
        _services.Endpoint, _services.Data.BackendData().ResponseEtag, _services.AppVersion,
        ToUnixTimestamp(from), ToUnixTimestamp(to),
        [this, alive](const std::shared_ptr<Core::IFallbackData>& error) {
            if (!alive.expired()) {
                OnContentFailed(error);
            }
        },
        {},
        [this, alive](std::shared_ptr<DailyChallengeBackendResponseModel> response, std::uint32_t serverTime,
                      const std::string& hash) {
            if (!alive.expired()) {
                OnContentComplete(std::move(response), serverTime, hash);
            }
        });
}

void DailyChallengeResourceManager::OnContentComplete(
    std::shared_ptr<DailyChallengeBackendResponseModel> response, std::uint32_t serverTime,
    const std::string& hash) {
    DailyChallengeBackendDataModel& backend = _services.Data.BackendData();
    // An empty response means the catalogue is unchanged, so the stored one and its etag stay and
    // go through the same cache decisions again. That is how work cut short in an earlier run gets
    // picked up.
    if (response) {
        backend.Response = std::move(response);
        backend.ResponseEtag = hash;
    }
    // DecideCache and RemoveUnneededFiles dereference the stored response without a check, so one
    // has to exist from here on.
    if (!backend.Response) {
        backend.Response = std::make_shared<DailyChallengeBackendResponseModel>();
    }
    backend.ServerTime = serverTime;
    _services.Data.SaveBackendData();
    _services.Data.SaveModuleData();

    auto& content = backend.Response->Content;
    std::ranges::stable_sort(content, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    const std::uint32_t thisMonth = GetMonthUnixDate(DailyChallengeTimeManager::Today());
    const auto current =
        std::ranges::find_if(content, [thisMonth](const auto& c) { return c.Date == thisMonth; });
    // Puts the current month at the front by swapping, not by shifting. With A, B, C, D sorted and
    // C current, the result is C, B, A, D, so only the first place has a guaranteed meaning
    // afterwards.
    if (current != content.end() && current != content.begin()) {
        std::iter_swap(content.begin(), current);
    }
    // Needed before the loop below, since DecideCache finds the reply's files through
    // FilesDictionary.
    backend.Response->PrepareDictionary();
    for (const DailyChallengeBackendContentModel& entry : content) {
        DecideCache(entry);
    }
    RemoveUnneededFiles();
    _services.Data.SaveCacheManagerData();
    // Lowered before the event, so a handler that asks for an update or a forced pack is not
    // turned away.
    _downloadingContent = false;
    _contentUpdated();
    DownloadCvrPacks();
}

// Chooses between replacing a month's cached record now and parking the new one in
// CachedContentToUpdate until its pack arrives. The aim of parking is to keep a playable pack: if
// the month has file 7 on disk and a newer reply names file 9, which is not there yet, the record
// for 7 stays and 9 waits.
void DailyChallengeResourceManager::DecideCache(const DailyChallengeBackendContentModel& c) {
    DailyChallengeCacheManagerDataModel& tables = _services.Data.CacheManagerData();
    const DailyChallengeBackendResponseModel& response = *_services.Data.BackendData().Response;
    const DailyChallengeBackendContentModel* cached = tables.CachedContent.Find(c.Date);
    if (cached == nullptr) {
        tables.CachedContent[c.Date] = c;
        return;
    }
    if (cached->UpdatedAt >= c.UpdatedAt) {
        return;
    }
    // With the old pack gone there is nothing playable to protect, so the new record takes over at
    // once.
    if (!OnDisk(cached->FileId)) {
        tables.CachedContent[c.Date] = c;
        return;
    }
    const DailyChallengeBackendFileModel* replyFile = response.FilesDictionary.Find(c.FileId);
    if (replyFile == nullptr) {
        return;
    }
    // The same file id means no second pack to wait for. Whether its bytes are outdated is settled
    // later, when DownloadCvrPacks checks the file.
    if (cached->FileId == c.FileId) {
        tables.CachedContent[c.Date] = c;
        return;
    }
    const DailyChallengeBackendFileModel* cachedNew = tables.CachedFiles.Find(c.FileId);
    if (cachedNew == nullptr || cachedNew->UpdatedAt != replyFile->UpdatedAt || !OnDisk(c.FileId)) {
        tables.CachedContentToUpdate[c.Date] = c;
        return;
    }
    // The new pack is already on disk in the version the reply names, so the switch needs no
    // download.
    tables.CachedContent[c.Date] = c;
}

void DailyChallengeResourceManager::RemoveUnneededFiles() {
    DailyChallengeCacheManagerDataModel& tables = _services.Data.CacheManagerData();
    const DailyChallengeBackendResponseModel& response = *_services.Data.BackendData().Response;
    std::unordered_set<std::uint32_t> used;
    for (const auto& [month, content] : tables.CachedContent) {
        used.insert(content.FileId);
    }
    // Collected first and deleted afterwards, so the walk over CachedFiles has ended before any
    // call that may change the cache. A file stays if either the reply lists it or a cached month
    // uses it; the second case keeps an old pack while its replacement is pending.
    std::vector<DailyChallengeBackendFileModel> unneeded;
    for (const auto& [id, file] : tables.CachedFiles) {
        if (!response.FilesDictionary.ContainsKey(id) && !used.contains(id)) {
            unneeded.push_back(file);
        }
    }
    for (const DailyChallengeBackendFileModel& file : unneeded) {
        _services.Cache.DeleteFile(file);
        _services.Cache.DeleteFileData(file);
    }
}

void DailyChallengeResourceManager::DownloadCvrPacks() {
    const std::shared_ptr<DailyChallengeBackendResponseModel> response =
        _services.Data.BackendData().Response;
    if (!response || _services.Settings.UseCustomCvr) {
        return;
    }
    const DailyChallengeCacheManagerDataModel& tables = _services.Data.CacheManagerData();
    std::vector<DailyChallengeBackendFileModel> files;
    std::unordered_set<std::uint32_t> taken;
    const auto collect = [&](const DailyChallengeBackendContentModel& content) {
        const DailyChallengeBackendFileModel* file = response->FilesDictionary.Find(content.FileId);
        // Several months may name the same file; `taken` lets it be requested once.
        if (file == nullptr || taken.contains(file->FileId)) {
            return;
        }
        FileCheckFailReason reason = FileCheckFailReason::None;
        if (_services.Cache.IsSameOrNewerFileExists(file, reason)) {
            return;
        }
        // A file that failed its checksum is removed before the new download; other failure
        // reasons leave the existing file in place.
        if (reason == FileCheckFailReason::Crc) {
            _services.Cache.DeleteFile(*file);
        }
        taken.insert(file->FileId);
        files.push_back(*file);
    };
    for (const auto& [month, content] : tables.CachedContent) {
        collect(content);
    }
    for (const auto& [month, content] : tables.CachedContentToUpdate) {
        collect(content);
    }
    std::weak_ptr<int> alive = _alive;
    // The requests are all issued in this loop without waiting for one another, and each file
    // works through the hosts on its own.
    for (const DailyChallengeBackendFileModel& file : files) {
        DownloadPack(file, 0,
                     [this, alive](const DailyChallengeBackendFileModel& f, bool saved,
                                   const std::shared_ptr<Core::IFallbackData>& error) {
                         if (alive.expired()) {
                             return;
                         }
                         if (saved) {
                             // Runs before the event, so CvrDownloaded handlers see the cache
                             // after the update was applied.
                             _services.Cache.ApplyUpdates(f);
                         } else {
                             ReportError(error);
                         }
                         _cvrDownloaded(f, saved);
                     });
    }
}

void DailyChallengeResourceManager::DownloadPack(const DailyChallengeBackendFileModel& file, std::size_t host,
                                                 PackHandler done) {
    const std::shared_ptr<DailyChallengeBackendResponseModel> response =
        _services.Data.BackendData().Response;
    if (!response || host >= response->Cdn.size()) {
        return;
    }
    // With two hosts, host 0 gives 1 == 2 and may fall through to the next, while host 1 gives 2
    // == 2 and its failure is final.
    const bool lastHost = host + 1 == response->Cdn.size();
    const std::string url = DailyChallengeBackendApi::JoinUrl(response->Cdn[host], file.Url);
    DailyChallengeAnalytics::DownloadPackStart(file.FileId);
    std::weak_ptr<int> alive = _alive;
    _services.Backend.RequestResource(
        url, _services.AppVersion,
        [this, alive, file, host, lastHost, done](const Net::CNetworkRequestSucceedResult& result) {
            if (alive.expired()) {
                return;
            }
            // Success here means the request was answered; whether the bytes could be stored is
            // told separately through `done`.
            DailyChallengeAnalytics::DownloadPackFinish(file.FileId, true, "");
            const std::vector<std::uint8_t> bytes =
                result.DownloadHandler ? result.DownloadHandler->data() : std::vector<std::uint8_t>();
            // A pack that cannot be saved is treated like a failed host, so the next one is tried.
            // Missing reply data takes the same path as an empty byte list.
            if (_services.Cache.SaveFile(bytes, file)) {
                done(file, true, nullptr);
            } else if (lastHost) {
                done(file, false, std::make_shared<Core::StorageFallbackData>(0, 0));
            } else {
                DownloadPack(file, host + 1, done);
            }
        },
        [this, alive, file, url, host, lastHost, done](const Net::CNetworkRequestFailedResult& result) {
            if (alive.expired()) {
                return;
            }
            const std::string reason(Base::NameOf(result.Reason));
            if (lastHost) {
                done(file, false,
                     std::make_shared<PackageFallbackData>(
                         std::make_shared<Core::ServerFallbackData>(
                             url, static_cast<int>(result.ResponseCode), reason),
                         file.FileId));
            } else {
                DownloadPack(file, host + 1, done);
            }
            DailyChallengeAnalytics::DownloadPackFinish(file.FileId, false, reason);
        });
}

void DailyChallengeResourceManager::ForceUpdateContentForMonth(const Core::DateTime& date) {
    // Shares the flag with the catalogue request, so neither starts while the other is running.
    if (_downloadingContent || _services.Settings.UseCustomCvr || !_services.HasInternet()) {
        return;
    }
    const std::shared_ptr<DailyChallengeBackendResponseModel> response =
        _services.Data.BackendData().Response;
    // The host list must not be empty here: DownloadPack returns without calling `done` when there
    // is no host to ask, and the flag raised below is lowered only in `done`.
    if (!response || response->Content.empty() || response->Cdn.empty()) {
        return;
    }
    const std::optional<DailyChallengeBackendFileModel> file = _services.Data.GetFileByDate(date);
    if (!file) {
        return;
    }
    _downloadingContent = true;
    std::weak_ptr<int> alive = _alive;
    DownloadPack(*file, 0,
                 [this, alive](const DailyChallengeBackendFileModel&, bool,
                               const std::shared_ptr<Core::IFallbackData>&) {
                     if (!alive.expired()) {
                         _downloadingContent = false;
                     }
                 });
}

void DailyChallengeResourceManager::OnContentFailed(const std::shared_ptr<Core::IFallbackData>& error) {
    // Lowered before reporting, so a handler of the error event can start a new update straight
    // away.
    _downloadingContent = false;
    ReportError(error);
}

PopupReason DailyChallengeResourceManager::DefineErrorPopupData() const {
    if (!_services.HasInternet()) {
        return PopupReason::no_internet;
    }
    const std::uint32_t serverTime = _services.Data.BackendData().ServerTime;
    // Zero means the server's time is unknown, so the date cannot be judged and the general reason
    // is used. The year is compared as well as the month, since May of one year against May of the
    // next would otherwise look correct.
    if (serverTime != 0) {
        const Core::DateTime server = FromUnixTimestamp(serverTime);
        const Core::DateTime today = DailyChallengeTimeManager::Today();
        if (server.Month() != today.Month() || server.Year() != today.Year()) {
            return PopupReason::incorrect_date;
        }
    }
    return PopupReason::no_content;
}

void DailyChallengeResourceManager::ReportError(const std::shared_ptr<Core::IFallbackData>& error) {
    PopupReason reason = DefineErrorPopupData();
    // A network failure is judged by reachability alone, so it never blames the device's date. A
    // null error fails the cast and keeps the reason worked out above.
    if (dynamic_cast<const Core::NetworkFallbackData*>(error.get()) != nullptr) {
        reason = _services.HasInternet() ? PopupReason::no_content : PopupReason::no_internet;
    }
    // Both values are stored before the event is raised, so handlers that read the last error see
    // this one.
    _lastErrorPopup = reason;
    _lastErrorFallback = error;
    _downloadError(reason, error);
}

} // namespace Corvane::Tallyrun::DailyChallenge
