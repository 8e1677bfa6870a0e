#pragma once

#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "avatars/protocol/AvatarsSyncModels.h"
#include "avatars/protocol/UserProfileModels.h"
#include "base/Result.h"
#include "storage/serialization/ContainerJson.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/RecordJson.h"

#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The container kinds tallyrun-avatars reads and writes. Each kind's
// conversions are instantiated in one of two units (the catalogs and
// bodies; the module's own files), so that neither compiles for long.
// Member names of every record, in trait-table order.
namespace Corvane::Serialization {

template <> struct FieldNames<Avatars::AvatarModel> {
    static constexpr std::array Names = {"Id", "Type", "ReceivedTimestamp", "Flags"};
};
template <> struct FieldNames<Avatars::AvatarBasicModelProgress> {
    static constexpr std::array Names = {"Current", "Required", "CurrentOnWidget"};
};
template <> struct FieldNames<Avatars::AvatarBasicModel> {
    static constexpr std::array Names = {"Progress"};
};
template <> struct FieldNames<Avatars::AvatarSpecialModel> {
    static constexpr std::array<const char*, 0> Names = {};
};
template <> struct FieldNames<Avatars::AvatarsDataModel> {
    static constexpr std::array Names = {"Version",
                                         "UserAvatarId",
                                         "CachedSpecialIds",
                                         "CachedGeneralIds",
                                         "BasicModels",
                                         "SpecialModels",
                                         "BasicSyncModels",
                                         "BasicCatalogEtag",
                                         "SpecialCatalogEtag",
                                         "GeneralCatalogEtag",
                                         "UserAvatarsRequestTimestamp",
                                         "Flags"};
};
template <> struct FieldNames<Avatars::AvatarsBasicSyncModel> {
    static constexpr std::array Names = {"Id", "ReceivedTimestamp", "IsUnlocked", "Progress"};
};
template <> struct FieldNames<Avatars::AvatarsSpecialSyncModel> {
    static constexpr std::array Names = {"Id", "ReceivedTimestamp"};
};
template <> struct FieldNames<Avatars::AvatarsSyncModels> {
    static constexpr std::array Names = {"BasicAvatars", "SpecialAvatars"};
};
template <> struct FieldNames<Avatars::AvatarsCatalogRequestModel> {
    static constexpr std::array Names = {"ids"};
};
template <> struct FieldNames<Avatars::AvatarsCatalogResponseAvatarModel> {
    static constexpr std::array Names = {"avatar_id", "res", "crc"};
};
template <> struct FieldNames<Avatars::AvatarsCatalogResponseBasicAvatarModel> {
    static constexpr std::array Names = {"order", "rules"};
};
template <> struct FieldNames<Avatars::AvatarsCatalogResponseSpecialAvatarModel> {
    static constexpr std::array Names = {"localization"};
};
template <> struct FieldNames<Avatars::AvatarsCatalogResponseGeneralAvatarModel> {
    static constexpr std::array<const char*, 0> Names = {};
};
template <class T> struct FieldNames<Avatars::AvatarsCatalogResponseModel<T>> {
    static constexpr std::array Names = {"cdn", "models"};
};
template <> struct FieldNames<Avatars::AvatarsCatalogResponseBasicModel> {
    static constexpr std::array<const char*, 0> Names = {};
};
template <> struct FieldNames<Avatars::AvatarsCatalogResponseSpecialModel> {
    static constexpr std::array<const char*, 0> Names = {};
};
template <> struct FieldNames<Avatars::AvatarsCatalogResponseGeneralModel> {
    static constexpr std::array<const char*, 0> Names = {};
};
template <> struct FieldNames<Avatars::UserAvatarsResponseAvatarModel> {
    static constexpr std::array Names = {"id", "type", "obtained_at"};
};
template <> struct FieldNames<Avatars::UserAvatarsResponseModel> {
    static constexpr std::array Names = {"avatars", "timestamp"};
};
template <> struct FieldNames<Avatars::UserClaimedAvatarModel> {
    static constexpr std::array Names = {"id", "obtained_at"};
};
template <> struct FieldNames<Avatars::UserClaimedAvatarsModel> {
    static constexpr std::array Names = {"avatars"};
};
template <> struct FieldNames<Avatars::UserSetAvatarModel> { static constexpr std::array Names = {"id"}; };

} // namespace Corvane::Serialization

namespace Corvane::Avatars::Tools {

using Serialization::FromJson;
using Serialization::JsonShapeError;
using Serialization::ToJson;
using Bytes = std::vector<std::uint8_t>;

// Why a conversion failed: the bytes or the JSON do not fit the kind.
enum class KindFailure { BadInput };

// One container kind: its name on the command line, its payload type and
// its two conversions. Both report failures as a message.
struct Kind {
    using ShowFunction =
        std::function<Base::Result<nlohmann::ordered_json, KindFailure>(std::span<const std::uint8_t>)>;

    std::string_view Name;
    std::uint16_t PayloadType;
    std::string_view What;
    ShowFunction Show;
    std::function<Base::Result<Bytes, KindFailure>(const nlohmann::ordered_json&)> Encode;
};

namespace Detail {

// A kind's Show over `read`, with the message of bytes that do not read.
Kind::ShowFunction Showing(Serialization::ContainerJsonReader read);

} // namespace Detail

template <class T> Kind KindOf(std::string_view name, std::string_view what) {
    using Container = Serialization::GeneratedContainer<T>;
    return Kind{
        name,
        Serialization::ContainerTraits<T>::ContainerId,
        what,
        Detail::Showing(&Serialization::ContainerToJson<T>),
        [](const nlohmann::ordered_json& json) -> Base::Result<Bytes, KindFailure> {
            T record;
            try {
                record = FromJson<T>(json);
            } catch (const JsonShapeError& e) {
                return Base::Fail(KindFailure::BadInput, e.what());
            }
            auto bytes = Container::SerializeContainerSafe(record);
            if (!bytes) {
                return Base::Fail(KindFailure::BadInput, bytes.Error().message);
            }
            return std::move(*bytes);
        },
    };
}

// The services' bodies and the saved catalogs, in the order --help lists them.
std::vector<Kind> CatalogKinds();
// The module's saved data and its cloud-save part.
std::vector<Kind> ModuleKinds();

} // namespace Corvane::Avatars::Tools
