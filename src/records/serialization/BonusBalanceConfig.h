/*
 * Describes the bonus balance and how it is stored: the root holds a list of definitions, and the
 * traits pair each member with a numeric index. Only the root has container traits, so a
 * definition is read and written as part of its root, not alone.
 */
#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

struct BonusBalanceConfigDefinition {
    // Held as a plain byte, 0 to 255, with no enum here to limit it.
    std::uint8_t Type{};
    Serialization::Bytes Incompatible;
    Serialization::Array<float> Values;
    bool IsPermanent{};
    bool IsCanBeRewarded{};
    bool IsCanBeEnhanced{};

    friend bool operator==(const BonusBalanceConfigDefinition&,
                           const BonusBalanceConfigDefinition&) = default;
};

// The choose-bonus balance of the entry "BalanceDefinition" of the resource
// "bonus_balance".
struct BonusBalanceConfig {
    Serialization::List<BonusBalanceConfigDefinition> Data;

    friend bool operator==(const BonusBalanceConfig&, const BonusBalanceConfig&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus

template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::Gameplay::ChooseBonus::BonusBalanceConfigDefinition> {
    using Record = Corvane::Tallyrun::Gameplay::ChooseBonus::BonusBalanceConfigDefinition;
    static constexpr std::string_view Name = "BonusBalanceConfigDefinition";
    static constexpr std::uint8_t ClassId = 37;
    // An index belongs to its member whatever the order in the struct: data written with Values
    // under 3 would be read into the wrong place if 3 were given to another member.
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

// The number repeats ClassId 36 of the root, not 37 of the definition, so the two places change
// together.
template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Gameplay::ChooseBonus::BonusBalanceConfig>
    : Container<36> {};
