/*
 * Fetches a tournament bundle as bytes, opens it over several frames and makes its checked data
 * current. DownloadTournamentResources fills _data; LoadBundleData then passes those bytes to
 * LoadSteps, which ends in one of two callbacks unless the load was cancelled or the loader is
 * gone. The two _loading ids tell which answer is still wanted, and ClearAllData empties them so
 * that a late one is discarded. _isLoading and _isCanceled keep two loads from sharing _bundle,
 * and _alive stops callbacks and routines that outlive the loader.
 */
#include "tournaments/content/TournamentsResourceLoader.h"

#include "core/json/LimitedJson.h"
#include "engine/TemplateRegistry.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/RoutineManager.h"
#include "engine/packages/PackageAssetBundle.h"
#include "net/api/IResourcesProvider.h"
#include "tournaments/content/TournamentsLocalizationController.h"
#include "tournaments/content/TournamentsTemplateNames.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/stats/TournamentsAnalytics.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Tournaments {

namespace {
// The name is used for analytics only; a reply without a tournament or its info gives an empty
// one.
std::string TournamentName(const TournamentsResponseData& reply) {
    const auto* actual = reply.GetActualTournamentResponse();
    return actual && actual->Info() ? actual->Info()->Name : std::string();
}

// The data asset of an open bundle; its language files are read from the
// bundle when first chosen, which keeps it alive.
std::optional<TournamentsBundleData> ReadData(const std::shared_ptr<Engine::AssetBundle>& bundle) {
    // A missing asset, text the parser refuses and fields FromJson refuses all end as nullopt, so
    // a caller cannot tell them apart from the result.
    const auto bytes = bundle->LoadBytes(std::string(TournamentsBundleData::DefaultBundleResourceName));
    if (!bytes) {
        return std::nullopt;
    }
    const auto json =
        Json::TryParseLimited(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!json) {
        return std::nullopt;
    }
    return TournamentsBundleData::FromJson(
        json.Value(), [bundle](const std::string& name) -> std::optional<std::string> {
            auto text = bundle->LoadBytes(name);
            // A missing language file gives nullopt, which stays distinct from a file that is
            // present but empty.
            return text ? std::optional<std::string>(std::string(text->begin(), text->end())) : std::nullopt;
        });
}
} // namespace

// A module name counts even when the registry has no entry for it: "Tournaments.Banner" is
// accepted before a builder is registered.
bool TournamentsResourceLoader::HasRegisteredTemplate(std::string_view name) {
    return Engine::TemplateRegistry::Find(name) != nullptr ||
           TournamentsTemplateNames::IsModuleTemplate(name);
}

TournamentsResourceLoader::TournamentsResourceLoader(Services services)
    : _services(std::move(services)), _texts(_services.Localization),
      _cached(_services.Paths->Wrapper<CachedResourcesDataWrapper>()) {
    InvalidateResourcesFromOldVersion();
}

// The flag is cleared first, so a download answer or a resumed routine that comes later returns
// before it touches a member.
TournamentsResourceLoader::~TournamentsResourceLoader() {
    *_alive = false;
    SetCurrentBundleData({}, std::nullopt);
    UnloadBundle();
}

// Examples: "cup_1.2" passes; "a/b" fails on the slash, and "a..b" fails although each of its
// characters is allowed.
bool TournamentsResourceLoader::IsPlainResourceName(std::string_view id) {
    if (id.empty() || id.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(id.begin(), id.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '-';
    });
}

std::string TournamentsResourceLoader::GetResourceName(const TournamentsResponseData& reply) const {
    const auto* actual = reply.GetActualTournamentResponse();
    const auto* info = actual ? actual->Info() : nullptr;
    return info && !info->Cgas.empty() ? info->Cgas : _services.DefaultBundleDataName;
}

bool TournamentsResourceLoader::HasTemplate(std::string_view name) const {
    return _services.HasTemplate ? _services.HasTemplate(name) : HasRegisteredTemplate(name);
}

// With "1.0" stored, "1.1" running and ids a and b recorded, both are invalidated, the list is
// emptied and "1.1" is stored, so the next start returns at the version check.
void TournamentsResourceLoader::InvalidateResourcesFromOldVersion() {
    CachedResourcesData& cached = *_cached->Data();
    if (cached.CachedAppVersion == _services.AppVersion) {
        return;
    }
    if (_services.Resources) {
        for (const auto& id : cached.CachedResources) {
            _services.Resources->InvalidateResource(id);
        }
    }
    cached.CachedResources.clear();
    cached.CachedAppVersion = _services.AppVersion;
    _cached->WriteAsync();
}

void TournamentsResourceLoader::DownloadTournamentResources(
    const TournamentsResponseData& reply, std::function<void(const std::string&)> onSuccess) {
    // One download at a time: a call made while another is pending is dropped, and its onSuccess
    // never runs.
    if (!_loadingCgasResourceId.empty()) {
        return;
    }
    const std::string id = GetResourceName(reply);
    const std::string name = TournamentName(reply);
    // Refusal comes before the pending id is set, so a refused reply does not block the next call.
    // The default name has to pass the same check.
    if (!IsPlainResourceName(id) || !_services.Resources) {
        TournamentsAnalytics::DownLoadError(name, "");
        return;
    }
    _loadingCgasResourceId = id;
    // Weak, so a pending request does not prolong the flag's life. A load routine may still own
    // the flag after the loader is destroyed, so the callbacks test its value as well as the lock.
    const std::weak_ptr<bool> alive = _alive;
    _services.Resources->GetResourceAsBytesArray(
        id,
        [this, alive, id, name, onSuccess](const std::vector<std::uint8_t>& bytes) {
            if (const auto live = alive.lock(); live && *live) {
                OnDownloaded(id, name, bytes, onSuccess);
            }
        },
        [this, alive, id, name] {
            if (const auto live = alive.lock(); live && *live) {
                OnDownloadFailed(id, name);
            }
        },
        {}, 0);
}

void TournamentsResourceLoader::OnDownloadFailed(const std::string& id, const std::string& name) {
    TournamentsAnalytics::DownLoadError(name, "");
    // A late failure must not release a newer request: if a was abandoned by ClearAllData and b is
    // now pending, a's failure leaves b in place.
    if (_loadingCgasResourceId == id) {
        _loadingCgasResourceId.clear();
    }
}

void TournamentsResourceLoader::OnDownloaded(const std::string& id, const std::string& name,
                                             const std::vector<std::uint8_t>& bytes,
                                             const std::function<void(const std::string&)>& onSuccess) {
    // Recorded before the bytes are judged, so a version change can find the id; the rejecting
    // branches below remove it again through UnloadCgasResource.
    _cached->Add(id);
    _cached->WriteAsync();
    const bool wanted = _loadingCgasResourceId == id;
    if (wanted) {
        _loadingCgasResourceId.clear();
    }
    if (bytes.empty()) {
        TournamentsAnalytics::ContentError(name);
        UnloadCgasResource(id);
        return;
    }
    // An answer nobody waits for is dropped from the cache as well, and onSuccess is not called.
    if (!wanted) {
        UnloadCgasResource(id);
        return;
    }
    // The bytes are stored and the pending id is already cleared, so onSuccess may call
    // LoadBundleData or start another download directly.
    _data = RawBundleData{id, bytes};
    onSuccess(id);
}

void TournamentsResourceLoader::UnloadCgasResource(const std::string& id) {
    if (id.empty()) {
        return;
    }
    if (_services.Resources) {
        _services.Resources->InvalidateResource(id);
    }
    _cached->Remove(id);
    _cached->WriteAsync();
}

void TournamentsResourceLoader::CleanUpAfterDownload(const std::string& resourceName) {
    UnloadCgasResource(resourceName);
    _data.reset();
}

// Reached from LoadSteps through the loaded callback, so the finish() that follows there resets
// _isCanceled.
void TournamentsResourceLoader::CleanUpAfterLoadToMemory(const std::string& id) {
    CleanUpAfterDownload(id);
    UnloadBundle();
    _isCanceled = true;
}

void TournamentsResourceLoader::UnloadBundle() {
    if (_bundle) {
        _bundle->Unload(true);
        _bundle.reset();
    }
}

void TournamentsResourceLoader::LoadBundleData(const std::string& tournamentName,
                                               std::function<void()> onLoaded,
                                               std::function<void()> onFailed) {
    // Without downloaded bytes, or while another load is wanted, the call returns and neither
    // callback runs.
    if (!_data || _data->Bytes.empty() || _data->ResourceId.empty() || !_loadingAssetResourceId.empty()) {
        return;
    }
    // Copied, because _data may be reset before the callbacks use the id.
    const std::string id = _data->ResourceId;
    _loadingAssetResourceId = id;
    auto loaded = [this, id, tournamentName, onLoaded, onFailed](TournamentsBundleData data) {
        const bool wanted = _loadingAssetResourceId == id;
        if (wanted) {
            // Cleared before onLoaded or onFailed runs, so IsLoading already answers false inside
            // them.
            _loadingAssetResourceId.clear();
        }
        if (wanted && data.IsValid(_services.RequiredBannerType,
                                   [this](std::string_view n) { return HasTemplate(n); })) {
            // The raw bytes are no longer needed once the data is current; the id stays recorded
            // in _cached, and _bundle stays open for the language files.
            _data.reset();
            SetCurrentBundleData(id, std::move(data));
            onLoaded();
            return;
        }
        if (wanted) {
            TournamentsAnalytics::ContentError(tournamentName);
        }
        // Both unusable data and a load no longer wanted end here, but only the wanted one is
        // reported and calls onFailed.
        CleanUpAfterLoadToMemory(id);
        if (wanted && onFailed) {
            onFailed();
        }
    };
    auto failed = [this, id, tournamentName, onFailed] {
        TournamentsAnalytics::ContentError(tournamentName);
        CleanUpAfterDownload(id);
        const bool wanted = _loadingAssetResourceId == id;
        if (wanted) {
            _loadingAssetResourceId.clear();
        }
        if (wanted && onFailed) {
            onFailed();
        }
    };
    if (_isLoading) {
        // One load at a time: the earlier one was cancelled and ends at its next step.
        _services.RoutineHost->StartCor([](TournamentsResourceLoader* self, std::shared_ptr<bool> alive,
                                           std::vector<std::uint8_t> bytes, std::string name,
                                           std::function<void(TournamentsBundleData)> ok,
                                           std::function<void()> fail) -> Engine::Routine {
            // The lambda takes everything as parameters because these are copied into the
            // coroutine's frame, while captures would die with the temporary lambda. alive is
            // tested before self, which may be gone by then.
            co_yield Engine::WaitWhile{[self, alive] { return *alive && self->_isLoading; }};
            if (!*alive) {
                co_return;
            }
            // LoadSteps overwrites _bundle, so whatever the earlier load left open is unloaded
            // first.
            self->UnloadBundle();
            self->_services.RoutineHost->StartCor(
                self->LoadSteps(alive, std::move(name), std::move(bytes), std::move(ok), std::move(fail)));
        }(this, _alive, _data->Bytes, tournamentName, std::move(loaded), std::move(failed)));
        return;
    }
    _services.RoutineHost->StartCor(
        LoadSteps(_alive, tournamentName, _data->Bytes, std::move(loaded), std::move(failed)));
}

Engine::Routine TournamentsResourceLoader::LoadSteps(std::shared_ptr<bool> alive, std::string name,
                                                     std::vector<std::uint8_t> bytes,
                                                     std::function<void(TournamentsBundleData)> loaded,
                                                     std::function<void()> failed) {
    _isLoading = true;
    // A cancel raised while no load was running leaves the flag set; without this reset it would
    // stop the new load.
    _isCanceled = false;
    co_yield Engine::WaitForFrames{1};
    // The loader can be destroyed during a yield, so alive, held by the coroutine itself, is
    // checked before any member is used.
    if (!*alive) {
        co_return;
    }
    const auto finish = [this] {
        _isLoading = false;
        _isCanceled = false;
    };
    _bundle = Engine::PackageAssetBundle::LoadFromMemory(bytes, name);
    // Catches a cancel made during the frame just waited. A cancelled load releases its bundle and
    // calls neither callback, but still runs finish(), or a waiting load would never start.
    if (_isCanceled) {
        UnloadBundle();
        finish();
        co_return;
    }
    if (!_bundle) {
        failed();
        finish();
        co_return;
    }
    co_yield Engine::WaitForFrames{1};
    if (!*alive) {
        co_return;
    }
    if (_isCanceled) {
        UnloadBundle();
        finish();
        co_return;
    }
    auto data = ReadData(_bundle);
    if (!data) {
        UnloadBundle();
        failed();
        finish();
        co_return;
    }
    // finish() comes after the callback: a load begun inside onLoaded still sees _isLoading and
    // waits its turn rather than overlapping this one.
    loaded(std::move(*data));
    finish();
}

void TournamentsResourceLoader::SetCurrentBundleData(std::string resourceId,
                                                     std::optional<TournamentsBundleData> data) {
    // Old and new texts share one provider type, so the old provider is removed before the new one
    // is added.
    if (_current) {
        _texts.TryRemoveProvider();
    }
    _current = std::move(data);
    _currentResourceId = std::move(resourceId);
    if (_current && _current->Localization) {
        _texts.AddProvider(_current->Localization);
    }
}

void TournamentsResourceLoader::ClearAllData() {
    // Requests in flight are not stopped. Their answers find an empty id and are discarded, and a
    // running LoadSteps ends at its next _isCanceled check.
    _loadingCgasResourceId.clear();
    _loadingAssetResourceId.clear();
    SetCurrentBundleData({}, std::nullopt);
    _data.reset();
    UnloadBundle();
    _isCanceled = true;
}

std::vector<std::string>
TournamentsResourceLoader::CheckBundle(const std::vector<std::uint8_t>& bytes,
                                       std::string_view requiredBannerType,
                                       const TournamentsBundleData::TemplateLookup& hasTemplate) {
    if (bytes.empty()) {
        return {"the bundle is empty"};
    }
    const auto bundle = Engine::PackageAssetBundle::LoadFromMemory(bytes, "bundle");
    if (!bundle) {
        return {"the bundle is not a resource package"};
    }
    // Looked up apart from ReadData, whose nullopt would not tell a missing asset from a malformed
    // one.
    if (!bundle->LoadBytes(std::string(TournamentsBundleData::DefaultBundleResourceName))) {
        return {"the bundle holds no \"TournamentsBundleData\""};
    }
    const auto data = ReadData(bundle);
    if (!data) {
        return {"\"TournamentsBundleData\" is not an object of the bundle data's fields"};
    }
    auto reasons = data->Check(requiredBannerType, hasTemplate);
    // The data's text reader goes through this bundle, so it is unloaded only after Check.
    bundle->Unload(true);
    return reasons;
}

} // namespace Corvane::Tallyrun::Tournaments
