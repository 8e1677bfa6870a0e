#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/FallbackData.h"
#include "daily_challenge/backend/DailyChallengeBackendApi.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/content/cache/DailyChallengeLocalContentSettings.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeDataController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

// Keeps the month contents and their packs up to date: loads the shipped
// packs once a run, asks the content service for the catalogue of the
// player's months, decides per month whether its cached pack stays, is
// replaced or is newly needed, deletes packs nobody needs, raises
// ContentUpdated and downloads every missing or outdated pack.
//
// The cache saves of one catalogue completion are one write, after the
// reply is saved and before ContentUpdated, so a start after a kill redoes
// an interrupted one from the 304. A pack is asked of the content hosts in
// turn: the first saved answer ends it (one CvrDownloaded a file), an error
// only when every host failed. Nothing retries by itself after a failure.
// Main thread; its collaborators must outlive it.
class DailyChallengeResourceManager {
public:
    struct Services {
        const DailyChallengeSettings& Settings;
        DailyChallengeDataController& Data;
        DailyChallengeCacheManager& Cache;
        DailyChallengeBackendApi& Backend;
        // The content service's endpoint; none leaves the module on its
        // shipped packs.
        std::optional<std::string> Endpoint;
        std::string AppVersion;
        // The shipped packs and their folder (the shipped files' packs
        // folder); none when the game ships none.
        std::optional<DailyChallengeLocalContentSettings> LocalContent;
        std::filesystem::path Assets;
        std::function<bool()> HasInternet;
        // Started sessions run the update again; may be null.
        Base::Event<Platform::VaneSessionState>* SessionStateChanged = nullptr;
    };

    explicit DailyChallengeResourceManager(Services services);
    DailyChallengeResourceManager(const DailyChallengeResourceManager&) = delete;
    DailyChallengeResourceManager& operator=(const DailyChallengeResourceManager&) = delete;

    // Subscribes to session starts and starts the update routine.
    void Initialize();
    // One update: a frame later, the shipped packs (once a run), then the
    // catalogue. Several may be asked; the flags keep them from overlapping.
    void StartUpdate();
    void DownloadContent();
    void ForceUpdateContentForMonth(const Core::DateTime& date);
    // No reachability: no internet; a known server time in another month
    // than today: the device's date is wrong; else something went wrong.
    PopupReason DefineErrorPopupData() const;
    // A cached pack failed its check: the shipped packs may load again.
    void OnFileInvalidated();

    // The catalogue range: the first playable month's 1st to today, or to
    // the same day of next month from the 20th on.
    std::pair<Core::DateTime, Core::DateTime> MonthRange() const;

    bool IsDownloading() const { return _downloadingContent; }
    std::optional<PopupReason> LastErrorPopupData() const { return _lastErrorPopup; }
    const std::shared_ptr<Core::IFallbackData>& LastErrorFallbackData() const { return _lastErrorFallback; }

    Base::Event<>& ContentUpdated() { return _contentUpdated; }
    Base::Event<const DailyChallengeBackendFileModel&, bool>& CvrDownloaded() { return _cvrDownloaded; }
    Base::Event<PopupReason, const std::shared_ptr<Core::IFallbackData>&>& DownloadError() {
        return _downloadError;
    }

private:
    using PackHandler = std::function<void(const DailyChallengeBackendFileModel&, bool saved,
                                           const std::shared_ptr<Core::IFallbackData>& error)>;

    void RunUpdate();
    void LoadLocalContent(std::function<void()> then);
    void LoadLocalEntry(std::shared_ptr<std::vector<DailyChallengeBackendContentModel>> entries,
                        std::size_t index, std::function<void()> then);
    void OnContentComplete(std::shared_ptr<DailyChallengeBackendResponseModel> response,
                           std::uint32_t serverTime, const std::string& hash);
    void OnContentFailed(const std::shared_ptr<Core::IFallbackData>& error);
    void DecideCache(const DailyChallengeBackendContentModel& content);
    void RemoveUnneededFiles();
    void DownloadCvrPacks();
    // Asks the hosts from `host` on; `done` runs once.
    void DownloadPack(const DailyChallengeBackendFileModel& file, std::size_t host, PackHandler done);
    void ReportError(const std::shared_ptr<Core::IFallbackData>& error);
    bool IsContentBetweenDates(const DailyChallengeBackendContentModel& content) const;
    bool OnDisk(std::uint32_t fileId) const;

    Services _services;
    bool _downloadingContent = false;
    bool _localContentLoading = false;
    std::optional<PopupReason> _lastErrorPopup;
    std::shared_ptr<Core::IFallbackData> _lastErrorFallback;
    Base::Event<> _contentUpdated;
    Base::Event<const DailyChallengeBackendFileModel&, bool> _cvrDownloaded;
    Base::Event<PopupReason, const std::shared_ptr<Core::IFallbackData>&> _downloadError;
    Base::Subscription _sessionSubscription;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::DailyChallenge
