#pragma once

#include "awards/Analytics.h"
#include "awards/AwardKinds.h"
#include "awards/AwardsDataManager.h"
#include "awards/AwardsManagerData.h"
#include "awards/AwardsMigrator.h"
#include "awards/ChallengeAwardValueModel.h"
#include "awards/ClaimAwardModel.h"
#include "awards/backend/AwardsBackendController.h"
#include "awards/backend/UserAwardsManager.h"
#include "awards/catalog/AwardsMetaManager.h"
#include "awards/images/AwardImages.h"
#include "awards/images/IAwardsContentProvider.h"
#include "awards/manager/AwardsManagerSettings.h"
#include "awards/records/ActiveOptions.h"
#include "awards/records/AwardChallengeModel.h"
#include "awards/records/AwardEventModel.h"
#include "base/Event.h"
#include "base/Subscription.h"
#include "storage/serialization/Dictionary.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Net {
class CNetwork;
}
namespace Corvane::Platform {
class IVaneAppController;
class IVaneAbController;
} // namespace Corvane::Platform
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Json {
class IJsonProvider;
}

namespace Corvane::Utils {
class RoutineManager;
}

namespace Corvane::Awards {

// What the awards manager is built on; every reference must outlive it.
struct AwardsManagerSetup {
    DataManagement::IDataProvider& DataProvider;
    const Json::IJsonProvider& JsonProvider;
    Platform::IVaneAppController& VaneAppController;
    Net::CNetwork& Network;
    Localization::ILocalizationController& LocalizationController;
    // The code of the current language file, sent with catalog requests.
    std::function<std::string()> LanguageFileCode;
    Platform::IVaneAbController& AbController;
    AwardsServiceLinks Links;
    // Where award pictures come from.
    IAwardsContentProvider& Content;
    // Runs the wait for the player's id before a sync.
    Utils::RoutineManager& Routines;
};

// The root of the awards module: claims, cup progress, tabs and unwatched
// counts over the saved state, the catalog and the two services. An award
// without a catalog entry stays saved but is left out of every list and
// count. Every change of awards is saved at once. Main thread only; Init
// runs before any other call.
class AwardsManager {
public:
    static constexpr const char* AwardHeaderLocalizeKey = "title";
    using LocalAwards =
        Serialization::Dictionary<std::uint32_t, std::shared_ptr<DataModels::AbstractAwardModel>>;

    AwardsManager() = default;
    AwardsManager(const AwardsManager&) = delete;
    AwardsManager& operator=(const AwardsManager&) = delete;

    void Init(AwardsManagerSetup setup, AwardsManagerSettings settings);
    bool IsInitialized() const { return _isInitialized; }
    // The saved data is current: no migration pending, or it has answered.
    bool DataActualized() const { return _dataActualized; }

    void ClaimAward(const ClaimAwardModel& model);
    // Whether any award was added or changed.
    bool ClaimAwards(const std::vector<ClaimAwardModel>& models, bool saveAwardsData);
    void SetChallengeAwardsValues(const std::vector<ChallengeAwardValueModel>& models);
    void SetChallengeAwardValues(const ChallengeAwardValueModel& model);
    // Challenge for "dc", Event for any other text.
    static AwardType GetAwardType(const std::string& type);

    ActiveOptions GetOptions() const;
    void SetOptions(ActiveOptions options);
    std::vector<AwardsTabType> GetAllTabs() const;
    std::map<AwardsTabType, std::int32_t> GetAllTabsWithCount() const;
    std::vector<std::shared_ptr<DataModels::AbstractAwardModel>> GetAwards(AwardsTabType tab) const;
    std::vector<std::shared_ptr<DataModels::AbstractAwardModel>> GetChallengesAwards() const;
    std::vector<std::shared_ptr<DataModels::AbstractAwardModel>> GetEventsAwards() const;
    std::int32_t GetUnwatchedCountByTab(AwardsTabType tab) const;
    // Both tabs, whatever the options.
    std::int32_t GetTotalUnwatched() const;
    void CheckUnwatched(bool disableNotify);
    void SetTabWatched(AwardsTabType tab);

    // Of each set (set_id above 0) the heaviest award, the earlier on equal
    // weights, sets in the order first met; then the awards of no set. An
    // award without a catalog meta is left out.
    std::vector<std::shared_ptr<DataModels::AbstractAwardModel>>
    HighestWeightFilter(const std::vector<std::shared_ptr<DataModels::AbstractAwardModel>>& awards) const;

    bool HasCollectedDailyChallengesAwards() const;
    bool HasCollectedEventAwards() const;
    // "dc_month" / "dc_year" of the award's meta; -1 when missing or not a number.
    std::int32_t GetMonthParam(std::uint32_t awardId) const;
    std::int32_t GetYearParam(std::uint32_t awardId) const;
    bool IsCatalogDownloaded() const;
    // Asks for the catalog only while none is loaded.
    void UpdateAwardsCatalog();

    // Texts of the screen. "Fixed" texts are shaped for drawing when the
    // language is Arabic (no diacritics, Hindu digits as the language asks).
    std::string ArabicFix(const std::string& text) const;
    // The key's text, fixed.
    std::string GetLocalization(std::string_view key) const;
    std::string GetLocalizedRetryTitle(bool isOffline) const;
    std::string GetLocalizedRetryDescription(bool isOffline) const;
    std::string GetDcCompleted() const;
    // awards_challenges_progress with {0} current and {1} required, fixed.
    std::string GetProgressTextLocalized(std::int32_t current, std::int32_t required) const;
    std::string GetProgressTextLocalized(const DataModels::AwardChallengeModel& cup) const;
    // month_full_MM or month_short_MM; fixed only when withFix.
    std::string GetMonthLocalized(std::int32_t month, bool fullName, bool withFix) const;
    std::string GetYearLocalized(const std::string& year) const;
    // tournaments_award_key for a tournament's trophy, else the catalog
    // meta's "title" text; fixed; empty without a meta or a title.
    std::string GetAwardLocalized(const std::shared_ptr<DataModels::AbstractAwardModel>& award) const;
    // The text of awards_tab_<tab in lower case>, else that key itself; fixed.
    std::string GetLocalizedTab(AwardsTabType tab) const;
    // awards_date_mask with {0} day, {1} month, {2} year.
    std::string GetNewDateLocalized(int day, int month, int year) const;
    // The date of a unix time in awards_date_mask; its Hijri date when the
    // language is Arabic and uses the Hijri calendar; fixed.
    std::string GetCollectedDateTextLocalized(std::uint64_t time) const;
    // The toast's texts and kind for a failed load: "bad network" while the
    // network is reachable, "no network" otherwise; missing texts are empty.
    struct ToastTexts {
        std::string Title;
        std::string Description;
        Analytics::ToastType Type = Analytics::ToastType::offline;
    };
    ToastTexts ConfigureToastTexts() const;

    // The accepted trophies (as GetEventsAwards gives them) by the year they
    // were received, years and each year's trophies newest first.
    using AwardsByYear =
        std::map<std::int32_t, std::vector<std::shared_ptr<DataModels::AbstractAwardModel>>, std::greater<>>;
    AwardsByYear GetCollectedEventAwardsByYears() const;
    // Accepted cups and trophies whose catalog meta has the type text.
    std::int32_t GetAwardsCountByType(AwardBackendType type) const;
    std::int32_t GetAwardsCountByType(std::string_view type) const;
    // Raises OnShowChallengesAwardsRetry.
    void ShowChallengesAwardsRetry() { _onShowChallengesAwardsRetry.Invoke(); }
    Base::Event<>& OnShowChallengesAwardsRetry() { return _onShowChallengesAwardsRetry; }

    // The cloud-sync record of the done cups and accepted trophies; nothing
    // when it cannot be written (reported).
    std::optional<std::vector<std::uint8_t>> GetSyncData() const;
    // Adds the record's awards that are missing (posting the new and newly
    // done ones, saving once); false before data actualisation, for no
    // bytes, and for bytes that do not read (reported).
    bool SetSyncData(std::span<const std::uint8_t> bytes);
    // Legacy trophies from another device, by legacy key: those the legacy
    // record lacks are added to it and the 2.0.0 migration runs again.
    void
    MigrateSyncEventAwardsData(const Serialization::Dictionary<std::string, std::int64_t>& receivedByKey);
    void MigrateSyncEventAwardsData(const std::vector<DataModels::AwardEvent>& trophies);

    // Once a run, after data actualisation: waits for the user id in 1 s
    // steps of real time, fetches the player's awards, merges them and posts
    // what still needs posting.
    void SyncAwards();
    bool SyncRemoteAwardsToLocal(
        const std::vector<AwardsSystem::RequestsModels::UserAwardsResponseAwardModel>& remote,
        const LocalAwards& local);
    void SyncLocalAwardsToRemote(const LocalAwards& local);

    // The award's picture: the callback gets the award and the sprite (one
    // ReleaseSprite owed), or no sprite after AwardLoadFail was raised.
    void GetAwardSpriteAsync(const std::shared_ptr<DataModels::AbstractAwardModel>& award,
                             AwardResourceType type,
                             std::function<void(const std::shared_ptr<DataModels::AbstractAwardModel>&,
                                                const std::shared_ptr<Engine::Sprite>&)>
                                 callback);
    // Throws the not-initialised error before Init.
    AwardImages& Images();
    Base::Event<AwardType, std::uint32_t>& AwardLoadFail() { return _awardLoadFail; }

    const AwardsManagerSettings& Settings() const { return _settings; }
    AwardsDataManager& DataManager() { return *_dataManager; }
    AwardsBackendController& AwardsBackend() { return *_backend; }
    AwardsMetaManager& MetaManager() { return *_metaManager; }
    Awards::UserAwardsManager& UserAwardsManager() { return *_userAwardsManager; }
    AwardsMigrator& Migrator() { return *_migrator; }

    Base::Event<>& OnDataActualized() { return _onDataActualized; }
    Base::Event<>& OnInitialized() { return _onInitialized; }
    Base::Event<bool>& OnCatalogUpdated() { return _onCatalogUpdated; }
    Base::Event<>& AwardsCountChanged() { return _awardsCountChanged; }
    Base::Event<>& UnwatchedCountChanged() { return _unwatchedCountChanged; }

private:
    // The award added or changed, or null.
    std::shared_ptr<DataModels::AbstractAwardModel> AddAward(std::uint32_t id, AwardType type,
                                                             bool isSyncRequired, std::uint64_t received,
                                                             bool isWatched,
                                                             const ClaimAwardModel::Params& params);
    bool SetChallengeAwardValuesInternal(const std::shared_ptr<DataModels::AwardChallengeModel>& cup,
                                         std::int32_t current, std::int32_t required,
                                         bool disableWatchedFlag);
    std::shared_ptr<DataModels::AwardChallengeModel> FindCup(std::uint32_t id) const;
    void Post(const std::vector<std::shared_ptr<DataModels::AbstractAwardModel>>& awards);
    void OnSuccessPostUserClaimedAwards(
        const std::vector<AwardsSystem::RequestsModels::UserClaimedAwardModel>& echoed);
    void DataActualizedConfirmed(bool anyAwardMigrated);
    std::int32_t UiParam(std::uint32_t awardId, const char* key) const;
    void Save() { _dataManager->Save(); }
    void OnUserAwardsReceived(
        const std::vector<AwardsSystem::RequestsModels::UserAwardsResponseAwardModel>& remote);
    void MigrateLegacyTrophies(std::vector<DataModels::AwardEvent> trophies);
    std::string Text(std::string_view key) const;

    std::unique_ptr<AwardsManagerSetup> _setup;
    AwardsManagerSettings _settings;
    std::unique_ptr<AwardsDataManager> _dataManager;
    std::unique_ptr<AwardsBackendController> _backend;
    std::unique_ptr<AwardsMetaManager> _metaManager;
    std::unique_ptr<Awards::UserAwardsManager> _userAwardsManager;
    std::unique_ptr<AwardsMigrator> _migrator;
    std::unique_ptr<AwardImages> _images;
    Base::Event<AwardType, std::uint32_t> _awardLoadFail;
    bool _dataActualized = false;
    bool _isInitialized = false;
    Base::Event<> _onDataActualized;
    Base::Event<> _onInitialized;
    Base::Event<bool> _onCatalogUpdated;
    Base::Event<> _awardsCountChanged;
    Base::Event<> _unwatchedCountChanged;
    Base::Event<> _onShowChallengesAwardsRetry;
    Base::Subscription _catalogUpdated;
    Base::Subscription _migrationCompleted;
    Base::Subscription _legacyMigrationCompleted;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Awards
