#pragma once

#include "avatars/protocol/AvatarsSyncModels.h"
#include "session/api/avatars/AvatarType.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The module's saved state, "ModuleData" (container 8): the selected avatar,
// the avatars held with their progress, the ids whose metadata is cached and
// the etags of the saved catalogs.
namespace Corvane::Avatars {

// Bits of AvatarModel::Flags.
namespace AvatarFlags {
inline constexpr std::uint64_t None = 0;
inline constexpr std::uint64_t NeedSyncToUserProfile = 1u << 0;
inline constexpr std::uint64_t NeedShowReward = 1u << 1;
} // namespace AvatarFlags

// Fields every held avatar has; never written alone.
struct AvatarModel {
    std::uint32_t Id = 0;
    AvatarType Type = AvatarType::None;
    // Unix seconds when the avatar was obtained, 0 while locked.
    std::uint32_t ReceivedTimestamp = 0;
    std::uint64_t Flags = AvatarFlags::None;
    bool operator==(const AvatarModel&) const = default;
};

struct AvatarBasicModelProgress {
    std::uint32_t Current = 0;
    std::uint32_t Required = 0;
    std::uint32_t CurrentOnWidget = 0;
    bool operator==(const AvatarBasicModelProgress&) const = default;
};

struct AvatarBasicModel : AvatarModel {
    // Progress key to its counts.
    Serialization::Dictionary<std::uint32_t, AvatarBasicModelProgress> Progress;

    // Every entry has reached its requirement; no entry counts as unlocked.
    bool IsUnlocked() const {
        for (const auto& [key, progress] : Progress) {
            if (progress.Current < progress.Required) {
                return false;
            }
        }
        return true;
    }
    // Some entry is started and not complete.
    bool IsInProgress() const {
        return std::ranges::any_of(Progress, [](const auto& p) {
            return p.second.Current > 0 && p.second.Current < p.second.Required;
        });
    }
    // Some entry is started and the widget has not shown it complete.
    bool IsInProgressOnWidget() const {
        return std::ranges::any_of(Progress, [](const auto& p) {
            return p.second.Current > 0 && p.second.CurrentOnWidget < p.second.Required;
        });
    }
    bool IsShownOnWidget() const {
        return std::ranges::all_of(
            Progress, [](const auto& p) { return p.second.CurrentOnWidget >= p.second.Required; });
    }
    bool HasNewProgressOnWidget() const {
        return std::ranges::any_of(Progress,
                                   [](const auto& p) { return p.second.CurrentOnWidget < p.second.Current; });
    }
    // Calls `change` with each entry, in order.
    template <class F> void ForEachProgress(F change) {
        for (std::size_t i = 0; i < Progress.Count(); ++i) {
            change(*Progress.Find(Progress.EntryAt(i).first));
        }
    }
    void UpdateLastWidgetProgress() {
        ForEachProgress(
            [](AvatarBasicModelProgress& progress) { progress.CurrentOnWidget = progress.Current; });
    }
    bool operator==(const AvatarBasicModel&) const = default;
};

struct AvatarSpecialModel : AvatarModel {
    bool operator==(const AvatarSpecialModel&) const = default;
};

struct AvatarsDataModel {
    // Module version text that wrote the record.
    std::string Version;
    // The selected avatar, 0 for none.
    std::uint32_t UserAvatarId = 0;
    Serialization::List<std::uint32_t> CachedSpecialIds;
    Serialization::List<std::uint32_t> CachedGeneralIds;
    Serialization::List<AvatarBasicModel> BasicModels;
    Serialization::List<AvatarSpecialModel> SpecialModels;
    Serialization::List<AvatarsBasicSyncModel> BasicSyncModels;
    std::string BasicCatalogEtag;
    std::string SpecialCatalogEtag;
    std::string GeneralCatalogEtag;
    std::uint64_t UserAvatarsRequestTimestamp = 0;
    // No flag is defined; the value read is written back.
    std::uint64_t Flags = 0;
    bool operator==(const AvatarsDataModel&) const = default;
};

} // namespace Corvane::Avatars

namespace Corvane::Serialization {

template <> struct RecordTraits<Avatars::AvatarModel> {
    static constexpr auto Fields =
        FieldList(Field(1, &Avatars::AvatarModel::Id), Field(2, &Avatars::AvatarModel::Type),
                  Field(3, &Avatars::AvatarModel::ReceivedTimestamp), Field(4, &Avatars::AvatarModel::Flags));
};

template <> struct RecordTraits<Avatars::AvatarBasicModelProgress> {
    static constexpr std::string_view Name = "AvatarBasicModelProgress";
    static constexpr std::uint8_t ClassId = 62;
    static constexpr auto Fields = FieldList(Field(1, &Avatars::AvatarBasicModelProgress::Current),
                                             Field(2, &Avatars::AvatarBasicModelProgress::Required),
                                             Field(3, &Avatars::AvatarBasicModelProgress::CurrentOnWidget));
};

template <> struct RecordTraits<Avatars::AvatarBasicModel> {
    using Base = Avatars::AvatarModel;
    static constexpr std::string_view Name = "AvatarBasicModel";
    static constexpr std::uint8_t ClassId = 81;
    static constexpr auto Fields = FieldList(Field(5, &Avatars::AvatarBasicModel::Progress));
};

template <> struct RecordTraits<Avatars::AvatarSpecialModel> {
    using Base = Avatars::AvatarModel;
    static constexpr std::string_view Name = "AvatarSpecialModel";
    static constexpr std::uint8_t ClassId = 82;
    static constexpr auto Fields = FieldList();
};

template <> struct RecordTraits<Avatars::AvatarsDataModel> {
    using M = Avatars::AvatarsDataModel;
    static constexpr std::string_view Name = "AvatarsDataModel";
    static constexpr std::uint8_t ClassId = 80;
    static constexpr auto Fields = FieldList(
        Field(1, &M::Version), Field(2, &M::UserAvatarId), Field(3, &M::CachedSpecialIds),
        Field(4, &M::CachedGeneralIds), Field(5, &M::BasicModels), Field(6, &M::SpecialModels),
        Field(7, &M::BasicSyncModels), Field(8, &M::BasicCatalogEtag), Field(9, &M::SpecialCatalogEtag),
        Field(10, &M::GeneralCatalogEtag), Field(11, &M::UserAvatarsRequestTimestamp), Field(12, &M::Flags));
};
template <> struct ContainerTraits<Avatars::AvatarsDataModel> : Container<8, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
