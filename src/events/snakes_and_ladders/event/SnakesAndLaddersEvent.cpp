/*
 * Binds one configured board race to its saved record and carries out the effects its state
 * machine asks for. The constructor wires the context, race, registrar and packages together;
 * Initialize then hands out the content callbacks before it starts the downloads and the state
 * machine. Arriving content fills the banner and bundle, lays the board and retries the launch.
 * The record is fetched by id through Meta, with a private copy standing in once it is gone, and
 * TerminateOrRestart refreshes that copy before the processor takes over.
 */
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"

#include "events/framework/common/CommonEventConfigParts.h"
#include "events/framework/common/CommonEventPackagesUpdatesPreparer.h"
#include "events/framework/common/EventKitConfigUpdate.h"
#include "events/framework/common/EventKitStateConfig.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"

#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

namespace MetaExt = SnakesAndLaddersEventMetaDataExt;
using Flag = SnakesAndLaddersEventFlags;

// Ends the event two days after its end.
constexpr std::uint32_t TerminateAfterSeconds = 172800;

bool Has(const SnakesAndLaddersEventMetaData& meta, Flag flag) {
    return (meta.Flags & static_cast<std::uint64_t>(flag)) != 0;
}

} // namespace

// Members are built in the header's order, not this list's. The argument is moved from at once, so
// everything later reads _deps. _data must precede _context, which binds its Data, and the
// conditions and terminator must precede _states, which is handed references to them.
SnakesAndLaddersEvent::SnakesAndLaddersEvent(Deps deps, const Core::Records::MasterConfigEvent& config)
    : _deps(std::move(deps)), _config(config), _eventId(Core::EventIdOf(config)),
      _analyticsMeta(config.Meta ? config.Meta->AnalyticsId : std::string(), _eventId,
                     std::string(Constants::Common::EventTypeName), std::string(Constants::Common::Version)),
      _data(_deps.Files, _eventId),
      _bannerAnalytics(
          _analyticsMeta, [this] { return std::uint32_t{GetSegment()}; },
          [this] { return SnakesAndLaddersAnalytics::GetBannerAdditions(*this); }),
      _context{[this]() -> SnakesAndLaddersEventMetaData& { return Meta(); },
               _config.Awards,
               _data.Data,
               _deps.CommonData.Common(),
               [this] { _data.Save(); },
               [this] { _deps.CommonData.SaveCommon(); },
               _deps.Rewards,
               _deps.Awards,
               _deps.Now,
               _deps.Timers,
               _deps.Random,
               *this},
      _progress(_context), _registrar(_deps.Registrations, _eventId),
      _onboarding(*this, _data.Data.Onboarding, [this](std::uint32_t value) { _data.SetOnboarding(value); }),
      _startConditions(Core::ConditionsOf(_deps.StartConditions, config), Constants::Common::EventTypeId,
                       _eventId),
      _finishConditions(_deps.Timers), _terminator(TerminateAfterSeconds, _deps.Timers),
      _states({*this, _startConditions, _terminator, _finishConditions, _deps.Now}) {
    if (const auto* meta = _deps.CommonData.FindRunningMetaData(_eventId)) {
        _detached = *meta;
    }
    auto& meta = Meta();
    // SelectPackages and UpdateConfig dereference this pointer unchecked, so it must be set before
    // either runs.
    if (!meta.PackagesData) {
        meta.PackagesData = std::make_shared<SnakesAndLaddersEventPackagesData>();
    }
    // Comes before the controller is built, because the controller takes its current and update
    // lists from this same data.
    SelectPackages();
    const auto& packages = *Meta().PackagesData;
    const std::vector<Core::Records::MasterConfigEventPackage> update(packages.Update.begin(),
                                                                      packages.Update.end());
    _packages = std::make_unique<SnakesAndLaddersEventPackagesController>(
        SnakesAndLaddersEventPackagesController::Deps{
            _deps.Packages, _deps.Bundles, _registrar, _analyticsMeta, false, [this] { return GetSegment(); },
            [this] { return GetRestartsData(); }, [this] { SnakesAndLaddersAnalytics::StateWait(*this); }},
        packages.Current, update);
}

// The body runs before any member is destroyed, so the validators end while the event their
// callbacks capture is still whole. After a normal end this is a second call, following the one in
// TerminateOrRestart.
SnakesAndLaddersEvent::~SnakesAndLaddersEvent() {
    _packages->TerminateValidators();
}

SnakesAndLaddersEventMetaData& SnakesAndLaddersEvent::Meta() {
    auto* meta = _deps.CommonData.FindRunningMetaData(_eventId);
    return meta ? *meta : _detached;
}

const SnakesAndLaddersEventMetaData& SnakesAndLaddersEvent::MetaData() const {
    const auto* meta = _deps.CommonData.FindRunningMetaData(_eventId);
    return meta ? *meta : _detached;
}

// Saves unconditionally, which also stores the empty package data the constructor may just have
// added.
void SnakesAndLaddersEvent::SelectPackages() {
    Core::SelectStartPackages(*Meta().PackagesData, _config.Packages, _deps.Packages);
    _deps.CommonData.SaveCommon();
}

void SnakesAndLaddersEvent::Initialize() {
    if (MetaExt::ApplyConfiguredDuration(Meta(), _config.Meta ? _config.Meta->DurationSec : 0)) {
        _deps.CommonData.SaveCommon();
    }
    _progress.Awards().Cache();
    // The receivers are in place before StartDownload, so content that arrives early is not
    // missed. The fourth callback gives the state machine another chance to launch.
    _registrar.Initialize(
        [this](const SnakesAndLaddersEventBannerData& banner) { _banner = banner; },
        [this](const SnakesAndLaddersEventBundleData& bundle) { _bundle = bundle; },
        [this](const Core::Records::MasterConfigEventPackage& package,
               const SnakesAndLaddersLevelsContent& content) { SetBalance(package, content); },
        [this] { _states.TryLaunch(); },
        [this] {
            // From here BannerView and WalletAsset answer none until new content is registered.
            _banner.reset();
            _bundle.reset();
        });
    _packages->StartDownload();
    // Started last, since its first step can already act through this host, whose methods rely on
    // the registrar and packages set up above.
    _states.Initialize([this] { _eventStateChanged.Invoke(); });
}

void SnakesAndLaddersEvent::UpdateConfig(const Core::Records::MasterConfigEvent& config) {
    namespace Update = Core::EventKitConfigUpdate;
    // The first argument marks an event that is over. When Take declines the new configuration,
    // awards, packages and conditions are all left alone.
    if (!Update::Take(IsTerminated() || GeneralState() == SnakesAndLaddersGeneralState::Finished, _config,
                      config)) {
        return;
    }
    // Only an idle event takes a new length here. A race started at 1000 with a duration of 600
    // ends at 1600; if 900 is configured while it is Active, this step leaves that end in place.
    if (GeneralState() == SnakesAndLaddersGeneralState::Idle &&
        MetaExt::ApplyConfiguredDuration(Meta(), config.Meta ? config.Meta->DurationSec : 0)) {
        _deps.CommonData.SaveCommon();
    }
    _progress.Awards().UseNewAwards(config.Awards);
    auto& packages = *Meta().PackagesData;
    if (Core::CommonEventPackagesUpdatesPreparer::Prepare(packages, config.Packages)) {
        _deps.CommonData.SaveCommon();
    }
    // Must follow Prepare, so that the downloads work from the lists it has just brought up to
    // date.
    Update::DownloadUpdates(packages, *_packages);
    Update::RestartConditions(Has(Meta(), Flag::ConditionsPassed), _startConditions, _deps.StartConditions,
                              config);
}

std::uint32_t SnakesAndLaddersEvent::FinishDate() const {
    return MetaExt::EndDate(MetaData());
}

std::optional<std::string_view> SnakesAndLaddersEvent::ScreenRefusal() const {
    return MetaExt::ScreenRefusal(MetaData(), IsTerminated());
}

// The flag, not the value, records that a choice was made, because 0 is also a possible segment.
// If the source gives 3 on the first call, a later 5 is never asked for. That first call writes
// and saves, even when it comes from an analytics getter.
std::uint8_t SnakesAndLaddersEvent::GetSegment() {
    auto& meta = Meta();
    if (!Has(meta, Flag::SegmentSelected)) {
        meta.Segment = _deps.Segment ? _deps.Segment() : 0;
        meta.Flags |= static_cast<std::uint64_t>(Flag::SegmentSelected);
        _deps.CommonData.SaveCommon();
    }
    return meta.Segment;
}

std::pair<bool, std::uint32_t> SnakesAndLaddersEvent::GetRestartsData() const {
    const auto info = MetaExt::GetRestartsData(MetaData());
    return {info.IsRestarted, info.DaysLeft};
}

void SnakesAndLaddersEvent::SetBalance(const Core::Records::MasterConfigEventPackage& package,
                                       const SnakesAndLaddersLevelsContent& content) {
    // The board and the opponents are applied together or not at all; with either missing,
    // LevelsValidated is not sent.
    if (!content.Balance || !content.Enemies) {
        return;
    }
    const auto result = _progress.ApplyBalances(package, content.Restarts.get(), *content.Balance,
                                                *content.Enemies, content.NewSegment, Meta().Duration);
    bool save = result.NeedSave;
    // The segment follows the content only when the board is first laid. With segment 2 and
    // changed content for 4, the first set stores 4 and forces a save even if NeedSave is false;
    // later sets keep the stored one.
    if (result.IsFirstSet && content.IsSegmentChanged) {
        Meta().Segment = content.NewSegment;
        save = true;
    }
    if (save) {
        _deps.CommonData.SaveCommon();
    }
    // Sent for repeated content too, and after the possible segment change, so listeners get the
    // final value.
    if (_deps.LevelsValidated) {
        _deps.LevelsValidated(_eventId, Meta().Segment);
    }
}

std::uint32_t SnakesAndLaddersEvent::AwardIdForPlace(std::uint32_t place) const {
    return _progress.Awards().GetAwardId(place);
}

SnakesAndLaddersPackagesState SnakesAndLaddersEvent::Packages() const {
    using Type = Core::Records::EventPackageType;
    // The controller is created at the end of the constructor, so an earlier question gets the
    // default state.
    if (!_packages) {
        return {};
    }
    // A package type with no file controller counts as not downloaded.
    const auto downloaded = [this](Type type) {
        const auto* file = _packages->GetPackageFileController(type);
        return file != nullptr && file->IsDownloaded();
    };
    SnakesAndLaddersPackagesState state;
    state.BannerDownloaded = downloaded(Type::Banner);
    state.ResourcesDownloaded = downloaded(Type::Resources);
    state.LevelsDownloaded = downloaded(Type::Levels);
    state.LocalizationDownloaded = downloaded(Type::Localization);
    state.BannerValid = _packages->ValidatorBanner().IsPackageValid();
    state.ResourcesValid = _packages->ValidatorResources().IsPackageValid();
    state.LevelsValid = _packages->ValidatorLevels().IsPackageValid();
    state.LocalizationValid = _packages->ValidatorLocalization().IsPackageValid();
    state.AllValid = _packages->IsAllValid();
    return state;
}

std::optional<SnakesAndLaddersEventWalletWidgetScriptable> SnakesAndLaddersEvent::WalletAsset() {
    const auto bytes = _bundle ? ResourceBytes(_bundle->WinScreenWalletWidgetScriptablePath) : std::nullopt;
    if (!bytes) {
        return std::nullopt;
    }
    auto asset = SnakesAndLaddersEventAssets::ReadWalletWidget(*bytes);
    if (!asset) {
        return std::nullopt;
    }
    return std::move(*asset);
}

// Searches the current packages only, not pending updates. The first Resources package decides: if
// its load yields nothing, no other is tried.
std::optional<std::vector<std::uint8_t>> SnakesAndLaddersEvent::ResourceBytes(const std::string& name) {
    const auto& packages = Meta().PackagesData;
    if (!packages || name.empty()) {
        return std::nullopt;
    }
    const auto resources = static_cast<std::uint32_t>(Core::Records::EventPackageType::Resources);
    for (const auto& package : packages->Current) {
        if (package.PackageType == resources) {
            return _deps.Bundles.LoadBytes(package, _eventId, name);
        }
    }
    return std::nullopt;
}

void SnakesAndLaddersEvent::LaunchEnemies() {
    // Opponents need a laid board, which this flag marks; without it the request does nothing.
    if (Has(Meta(), Flag::BalanceApplied)) {
        _progress.TryLaunchEnemies();
    }
}

void SnakesAndLaddersEvent::Launch() {
    if (_deps.Launched) {
        _deps.Launched(_eventId, Meta().Segment);
    }
    if (_deps.BannerShow) {
        _deps.BannerShow(*this);
    }
    OpenFullUi();
}

void SnakesAndLaddersEvent::RequestShowPopup() {
    if (_deps.ShowPopup) {
        _deps.ShowPopup(*this);
    }
}

void SnakesAndLaddersEvent::HideBanner() {
    if (_deps.BannerHide) {
        _deps.BannerHide(*this);
    }
}

void SnakesAndLaddersEvent::TerminateOrRestart() {
    HideBanner();
    _eventTerminated.Invoke();
    _progress.Enemies().Stop();
    _packages->StopDownload();
    _packages->TerminateValidators();
    _registrar.UnregisterAll();
    // Copied before the processor may file or rewrite the record, so later reads through Meta
    // still find this run's values.
    _detached = Meta();
    // Kept aside so that the finished notification names the segment of the run that ended, even
    // after a restart.
    const std::uint32_t segment = _detached.Segment;
    if (_deps.TerminateOrRestart) {
        _deps.TerminateOrRestart(*this);
    }
    if (_deps.Finished) {
        _deps.Finished(_eventId, segment);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
