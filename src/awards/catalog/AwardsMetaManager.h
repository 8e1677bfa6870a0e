#pragma once

#include "awards/records/AwardsCatalogResponseModel.h"
#include "base/Event.h"
#include "base/Subscription.h"
#include "core/tasks/CancellationToken.h"
#include "net/CNetworkResults.h"
#include "storage/serialization/Dictionary.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::DataManagement {
class IDataProvider;
}

namespace Corvane::Awards {

class AwardsBackendController;
class AwardsDataManager;

// The awards catalog: the last good catalog reply (also kept on disk), an
// index of its entries by award id (the first entry of an id wins) and the
// service's entity tag, so that an
// unchanged catalog is answered 304. One update runs at a time; each ends in
// one OnUpdated(success). A failed or unusable reply leaves the current
// catalog, its file and the tag as they were. The references must outlive
// the manager. Main thread only.
class AwardsMetaManager {
public:
    using Catalog = AwardsSystem::RequestsModels::AwardsCatalogResponseModel;
    using Entry = AwardsSystem::RequestsModels::AwardsCatalogResponseAwardModel;
    using Meta = AwardsSystem::RequestsModels::AwardsCatalogAwardMetaModel;

    // Loads the saved catalog and, with it, the stored tag.
    AwardsMetaManager(AwardsBackendController& backend, AwardsDataManager& dataManager,
                      DataManagement::IDataProvider& dataProvider);
    AwardsMetaManager(const AwardsMetaManager&) = delete;
    AwardsMetaManager& operator=(const AwardsMetaManager&) = delete;

    // Follows the backend's language checks and starts an update.
    void Initialize();
    // An update, or OnUpdated(false) at once when one is running (which goes on).
    void UpdateAwardsCatalog();
    void ForceLastAttemptUpdateAwardsCatalog();

    // Null for id 0 and for an id not in the catalog. The pointer is valid
    // until the next catalog is applied.
    const Entry* ProvideResponseAwardModel(std::uint32_t id) const;
    const Meta* ProvideMeta(std::uint32_t id) const;
    // Empty when no catalog is loaded.
    std::vector<std::string> ProvideCdns() const;

    // The entries of `metaIds`, in order. When some are missing the catalog
    // is updated first: then the ids still missing are left out, and a
    // failed update calls `onInternetRequiredError` (so does a lookup made
    // while an update runs). A cancelled token calls neither.
    void ProvideMeta(std::uint32_t id, std::function<void(const std::vector<Entry>&)> onSuccess,
                     std::function<void()> onInternetRequiredError,
                     Core::Tasks::CancellationToken cancellationToken = {});
    void ProvideMetas(const std::vector<std::uint32_t>& metaIds,
                      std::function<void(const std::vector<Entry>&)> onSuccess,
                      std::function<void()> onInternetRequiredError,
                      Core::Tasks::CancellationToken cancellationToken = {});

    void ApplyAwardsCatalog(Catalog awardsCatalog);

    const Serialization::Dictionary<std::uint32_t, Entry>& CachedAwards() const { return _cachedAwards; }
    const std::optional<Catalog>& AwardsCatalog() const { return _awardsCatalog; }
    bool IsUpdating() const { return _isUpdating; }
    // The tag the next request sends; empty for none.
    const std::string& CatalogEtag() const { return _catalogEtag; }

    Base::Event<bool>& OnUpdated() { return _onUpdated; }

private:
    void OnAwardsMetasResponseSuccess(const Net::CNetworkRequestSucceedResult& result);
    void OnAwardsMetasResponseFailed(const Net::CNetworkRequestFailedResult& result);
    void EndUpdate(bool success);
    std::vector<std::optional<Entry>> Lookup(const std::vector<std::uint32_t>& metaIds) const;

    AwardsBackendController& _awardsBackendController;
    AwardsDataManager& _dataManager;
    DataManagement::IDataProvider& _dataProvider;
    Serialization::Dictionary<std::uint32_t, Entry> _cachedAwards;
    bool _isUpdating = false;
    std::optional<Catalog> _awardsCatalog;
    std::string _catalogEtag;
    Base::Event<bool> _onUpdated;
    Base::Subscription _needUpdate;
    // One-time listeners of the asynchronous lookups, removed as they hear.
    std::map<std::uint64_t, Base::Subscription> _lookups;
    std::uint64_t _nextLookup = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Awards
