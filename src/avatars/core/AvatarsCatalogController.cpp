/*
 * Loads, checks, stores and refreshes the avatar catalogs, with one template serving three kinds.
 * Init takes the saved file or else the default, then asks the backend for a newer catalog. A
 * reply passes IsCatalogValid and MergeCatalog before its etag is saved, and Finish tells the
 * listeners. A basic catalog replaces the held one, while the other kinds are merged into it entry
 * by entry. The _isUpdating flag allows one catalog update at a time, and callbacks check _alive
 * before they touch the controller.
 */
#include "avatars/core/AvatarsCatalogController.h"

#include "avatars/core/AvatarsAnalytics.h"
#include "avatars/core/AvatarsCatalogValidation.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/core/AvatarsFileUtil.h"
#include "avatars/protocol/IAvatarsCatalogBackend.h"
#include "base/Format.h"
#include "core/utils/ApplicationUtils.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>
#include <set>
#include <type_traits>

namespace Corvane::Avatars {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Holds what differs between the kinds. The general template has no body, so a catalog type
// without a specialization does not compile. A new kind needs one here and an instantiation at the
// end.
template <class Catalog> struct CatalogKind;
template <> struct CatalogKind<AvatarsCatalogResponseBasicModel> {
    static constexpr AvatarType Type = AvatarType::Basic;
    static constexpr std::string_view FileName = "BasicCatalog";
    static constexpr std::string_view TypeName = "Corvane.Avatars.AvatarsCatalogResponseBasicModel";
    // A pointer to a member: Etag and SetEtag apply it to the shared data, so each kind reads and
    // writes its own field.
    static constexpr auto Etag = &AvatarsDataModel::BasicCatalogEtag;
};
template <> struct CatalogKind<AvatarsCatalogResponseSpecialModel> {
    static constexpr AvatarType Type = AvatarType::Special;
    static constexpr std::string_view FileName = "SpecialCatalog";
    static constexpr std::string_view TypeName = "Corvane.Avatars.AvatarsCatalogResponseSpecialModel";
    static constexpr auto Etag = &AvatarsDataModel::SpecialCatalogEtag;
};
template <> struct CatalogKind<AvatarsCatalogResponseGeneralModel> {
    static constexpr AvatarType Type = AvatarType::General;
    static constexpr std::string_view FileName = "GeneralCatalog";
    static constexpr std::string_view TypeName = "Corvane.Avatars.AvatarsCatalogResponseGeneralModel";
    static constexpr auto Etag = &AvatarsDataModel::GeneralCatalogEtag;
};

constexpr std::int64_t NotModified = 304;

fs::path CatalogFolder() {
    return fs::path(Utils::ApplicationUtils::OpsResources()) / "com.corvane.avatars";
}

// Only the first rule's key counts. An entry without rules gives 0 and so compares equal to one
// whose key is 0.
std::uint32_t RuleKey(const AvatarsCatalogResponseBasicAvatarModel& entry) {
    return entry.rules.Empty() ? 0 : entry.rules.begin()->first;
}

} // namespace

template <class Catalog>
AvatarsCatalogController<Catalog>::AvatarsCatalogController(
    AvatarsDataController& data, IAvatarsCatalogBackend& backend,
    Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>& disk)
    : _data(data), _backend(backend), _disk(disk) {}

template <class Catalog> std::string_view AvatarsCatalogController<Catalog>::FileName() {
    return CatalogKind<Catalog>::FileName;
}

template <class Catalog> std::string_view AvatarsCatalogController<Catalog>::TypeName() {
    return CatalogKind<Catalog>::TypeName;
}

template <class Catalog> AvatarType AvatarsCatalogController<Catalog>::Type() const {
    return CatalogKind<Catalog>::Type;
}

template <class Catalog> const std::string& AvatarsCatalogController<Catalog>::Etag() const {
    return _data.Data().*CatalogKind<Catalog>::Etag;
}

// Saves at once, so the next run can send this etag with its first request.
template <class Catalog> void AvatarsCatalogController<Catalog>::SetEtag(const std::string& etag) {
    _data.Data().*CatalogKind<Catalog>::Etag = etag;
    _data.Save();
}

// Loading comes first because a merge compares the reply with the held catalog and takes entries
// over from it.
template <class Catalog>
void AvatarsCatalogController<Catalog>::Init(std::optional<std::span<const std::uint8_t>> defaultCatalog) {
    SetCatalog(LoadCatalog(defaultCatalog));
    UpdateCatalog(false);
}

// Every change of the held catalog passes through here, so FillCachedAvatars runs again for each
// new set of entries.
template <class Catalog> void AvatarsCatalogController<Catalog>::SetCatalog(std::optional<Catalog> catalog) {
    _catalog = std::move(catalog);
    if (_catalog) {
        _catalog->FillCachedAvatars();
    }
}

// Checks in three steps, for emptiness, parsing and values, and reports the first failure with its
// own reason. The source tells the reports apart: a file name, "default" or the address of the
// reply. The held catalog is not touched, so a refused one leaves it in place.
template <class Catalog>
std::optional<Catalog> AvatarsCatalogController<Catalog>::IsCatalogValid(std::span<const std::uint8_t> bytes,
                                                                         std::string_view source) const {
    if (bytes.empty()) {
        AvatarsAnalytics::SendGameHandledException(source, "no_data");
        return std::nullopt;
    }
    auto read = Serialization::GeneratedContainer<Catalog>::DeserializeContainerSafe(bytes);
    if (!read) {
        AvatarsAnalytics::SendGameHandledException(source, "parse_error", TypeName());
        return std::nullopt;
    }
    if (const std::optional<std::string> error = AvatarsCatalogValidation::Validate(*read)) {
        AvatarsAnalytics::SendGameHandledException(source, "invalid_value", TypeName(), *error);
        return std::nullopt;
    }
    return std::move(*read);
}

template <class Catalog>
std::optional<Catalog>
AvatarsCatalogController<Catalog>::LoadCatalog(std::optional<std::span<const std::uint8_t>> defaultCatalog) {
    if (const auto bytes = AvatarsFileUtil::ReadAllBytes(_disk, CatalogFolder(), FileName())) {
        if (auto catalog = IsCatalogValid(*bytes, FileName())) {
            return catalog;
        }
        // Kept for a look, and out of the way of the default.
        AvatarsFileUtil::SetAside(_disk, CatalogFolder(), FileName());
    }
    // Reached when there is no saved file or when it was refused. The default goes through the
    // same check, so the result can still be empty.
    if (defaultCatalog) {
        return IsCatalogValid(*defaultCatalog, "default");
    }
    return std::nullopt;
}

template <class Catalog> void AvatarsCatalogController<Catalog>::UpdateCatalog(bool isForceSingleRequest) {
    // A call made during a running update sends nothing; its listeners hear the result of the
    // update already under way.
    if (_isUpdating) {
        return;
    }
    // Set before the request because the backend can answer at once, as it does for a blocked
    // service. If it were set afterwards, that answer would be ignored and the flag would stay on,
    // stopping later updates.
    _isUpdating = true;
    std::weak_ptr<bool> alive = _alive;
    _backend.GetCatalog(
        Type(), Etag(), isForceSingleRequest,
        [this, alive](const AvatarsCatalogReply& reply) {
            // The order matters: _isUpdating belongs to the controller and may be read only while
            // that still exists. A cleared flag means the update was ended, for example by an
            // abort, so the late reply is dropped.
            if (alive.expired() || !_isUpdating) {
                return;
            }
            // Not modified counts as success, since the held catalog is still current, and it is
            // handled before the check that would report an empty body.
            if (reply.StatusCode == NotModified) {
                Finish(true);
                return;
            }
            std::optional<Catalog> catalog = IsCatalogValid(reply.Body, reply.Url);
            if (!catalog) {
                Finish(false);
                return;
            }
            const auto etag = reply.Headers.find("x-vane-etag");
            // The merge runs first and decides whether the etag is kept. Were the etag of a
            // refused catalog stored, the service could answer 304 from then on for a catalog that
            // is not held.
            if (MergeCatalog(reply.Body, std::move(*catalog)) && etag != reply.Headers.end()) {
                SetEtag(etag->second);
            }
            Finish(true);
        },
        [this, alive] {
            if (!alive.expired() && _isUpdating) {
                Finish(false);
            }
        });
}

// The flag is cleared before the listeners run, so one of them sees the update as finished and may
// start another. The listeners are then removed: each hears one result and has to subscribe again
// for the next.
template <class Catalog> void AvatarsCatalogController<Catalog>::Finish(bool updated) {
    _isUpdating = false;
    _onUpdated(updated);
    _onUpdated.Clear();
}

template <class Catalog> void AvatarsCatalogController<Catalog>::ForceUpdateCatalogLastAttempt() {
    _backend.ForceGetCatalogLastAttempt(Type());
}

template <class Catalog> void AvatarsCatalogController<Catalog>::AbortCatalogUpdating() {
    _backend.AbortCatalogUpdating(Type());
    // Looked at only after the backend call, so that a failure callback run inside that call does
    // not end the update twice.
    if (_isUpdating) {
        Finish(false);
    }
}

template <class Catalog> std::vector<std::string> AvatarsCatalogController<Catalog>::ProvideCdns() const {
    std::vector<std::string> cdns;
    if (_catalog) {
        std::ranges::copy_if(_catalog->cdn, std::back_inserter(cdns), AvatarsCatalogValidation::IsValidCdn);
    }
    return cdns;
}

// Runs apart from UpdateCatalog: it neither looks at _isUpdating nor changes the etag. onComplete
// gets true only for a reply that passed the check, and false for a 304, a refused body or a
// failed request. It is not called once the controller is gone.
template <class Catalog>
void AvatarsCatalogController<Catalog>::GetAvatars(const std::vector<std::uint32_t>& ids,
                                                   bool isForceSingleRequest,
                                                   std::function<void(bool)> onComplete) {
    std::weak_ptr<bool> alive = _alive;
    _backend.GetAvatarsWithIds(
        Type(), ids, isForceSingleRequest,
        [this, alive, onComplete](const AvatarsCatalogReply& reply) {
            if (alive.expired()) {
                return;
            }
            if (reply.StatusCode == NotModified) {
                onComplete(false);
                return;
            }
            std::optional<Catalog> catalog = IsCatalogValid(reply.Body, reply.Url);
            if (catalog) {
                AddAvatarsToCatalog(std::move(*catalog));
            }
            onComplete(catalog.has_value());
        },
        [alive, onComplete] {
            if (!alive.expired()) {
                onComplete(false);
            }
        });
}

template <class Catalog>
const typename AvatarsCatalogController<Catalog>::Entry*
AvatarsCatalogController<Catalog>::GetAvatarMeta(std::uint32_t id) const {
    // Id 0 stands for no avatar and is not looked up. The entry belongs to the held catalog, so
    // the pointer should not be kept across an update.
    return _catalog && id != 0 ? _catalog->Find(id) : nullptr;
}

template <class Catalog>
void AvatarsCatalogController<Catalog>::SaveCatalog(std::span<const std::uint8_t> bytes) {
    AvatarsFileUtil::WriteFile(_disk, CatalogFolder(), FileName(), Bytes(bytes.begin(), bytes.end()));
}

// Returns whether the new catalog was accepted, which decides if its etag is stored.
template <class Catalog>
bool AvatarsCatalogController<Catalog>::MergeCatalog(std::span<const std::uint8_t> bytes,
                                                     Catalog newCatalog) {
    if constexpr (std::is_same_v<Catalog, AvatarsCatalogResponseBasicModel>) {
        // An empty basic catalog is refused before anything is written, so neither the file nor
        // the held entries are lost.
        if (newCatalog.models.empty()) {
            return false;
        }
        if (_catalog && !_catalog->models.empty()) {
            // Progress counts one key; a catalog that counts another would
            // strand the progress held, so it is refused before it is stored.
            const std::uint32_t heldKey = RuleKey(_catalog->models.front());
            // One differing entry refuses the whole catalog. With a held key of 0, a new model at
            // index 2 that counts key 1 is reported as "wrong rule in model 2".
            for (std::size_t i = 0; i < newCatalog.models.size(); ++i) {
                if (RuleKey(newCatalog.models[i]) != heldKey) {
                    AvatarsAnalytics::SendGameHandledException(_backend.CatalogUrl(AvatarType::Basic),
                                                               "invalid_value", TypeName(),
                                                               Base::Format("wrong rule in model {0}", i));
                    return false;
                }
            }
        }
        // Stores the reply's bytes as they came, before the change below, so the kept rule amount
        // is in memory only.
        SaveCatalog(bytes);
        // The avatar being earned keeps its rule amount and takes its new place.
        if (_catalog && _currentInProgress) {
            if (const std::optional<std::uint32_t> current = _currentInProgress()) {
                const auto* held = _catalog->Find(*current);
                const auto fresh = std::ranges::find(newCatalog.models, *current,
                                                     &AvatarsCatalogResponseBasicAvatarModel::avatar_id);
                if (held != nullptr && fresh != newCatalog.models.end()) {
                    // If the held entry asks for 100 at order 3 and the new one for 150 at order
                    // 5, the result asks for 100 at order 5.
                    AvatarsCatalogResponseBasicAvatarModel kept = *held;
                    kept.order = fresh->order;
                    *fresh = std::move(kept);
                }
            }
        }
        SetCatalog(std::move(newCatalog));
        // Raised after SetCatalog because the subscriber reads the held catalog to rebuild its
        // models.
        _catalogMerged();
        return true;
    } else {
        AddAvatarsToCatalog(std::move(newCatalog));
        return true;
    }
}

// New entries win over held ones with the same id, and the remaining held ones are appended: held
// 1, 2, 3 and new 2, 4 give 2, 4, 1, 3. This lets a reply for a few ids extend the catalog without
// dropping the rest.
template <class Catalog> void AvatarsCatalogController<Catalog>::AddAvatarsToCatalog(Catalog newCatalog) {
    if constexpr (!std::is_same_v<Catalog, AvatarsCatalogResponseBasicModel>) {
        if (_catalog) {
            std::set<std::uint32_t> fresh;
            for (const Entry& entry : newCatalog.models) {
                fresh.insert(entry.avatar_id);
            }
            for (const Entry& entry : _catalog->models) {
                if (!fresh.contains(entry.avatar_id)) {
                    newCatalog.models.push_back(entry);
                }
            }
        }
        SetCatalog(std::move(newCatalog));
        // The merged catalog is written, not the reply, which may hold only some of the entries.
        // If serializing fails, nothing is written and the merged catalog still serves in memory.
        if (auto bytes = Serialization::GeneratedContainer<Catalog>::SerializeContainerSafe(*_catalog)) {
            SaveCatalog(*bytes);
        }
    }
}

// The template's bodies are in this source file, so other sources can link only to the kinds
// instantiated here.
template class AvatarsCatalogController<AvatarsCatalogResponseBasicModel>;
template class AvatarsCatalogController<AvatarsCatalogResponseSpecialModel>;
template class AvatarsCatalogController<AvatarsCatalogResponseGeneralModel>;

} // namespace Corvane::Avatars
