#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

// The saved and packaged records of the stage bonus: the balance read from
// the package resource "BalanceDefinition" and the bonus state saved under
// "save/BonusModificatorData".
namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// One offerable balance entry.
struct BonusBalanceConfigDefinition {
    // A Balance value.
    std::uint8_t Type{};
    // Balance values never offered together with this entry.
    Serialization::Bytes Incompatible;
    // The weight after i field clears at element i; later stages use the last.
    Serialization::Array<float> Values;
    bool IsPermanent{};
    bool IsCanBeRewarded{};
    bool IsCanBeEnhanced{};

    friend bool operator==(const BonusBalanceConfigDefinition&,
                           const BonusBalanceConfigDefinition&) = default;
};

struct BonusBalanceConfig {
    Serialization::List<BonusBalanceConfigDefinition> Data;

    friend bool operator==(const BonusBalanceConfig&, const BonusBalanceConfig&) = default;
};

// One bonus, offered or held. SavedType and SubType come from a saved file:
// check them (BonusModificator.h) before they index anything.
struct BonusModificatorData {
    std::uint8_t SavedType{};
    std::int32_t SubType{};
    bool IsRewarded{};
    bool IsPermanent{};
    bool IsCanBeRewarded{};
    bool IsCanBeEnhanced{};
    bool IsGranted{};

    friend bool operator==(const BonusModificatorData&, const BonusModificatorData&) = default;
};

struct BonusModificatorSaveData {
    // The held bonuses, in the order they were taken.
    Serialization::List<BonusModificatorData> SaveData;
    // The current stage's offer was made and settled.
    bool StageGranted{};
    // One BonusModificatorViewState byte per card of the open offer.
    Serialization::Bytes CurrentBonusesState;
    // The three offers of the open offer; empty when none is open.
    Serialization::List<BonusModificatorData> CurrentBonuses;

    friend bool operator==(const BonusModificatorSaveData&, const BonusModificatorSaveData&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus

template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::Gameplay::ChooseBonus::BonusBalanceConfigDefinition> {
    using Record = Corvane::Tallyrun::Gameplay::ChooseBonus::BonusBalanceConfigDefinition;
    static constexpr std::string_view Name = "BonusBalanceConfigDefinition";
    static constexpr std::uint8_t ClassId = 37;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Type), Field(2, &Record::Incompatible), Field(3, &Record::Values),
                  Field(4, &Record::IsPermanent), Field(5, &Record::IsCanBeRewarded),
                  Field(6, &Record::IsCanBeEnhanced));
};

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Gameplay::ChooseBonus::BonusBalanceConfig> {
    using Record = Corvane::Tallyrun::Gameplay::ChooseBonus::BonusBalanceConfig;
    static constexpr std::string_view Name = "BonusBalanceConfig";
    static constexpr std::uint8_t ClassId = 36;
    static constexpr auto Fields = FieldList(Field(1, &Record::Data));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Gameplay::ChooseBonus::BonusBalanceConfig>
    : Container<36> {};

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Gameplay::ChooseBonus::BonusModificatorData> {
    using Record = Corvane::Tallyrun::Gameplay::ChooseBonus::BonusModificatorData;
    static constexpr std::string_view Name = "BonusModificatorData";
    static constexpr std::uint8_t ClassId = 39;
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

template <>
struct Corvane::Serialization::ContainerTraits<
    Corvane::Tallyrun::Gameplay::ChooseBonus::BonusModificatorSaveData> : Container<38> {};
