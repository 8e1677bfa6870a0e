// The package chain, updates and index objects of PackagesController.
#include "events/book_story/packages/PackagesController.h"
#include "events/framework/common/CommonEventPackagesInitialSelector.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using Core::Analytics::ExceptionReason;
using Package = PackagesController::Package;
using PackageType = PackagesController::PackageType;

// Asset names of the index objects inside the Banner and Resources packages. The second also
// serves as the subject of error reports when the Resources package fails as a whole.
constexpr const char* BannerDataName = "EventsBookStoryBanner";
constexpr const char* ResourcesDataName = "EventsBookStoryData";

} // namespace

std::optional<Package> PackagesController::Current(PackageType type) {
    return FirstOf(_data.PackagesCurrent(), type);
}

// Works out the new current and update packages from the saved lists, the config and the package
// service, then stores both lists in one call so that they change together.
void PackagesController::SelectPackages() {
    namespace Selector = Core::CommonEventPackagesInitialSelector;
    const std::vector<Package> update(_data.PackagesUpdate().begin(), _data.PackagesUpdate().end());
    const auto selection =
        Selector::SelectPackages(_data.PackagesCurrent(), update, _owner->ConfigPackages(), _packages);
    Serialization::Array<Package> current;
    for (const auto& package : selection.NewCurrentPackages) {
        // The selection can hold empty entries; these are dropped, so the saved list may be
        // shorter than the selection and a package must be looked up by type, not by position.
        if (package) {
            current.push_back(*package);
        }
    }
    Serialization::List<Package> updates;
    updates.assign(selection.NewUpdatePackages.begin(), selection.NewUpdatePackages.end());
    _data.SetPackages(std::move(current), std::move(updates));
}

// Tells only that the three packages are downloaded; whether their contents are valid is settled
// in GetBannerData, GetResourcesData and OnLevelsDone.
bool PackagesController::AreAllPackagesLoaded() {
    return IsPackageDownloaded(PackageType::Banner) && IsPackageDownloaded(PackageType::Resources) &&
           IsPackageDownloaded(PackageType::Levels);
}

// Head of the chain: Banner, then Resources, then Levels, each requested from the success handler
// of the one before.
void PackagesController::DownloadBanner() {
    DownloadCurrent(Current(PackageType::Banner), false, _owner->AnalyticsMeta(),
                    [this](Reason reason) { OnBannerDone(reason); });
}

void PackagesController::DownloadResources() {
    DownloadCurrent(Current(PackageType::Resources), true, _owner->AnalyticsMeta(),
                    [this](Reason reason) { OnResourcesDone(reason); });
}

void PackagesController::DownloadLevels() {
    DownloadCurrent(Current(PackageType::Levels), false, _owner->AnalyticsMeta(),
                    [this](Reason reason) { OnLevelsDone(reason); });
}

void PackagesController::OnBannerDone(Reason reason) {
    if (reason != Reason::Success) {
        return;
    }
    // The owner is told before the next request, so it knows of the banner by the time any result
    // for Resources arrives.
    _owner->OnPackagesStepLoaded(true);
    DownloadResources();
}

void PackagesController::OnResourcesDone(Reason reason) {
    if (reason != Reason::Success) {
        // A failure here ends the chain, so listeners get the reason now; on success they wait for
        // the outcome of Levels.
        _resourcesLoaded.Invoke(reason);
        return;
    }
    _owner->OnPackagesStepLoaded(true);
    DownloadLevels();
}

// The balance is read only for an Active or Completed event. In those states a download that
// succeeded but holds an invalid balance is passed on as Error; in another state, such as Wait,
// Success goes through with the balance unread.
void PackagesController::OnLevelsDone(Reason reason) {
    const BookStoryEventState state = _owner->SavedState();
    if (reason == Reason::Success &&
        (state == BookStoryEventState::Active || state == BookStoryEventState::Completed) &&
        !_owner->TrySetBalance()) {
        reason = Reason::Error;
    }
    // Runs for every outcome of this step and ahead of the listeners, without asking for the state
    // to be reported again.
    _owner->OnPackagesStepLoaded(false);
    _resourcesLoaded.Invoke(reason);
}

void PackagesController::DownloadUpdates() {
    // Works on a copy, and the saved list is replaced only when the call returns true.
    Serialization::List<Package> updates = _data.PackagesUpdate();
    if (BringUpdatesInLine(_owner->ConfigPackages(), _data.PackagesCurrent(), updates,
                           _owner->AnalyticsMeta())) {
        _data.SetPackagesUpdate(std::move(updates));
    }
}

// Returns the banner index only when its texts and themes can be loaded too, and registers both
// with the owner on the way. Null means that some part is not available.
std::shared_ptr<EventsBookStoryBannerData> PackagesController::GetBannerData() {
    if (!IsPackageDownloaded(PackageType::Banner)) {
        return nullptr;
    }
    auto data =
        GetObjectWithValidation<EventsBookStoryBannerData>(PackageType::Banner, BannerDataName).Object;
    if (!data) {
        return nullptr;
    }
    const auto texts = GetObject<JsonAsset>(PackageType::Banner, data->LocalizationTextFilesPath).Object;
    const auto themes =
        texts ? GetObject<JsonAsset>(PackageType::Banner, data->ThemesProviderPath).Object : nullptr;
    if (!texts || !themes) {
        return nullptr;
    }
    // Registration waits until both assets are loaded, so a failed call never leaves only one of
    // them added. The checks let the method be called again without adding a set twice.
    if (!_owner->HasSettings(BookSettingsKind::Themes, PackageType::Banner)) {
        _owner->AddSettings(BookSettingsKind::Themes, PackageType::Banner, *themes->Json);
    }
    if (!_owner->HasSettings(BookSettingsKind::Localization, PackageType::Banner)) {
        _owner->AddSettings(BookSettingsKind::Localization, PackageType::Banner, *texts->Json);
    }
    return data;
}

bool PackagesController::AllResourcesPresent(const Package& package, const EventsBookStoryData& data) {
    const auto names = data.RequiredResources();
    // No result at all means the check itself gave no answer; that is reported once under the
    // index name instead of once for each resource.
    const auto present = _assets.CheckResourcesExist(package, _eventId, names);
    if (!present) {
        EventsBookStoryAnalytics::GameHandledException(package, ExceptionReason::no_data, ResourcesDataName,
                                                       EventIdText(_eventId));
        return false;
    }
    bool all = true;
    for (const std::string& name : names) {
        const auto found = present->find(name);
        // A name absent from the answer counts as missing, just like one marked false. The loop
        // carries on after a miss so that each missing name gets its own report.
        if (found == present->end() || !found->second) {
            EventsBookStoryAnalytics::GameHandledException(package, ExceptionReason::no_data, name,
                                                           EventIdText(_eventId));
            all = false;
        }
    }
    return all;
}

// Passes the index through three gates: its own validation, avatar support for this event, and the
// presence of each required resource. Only data that clears all of them is returned and marks the
// resources as validated.
std::shared_ptr<EventsBookStoryData> PackagesController::GetResourcesData() {
    auto found = GetObjectWithValidation<EventsBookStoryData>(PackageType::Resources, ResourcesDataName);
    if (!found.Object) {
        return nullptr;
    }
    std::shared_ptr<EventsBookStoryData> data = found.Object;
    if (const auto error = data->IsDataValid(_owner->HasAvatars())) {
        EventsBookStoryAnalytics::GameHandledException(*found.Package, ExceptionReason::invalid_value,
                                                       ResourcesDataName,
                                                       EventIdText(_eventId) + ". error: " + *error);
        // Clearing the pointer instead of returning lets both failures share the package removal
        // below. If the index object could not be obtained, the method has already returned and
        // that removal is not reached.
        data = nullptr;
    } else if (!AllResourcesPresent(*found.Package, *data)) {
        data = nullptr;
    }
    if (!data) {
        _packages.RemoveDamagedPackage(*found.Package);
        return nullptr;
    }
    _isResourcesValidated = true;
    return data;
}

// True means the settings are registered, whether by this call or an earlier one; when they
// already are, the asset is not loaded again. False leaves the owner unchanged.
bool PackagesController::TryAddSettings(BookSettingsKind kind, PackageType source, const char* name) {
    if (_owner->HasSettings(kind, source)) {
        return true;
    }
    const auto asset = GetObject<JsonAsset>(source, name).Object;
    if (!asset) {
        return false;
    }
    _owner->AddSettings(kind, source, *asset->Json);
    return true;
}

// Uses a fixed asset name, whereas GetBannerData takes the name from the banner index. Both check
// the same kind and source first, so whichever runs first supplies the set.
bool PackagesController::TryAddLocalizationSettings(PackageType source) {
    return TryAddSettings(BookSettingsKind::Localization, source, "EventsBookStoryLocalizationFiles");
}

bool PackagesController::TryAddThemesSettings(PackageType source) {
    return TryAddSettings(BookSettingsKind::Themes, source, "EventsBookStoryThemesProvider");
}

void PackagesController::Clear() {
    for (const PackageType source : {PackageType::Banner, PackageType::Resources}) {
        _owner->RemoveSettings(BookSettingsKind::Themes, source);
        _owner->RemoveSettings(BookSettingsKind::Localization, source);
    }
    // The lists are copied out before the removal and the record is deleted last, because the
    // record is what names the packages to remove.
    const std::vector<Package> current(_data.PackagesCurrent().begin(), _data.PackagesCurrent().end());
    const std::vector<Package> updates(_data.PackagesUpdate().begin(), _data.PackagesUpdate().end());
    RemoveAll(_packages, current, updates, true);
    _data.DeleteRecord();
}

} // namespace Corvane::Tallyrun::Events::BookStory
