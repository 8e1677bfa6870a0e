/*
 * Runs one postcard event: it selects and downloads the packages, takes over their content, tracks
 * progress and carries out the launch and end steps its state controller asks for. The constructor
 * selects packages and builds the parts, and Initialize then starts them in a fixed order. Content
 * arrives through SetBundle and SetBalance, while UpdateConfig and HotApplySyncData change the
 * event in place. State is split between the shared meta (flags, dates, segment, packages), saved
 * with the module's common data, and the event's own record (progress, onboarding), written
 * separately. Terminate comes last and may destroy the object.
 */
#include "events/postcard/event/PostcardEvent.h"

#include "core/runtime/CTime.h"
#include "engine/Sprite.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/common/CommonEventConfigParts.h"
#include "events/framework/common/CommonEventPackagesInitialSelector.h"
#include "events/framework/common/EventKitConfigUpdate.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/module/PostcardSavedData.h"
#include "events/postcard/module/SubControllerCommonData.h"
#include "events/postcard/packages/PostcardEventPackagesUpdatesPreparer.h"
#include "events/postcard/records/PostcardBalanceChecks.h"

#include <algorithm>
#include <climits>
#include <span>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

using Flag = PostcardEventFlags;
using State = PostcardGeneralState;
using Core::Records::EventPackageType;

// The framework's start condition that no event ever reaches.
constexpr std::uint32_t ImpossibleConditionKey = 100;

std::uint32_t DurationOf(const Core::Records::MasterConfigEvent& config) {
    return config.Meta ? config.Meta->DurationSec : 0;
}

// Given to the state controller as its clock.
std::uint32_t NowUnix() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

// The smaller of two times, 0 counting as unset.
std::uint32_t EarlierSet(std::uint32_t local, std::uint32_t other) {
    // (0, 500) and (500, 0) both give 500, and (500, 300) gives 300; two unset times stay 0.
    if (local == 0) {
        return other;
    }
    return other != 0 && other < local ? other : local;
}

} // namespace

// `meta` must not be null, as the body writes through it at once. It is shared, so changes made
// here are seen by its other holders.
PostcardEvent::PostcardEvent(Deps deps, const Core::Records::MasterConfigEvent& config,
                             std::shared_ptr<PostcardEventMetaData> meta)
    : _deps(std::move(deps)), _config(config), _meta(std::move(meta)),
      _analyticsMeta(config.Meta ? config.Meta->AnalyticsId : std::string(), Core::EventIdOf(config),
                     "postcard", std::string(Constants::Version)),
      _data(_deps.Saved.EventProvider(Core::EventIdOf(config))), _awards(_deps.Awards, config.Awards),
      _avatars(_deps.Avatars, config.Avatars), _grants(_deps.Rewards, _awards, _avatars),
      _progress(*this, _data, _grants), _registrar(_deps.Registrations, Core::EventIdOf(config)),
      _startConditions(Core::ConditionsOf(_deps.StartConditions, config), Constants::EventTypeId,
                       Core::EventIdOf(config)),
      _finishConditions(_deps.Timers),
      _terminator(PostcardEventStateController::TerminateAfterSeconds, _deps.Timers),
      _states({*this, _startConditions, _terminator, _finishConditions, &NowUnix}), _bannerAnalytics(*this) {
    // SelectPackages and UpdateConfig use the package data without a null check and rely on this.
    if (!_meta->PackagesData) {
        _meta->PackagesData = std::make_shared<PostcardEventPackagesData>();
    }
    SelectPackages();
    _packages = std::make_unique<PostcardEventPackagesController>(PostcardEventPackagesController::Deps{
        _deps.Packages, _deps.Assets, _registrar, *this, _deps.Animations, _deps.VaneUtils, false});
    // Starts from the recorded value and writes later ones back to the record through the
    // callback.
    _onboarding = std::make_unique<PostcardEventOnboarding>(
        _analyticsMeta, _data.Record().Onboarding,
        [this](std::uint32_t value) { _data.SetOnboarding(value); });
}

PostcardEvent::~PostcardEvent() = default;

std::uint32_t PostcardEvent::EventId() const {
    return Core::EventIdOf(_config);
}

bool PostcardEvent::HasImpossibleCondition(const Core::Records::MasterConfigEvent& config) {
    return config.Meta && config.Meta->StartConditions.ContainsKey(ImpossibleConditionKey);
}

void PostcardEvent::SelectPackages() {
    namespace Selector = Core::CommonEventPackagesInitialSelector;
    auto& data = *_meta->PackagesData;
    const auto resourcesOf =
        [](const auto& packages) -> std::optional<Core::Records::MasterConfigEventPackage> {
        for (const auto& package : packages) {
            if (package.PackageType == static_cast<std::uint32_t>(EventPackageType::Resources)) {
                return package;
            }
        }
        return std::nullopt;
    };
    // Taken as a copy, because Current is emptied and refilled below and the old package is still
    // needed for the comparison.
    const auto oldResources = resourcesOf(data.Current);
    const std::vector<Core::Records::MasterConfigEventPackage> update(data.Update.begin(), data.Update.end());
    const auto selection = Selector::SelectPackages(data.Current, update, _config.Packages, _deps.Packages);
    data.Current.clear();
    for (const auto& package : selection.NewCurrentPackages) {
        if (package) {
            data.Current.push_back(*package);
        }
    }
    data.Update.assign(selection.NewUpdatePackages.begin(), selection.NewUpdatePackages.end());
    const auto newResources = resourcesOf(data.Current);
    // Two absent packages are the same. One id with a different update time is not: package 5 from
    // time 100 and package 5 from time 200 count as a change.
    const auto same = [](const auto& a, const auto& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->PackageId == b->PackageId && a->UpdatedAtUnix == b->UpdatedAtUnix));
    };
    // The animations are told which resources package was replaced, or null when there was none
    // before.
    if (!same(newResources, oldResources)) {
        _deps.Animations.CheckPackageRemovedByUpdate(*_meta, oldResources ? &*oldResources : nullptr);
    }
    SaveCommonData();
}

// The order matters at the end: the state controller calls back into this event for launch and end
// steps, and those use the registrar, the packages and the progress, so it starts after them.
void PostcardEvent::Initialize() {
    if (_meta->Duration != DurationOf(_config)) {
        _meta->Duration = DurationOf(_config);
        SaveCommonData();
    }
    _awards.Cache();
    _avatars.Cache();
    _registrar.Initialize(*this);
    _packages->StartDownload();
    _progress.Initialize();
    _states.Initialize([this] { _eventStateChanged.Invoke(); });
}

void PostcardEvent::UpdateConfig(const Core::Records::MasterConfigEvent& config) {
    namespace Update = Core::EventKitConfigUpdate;
    // An event that has ended takes no new config: nothing below runs for it.
    if (!Update::Take(IsTerminated() || _states.IsTerminated() || GeneralState() == State::Finished, _config,
                      config)) {
        return;
    }
    // The duration follows the config only while the event is idle. An active event that began
    // with 3 days keeps them when a new config says 5.
    if (GeneralState() == State::Idle && _meta->Duration != DurationOf(config)) {
        _meta->Duration = DurationOf(config);
        SaveCommonData();
    }
    _awards.UseNewAwards(config.Awards);
    _avatars.UseNewAvatars(config.Avatars);
    PostcardEventPackagesUpdatesPreparer::Prepare(*_meta->PackagesData, config.Packages,
                                                  [this] { SaveCommonData(); });
    Update::DownloadUpdates(*_meta->PackagesData, *_packages);
    // Conditions are checked again when they have not passed, or when the flag says passed but a
    // check is still running; a settled check is left alone.
    if (!_meta->HasFlag(Flag::ConditionsPassed) ||
        (_startConditions.IsStarted() && !_startConditions.IsReached())) {
        _startConditions.Restart(Core::ConditionsOf(_deps.StartConditions, config));
    }
    // Another device's sync may have marked the conditions as passed while key 100 still held the
    // event back. Once a config without that key arrives, the launch goes on from here.
    if (_meta->HasFlag(Flag::ConditionsPassedFromSync) && !HasImpossibleCondition(config)) {
        _states.AfterConditionsReached(false);
    }
}

// Const for its callers, yet the first read chooses the segment, flags it and saves it, so later
// reads and later runs get the same answer. Without a selector the segment is 0.
std::uint8_t PostcardEvent::Segment() const {
    if (!_meta->HasFlag(Flag::SegmentSelected)) {
        _meta->Segment = _deps.Segment ? _deps.Segment() : 0;
        _meta->SetFlag(Flag::SegmentSelected);
        _deps.CommonData.SaveCommon();
    }
    return _meta->Segment;
}

PostcardProgressFigures PostcardEvent::Progress() const {
    return {_progress.CurrentStageIndex(), _progress.CurrentLevelIndexGlobal(), _progress.LevelsTotal(),
            _progress.IsComplete()};
}

PostcardPackagesState PostcardEvent::Packages() const {
    PostcardPackagesState state;
    // Other parts receive this event before the constructor body builds the controller; a question
    // asked that early gets the default state.
    if (!_packages) {
        return state;
    }
    const auto downloaded = [this](EventPackageType type) {
        const auto* file = _packages->GetPackageFileController(type);
        return file != nullptr && file->IsDownloaded();
    };
    // A package whose check has not run yet counts as not valid.
    const auto valid = [this](EventPackageType type) {
        const auto validator = _packages->GetPackageValidator(type);
        return validator && validator->IsPackageValidated() && validator->IsPackageValid();
    };
    state.BannerDownloaded = downloaded(EventPackageType::Banner);
    state.ResourcesDownloaded = downloaded(EventPackageType::Resources);
    state.LevelsDownloaded = downloaded(EventPackageType::Levels);
    state.LocalizationDownloaded = downloaded(EventPackageType::Localization);
    state.BannerValid = valid(EventPackageType::Banner);
    state.ResourcesValid = valid(EventPackageType::Resources);
    state.LevelsValid = valid(EventPackageType::Levels);
    state.LocalizationValid = valid(EventPackageType::Localization);
    state.AllValid = _packages->IsAllValid();
    state.BannerRegistered = _registrar.IsRegisteredBanner();
    state.ResourcesRegistered = _registrar.IsRegisteredResources();
    state.LocalizationRegistered = _registrar.IsRegisteredLocalization();
    state.LevelsRegistered = _registrar.IsRegisteredLevels();
    return state;
}

std::shared_ptr<Engine::Sprite> PostcardEvent::GetCustomAward(std::uint32_t stage) {
    if (const auto known = _pictures.find(stage); known != _pictures.end()) {
        return known->second;
    }
    // The entry is made before reading, so a failed lookup is remembered as null too and the
    // package is not read again on every call. SetBundle clears these results.
    std::shared_ptr<Engine::Sprite>& picture = _pictures[stage];
    const auto* resources =
        _bundle && !_bundle->PostcardsPath.empty() && _meta->PackagesData
            ? Core::Records::MasterConfigEventPackageExt::GetPackage(
                  std::span<const Core::Records::MasterConfigEventPackage>(_meta->PackagesData->Current),
                  EventPackageType::Resources)
            : nullptr;
    // Find takes a signed index, so a stage above 2147483647 is turned away before the cast.
    if (!resources || stage > static_cast<std::uint32_t>(INT32_MAX)) {
        return picture;
    }
    // Two reads from the resources package: first the list that names a sprite for each stage,
    // then the PNG it names for this one.
    const auto assetBytes = _deps.Assets.GetAssetBytes(*resources, EventId(), _bundle->PostcardsPath);
    const auto asset = assetBytes ? PostcardPackageObjects::ReadPostcardSprites(*assetBytes) : std::nullopt;
    const QualityAward* award = asset ? asset->Find(static_cast<std::int32_t>(stage)) : nullptr;
    if (!award || award->Sprite.empty()) {
        return picture;
    }
    if (const auto png = _deps.Assets.GetAssetBytes(*resources, EventId(), award->Sprite)) {
        picture = Engine::TextureLoader::SpriteFromPngBytes(*png);
    }
    return picture;
}

void PostcardEvent::SetBundle(const PostcardEventBundleData& bundle) {
    _bundle = bundle;
    // Cached pictures, and cached misses, belong to the previous bundle; dropping them makes the
    // next GetCustomAward read again.
    _pictures.clear();
    _deps.Animations.SetResourcePackageValidated(*_meta);
}

void PostcardEvent::SetBalance(const PostcardEventBalanceData& balance, bool isSegmentChanged,
                               std::uint8_t newSegment) {
    PostcardEventData& record = _data.Record();
    // The count is recorded because MergeSyncProgress later checks another segment's balance
    // against it.
    if (const auto stages = static_cast<std::uint32_t>(balance.Stages.size()); stages != record.StagesCount) {
        record.StagesCount = stages;
        (void)_data.WriteAsync();
    }
    _progress.ApplyBalance(balance, false);
    // `newSegment` is used only when the segment changed; otherwise it is ignored.
    if (isSegmentChanged) {
        _meta->Segment = newSegment;
        SaveCommonData();
    }
    // Called after the segment is stored, so the listener gets the new one.
    if (_deps.LevelsValidated) {
        _deps.LevelsValidated(EventId(), _meta->Segment);
    }
}

NextLevels PostcardEvent::GetNextLevels(std::size_t limit) {
    if (GeneralState() == State::Finished) {
        return {NextLevelRequestStatus::EventFinished, {}};
    }
    // An award not yet watched holds back further levels, even if some are left. Having no levels
    // to give leads to the same status.
    if (_progress.IsUnwatchedAward()) {
        return {NextLevelRequestStatus::StageComplete, {}};
    }
    auto levels = _progress.GetNextLevels(limit);
    if (levels.empty()) {
        return {NextLevelRequestStatus::StageComplete, {}};
    }
    return {NextLevelRequestStatus::Success, std::move(levels)};
}

void PostcardEvent::RequestStartLevel(std::uint32_t globalIndex, std::uint32_t stageIndex,
                                      std::uint32_t localIndex) {
    // Indices that yield no play request start nothing, and the caller is not told.
    auto request = _progress.GetPlayRequest(globalIndex, stageIndex, localIndex);
    if (request && _deps.RequestLevel) {
        _deps.RequestLevel(*this, std::move(*request));
    }
}

// Stops the event's own start check and termination timer; packages, registrations and the
// module's side are left to Terminate.
void PostcardEvent::DoTerminate() {
    _startConditions.Abort();
    _terminator.Stop();
}

void PostcardEvent::SaveCommonData() {
    _deps.CommonData.SaveCommon();
}

void PostcardEvent::SaveFinishData() {
    _deps.CommonData.SaveFinished();
}

void PostcardEvent::LightFinish() {
    _deps.CommonData.LightFinishEvent(*_meta);
}

bool PostcardEvent::IsAmongFinishedEvents() const {
    const auto& finished = _deps.CommonData.Finish().FinishedEvents;
    return std::ranges::any_of(
        finished, [this](const PostcardEventMetaData& meta) { return meta.EventId == EventId(); });
}

void PostcardEvent::InvokeLaunched() {
    // Passes the stored segment, not Segment(), so this call does not choose one.
    if (_deps.Launched) {
        _deps.Launched(EventId(), _meta->Segment);
    }
}

void PostcardEvent::RequestShowBanner() {
    _deps.Banners.RequestShowBanner(EventId(), _meta->StartDate, BannerViewPath());
}

void PostcardEvent::Terminate() {
    // Listeners are told first, while the packages and registrations are still in place.
    _eventTerminated.Invoke();
    _packages->StopDownload();
    _packages->TerminateValidators();
    _registrar.UnregisterAll();
    // Id, segment and the callback itself are copied out here, since `finished` is called after
    // this object may be gone.
    const std::uint32_t id = EventId();
    const std::uint32_t segment = _meta->Segment;
    const auto finished = _deps.Finished;
    // The module's termination may drop this event: nothing of it is used after.
    if (_deps.Terminate) {
        _deps.Terminate(*this);
    }
    if (finished) {
        finished(id, segment);
    }
}

void PostcardEvent::CloseEventScreen() {
    _deps.Windows.CloseEventScreen(EventId());
    _deps.Windows.OpenStartScreen();
}

void PostcardEvent::HotApplySyncData(const SyncData::PostcardCurrentEventSyncData& entry) {
    // An entry whose sender had not chosen a segment is ignored as a whole.
    if ((entry.Flags & static_cast<std::uint64_t>(Flag::SegmentSelected)) == 0) {
        return;
    }
    // The values before the sync are taken now because the meta is overwritten just below; they
    // decide between merging and adopting, and go into the report.
    const bool hadSegment = _meta->HasFlag(Flag::SegmentSelected);
    const bool hadConditions = _meta->HasFlag(Flag::ConditionsPassed);
    const bool isActiveBefore = GeneralState() == State::Active;
    const std::uint8_t segmentBefore = _meta->Segment;
    const std::uint32_t levelBefore = _progress.CurrentLevelIndexGlobal();
    const std::uint32_t stageBefore = _progress.CurrentStageIndex();

    _meta->Flags = entry.Flags;
    _meta->GeneralState = entry.GeneralState;
    _meta->FinishReason = entry.FinishReason;
    // Earliest start and shortest duration win when both sides are set. Start 1000 with 600
    // seconds against start 900 with 700 gives 900 and 600, an end at 1500 where each side alone
    // had 1600.
    _meta->StartDate = EarlierSet(_meta->StartDate, entry.StartDate);
    _meta->Duration = EarlierSet(_meta->Duration, entry.Duration);
    // Marks conditions that passed through the sync and not here, which UpdateConfig looks for. It
    // must follow the overwrite of the flags, which would wipe it.
    if (!hadConditions && _meta->HasFlag(Flag::ConditionsPassed)) {
        _meta->SetFlag(Flag::ConditionsPassedFromSync);
    }
    SaveCommonData();

    PostcardEventData& record = _data.Record();
    // Onboarding only moves forward. The object takes its value when built, so it is replaced to
    // pick up the new one.
    if (entry.Onboarding > record.Onboarding) {
        record.Onboarding = entry.Onboarding;
        _onboarding = std::make_unique<PostcardEventOnboarding>(
            _analyticsMeta, entry.Onboarding, [this](std::uint32_t value) { _data.SetOnboarding(value); });
    }
    // Completion is only ever added: an entry that is not completed does not take it back.
    if (entry.IsCompleted) {
        _progress.Data().IsCompleted = true;
    }
    // With a segment chosen before the sync there is local progress to reconcile; without one the
    // synced segment is adopted and the launch continues, unless key 100 forbids it.
    if (hadSegment) {
        MergeSyncProgress(entry, isActiveBefore);
    } else {
        _meta->Segment = entry.Segment;
        (void)_data.WriteAsync();
        if (!HasImpossibleCondition(_config)) {
            _states.AfterConditionsReached(false);
        }
    }
    PostcardAnalytics::OnSyncCurrent(entry.EventId, static_cast<State>(entry.GeneralState),
                                     _progress.CurrentLevelIndexGlobal(), entry.CurrentStageIndex,
                                     entry.Segment, levelBefore, stageBefore, segmentBefore);
}

void PostcardEvent::MergeSyncProgress(const SyncData::PostcardCurrentEventSyncData& entry,
                                      bool isActiveBefore) {
    // The higher segment wins. With local segment 2, a synced 3 replaces the progress, a synced 2
    // is merged with it, and a synced 1 leaves it as it is.
    if (entry.Segment > _meta->Segment) {
        // The state here is already the synced one. An active event passes its recorded stage
        // count to the check; otherwise 0 is passed.
        const std::uint32_t stages = GeneralState() == State::Active ? _data.Record().StagesCount : 0;
        auto balance = _packages->ValidatorLevels().TryReadAndValidate(
            PostcardBalanceChecks::GetBalancePath(entry.Segment), stages);
        // If the new segment's balance cannot be read or fails its check, the local segment and
        // progress both stay, so they keep matching each other.
        if (balance) {
            _meta->Segment = entry.Segment;
            _progress.HotOverrideBySyncData(entry, false);
            _progress.ApplyBalance(*balance, true);
        }
    } else if (entry.Segment == _meta->Segment) {
        _progress.HotMergeBySyncData(entry, false);
        if (const auto& balance = _progress.Balance()) {
            // Copied because `balance` refers to the progress's own balance, which ApplyBalance
            // may replace while reading its argument.
            const PostcardEventBalanceData current = *balance;
            _progress.ApplyBalance(current, true);
        }
    }
    (void)_data.WriteAsync();
    // After the finish popup has been shown the event only needs its banner hidden; the finish
    // checks are not started again.
    if (_meta->HasFlag(Flag::FinishPopupShown)) {
        _deps.Banners.RequestHideBanner(EventId());
    } else if (isActiveBefore) {
        // Progress and dates may have changed in the merge, so an event that was active before the
        // sync starts both finish checks with the new values.
        _finishConditions.StartCheckComplete(_progress.IsComplete(), _progress.Complete());
        _finishConditions.StartCheckTimeout(FinishDate());
        _eventStateChanged.Invoke();
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
