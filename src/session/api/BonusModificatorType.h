#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The kinds of stage bonus, the variants of each kind and the entry types of
// the bonus balance. A bonus stores its variant as a plain number of its
// kind's enumeration.
namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

enum class BonusModificatorType : std::int32_t {
    None = 0,
    Score = 1,
    ExtraHint = 2,
    Coins = 3,
    RemoveNumbers = 4,
    ExtraPlus = 5,
    Field = 6,
};

constexpr auto EnumNames(BonusModificatorType) {
    using enum BonusModificatorType;
    return std::to_array<Base::EnumName<BonusModificatorType>>({{None, "None"},
                                                                {Score, "Score"},
                                                                {ExtraHint, "ExtraHint"},
                                                                {Coins, "Coins"},
                                                                {RemoveNumbers, "RemoveNumbers"},
                                                                {ExtraPlus, "ExtraPlus"},
                                                                {Field, "Field"}});
}

enum class Score : std::int32_t { Score2x = 0, Score3x = 1, Score4x = 2 };
enum class ExtraHint : std::int32_t { Hint = 0, Hint2 = 1, Hint3 = 2, Hint4 = 3 };
enum class Coins : std::int32_t { Coins3x = 0, Coins6x = 1, Coins9x = 2, Coins18x = 3 };
enum class RemoveNumbers : std::int32_t {
    Remove1 = 0,
    Remove2 = 1,
    Remove3 = 2,
    Remove4 = 3,
    Remove6 = 4,
    Remove7 = 5,
    Remove8 = 6,
    Remove9 = 7,
    Remove19 = 8,
    Remove28 = 9,
    Remove37 = 10,
    Remove46 = 11,
    Remove64 = 12,
    Remove73 = 13,
    Remove82 = 14,
    Remove91 = 15,
};
enum class ExtraPlus : std::int32_t { Plus = 0, Plus2 = 1, Plus3 = 2 };
enum class Rows : std::int32_t { Remove1Row = 0, Remove2Row = 1 };

// The number of variants of a kind (the size its catalog list must have);
// 0 for None and unknown kinds.
std::int32_t VariantCount(BonusModificatorType type);
// The member name of a variant of a kind ("Score2x", "Remove46"); none for an
// unknown kind or a number outside the kind's enumeration.
std::optional<std::string_view> VariantName(BonusModificatorType type, std::int32_t subType);

// Entry types of the bonus balance, stored as one byte. Each names the kind
// and variant of its offer; permanence comes from the entry's flag.
enum class Balance : std::int32_t {
    ScoreDouble = 1,
    ScoreDoublePermanent = 2,
    ScoreTriple = 3,
    ScoreTriplePermanent = 4,
    HintExtra = 5,
    Hints2Extra = 6,
    Hints3Extra = 7,
    Coins3 = 8,
    Coins6 = 9,
    Coins9 = 10,
    RemoveAllOnes = 11,
    RemoveAllOnesPermanent = 12,
    RemoveAllTwos = 13,
    RemoveAllTwosPermanent = 14,
    RemoveAllThrees = 15,
    RemoveAllThreesPermanent = 16,
    RemoveAllFours = 17,
    RemoveAllFoursPermanent = 18,
    RemoveAllSixes = 19,
    RemoveAllSixesPermanent = 20,
    RemoveAllSevens = 21,
    RemoveAllSevensPermanent = 22,
    RemoveAllEights = 23,
    RemoveAllEightsPermanent = 24,
    RemoveAllNines = 25,
    RemoveAllNinesPermanent = 26,
    ExtraPlus = 27,
    ExtraPlusPermanent = 28,
    ExtraPlus2 = 29,
    ExtraPlus2Permanent = 30,
    RemoveRows = 31,
    RemoveRowsPermanent = 32,
};

constexpr auto EnumNames(Balance) {
    using enum Balance;
    return std::to_array<Base::EnumName<Balance>>({{ScoreDouble, "ScoreDouble"},
                                                   {ScoreDoublePermanent, "ScoreDoublePermanent"},
                                                   {ScoreTriple, "ScoreTriple"},
                                                   {ScoreTriplePermanent, "ScoreTriplePermanent"},
                                                   {HintExtra, "HintExtra"},
                                                   {Hints2Extra, "Hints2Extra"},
                                                   {Hints3Extra, "Hints3Extra"},
                                                   {Coins3, "Coins3"},
                                                   {Coins6, "Coins6"},
                                                   {Coins9, "Coins9"},
                                                   {RemoveAllOnes, "RemoveAllOnes"},
                                                   {RemoveAllOnesPermanent, "RemoveAllOnesPermanent"},
                                                   {RemoveAllTwos, "RemoveAllTwos"},
                                                   {RemoveAllTwosPermanent, "RemoveAllTwosPermanent"},
                                                   {RemoveAllThrees, "RemoveAllThrees"},
                                                   {RemoveAllThreesPermanent, "RemoveAllThreesPermanent"},
                                                   {RemoveAllFours, "RemoveAllFours"},
                                                   {RemoveAllFoursPermanent, "RemoveAllFoursPermanent"},
                                                   {RemoveAllSixes, "RemoveAllSixes"},
                                                   {RemoveAllSixesPermanent, "RemoveAllSixesPermanent"},
                                                   {RemoveAllSevens, "RemoveAllSevens"},
                                                   {RemoveAllSevensPermanent, "RemoveAllSevensPermanent"},
                                                   {RemoveAllEights, "RemoveAllEights"},
                                                   {RemoveAllEightsPermanent, "RemoveAllEightsPermanent"},
                                                   {RemoveAllNines, "RemoveAllNines"},
                                                   {RemoveAllNinesPermanent, "RemoveAllNinesPermanent"},
                                                   {ExtraPlus, "ExtraPlus"},
                                                   {ExtraPlusPermanent, "ExtraPlusPermanent"},
                                                   {ExtraPlus2, "ExtraPlus2"},
                                                   {ExtraPlus2Permanent, "ExtraPlus2Permanent"},
                                                   {RemoveRows, "RemoveRows"},
                                                   {RemoveRowsPermanent, "RemoveRowsPermanent"}});
}

struct KindAndVariant {
    BonusModificatorType Type = BonusModificatorType::None;
    std::int32_t SubType = 0;
};

// The offer an entry type gives; any unlisted value gives RemoveNumbers Remove1.
KindAndVariant OfferOf(std::int32_t balanceType);

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
