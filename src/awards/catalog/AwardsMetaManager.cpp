/*
 * Answers award lookups from an in-memory index of the catalog and refreshes that catalog through
 * the backend controller. The constructor loads the saved copy; Initialize then listens for
 * language changes and requests an update. A good reply is parsed, saved, paired with its tag and
 * indexed before the update event is raised, so listeners already see the new catalog. A lookup
 * that misses an id waits on that same event with a one-time listener.
 */
#include "awards/catalog/AwardsMetaManager.h"

#include "awards/AwardsDataManager.h"
#include "awards/backend/AwardsBackendController.h"
#include "awards/records/AwardsSystemSerializer.h"
#include "core/data/CoreDataValues.h"
#include "core/data/IDataProvider.h"
#include "engine/web/WebRequest.h"
#include "net/HttpHeaders.h"
#include "net/OwnedBufferRequest.h"

#include <algorithm>
#include <utility>

namespace Corvane::Awards {

AwardsMetaManager::AwardsMetaManager(AwardsBackendController& backend, AwardsDataManager& dataManager,
                                     DataManagement::IDataProvider& dataProvider)
    : _awardsBackendController(backend), _dataManager(dataManager), _dataProvider(dataProvider) {
    // The tag is read only when a saved catalog was loaded: sent without one, it could bring a 304
    // and leave the manager with no entries at all.
    if (std::optional<Catalog> saved = _dataManager.GetSavedCatalogFile(std::nullopt)) {
        ApplyAwardsCatalog(std::move(*saved));
        _catalogEtag = _dataProvider.GetValue<std::string>(AwardsDataManager::CatalogEtagKey, std::string());
    }
}

void AwardsMetaManager::Initialize() {
    _needUpdate = _awardsBackendController.OnNeedUpdateCatalog().Subscribe([this] { UpdateAwardsCatalog(); });
    UpdateAwardsCatalog();
}

void AwardsMetaManager::UpdateAwardsCatalog() {
    if (_isUpdating) {
        _onUpdated.Invoke(false);
        return;
    }
    // Set before the request, because the backend may run a callback inside the call. Set
    // afterwards, it would overwrite the reset in EndUpdate and every later update would be
    // refused.
    _isUpdating = true;
    // The callbacks hold a weak reference, so it expires with the manager; a shared one would keep
    // the flag alive and hide the destruction.
    std::weak_ptr<bool> alive = _alive;
    _awardsBackendController.GetAwardMetas(
        _catalogEtag,
        [this, alive](const Net::CNetworkRequestSucceedResult& result) {
            if (!alive.expired()) {
                OnAwardsMetasResponseSuccess(result);
            } else if (result.DownloadHandler) {
                // The reply's handler still has to be released here, although no manager is left
                // to read it.
                result.DownloadHandler->Dispose();
            }
        },
        [this, alive](const Net::CNetworkRequestFailedResult& result) {
            if (!alive.expired()) {
                OnAwardsMetasResponseFailed(result);
            }
        });
}

void AwardsMetaManager::ForceLastAttemptUpdateAwardsCatalog() {
    if (_isUpdating) {
        _awardsBackendController.ForceLastAttemptGetAwardMetas();
    }
}

void AwardsMetaManager::OnAwardsMetasResponseSuccess(const Net::CNetworkRequestSucceedResult& result) {
    const std::vector<std::uint8_t> body = Net::TakeBody(result);
    // An unchanged catalog counts as success, so waiting lookups are answered from the entries
    // already held.
    if (result.ResponseCode == 304) {
        EndUpdate(true);
        return;
    }
    std::optional<Catalog> catalog;
    if (!body.empty()) {
        catalog = AwardsSystem::Requests::TryDeserialize<Catalog>(body);
    }
    // An empty body and one that does not parse both end here, before anything is stored.
    if (!catalog) {
        EndUpdate(false);
        return;
    }
    // The bytes are saved as received, and only once they have parsed, so a broken reply cannot
    // replace the last good file.
    _dataManager.SetSavedCatalogFile(body);
    if (std::optional<std::string> etag = Net::FindHeader(result.ResponseHeaders, "x-vane-etag")) {
        _catalogEtag = std::move(*etag);
        _dataProvider.SetValue(AwardsDataManager::CatalogEtagKey, _catalogEtag);
    } else {
        // The stored tag belongs to an older catalog than the one just saved:
        // sent after a restart, it would keep this newer one from updating.
        _catalogEtag.clear();
        _dataProvider.Delete(AwardsDataManager::CatalogEtagKey);
    }
    ApplyAwardsCatalog(std::move(*catalog));
    EndUpdate(true);
}

void AwardsMetaManager::OnAwardsMetasResponseFailed(const Net::CNetworkRequestFailedResult&) {
    EndUpdate(false);
}

void AwardsMetaManager::EndUpdate(bool success) {
    // Cleared before the event is raised, so a listener can start another update from its callback
    // instead of being refused.
    _isUpdating = false;
    _onUpdated.Invoke(success);
}

void AwardsMetaManager::ApplyAwardsCatalog(Catalog awardsCatalog) {
    _awardsCatalog = std::move(awardsCatalog);
    _cachedAwards = {};
    // The index holds copies. With content ids 5, 7, 5 it gets two entries, and the second 5 stays
    // reachable only through the catalog's content.
    for (const Entry& entry : _awardsCatalog->content) {
        _cachedAwards.TryAdd(entry.meta.award_id, entry);
    }
}

const AwardsMetaManager::Entry* AwardsMetaManager::ProvideResponseAwardModel(std::uint32_t id) const {
    // Id 0 is never found, even if the catalog has such an entry, so a lookup list containing it
    // always takes the update path.
    return id == 0 ? nullptr : _cachedAwards.Find(id);
}

const AwardsMetaManager::Meta* AwardsMetaManager::ProvideMeta(std::uint32_t id) const {
    const Entry* entry = ProvideResponseAwardModel(id);
    return entry ? &entry->meta : nullptr;
}

std::vector<std::string> AwardsMetaManager::ProvideCdns() const {
    if (!_awardsCatalog) {
        return {};
    }
    return {_awardsCatalog->cdn.begin(), _awardsCatalog->cdn.end()};
}

// Gives one slot per requested id, repeats included: for 5, 9, 5 with only 5 known, the result is
// entry, empty, entry. The entries are copies, so they outlast a catalog change.
std::vector<std::optional<AwardsMetaManager::Entry>>
AwardsMetaManager::Lookup(const std::vector<std::uint32_t>& metaIds) const {
    std::vector<std::optional<Entry>> found;
    found.reserve(metaIds.size());
    for (const std::uint32_t id : metaIds) {
        const Entry* entry = ProvideResponseAwardModel(id);
        found.push_back(entry ? std::optional<Entry>(*entry) : std::nullopt);
    }
    return found;
}

namespace {

// Drops the empty slots and keeps the order, so the result may be shorter than the id list and
// positions no longer match it.
std::vector<AwardsMetaManager::Entry> Present(std::vector<std::optional<AwardsMetaManager::Entry>> entries) {
    std::vector<AwardsMetaManager::Entry> present;
    for (auto& entry : entries) {
        if (entry) {
            present.push_back(std::move(*entry));
        }
    }
    return present;
}

} // namespace

void AwardsMetaManager::ProvideMeta(std::uint32_t id,
                                    std::function<void(const std::vector<Entry>&)> onSuccess,
                                    std::function<void()> onInternetRequiredError,
                                    Core::Tasks::CancellationToken cancellationToken) {
    ProvideMetas({id}, std::move(onSuccess), std::move(onInternetRequiredError),
                 std::move(cancellationToken));
}

void AwardsMetaManager::ProvideMetas(const std::vector<std::uint32_t>& metaIds,
                                     std::function<void(const std::vector<Entry>&)> onSuccess,
                                     std::function<void()> onInternetRequiredError,
                                     Core::Tasks::CancellationToken cancellationToken) {
    std::vector<std::optional<Entry>> found = Lookup(metaIds);
    // An empty id list has nothing missing, so it succeeds at once with an empty result and sends
    // no request.
    const bool missing = std::ranges::any_of(found, [](const auto& entry) { return !entry.has_value(); });
    if (!missing) {
        if (!cancellationToken.IsCancellationRequested() && onSuccess) {
            onSuccess(Present(std::move(found)));
        }
        return;
    }
    // The number lets the listener find and remove its own subscription in the map.
    const std::uint64_t lookup = ++_nextLookup;
    _lookups.emplace(lookup, _onUpdated.Subscribe([this, lookup, metaIds, onSuccess, onInternetRequiredError,
                                                   cancellationToken](bool success) {
        // Copies first: erasing the subscription releases nothing the raise
        // still runs, but the captures are read after it.
        const auto ids = metaIds;
        const auto succeeded = onSuccess;
        const auto failed = onInternetRequiredError;
        const auto token = cancellationToken;
        // Removed before the callbacks run: one of them may start an update that ends at once, and
        // a listener still subscribed would then answer a second time.
        _lookups.erase(lookup);
        if (token.IsCancellationRequested()) {
            return;
        }
        if (success) {
            if (succeeded) {
                succeeded(Present(Lookup(ids)));
            }
        } else if (failed) {
            failed();
        }
    }));
    // Started only after subscribing, since the update can end inside this call and the lookup
    // would miss its event.
    UpdateAwardsCatalog();
}

} // namespace Corvane::Awards
