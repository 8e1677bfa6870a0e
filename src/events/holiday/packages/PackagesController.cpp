/*
 * Brings one event's packages to disk and reads typed objects out of them. Downloads form a chain
 * driven by callbacks: Banner, then Resources, then Levels, each step started by the success of
 * the one before, with the outcome of the last two sent through _resourcesLoaded. The event's
 * package record says which package is current, and every read goes through that record first.
 * Reads are not passive: an object that is missing, unparsable or invalid is reported to analytics
 * and has its package removed as damaged. Banner and Resources indexes are given out only once the
 * balance has a prepared segment.
 */
#include "events/holiday/packages/PackagesController.h"

#include "core/log/Logging.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/EventPackagesDataController.h"
#include "events/holiday/module/FieldSettingsJson.h"
#include "events/holiday/packages/PackageObjectsJson.h"
#include "events/holiday/packages/PackagesValidator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Core::Analytics::ExceptionReason;
using Package = PackagesController::Package;
using PackageType = PackagesController::PackageType;

bool IsWaitOrActive(PreparationEventState state) {
    return state == PreparationEventState::Wait || state == PreparationEventState::Active;
}

} // namespace

// The balance gets a lookup instead of a package, so it sees whatever the record holds at the time
// of the call. The lookup captures this, so the controller must stay at its address while the
// balance can use it.
PackagesController::PackagesController(IHolidayEventParts& event, Core::ICommonEventPackages& packages,
                                       IHolidayPackageAssets& assets, IHolidayShowRequests& show)
    : EventKitPackageChain(packages), _event(event), _packages(packages), _assets(assets), _show(show),
      _balance(event, packages, [this]() -> const Package* {
          // Any version of the Levels package serves: a newer one comes as an update.
          _levelsForBalance = Current(PackageType::Levels);
          // The pointer leads into the _levelsForBalance member, since a local copy would be gone
          // on return. It holds only until the next lookup overwrites that member.
          return _levelsForBalance && _packages.IsPackageDownloaded(*_levelsForBalance, false)
                     ? &*_levelsForBalance
                     : nullptr;
      }) {}

std::optional<Package> PackagesController::Current(PackageType type) {
    return FirstOf(_event.PackagesData().PackagesCurrent(), type);
}

bool PackagesController::IsPackageDownloaded(PackageType type) {
    const auto current = Current(type);
    return current && _packages.IsPackageDownloaded(*current, true);
}

std::optional<Package> PackagesController::GetDownloadedPackage(PackageType type) {
    return IsPackageDownloaded(type) ? Current(type) : std::nullopt;
}

// Levels are asked about with the strict flag here, while the balance's lookup passes false. An
// older Levels version can therefore serve the balance while this still returns false.
bool PackagesController::IsAllPackagesLoaded() {
    return IsPackageDownloaded(PackageType::Banner) && IsPackageDownloaded(PackageType::Resources) &&
           IsPackageDownloaded(PackageType::Levels);
}

// Start of the chain: a success leads on to Resources and Levels through OnBannerDone, so callers
// need not start those themselves.
void PackagesController::DownloadBanner() {
    DownloadCurrent(Current(PackageType::Banner), true, _event.AnalyticsMeta(),
                    [this](Reason reason) { OnBannerDone(reason); });
}

void PackagesController::DownloadResources() {
    DownloadCurrent(Current(PackageType::Resources), true, _event.AnalyticsMeta(),
                    [this](Reason reason) { OnResourcesDone(reason); });
}

// Records and reports the first load of one package kind; the two member pointers choose the flag.
// The flag is saved before the analytics call, so a repeated download reports nothing. In a state
// other than Wait or Active the flag stays unset, and a later success in one of those states still
// counts as the first.
void PackagesController::MarkFirstLoad(bool (EventPackagesDataController::*get)(),
                                       void (EventPackagesDataController::*set)(bool)) {
    EventPackagesDataController& record = _event.PackagesData();
    if (IsWaitOrActive(_event.Data().State()) && !(record.*get)()) {
        (record.*set)(true);
        record.Save();
        EventPreparationAnalytics::EventStateChanged(_event, false);
    }
}

// Runs after each of the three chain steps, so one pass can ask for the same event up to three
// times; whoever answers has to cope with repeats.
void PackagesController::AskToShow() {
    _show.ShowBanner(_event.EventId());
    _show.ShowPopup(_event.EventId());
}

void PackagesController::OnBannerDone(Reason reason) {
    if (reason != Reason::Success) {
        return;
    }
    MarkFirstLoad(&EventPackagesDataController::BannerLoaded, &EventPackagesDataController::SetBannerLoaded);
    // The texts are added before the show requests so that a banner built in answer can find them.
    // The result is not needed: the chain goes on either way.
    TryAddLocalizationSettings(PackageType::Banner);
    AskToShow();
    DownloadResources();
}

// A failure ends the chain and reaches the listeners at once. A success is not announced here,
// because OnLevelsDone reports the final result after Levels.
void PackagesController::OnResourcesDone(Reason reason) {
    if (reason != Reason::Success) {
        _resourcesLoaded.Invoke(reason);
        return;
    }
    MarkFirstLoad(&EventPackagesDataController::ResourcesLoaded,
                  &EventPackagesDataController::SetResourcesLoaded);
    AskToShow();
    DownloadLevels();
}

// Makes the configured Levels package the current one, then downloads it. For example, with Banner
// and Levels 7 recorded and Levels 9 configured, package 7 is aborted and removed, and the record
// becomes Banner and Levels 9. When the ids match, nothing is removed.
void PackagesController::DownloadLevels() {
    EventPackagesDataController& record = _event.PackagesData();
    const auto config = FirstOf(_event.Config().Packages, PackageType::Levels);
    const auto current = Current(PackageType::Levels);
    if (config && current && config->PackageId != current->PackageId) {
        _packages.AbortDownloadPackage(*current);
        _packages.RemovePackage(*current);
    }
    // No empty entry ever enters the set: without a configured package the
    // Levels entries just go.
    Serialization::Array<Package> packages;
    for (const Package& package : record.PackagesCurrent()) {
        if (package.PackageType != static_cast<std::uint32_t>(PackageType::Levels)) {
            packages.push_back(package);
        }
    }
    if (config) {
        packages.push_back(*config);
    }
    // The record is written only if the set really changed. Order counts in this comparison, and
    // the configured Levels entry is always put last.
    if (!std::ranges::equal(packages, record.PackagesCurrent(),
                            [](const Package& a, const Package& b) { return Same(a, b); })) {
        record.SetPackages(std::move(packages), record.PackagesUpdate());
    }
    // Any version on disk serves: a newer one comes as an update.
    DownloadCurrent(
        config, false, _event.AnalyticsMeta(), [this](Reason reason) { OnLevelsDone(reason); }, true);
}

// Loaded Levels are not enough for an Active or Completed event: if the balance cannot be set from
// them, the success is turned into Error. In Wait the balance is not tried and the success stands.
// A failed download skips the balance too, yet the show requests still go out, before the
// listeners hear the reason.
void PackagesController::OnLevelsDone(Reason reason) {
    const PreparationEventState state = _event.Data().State();
    if (reason == Reason::Success &&
        (state == PreparationEventState::Active || state == PreparationEventState::Completed) &&
        !_balance.TrySetBalance()) {
        reason = Reason::Error;
    }
    AskToShow();
    _resourcesLoaded.Invoke(reason);
}

void PackagesController::DownloadUpdates() {
    EventPackagesDataController& record = _event.PackagesData();
    // The work is done on a local list, and the record takes it over only when BringUpdatesInLine
    // returns true; the current packages are passed back unchanged.
    Serialization::List<Package> updates = record.PackagesUpdate();
    if (BringUpdatesInLine(_event.Config().Packages, record.PackagesCurrent(), updates,
                           _event.AnalyticsMeta())) {
        record.SetPackages(record.PackagesCurrent(), std::move(updates));
    }
}

// Returns nothing, without a report, while the package is not downloaded. Once it is, a name that
// cannot be read costs the whole package, so ask only for names the package is bound to hold.
std::optional<nlohmann::json> PackagesController::GetObject(PackageType type, const std::string& name) {
    const auto package = GetDownloadedPackage(type);
    if (!package) {
        return std::nullopt;
    }
    const auto bytes = _assets.GetAssetBytes(*package, _event.EventId(), name);
    // The last argument turns exceptions off: malformed or empty input gives a discarded value,
    // which is then handled like a missing asset.
    auto json =
        bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
    if (!bytes || json.is_discarded()) {
        EventPreparationAnalytics::GameHandledException(*package, ExceptionReason::no_data, name,
                                                        EventIdText(_event.EventId()));
        _packages.RemoveDamagedPackage(*package);
        return std::nullopt;
    }
    return json;
}

// Goes through GetObject, so a no for a downloaded package also reports and removes it.
bool PackagesController::HasObject(PackageType type, const std::string& name) {
    return GetObject(type, name).has_value();
}

// Pictures are treated more mildly than objects: a missing or undecodable one gives null and the
// package stays. An empty name is an ordinary case and gives null without a log line.
std::shared_ptr<Engine::Sprite> PackagesController::GetSprite(PackageType type, const std::string& name) {
    const auto package = GetDownloadedPackage(type);
    if (!package || name.empty()) {
        return nullptr;
    }
    auto sprite = _assets.GetSprite(*package, _event.EventId(), name);
    if (!sprite && _assets.GetAssetBytes(*package, _event.EventId(), name)) {
        // There but not a picture: shown without it, told once per reading.
        Log::Write(Log::LogType::Warning, "holiday: the picture \"" + name + "\" of event " +
                                              std::to_string(_event.EventId()) +
                                              " does not decode; it is left out");
    }
    return sprite;
}

// Takes two steps: name leads to a JSON object such as {"Sprite":"icon"}, and "icon" is then
// looked up as the picture. A missing object is handled by GetObject with its package removal,
// while an object without a text Sprite just gives null.
std::shared_ptr<Engine::Sprite> PackagesController::GetSpriteObject(PackageType type,
                                                                    const std::string& name) {
    const auto json = GetObject(type, name);
    const auto package = GetDownloadedPackage(type);
    if (!json || !package || !json->is_object()) {
        return nullptr;
    }
    const auto sprite = json->find("Sprite");
    if (sprite == json->end() || !sprite->is_string()) {
        return nullptr;
    }
    return _assets.GetSprite(*package, _event.EventId(), sprite->get<std::string>());
}

// Adds a check of content to GetObject's check of form. The error text from IsDataValid goes into
// the analytics message, and the package is then removed, so the same bad data is not read again
// from it.
template <class T, class Read>
std::optional<T> PackagesController::GetObjectWithValidation(PackageType type, const std::string& name,
                                                             Read read) {
    const auto json = GetObject(type, name);
    if (!json) {
        return std::nullopt;
    }
    T object = read(*json);
    if (const auto error = object.IsDataValid()) {
        // Current has a value here, because GetObject returns an object only for a package found
        // through it.
        const auto package = Current(type);
        EventPreparationAnalytics::GameHandledException(*package, ExceptionReason::invalid_value, name,
                                                        EventIdText(_event.EventId()) + ". error: " + *error);
        _packages.RemoveDamagedPackage(*package);
        return std::nullopt;
    }
    return object;
}

// Until the segment is prepared the answer is empty and the package is not touched, so an early
// call costs nothing.
std::optional<EventPreparationBannerData> PackagesController::GetBannerData() {
    const SegmentBalance* segment = _balance.Segment();
    if (segment == nullptr || !segment->IsPrepared) {
        return std::nullopt;
    }
    return GetObjectWithValidation<EventPreparationBannerData>(
        PackageType::Banner, "EventPreparationBannerData", PackageObjectsJson::ReadBannerData);
}

// A view name without a registered builder counts as damage to the package that named it, so this
// question too can remove the package.
bool PackagesController::HasView(PackageType type, const std::string& name) {
    const auto package = GetDownloadedPackage(type);
    if (!package) {
        return false;
    }
    if (!_assets.HasView(name)) {
        EventPreparationAnalytics::GameHandledException(*package, ExceptionReason::no_data, name,
                                                        EventIdText(_event.EventId()));
        _packages.RemoveDamagedPackage(*package);
        return false;
    }
    return true;
}

std::optional<std::string> PackagesController::GetBanner(bool isTablet) {
    const auto data = GetBannerData();
    if (!data) {
        return std::nullopt;
    }
    // Copied by value, because the reads below may remove the package while the validator still
    // needs its description.
    const Package package = *Current(PackageType::Banner);
    const std::string& view = data->GetBanner(isTablet);
    const bool hasView = HasView(PackageType::Banner, view);
    const auto themes = GetObject(PackageType::Banner, data->ThemesProviderPath);
    const auto texts = GetObject(PackageType::Banner, data->LocalizationTextFilesPath);
    const auto sound = GetObject(PackageType::Banner, data->SoundEngineSettingsPath);
    // All four parts are looked up before this one verdict. The dereferences below rely on the
    // validator refusing whenever one of them is absent.
    if (!PackagesValidator::IsDataValid(hasView, themes.has_value(), texts.has_value(), sound.has_value(),
                                        _event.EventId(), package)) {
        return std::nullopt;
    }
    const std::pair<HolidaySettingsKind, const nlohmann::json*> sets[] = {
        {HolidaySettingsKind::Themes, &*themes},
        {HolidaySettingsKind::Localization, &*texts},
        {HolidaySettingsKind::Sound, &*sound}};
    for (const auto& [kind, settings] : sets) {
        // Sets already present are kept, for instance the texts added by OnBannerDone, so repeated
        // calls do not add them twice.
        if (!_event.HasSettings(kind, PackageType::Banner)) {
            _event.AddSettings(kind, PackageType::Banner, *settings);
        }
    }
    return view;
}

// Gives the index only when everything it requires is in the package. Beyond the checks in
// GetObjectWithValidation, a failure here is reported but leaves the package on disk.
std::optional<EventPreparationData> PackagesController::GetResourcesData() {
    const SegmentBalance* segment = _balance.Segment();
    if (segment == nullptr || !segment->IsPrepared) {
        return std::nullopt;
    }
    auto data = GetObjectWithValidation<EventPreparationData>(PackageType::Resources, "EventPreparationData",
                                                              PackageObjectsJson::ReadData);
    if (!data) {
        return std::nullopt;
    }
    const Package package = *Current(PackageType::Resources);
    const std::string eventId = EventIdText(_event.EventId());
    if (_event.HasAvatars() && !data->HasAvatarsSupport) {
        EventPreparationAnalytics::GameHandledException(package, ExceptionReason::invalid_value,
                                                        "EventPreparationData",
                                                        eventId + ". error: no_avatars_support");
        return std::nullopt;
    }
    const std::vector<std::string> names = data->RequiredResourceNames();
    // An empty result means the check as a whole gave no answer and is reported under the index's
    // name; otherwise the first absent name is reported and ends the search.
    const auto exist = _assets.CheckResourcesExist(package, _event.EventId(), names);
    if (!exist) {
        EventPreparationAnalytics::GameHandledException(package, ExceptionReason::no_data,
                                                        "EventPreparationData", eventId);
        return std::nullopt;
    }
    for (const std::string& name : names) {
        if (const auto found = exist->find(name); found == exist->end() || !found->second) {
            EventPreparationAnalytics::GameHandledException(package, ExceptionReason::no_data, name, eventId);
            return std::nullopt;
        }
    }
    // The flag is copied into the record and saved on each successful call, so it can be read
    // later without opening the package.
    EventPackagesDataController& record = _event.PackagesData();
    record.SetNeedCustomActionSheet(data->NeedCustomActionSheet);
    record.Save();
    return data;
}

std::optional<EventPreparationFieldSettings> PackagesController::GetFieldSettings(const std::string& name) {
    return GetObjectWithValidation<EventPreparationFieldSettings>(PackageType::Resources, name,
                                                                  FieldSettingsJson::ReadFieldSettings);
}

// No validation follows, so missing members do not reject the widget or its package.
std::optional<EventPreparationPromoWidgetScriptable>
PackagesController::GetPromoWidgetScriptable(const std::string& name) {
    const auto json = GetObject(PackageType::Resources, name);
    return json ? std::optional(PackageObjectsJson::ReadPromoWidget(*json)) : std::nullopt;
}

std::optional<EventPreparationFieldTabletSettings> PackagesController::GetFieldTabletSettings() {
    return GetObjectWithValidation<EventPreparationFieldTabletSettings>(
        PackageType::Resources, "EventPreparationFieldTabletSettings", FieldSettingsJson::ReadTabletSettings);
}

std::optional<EventPreparationSpritesGroupsSettings> PackagesController::GetSpritesGroupsSettings() {
    // The lookup name contains "Items", which the type's name lacks; it has to match the name in
    // the package, not the type.
    return GetObjectWithValidation<EventPreparationSpritesGroupsSettings>(
        PackageType::Resources, "EventPreparationItemsSpritesGroupsSettings",
        FieldSettingsJson::ReadSpritesGroupsSettings);
}

std::optional<EventPreparationSpritesSettings>
PackagesController::GetSpritesSettings(const std::string& group) {
    return GetObjectWithValidation<EventPreparationSpritesSettings>(PackageType::Resources, group,
                                                                    FieldSettingsJson::ReadSpritesSettings);
}

// Settings the event already holds for this kind and source settle the question, so true does not
// prove that the package is still on disk. Otherwise the object is read under a fixed name, with
// GetObject's consequences if that fails.
bool PackagesController::TryAddSettings(HolidaySettingsKind kind, PackageType source, const char* name) {
    if (_event.HasSettings(kind, source)) {
        return true;
    }
    const auto settings = GetObject(source, name);
    if (!settings) {
        return false;
    }
    _event.AddSettings(kind, source, *settings);
    return true;
}

bool PackagesController::TryAddLocalizationSettings(PackageType source) {
    return TryAddSettings(HolidaySettingsKind::Localization, source, "EventPreparation_LocalizationFiles");
}

bool PackagesController::TryAddThemesSettings(PackageType source) {
    return TryAddSettings(HolidaySettingsKind::Themes, source, "EventPreparation_ThemesProvider");
}

bool PackagesController::TryAddSoundSettings(PackageType source) {
    return TryAddSettings(HolidaySettingsKind::Sound, source,
                          "EventPreparation_SoundEngineSettingsScriptable");
}

// The record goes last, because RemoveAll takes both package lists from it.
void PackagesController::Clear() {
    _event.RemoveSettings(PackageType::Banner);
    _event.RemoveSettings(PackageType::Resources);
    EventPackagesDataController& record = _event.PackagesData();
    RemoveAll(_packages, record.PackagesCurrent(), record.PackagesUpdate(), true);
    record.DeleteRecord();
}

// Copies the levels mode from the recorded balance into the event's data, once. The data is saved
// before the migrated flag, so an interruption in between only repeats the same copy.
void PackagesController::TryMigrateLevelsMode() {
    EventPackagesDataController& record = _event.PackagesData();
    if (record.IsLevelsModeMigrated()) {
        return;
    }
    if (record.IsBalanceSet()) {
        EventDataController& data = _event.Data();
        data.SetLevelsMode(record.Balance().levelsMode);
        data.SetIsLevelsModeSet(true);
        data.Save();
    }
    // Set even when there was no balance to copy from; a balance that arrives later is not
    // migrated here.
    record.SetIsLevelsModeMigrated(true);
    record.Save();
}

} // namespace Corvane::Tallyrun::Events::Preparation
