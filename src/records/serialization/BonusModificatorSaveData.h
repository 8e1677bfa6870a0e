/*
 * Keeps the saved bonus state: two lists of the same element record, a flag and a block of bytes,
 * all in one root. Both lists rely on a single set of element traits, so a change to the element's
 * indexes alters how SaveData and CurrentBonuses are stored alike.
 */
#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

struct BonusModificatorData {
    // One byte beside the 32-bit SubType: assigning 300 here would wrap to 44, while SubType holds
    // it unchanged.
    std::uint8_t SavedType{};
    std::int32_t SubType{};
    bool IsRewarded{};
    bool IsPermanent{};
    bool IsCanBeRewarded{};
    bool IsCanBeEnhanced{};
    bool IsGranted{};

    friend bool operator==(const BonusModificatorData&, const BonusModificatorData&) = default;
};

// The bonuses granted in a game, saved under "save/BonusModificatorData".
struct BonusModificatorSaveData {
    Serialization::List<BonusModificatorData> SaveData;
    bool StageGranted{};
    // The record gives these bytes no layout and does not tie their number to the entries of
    // CurrentBonuses.
    Serialization::Bytes CurrentBonusesState;
    Serialization::List<BonusModificatorData> CurrentBonuses;

    friend bool operator==(const BonusModificatorSaveData&, const BonusModificatorSaveData&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Gameplay::ChooseBonus::BonusModificatorData> {
    using Record = Corvane::Tallyrun::Gameplay::ChooseBonus::BonusModificatorData;
    static constexpr std::string_view Name = "BonusModificatorData";
    static constexpr std::uint8_t ClassId = 39;
    // Indexes are counted per record: 2 means SubType here and StageGranted in the root, so the
    // two lists of numbers never clash.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::SavedType), Field(2, &Record::SubType), Field(3, &Record::IsRewarded),
                  Field(4, &Record::IsPermanent), Field(5, &Record::IsCanBeRewarded),
                  Field(6, &Record::IsCanBeEnhanced), Field(7, &Record::IsGranted));
};

template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::Gameplay::ChooseBonus::BonusModificatorSaveData> {
    using Record = Corvane::Tallyrun::Gameplay::ChooseBonus::BonusModificatorSaveData;
    static constexpr std::string_view Name = "BonusModificatorSaveData";
    static constexpr std::uint8_t ClassId = 38;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::SaveData), Field(2, &Record::StageGranted),
                  Field(3, &Record::CurrentBonusesState), Field(4, &Record::CurrentBonuses));
};

// Only the root gets a container; asking BinarySerializerFacade for a lone BonusModificatorData
// fails as an unsupported type.
template <>
struct Corvane::Serialization::ContainerTraits<
    Corvane::Tallyrun::Gameplay::ChooseBonus::BonusModificatorSaveData> : Container<38> {};
