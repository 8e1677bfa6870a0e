#pragma once

#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "base/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::DataSave {
template <class T> class IDiskOperations;
}

namespace Corvane::Avatars {

class AvatarsDataController;
class IAvatarsCatalogBackend;

// A kind's catalog as the screens and kind controllers hold it.
class AvatarsCatalogControllerBase {
public:
    virtual ~AvatarsCatalogControllerBase() = default;

    virtual AvatarType Type() const = 0;
    virtual const std::string& Etag() const = 0;
    virtual bool IsUpdating() const = 0;
    virtual bool IsDownloaded() const = 0;
    // Asks for a newer catalog unless a request of this kind is in flight.
    virtual void UpdateCatalog(bool isForceSingleRequest) = 0;
    virtual void ForceUpdateCatalogLastAttempt() = 0;
    // The request in flight never answers; OnUpdated(false) is raised at once.
    virtual void AbortCatalogUpdating() = 0;
    // The held catalog's content hosts that are http(s) addresses.
    virtual std::vector<std::string> ProvideCdns() const = 0;

    // Raised once per update with its outcome; the subscribers are then
    // dropped, so a subscription lasts for one update.
    Base::Event<bool>& OnUpdated() { return _onUpdated; }

protected:
    Base::Event<bool> _onUpdated;
};

// One kind's catalog: loaded from its saved file (or a default), asked for
// with the saved etag, every reply validated, merged, kept and saved in
// OpsResources()/com.corvane.avatars. A saved file that is unreadable or
// invalid is set aside ("<name>.corrupt") and the default is tried.
// The three references must outlive the controller; replies that arrive
// after it is gone are dropped. Main thread only.
template <class Catalog> class AvatarsCatalogController final : public AvatarsCatalogControllerBase {
public:
    using Entry = typename Catalog::Entry;

    AvatarsCatalogController(AvatarsDataController& data, IAvatarsCatalogBackend& backend,
                             Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>& disk);

    static std::string_view FileName();
    // The record's full name, as reports name it.
    static std::string_view TypeName();

    // Loads the held catalog (the saved file, else `defaultCatalog`) and asks
    // for a newer one.
    void Init(std::optional<std::span<const std::uint8_t>> defaultCatalog = std::nullopt);

    AvatarType Type() const override;
    const std::string& Etag() const override;
    void SetEtag(const std::string& etag);
    bool IsUpdating() const override { return _isUpdating; }
    bool IsDownloaded() const override { return _catalog.has_value(); }
    void UpdateCatalog(bool isForceSingleRequest) override;
    void ForceUpdateCatalogLastAttempt() override;
    void AbortCatalogUpdating() override;
    std::vector<std::string> ProvideCdns() const override;

    // Asks for the entries of `ids` and adds them to the held catalog;
    // `onComplete` says whether any came (never called for the basic kind).
    void GetAvatars(const std::vector<std::uint32_t>& ids, bool isForceSingleRequest,
                    std::function<void(bool)> onComplete);
    // None without a catalog, for id 0 or an id the catalog lacks; valid
    // until the catalog changes.
    const Entry* GetAvatarMeta(std::uint32_t id) const;
    const std::optional<Catalog>& HeldCatalog() const { return _catalog; }
    void SetCatalog(std::optional<Catalog> catalog);

    // The catalog in `bytes` when it is readable and valid; else reported
    // with `source` and none.
    std::optional<Catalog> IsCatalogValid(std::span<const std::uint8_t> bytes, std::string_view source) const;

    // Basic kind: raised after a reply became the held catalog.
    Base::Event<>& CatalogMerged() { return _catalogMerged; }
    // Basic kind: the id of the basic avatar being earned, if any.
    void SetCurrentInProgressQuery(std::function<std::optional<std::uint32_t>()> query) {
        _currentInProgress = std::move(query);
    }

private:
    std::optional<Catalog> LoadCatalog(std::optional<std::span<const std::uint8_t>> defaultCatalog);
    // Whether the reply became the held catalog.
    bool MergeCatalog(std::span<const std::uint8_t> bytes, Catalog newCatalog);
    void AddAvatarsToCatalog(Catalog newCatalog);
    void SaveCatalog(std::span<const std::uint8_t> bytes);
    void Finish(bool updated);
    std::string FilePath() const;

    AvatarsDataController& _data;
    IAvatarsCatalogBackend& _backend;
    Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>& _disk;
    std::optional<Catalog> _catalog;
    bool _isUpdating = false;
    Base::Event<> _catalogMerged;
    std::function<std::optional<std::uint32_t>()> _currentInProgress;
    // Replies check it, so one that comes after the controller is gone does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

using AvatarsBasicCatalogController = AvatarsCatalogController<AvatarsCatalogResponseBasicModel>;
using AvatarsSpecialCatalogController = AvatarsCatalogController<AvatarsCatalogResponseSpecialModel>;
using AvatarsGeneralCatalogController = AvatarsCatalogController<AvatarsCatalogResponseGeneralModel>;

extern template class AvatarsCatalogController<AvatarsCatalogResponseBasicModel>;
extern template class AvatarsCatalogController<AvatarsCatalogResponseSpecialModel>;
extern template class AvatarsCatalogController<AvatarsCatalogResponseGeneralModel>;

} // namespace Corvane::Avatars
