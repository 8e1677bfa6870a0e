/*
 * Keeps the player's challenge and event awards in step between the local save, the backend and
 * the badge counters. Init builds the parts, and the first sync waits until migration has been
 * confirmed in DataActualizedConfirmed. Awards enter through AddAward, whether claimed, sent by
 * the backend or read from sync data; those flagged IsSyncRequired are posted until the backend
 * echoes their id. Lists handed around share their award objects with the data manager, so a
 * change to one reaches the next Save. Backend and routine callbacks check _alive before touching
 * the manager.
 */
#include "awards/manager/AwardsManager.h"

#include "awards/DateTimeExtensions.h"
#include "awards/records/AwardsDataModelsSerializer.h"
#include "base/EnumNames.h"
#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "core/api/IVaneAppController.h"
#include "core/di/Bindable.h"
#include "core/di/ContextExceptions.h"
#include "core/runtime/CTime.h"
#include "engine/Routine.h"
#include "engine/core/RoutineManager.h"
#include "l10n/ArabicSupport.h"
#include "l10n/calendar/HijriCalendar.h"
#include "net/CNetwork.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <utility>

namespace Corvane::Awards {

using DataModels::AbstractAwardModel;
using DataModels::AwardChallengeModel;
using DataModels::AwardEventModel;
using AwardList = std::vector<std::shared_ptr<AbstractAwardModel>>;

AwardImages& AwardsManager::Images() {
    // An event that caches its award's picture before the manager started
    // would otherwise read through a null pointer.
    if (!_images) {
        throw Core::CNotInitializedException(Core::TypeKey::Of<AwardsManager>());
    }
    return *_images;
}

// The order is fixed: _setup is stored first because the parts are given references into it, and
// each part takes the ones built before it. When migration is already complete, _onDataActualized
// fires before _onInitialized, so listeners can't count on the opposite order.
void AwardsManager::Init(AwardsManagerSetup setup, AwardsManagerSettings settings) {
    _setup = std::make_unique<AwardsManagerSetup>(std::move(setup));
    _settings = settings;
    _dataManager = std::make_unique<AwardsDataManager>(_setup->DataProvider, _setup->JsonProvider);
    _dataManager->Initialize();
    _backend = std::make_unique<AwardsBackendController>(
        _setup->Network, _setup->LocalizationController, _setup->LanguageFileCode, *_dataManager,
        _setup->VaneAppController, _setup->AbController, _setup->Links);
    _backend->Init();
    _metaManager = std::make_unique<AwardsMetaManager>(*_backend, *_dataManager, _setup->DataProvider);
    _images = std::make_unique<AwardImages>(_setup->Content, *_metaManager);
    // Subscribed before Initialize, so an update raised inside that call still reaches the
    // listeners.
    _catalogUpdated =
        _metaManager->OnUpdated().Subscribe([this](bool success) { _onCatalogUpdated.Invoke(success); });
    _metaManager->Initialize();
    _userAwardsManager = std::make_unique<Awards::UserAwardsManager>(*_backend);
    _migrator = std::make_unique<AwardsMigrator>(*_dataManager, *_backend, _setup->JsonProvider);
    if (_migrator->ActualizeFor160(_settings.GetOptions())) {
        _dataManager->SaveLegacy();
    }
    // The subscription precedes ActualizeFor200 because the migration can finish inside that call.
    _migrationCompleted = _migrator->OnMigrationCompleted.Subscribe(
        [this](bool migrated) { DataActualizedConfirmed(migrated); });
    _migrator->ActualizeFor200();
    // Nothing is left to wait for, so the data is confirmed here. If the event has already done
    // so, this second confirmation has no effect.
    if (_migrator->MigrationCompleted()) {
        DataActualizedConfirmed(false);
    } else {
        _dataActualized = false;
    }
    _isInitialized = true;
    _onInitialized.Invoke();
}

// Opens the gate for syncing, once per start. With nothing migrated the remote list is requested
// right away; after a migration all local awards are posted first, and the request waits for the
// answer to that post.
void AwardsManager::DataActualizedConfirmed(bool anyAwardMigrated) {
    if (_dataActualized) {
        return;
    }
    // One confirmation is enough, so the migrator's later completions, such as those started by
    // MigrateLegacyTrophies, no longer come here.
    _migrationCompleted.Reset();
    _dataActualized = true;
    _onDataActualized.Invoke();
    _awardsCountChanged.Invoke();
    if (!anyAwardMigrated) {
        SyncAwards();
        return;
    }
    AwardList all;
    for (const auto& cup : _dataManager->Data().ChallengeModels) {
        all.push_back(cup);
    }
    for (const auto& trophy : _dataManager->Data().EventModels) {
        all.push_back(trophy);
    }
    std::weak_ptr<bool> alive = _alive;
    _userAwardsManager->OnUserClaimedAwards(all, [this, alive](const auto& echoed) {
        if (!alive.expired()) {
            OnSuccessPostUserClaimedAwards(echoed);
            SyncAwards();
        }
    });
}

namespace {

// Waits for a non-empty Cuid, looking once per second of real time, and then runs requestAwards a
// single time. The token and the function are taken by value because the coroutine outlives the
// call that started it. The token is tested before app is touched on every round, and no yield
// lies between the last test and requestAwards, so the manager it captured still exists.
Engine::Routine SyncRoutine(std::weak_ptr<bool> alive, Platform::IVaneAppController& app,
                            std::function<void()> requestAwards) {
    while (true) {
        if (alive.expired()) {
            co_return;
        }
        if (!app.Cuid().empty()) {
            break;
        }
        co_yield Engine::WaitForSecondsRealtime{1};
    }
    requestAwards();
}

} // namespace

// Starts the round trip: wait for the user id, fetch the remote awards, merge them, then post what
// the backend lacks. The last callback has no remote list to merge and goes straight to posting
// the local awards still flagged.
void AwardsManager::SyncAwards() {
    std::weak_ptr<bool> alive = _alive;
    const auto requestAwards = [this, alive] {
        _backend->GetUserAwards(
            [this, alive](const auto& remote) {
                if (!alive.expired()) {
                    OnUserAwardsReceived(remote);
                }
            },
            {},
            [this, alive] {
                if (!alive.expired()) {
                    SyncLocalAwardsToRemote(_dataManager->GetLocalAwardsAsDictionary());
                }
            });
    };
    _setup->Routines.StartCor(SyncRoutine(alive, _setup->VaneAppController, requestAwards));
}

void AwardsManager::OnUserAwardsReceived(
    const std::vector<AwardsSystem::RequestsModels::UserAwardsResponseAwardModel>& remote) {
    // The snapshot is taken before the merge, so awards the merge adds are not in it and are not
    // posted straight back. It shares its award objects with the data, though, so a held cup that
    // the merge completes is seen as flagged and goes out in the same pass.
    const LocalAwards local = _dataManager->GetLocalAwardsAsDictionary();
    if (SyncRemoteAwardsToLocal(remote, local)) {
        _awardsCountChanged.Invoke();
        Save();
    }
    SyncLocalAwardsToRemote(local);
}

// Brings remote awards into the local data and tells whether anything was written. The caller
// raises the event and saves once for the whole list.
bool AwardsManager::SyncRemoteAwardsToLocal(
    const std::vector<AwardsSystem::RequestsModels::UserAwardsResponseAwardModel>& remote,
    const LocalAwards& local) {
    bool changed = false;
    for (const auto& award : remote) {
        const AwardType type = GetAwardType(award.type);
        // A challenge already held is raised to 1 of 1, since its presence in the remote list
        // means it was earned; a held event stays as it is.
        if (local.ContainsKey(award.id)) {
            if (type == AwardType::Challenge) {
                changed |= SetChallengeAwardValuesInternal(FindCup(award.id), 1, 1, true);
            }
            continue;
        }
        // Passed as watched and not needing sync: the backend already knows this award, and it
        // should not light up a new-award badge.
        const auto added = AddAward(award.id, type, false, award.obtained_at, true, award.additional_params);
        changed |= added != nullptr;
        // AddAward leaves a new cup Locked, and 1 of 1 is what takes it to Accepted.
        if (added && type == AwardType::Challenge) {
            changed |= SetChallengeAwardValuesInternal(FindCup(award.id), 1, 1, true);
        }
    }
    return changed;
}

// Posts only the awards whose flag is still set, which also repeats earlier posts that were never
// echoed.
void AwardsManager::SyncLocalAwardsToRemote(const LocalAwards& local) {
    AwardList pending;
    for (const auto& [id, award] : local) {
        if (award && award->IsSyncRequired()) {
            pending.push_back(award);
        }
    }
    if (!pending.empty()) {
        Post(pending);
    }
}

void AwardsManager::GetAwardSpriteAsync(
    const std::shared_ptr<AbstractAwardModel>& award, AwardResourceType type,
    std::function<void(const std::shared_ptr<AbstractAwardModel>&, const std::shared_ptr<Engine::Sprite>&)>
        callback) {
    // Without an award, or for a type that has no resource word, the callback is not run at all.
    if (!award || !AwardImages::ResourceWord(type)) {
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The callback receives either a sprite, which it then owes a ReleaseSprite, or null on
    // failure. It is called even when the manager is gone, as it captures nothing of it; only the
    // failure event needs the manager and is guarded.
    _images->ProvideSprite(
        award->AwardId(), type,
        [award, callback](const std::shared_ptr<Engine::Sprite>& sprite) {
            if (callback) {
                callback(award, sprite);
            }
        },
        [this, alive, award, callback] {
            if (!alive.expired()) {
                _awardLoadFail.Invoke(award->Type(), award->AwardId());
            }
            if (callback) {
                callback(award, nullptr);
            }
        });
}

AwardType AwardsManager::GetAwardType(const std::string& type) {
    // Everything but "dc" counts as an event, an empty or unknown type included.
    return type == "dc" ? AwardType::Challenge : AwardType::Event;
}

std::shared_ptr<AwardChallengeModel> AwardsManager::FindCup(std::uint32_t id) const {
    for (const auto& cup : _dataManager->Data().ChallengeModels) {
        if (cup && cup->AwardId() == id) {
            return cup;
        }
    }
    return nullptr;
}

// Adds the award, or extends one already held, and returns it only if the data changed. Null
// therefore means nothing new, and callers use it to skip saving and posting. Events start
// Accepted, while cups start Locked and wait for their progress values. Saving is left to the
// caller.
std::shared_ptr<AbstractAwardModel> AwardsManager::AddAward(std::uint32_t id, AwardType type,
                                                            bool isSyncRequired, std::uint64_t received,
                                                            bool isWatched,
                                                            const ClaimAwardModel::Params& params) {
    auto& data = _dataManager->Data();
    if (type == AwardType::Event) {
        for (const auto& trophy : data.EventModels) {
            if (trophy && trophy->AwardId() == id) {
                const std::size_t held = trophy->AdditionalParams.Count();
                const std::size_t given = params ? params->Count() : 0;
                // A held event changes only when more parameters arrive than it has: 3 given
                // against 1 held replaces them, 1 against 1 does not. Missing params count as 0,
                // which can't exceed the held count, so the dereference below is reached only with
                // a value.
                if (given <= held) {
                    return nullptr;
                }
                trophy->AdditionalParams = *params;
                return trophy;
            }
        }
        auto trophy = std::make_shared<AwardEventModel>();
        trophy->SetAwardId(id);
        trophy->SetType(AwardType::Event);
        trophy->SetState(AwardState::Accepted);
        trophy->SetReceivedTimestamp(received);
        trophy->SetIsSyncRequired(isSyncRequired);
        trophy->SetIsWatched(isWatched);
        if (params) {
            trophy->AdditionalParams = *params;
        }
        data.EventModels.push_back(trophy);
        return trophy;
    }
    if (type == AwardType::Challenge) {
        // A cup is added once per id; its progress changes through
        // SetChallengeAwardValuesInternal, not here.
        if (FindCup(id)) {
            return nullptr;
        }
        auto cup = std::make_shared<AwardChallengeModel>();
        cup->SetAwardId(id);
        cup->SetType(AwardType::Challenge);
        cup->SetState(AwardState::Locked);
        cup->SetReceivedTimestamp(received);
        cup->SetIsSyncRequired(isSyncRequired);
        cup->SetIsWatched(isWatched);
        data.ChallengeModels.push_back(cup);
        return cup;
    }
    return nullptr;
}

// Claims a single award as unwatched, whatever the model says about that, so it counts towards the
// badges. A repeated claim that brings nothing new stops before any event, save or post.
void AwardsManager::ClaimAward(const ClaimAwardModel& model) {
    auto award = AddAward(model.AwardId(), model.AwardType(), model.IsSyncRequired(), model.ReceivedTime(),
                          false, model.AdditionalParams());
    if (!award) {
        return;
    }
    CheckUnwatched(false);
    _awardsCountChanged.Invoke();
    Save();
    Post({award});
}

// Claims a batch with one post and at most one count event. When saveAwardsData is false, that
// event and the save are left to the caller, yet CheckUnwatched may still save if the unwatched
// total moved.
bool AwardsManager::ClaimAwards(const std::vector<ClaimAwardModel>& models, bool saveAwardsData) {
    AwardList changed;
    for (const ClaimAwardModel& model : models) {
        if (auto award = AddAward(model.AwardId(), model.AwardType(), model.IsSyncRequired(),
                                  model.ReceivedTime(), model.IsWatched(), model.AdditionalParams())) {
            changed.push_back(std::move(award));
        }
    }
    if (changed.empty()) {
        return false;
    }
    Post(changed);
    if (saveAwardsData) {
        _awardsCountChanged.Invoke();
        Save();
    }
    CheckUnwatched(false);
    return true;
}

// Writes progress to a cup that is not done and accepts it when current reaches required. True
// means values were written, not that they differ: sending 3 of 5 twice to an open cup gives true
// both times. A done cup is left alone, so late or lower values can't undo it.
bool AwardsManager::SetChallengeAwardValuesInternal(const std::shared_ptr<AwardChallengeModel>& cup,
                                                    std::int32_t current, std::int32_t required,
                                                    bool disableWatchedFlag) {
    if (!cup || cup->IsDone()) {
        return false;
    }
    // Only the step into Accepted stamps the time and sets the sync flag; repeating it would give
    // the award a new date and send it again.
    if (current == required && cup->State() != AwardState::Accepted) {
        cup->SetState(AwardState::Accepted);
        cup->SetReceivedTimestamp(DateTimeExtensions::ToUnixTime(Core::CTime::Now()));
        cup->SetIsSyncRequired(true);
        // Compares the progress from before this call, so it has to run ahead of the two
        // assignments below. A cup at 4 of 5 that now gets 5 of 5 still reads 4 here and becomes
        // unwatched, unless the caller asked for watched.
        cup->SetIsWatched(disableWatchedFlag || cup->CurrentValue == cup->RequiredValue);
    }
    cup->RequiredValue = required;
    cup->CurrentValue = current;
    return true;
}

void AwardsManager::SetChallengeAwardsValues(const std::vector<ChallengeAwardValueModel>& models) {
    bool changed = false;
    AwardList toPost;
    for (const ChallengeAwardValueModel& model : models) {
        auto cup = FindCup(model.AwardId);
        changed |= SetChallengeAwardValuesInternal(cup, model.CurrentValue, model.RequiredValue, false);
        // Tested apart from the change result: a cup finished earlier whose post was never echoed
        // is sent again here, although its values no longer change.
        if (cup && cup->IsSyncRequired()) {
            toPost.push_back(cup);
        }
    }
    if (changed) {
        _awardsCountChanged.Invoke();
        Save();
    }
    if (!toPost.empty()) {
        Post(toPost);
    }
}

void AwardsManager::SetChallengeAwardValues(const ChallengeAwardValueModel& model) {
    SetChallengeAwardsValues({model});
}

// Sends the awards and leaves their flags set. Only the echo clears them, so a post that gets lost
// is repeated by a later sync.
void AwardsManager::Post(const AwardList& awards) {
    std::weak_ptr<bool> alive = _alive;
    _userAwardsManager->OnUserClaimedAwards(awards, [this, alive](const auto& echoed) {
        if (!alive.expired()) {
            OnSuccessPostUserClaimedAwards(echoed);
        }
    });
}

void AwardsManager::OnSuccessPostUserClaimedAwards(
    const std::vector<AwardsSystem::RequestsModels::UserClaimedAwardModel>& echoed) {
    // An empty echo confirms nothing, so all flags stay set.
    if (echoed.empty()) {
        return;
    }
    const auto local = _dataManager->GetLocalAwardsAsDictionary();
    bool matched = false;
    for (const auto& entry : echoed) {
        // Only echoed ids are settled: after posting 7 and 9, an echo of 7 alone leaves 9 flagged
        // for the next sync. Ids no longer held locally are passed over.
        if (const auto* award = local.Find(entry.id); award && *award) {
            (*award)->SetIsSyncRequired(false);
            matched = true;
        }
    }
    if (matched) {
        Save();
    }
}

ActiveOptions AwardsManager::GetOptions() const {
    return _dataManager->Data().OptionsField;
}

void AwardsManager::SetOptions(ActiveOptions options) {
    // Setting the same options again costs no save.
    if (_dataManager->Data().OptionsField != options) {
        _dataManager->Data().OptionsField = options;
        Save();
    }
}

std::vector<AwardsTabType> AwardsManager::GetAllTabs() const {
    std::vector<AwardsTabType> tabs;
    if (HasFlag(GetOptions(), ActiveOptions::Challenges)) {
        tabs.push_back(AwardsTabType::Challenges);
    }
    if (HasFlag(GetOptions(), ActiveOptions::Events)) {
        tabs.push_back(AwardsTabType::Events);
    }
    return tabs;
}

std::map<AwardsTabType, std::int32_t> AwardsManager::GetAllTabsWithCount() const {
    std::map<AwardsTabType, std::int32_t> counts;
    for (const AwardsTabType tab : GetAllTabs()) {
        counts.emplace(tab, GetUnwatchedCountByTab(tab));
    }
    return counts;
}

AwardList AwardsManager::GetAwards(AwardsTabType tab) const {
    switch (tab) {
    case AwardsTabType::Challenges:
        return GetChallengesAwards();
    case AwardsTabType::Events:
        return GetEventsAwards();
    default:
        return {};
    }
}

AwardList AwardsManager::GetChallengesAwards() const {
    const auto& cups = _dataManager->Data().ChallengeModels;
    return HighestWeightFilter(AwardList(cups.begin(), cups.end()));
}

AwardList AwardsManager::GetEventsAwards() const {
    const auto& trophies = _dataManager->Data().EventModels;
    return HighestWeightFilter(AwardList(trophies.begin(), trophies.end()));
}

// Reduces the awards to what a tab shows: from each set the one with the highest weight, plus
// every award outside a set. Take A (set 4, weight 1), B (set 0) and C (set 4, weight 3): the
// result is C, B, with sets first in the order they appeared. Null entries and awards without
// metadata are dropped, so callers may dereference the result, and an award the catalog does not
// describe is not shown.
AwardList AwardsManager::HighestWeightFilter(const AwardList& awards) const {
    // The best award found so far for one set.
    struct Holder {
        std::uint32_t SetId;
        std::int16_t Weight;
        std::shared_ptr<AbstractAwardModel> Award;
    };
    std::vector<Holder> sets;
    // Maps a set id to its position in sets. Positions stay valid while that vector grows, which
    // pointers to its elements would not.
    std::map<std::uint32_t, std::size_t> setIndex;
    AwardList plain;
    for (const auto& award : awards) {
        const auto* meta = award ? _metaManager->ProvideMeta(award->AwardId()) : nullptr;
        if (!meta) {
            continue;
        }
        if (meta->set_id == 0) {
            plain.push_back(award);
            continue;
        }
        const auto [found, inserted] = setIndex.try_emplace(meta->set_id, sets.size());
        // The comparison is strict, so of two awards with equal weight the earlier one stays.
        if (inserted) {
            sets.push_back({meta->set_id, meta->weight, award});
        } else if (meta->weight > sets[found->second].Weight) {
            sets[found->second].Weight = meta->weight;
            sets[found->second].Award = award;
        }
    }
    AwardList result;
    result.reserve(sets.size() + plain.size());
    for (Holder& holder : sets) {
        result.push_back(std::move(holder.Award));
    }
    result.insert(result.end(), plain.begin(), plain.end());
    return result;
}

// Counts over the filtered list, so an unwatched award hidden behind a heavier one of its set adds
// nothing to the badge.
std::int32_t AwardsManager::GetUnwatchedCountByTab(AwardsTabType tab) const {
    if (!_settings.ShowNewAwardsBadges || tab == AwardsTabType::None) {
        return 0;
    }
    const AwardList awards = GetAwards(tab);
    return static_cast<std::int32_t>(std::ranges::count_if(awards, [](const auto& award) {
        return award->State() == AwardState::Accepted && !award->IsWatched();
    }));
}

std::int32_t AwardsManager::GetTotalUnwatched() const {
    if (!_settings.ShowNewAwardsBadges) {
        return 0;
    }
    return GetUnwatchedCountByTab(AwardsTabType::Challenges) + GetUnwatchedCountByTab(AwardsTabType::Events);
}

// Compares the total with the last one stored, so listeners hear of it only when it moves. With
// disableNotify the new total is kept in memory without a save or an event, and a later call with
// the same total stays silent as well.
void AwardsManager::CheckUnwatched(bool disableNotify) {
    const std::int32_t total = GetTotalUnwatched();
    if (total == _dataManager->Data().TotalUnwatched) {
        return;
    }
    _dataManager->Data().TotalUnwatched = total;
    if (!disableNotify) {
        Save();
        _unwatchedCountChanged.Invoke();
    }
}

// Marks the awards the tab shows; lighter awards of a set are filtered out and keep their own
// flag. CheckUnwatched runs after the marking, as it recounts from those flags.
void AwardsManager::SetTabWatched(AwardsTabType tab) {
    bool any = false;
    for (const auto& award : GetAwards(tab)) {
        if (award->State() == AwardState::Accepted && !award->IsWatched()) {
            award->SetIsWatched(true);
            any = true;
        }
    }
    if (any) {
        Save();
        CheckUnwatched(false);
    }
}

bool AwardsManager::HasCollectedDailyChallengesAwards() const {
    return std::ranges::any_of(_dataManager->Data().ChallengeModels, [this](const auto& cup) {
        // Unlike events, a Locked cup counts here too, and either must have a catalog entry.
        return cup && (cup->State() == AwardState::Locked || cup->State() == AwardState::Accepted) &&
               _metaManager->ProvideResponseAwardModel(cup->AwardId()) != nullptr;
    });
}

bool AwardsManager::HasCollectedEventAwards() const {
    return std::ranges::any_of(_dataManager->Data().EventModels, [this](const auto& trophy) {
        return trophy && trophy->State() == AwardState::Accepted &&
               _metaManager->ProvideResponseAwardModel(trophy->AwardId()) != nullptr;
    });
}

// Reads a whole number from the award's metadata, with -1 for anything else. "7" gives 7, while a
// missing key, an empty text, "7a", "+7" and a number beyond 32 bits all give -1: the parse must
// succeed and also use up the entire text.
std::int32_t AwardsManager::UiParam(std::uint32_t awardId, const char* key) const {
    const auto* meta = _metaManager->ProvideMeta(awardId);
    const std::string* text = meta ? meta->uiParams.Find(key) : nullptr;
    if (!text) {
        return -1;
    }
    std::int32_t value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    return error == std::errc() && stop == end && !text->empty() ? value : -1;
}

std::int32_t AwardsManager::GetMonthParam(std::uint32_t awardId) const {
    return UiParam(awardId, "dc_month");
}
std::int32_t AwardsManager::GetYearParam(std::uint32_t awardId) const {
    return UiParam(awardId, "dc_year");
}

bool AwardsManager::IsCatalogDownloaded() const {
    return !_metaManager->CachedAwards().Empty();
}

void AwardsManager::UpdateAwardsCatalog() {
    // Asks for a catalog only while none is held, so repeated calls from the UI do not refresh it.
    if (!_metaManager->AwardsCatalog()) {
        _metaManager->UpdateAwardsCatalog();
    }
}

std::string AwardsManager::Text(std::string_view key) const {
    return _setup->LocalizationController.GetValueByKey(key);
}

// Prepares text for display when the language is Arabic and returns it unchanged otherwise. It
// belongs at the very end, on the finished string, so a text should pass through it once.
std::string AwardsManager::ArabicFix(const std::string& text) const {
    const Localization::ILocalizationController& localization = _setup->LocalizationController;
    if (!localization.IsArabic() || text.empty()) {
        return text;
    }
    return Localization::ArabicSupport::Fix(text, false, localization.UseHindu());
}

std::string AwardsManager::GetLocalization(std::string_view key) const {
    return ArabicFix(Text(key));
}

std::string AwardsManager::GetLocalizedRetryTitle(bool isOffline) const {
    return GetLocalization(isOffline ? "um_awards_toast_network_no_title"
                                     : "um_awards_toast_network_bad_title");
}

std::string AwardsManager::GetLocalizedRetryDescription(bool isOffline) const {
    return GetLocalization(isOffline ? "um_awards_toast_network_no_desc"
                                     : "um_awards_toast_network_bad_desc");
}

std::string AwardsManager::GetDcCompleted() const {
    return GetLocalization("um_awards_dc_completed");
}

std::string AwardsManager::GetProgressTextLocalized(std::int32_t current, std::int32_t required) const {
    // The numbers are inserted before the fix, so that it works on the complete line, digits
    // included.
    return ArabicFix(Base::Format(Text("awards_challenges_progress"), current, required));
}

std::string AwardsManager::GetProgressTextLocalized(const AwardChallengeModel& cup) const {
    return GetProgressTextLocalized(cup.CurrentValue, cup.RequiredValue);
}

std::string AwardsManager::GetMonthLocalized(std::int32_t month, bool fullName, bool withFix) const {
    // Month 3 gives the key "month_short_03", or "month_full_03" for the full name. A caller that
    // builds a longer text from the result passes withFix as false and fixes the whole.
    const std::string text =
        Text(Base::Format("{0}{1:00}", fullName ? "month_full_" : "month_short_", month));
    return withFix ? ArabicFix(text) : text;
}

std::string AwardsManager::GetYearLocalized(const std::string& year) const {
    return ArabicFix(year);
}

// Gives the award's title, or an empty string when the award, its metadata or the title is
// missing.
std::string AwardsManager::GetAwardLocalized(const std::shared_ptr<AbstractAwardModel>& award) const {
    const auto* meta = award ? _metaManager->ProvideMeta(award->AwardId()) : nullptr;
    if (!meta) {
        return {};
    }
    // Tournament awards share one title from the app's own texts; the others carry theirs in the
    // catalog entry.
    if (meta->type == Base::NameOf(AwardBackendType::tournaments)) {
        return GetLocalization("tournaments_award_key");
    }
    const std::string* title = meta->localization.Find(AwardHeaderLocalizeKey);
    return title ? ArabicFix(*title) : std::string();
}

std::string AwardsManager::GetLocalizedTab(AwardsTabType tab) const {
    std::string name = tab == AwardsTabType::Challenges ? "challenges"
                       : tab == AwardsTabType::Events   ? "events"
                                                        : "none";
    const std::string key = "awards_tab_" + name;
    const std::string text = Text(key);
    // If the text is missing, the key itself is shown, such as "awards_tab_events", so the tab
    // does not end up without a label.
    return ArabicFix(text.empty() ? key : text);
}

// Returns the date without the Arabic fix, which GetCollectedDateTextLocalized applies to the
// result.
std::string AwardsManager::GetNewDateLocalized(int day, int month, int year) const {
    return Base::Format(Text("awards_date_mask"), day, month, year);
}

AwardsManager::ToastTexts AwardsManager::ConfigureToastTexts() const {
    // Decided by the connection at the time of the call, so the texts have to be fetched when the
    // toast is shown and not kept.
    if (_setup->Network.HasInternet()) {
        return {Text("um_awards_toast_network_bad_title"), Text("um_awards_toast_network_bad_desc"),
                Analytics::ToastType::error};
    }
    return {Text("um_awards_toast_network_no_title"), Text("um_awards_toast_network_no_desc"),
            Analytics::ToastType::offline};
}

// Groups the accepted events the tab would show by the year they were received, newest first
// within a year. Awards with the same timestamp keep their list order because the sort is stable.
AwardsManager::AwardsByYear AwardsManager::GetCollectedEventAwardsByYears() const {
    AwardsByYear years;
    for (const auto& trophy : GetEventsAwards()) {
        if (trophy->State() == AwardState::Accepted) {
            years[DateTimeExtensions::ToDateTimeFromUnix(trophy->ReceivedTimestamp()).Year()].push_back(
                trophy);
        }
    }
    for (auto& [year, trophies] : years) {
        std::ranges::stable_sort(trophies, std::greater<>(), &AbstractAwardModel::ReceivedTimestamp);
    }
    return years;
}

std::int32_t AwardsManager::GetAwardsCountByType(AwardBackendType type) const {
    return GetAwardsCountByType(Base::NameOf(type));
}

// Counts accepted awards straight from the stored lists, so every member of a set counts and not
// just the heaviest. Before Init has built the managers the answer is 0.
std::int32_t AwardsManager::GetAwardsCountByType(std::string_view type) const {
    if (!_dataManager || !_metaManager) {
        return 0;
    }
    const auto counts = [this, type](const auto& award) {
        const auto* meta = award && award->State() == AwardState::Accepted
                               ? _metaManager->ProvideMeta(award->AwardId())
                               : nullptr;
        return meta && meta->type == type;
    };
    const auto& data = _dataManager->Data();
    return static_cast<std::int32_t>(std::ranges::count_if(data.ChallengeModels, counts) +
                                     std::ranges::count_if(data.EventModels, counts));
}

// Packs the earned awards as id and received time, the only two things that travel. Nothing is
// returned before Init or when serializing throws, and the latter is also reported to analytics.
std::optional<std::vector<std::uint8_t>> AwardsManager::GetSyncData() const {
    if (!_dataManager) {
        return std::nullopt;
    }
    DataModels::AwardsSyncData sync;
    for (const auto& cup : _dataManager->Data().ChallengeModels) {
        // Cups are chosen by progress, not by state: 5 of 5 goes in, and the check for a positive
        // requirement keeps out a cup at 0 of 0.
        if (cup && cup->RequiredValue > 0 && cup->RequiredValue == cup->CurrentValue) {
            sync.ChallengeAwardsDict.TryAdd(cup->AwardId(), cup->ReceivedTimestamp());
        }
    }
    for (const auto& trophy : _dataManager->Data().EventModels) {
        if (trophy && trophy->State() == AwardState::Accepted) {
            sync.EventAwardsDict.TryAdd(trophy->AwardId(), trophy->ReceivedTimestamp());
        }
    }
    try {
        return DataModels::AwardsDataModelsSerializer::Serialize(sync);
    } catch (const std::exception& e) {
        Analytics::SendGameHandledException("GetSyncData", Analytics::GameHandledException::serialize_error,
                                            std::nullopt, e.what());
        return std::nullopt;
    }
}

// Merges data written by GetSyncData and never removes a local award. False means it was not
// applied: too early, empty or unreadable. True covers data that held nothing new. The call is
// refused until migration is confirmed, so synced awards do not mix with data still being
// converted.
bool AwardsManager::SetSyncData(std::span<const std::uint8_t> bytes) {
    if (!_dataManager || !_dataActualized || bytes.empty()) {
        return false;
    }
    const auto sync =
        DataModels::AwardsDataModelsSerializer::TryDeserialize<DataModels::AwardsSyncData>(bytes);
    if (!sync) {
        Analytics::SendGameHandledException("SetSyncData", Analytics::GameHandledException::parse_error);
        return false;
    }
    // Gives both dictionaries one shape, so a single loop can handle them.
    struct Claim {
        std::uint32_t Id;
        AwardType Type;
        std::uint64_t Received;
    };
    std::vector<Claim> claims;
    for (const auto& [id, received] : sync->ChallengeAwardsDict) {
        claims.push_back({id, AwardType::Challenge, received});
    }
    for (const auto& [id, received] : sync->EventAwardsDict) {
        claims.push_back({id, AwardType::Event, received});
    }
    AwardList toPost;
    for (const Claim& claim : claims) {
        // Flagged for sync, as the backend may not know these awards yet, and watched, so they
        // raise no badge. With no params given, an event already held is never changed here.
        const auto added = AddAward(claim.Id, claim.Type, true, claim.Received, true, std::nullopt);
        if (added) {
            toPost.push_back(added);
        }
        if (claim.Type == AwardType::Challenge) {
            const auto cup = FindCup(claim.Id);
            SetChallengeAwardValuesInternal(cup, 1, 1, true);
            // A new cup is already in toPost through added, and comparing with it prevents a
            // second entry. What this catches is a cup held before that has just become Accepted
            // or still waits for its echo.
            if (cup && cup != added && cup->State() == AwardState::Accepted && cup->IsSyncRequired()) {
                toPost.push_back(cup);
            }
        }
    }
    if (toPost.empty()) {
        return true;
    }
    Post(toPost);
    _awardsCountChanged.Invoke();
    Save();
    return true;
}

// Turns key and time pairs into accepted legacy events, so they take the same route through
// migration as full records do.
void AwardsManager::MigrateSyncEventAwardsData(
    const Serialization::Dictionary<std::string, std::int64_t>& receivedByKey) {
    std::vector<DataModels::AwardEvent> trophies;
    for (const auto& [key, received] : receivedByKey) {
        DataModels::AwardEvent trophy;
        trophy.id = key;
        trophy.award_type = AwardType::Event;
        trophy.state = AwardState::Accepted;
        trophy.received_timestamp = received;
        trophies.push_back(std::move(trophy));
    }
    MigrateLegacyTrophies(std::move(trophies));
}

void AwardsManager::MigrateSyncEventAwardsData(const std::vector<DataModels::AwardEvent>& trophies) {
    MigrateLegacyTrophies(trophies);
}

// Adds old events to the legacy data and runs the migration again to convert them. Events without
// an id or already held are skipped, and if that leaves none, neither the saves nor the migration
// happen.
void AwardsManager::MigrateLegacyTrophies(std::vector<DataModels::AwardEvent> trophies) {
    DataModels::AwardsManagerData& legacy = _dataManager->LegacyData();
    bool appended = false;
    for (DataModels::AwardEvent& trophy : trophies) {
        // Checked against the list as it grows, so a repeat inside the input is dropped too: x, y,
        // x adds x and y.
        const bool held =
            std::ranges::any_of(legacy.MedalsEvents, [&trophy](const auto& t) { return t.id == trophy.id; });
        if (trophy.id.empty() || held) {
            continue;
        }
        // Both migrated marks are cleared with the first event really added, so the next
        // ActualizeFor200 has work to do; input that adds nothing leaves them untouched.
        if (!appended) {
            legacy.IsMigratedTo200 = false;
            _dataManager->Data().IsDataMigratedToAwardsApi = false;
            appended = true;
        }
        trophy.is_watched = true;
        trophy.is_migrated = false;
        legacy.MedalsEvents.push_back(std::move(trophy));
    }
    if (!appended) {
        return;
    }
    // The marks live in two stores, so both are written before the migration starts; after a
    // restart they still show it as pending.
    Save();
    _dataManager->SaveLegacy();
    if (_migrator->MigrationCompleted()) {
        _migrator->ActualizeFor200();
        return;
    }
    // A migration is still running, so the new one waits for its end.
    _legacyMigrationCompleted = _migrator->OnMigrationCompleted.Subscribe([this](bool) {
        // Dropped before the next run starts, because the completion of that run would otherwise
        // come back here and start yet another.
        _legacyMigrationCompleted.Reset();
        _migrator->ActualizeFor200();
    });
}

// Formats the received date, in the Hijri calendar only if the language is Arabic and that
// calendar is switched on. Day, month and year are converted together, since a Hijri date can
// differ in all three. The fix is applied last, once, to the whole text.
std::string AwardsManager::GetCollectedDateTextLocalized(std::uint64_t time) const {
    const Core::DateTime date = DateTimeExtensions::ToDateTimeFromUnix(time);
    const Localization::ILocalizationController& localization = _setup->LocalizationController;
    if (localization.IsArabic() && localization.UseHijriCalendar()) {
        const Localization::HijriDate hijri = Localization::ToHijri(date.Year(), date.Month(), date.Day());
        return ArabicFix(GetNewDateLocalized(hijri.Day, hijri.Month, hijri.Year));
    }
    return ArabicFix(GetNewDateLocalized(date.Day(), date.Month(), date.Year()));
}

} // namespace Corvane::Awards
