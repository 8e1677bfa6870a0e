/*
 * Defines the numbering that the bonus code relies on: kinds, variants within a kind, and balance
 * entry types. OfferOf turns an entry type into a kind and variant, and VariantName turns those
 * two into a name, or nothing when the number is out of range. A variant number has meaning only
 * together with its kind, since every kind counts from 0. The same number also indexes the name
 * table here and the kind's list in the catalog, so enumerators, names and catalog entries must
 * change together.
 */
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

// The values from Score to Field must stay contiguous, because IsKnownKind tests only the two
// ends. A record keeps the kind as one byte, so values must also fit in 0 to 255. A new kind needs
// that range test extended and a case in NamesOf, or its variants count as unknown.
enum class BonusModificatorType : std::int32_t {
    // The value of a default KindAndVariant. It has no variants and fails IsKnownKind.
    None = 0,
    Score = 1,
    ExtraHint = 2,
    Coins = 3,
    RemoveNumbers = 4,
    ExtraPlus = 5,
    // Its variants are the members of Rows; it is the one kind whose enumeration has a different
    // name.
    Field = 6,
};

// The parameter is unnamed because only its type matters: it selects this overload among those for
// other enumerations.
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

// Enhancing moves one member up, so the order here decides what a rewarded bonus becomes: Score2x
// (0) turns into Score3x (1), and Score3x into Score4x (2). Score4x has no member above it.
enum class Score : std::int32_t { Score2x = 0, Score3x = 1, Score4x = 2 };
enum class ExtraHint : std::int32_t { Hint = 0, Hint2 = 1, Hint3 = 2, Hint4 = 3 };
// The step is by position, not by amount: Coins3x becomes Coins6x, but Coins9x (2) becomes
// Coins18x (3).
enum class Coins : std::int32_t { Coins3x = 0, Coins6x = 1, Coins9x = 2, Coins18x = 3 };
// There is no member for the digit 5, so the value is the digit minus 1 up to Remove4 (3) and the
// digit minus 2 from Remove6 (4) on. Don't compute a digit from the number; the catalog entry
// holds it.
enum class RemoveNumbers : std::int32_t {
    Remove1 = 0,
    Remove2 = 1,
    Remove3 = 2,
    Remove4 = 3,
    Remove6 = 4,
    Remove7 = 5,
    Remove8 = 6,
    Remove9 = 7,
    // The pairs start here, exactly 8 after the single digits and in the same order, because
    // enhancement adds 8: Remove4 (3) becomes Remove46 (11) and Remove6 (4) becomes Remove64 (12).
    // A member inserted among the single digits would break every such link.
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
// Used with the kind Field. Remove1Row (0) is what the balance offers, and Remove2Row (1) is its
// enhanced form.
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
    // A permanent type gives the same offer as the plain type before it; OfferOf reports no
    // difference, so a caller that needs permanence must read the entry's flag.
    ScoreDoublePermanent = 2,
    ScoreTriple = 3,
    ScoreTriplePermanent = 4,
    // The hint and coin types, 5 to 10, have no permanent partner, so odd and even values don't
    // tell plain from permanent across the whole list.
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

// Keeps one pair per enumerator. These are names of entry types, not of variants: type 1 is
// "ScoreDouble" here, while its offer is named "Score2x" by VariantName.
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

// OfferOf fills this by position, so the kind must stay the first field and the variant the
// second.
struct KindAndVariant {
    BonusModificatorType Type = BonusModificatorType::None;
    // Read it only together with Type: 0 is Score2x for Score but Remove1 for RemoveNumbers.
    std::int32_t SubType = 0;
};

// The offer an entry type gives; any unlisted value gives RemoveNumbers Remove1.
KindAndVariant OfferOf(std::int32_t balanceType);

// Definitions, inline: the session's public face is headers only.
inline constexpr std::array<std::string_view, 3> ScoreNames{"Score2x", "Score3x", "Score4x"};
inline constexpr std::array<std::string_view, 4> ExtraHintNames{"Hint", "Hint2", "Hint3", "Hint4"};
inline constexpr std::array<std::string_view, 4> CoinsNames{"Coins3x", "Coins6x", "Coins9x", "Coins18x"};
// The order must follow the enumerators of RemoveNumbers. A swapped pair of names would still
// compile and pass the range check, but would show the wrong digits.
inline constexpr std::array<std::string_view, 16> RemoveNumbersNames{
    "Remove1",  "Remove2",  "Remove3",  "Remove4",  "Remove6",  "Remove7",  "Remove8",  "Remove9",
    "Remove19", "Remove28", "Remove37", "Remove46", "Remove64", "Remove73", "Remove82", "Remove91"};
inline constexpr std::array<std::string_view, 3> ExtraPlusNames{"Plus", "Plus2", "Plus3"};
inline constexpr std::array<std::string_view, 2> RowsNames{"Remove1Row", "Remove2Row"};

// The span refers to tables that live as long as the program, so callers may keep it. The tables
// differ in length, and returning a span lets one function serve them all.
inline std::span<const std::string_view> NamesOf(BonusModificatorType type) {
    switch (type) {
    case BonusModificatorType::Score:
        return ScoreNames;
    case BonusModificatorType::ExtraHint:
        return ExtraHintNames;
    case BonusModificatorType::Coins:
        return CoinsNames;
    case BonusModificatorType::RemoveNumbers:
        return RemoveNumbersNames;
    case BonusModificatorType::ExtraPlus:
        return ExtraPlusNames;
    case BonusModificatorType::Field:
        return RowsNames;
    // Listed without a default label, so a compiler that checks switches over enumerations can
    // point out a kind left without a case.
    case BonusModificatorType::None:
        break;
    }
    return {};
}

// Counts names rather than using a fixed number: 16 for RemoveNumbers, 2 for Field.
inline std::int32_t VariantCount(BonusModificatorType type) {
    return static_cast<std::int32_t>(NamesOf(type).size());
}

inline std::optional<std::string_view> VariantName(BonusModificatorType type, std::int32_t subType) {
    const auto names = NamesOf(type);
    // The negative test comes before the conversion to an unsigned type. For Field, 0 and 1 pass
    // and 2 gives none; for an unknown kind the size is 0, so nothing passes.
    if (subType < 0 || static_cast<std::size_t>(subType) >= names.size()) {
        return std::nullopt;
    }
    return names[static_cast<std::size_t>(subType)];
}

inline KindAndVariant OfferOf(std::int32_t balanceType) {
    using T = BonusModificatorType;
    const auto variant = [](auto member) { return static_cast<std::int32_t>(member); };
    // The cast accepts any number, since the enumeration has a fixed underlying type; one that
    // matches no enumerator simply falls past the switch.
    switch (static_cast<Balance>(balanceType)) {
    case Balance::ScoreDouble:
    case Balance::ScoreDoublePermanent:
        return {T::Score, variant(Score::Score2x)};
    case Balance::ScoreTriple:
    case Balance::ScoreTriplePermanent:
        return {T::Score, variant(Score::Score3x)};
    case Balance::HintExtra:
        return {T::ExtraHint, variant(ExtraHint::Hint)};
    case Balance::Hints2Extra:
        return {T::ExtraHint, variant(ExtraHint::Hint2)};
    case Balance::Hints3Extra:
        return {T::ExtraHint, variant(ExtraHint::Hint3)};
    case Balance::Coins3:
        return {T::Coins, variant(Coins::Coins3x)};
    case Balance::Coins6:
        return {T::Coins, variant(Coins::Coins6x)};
    case Balance::Coins9:
        return {T::Coins, variant(Coins::Coins9x)};
    // Plain and permanent types share a case here and below: 11 and 12 both give RemoveNumbers
    // with variant 0.
    case Balance::RemoveAllOnes:
    case Balance::RemoveAllOnesPermanent:
        return {T::RemoveNumbers, variant(RemoveNumbers::Remove1)};
    case Balance::RemoveAllTwos:
    case Balance::RemoveAllTwosPermanent:
        return {T::RemoveNumbers, variant(RemoveNumbers::Remove2)};
    case Balance::RemoveAllThrees:
    case Balance::RemoveAllThreesPermanent:
        return {T::RemoveNumbers, variant(RemoveNumbers::Remove3)};
    case Balance::RemoveAllFours:
    case Balance::RemoveAllFoursPermanent:
        return {T::RemoveNumbers, variant(RemoveNumbers::Remove4)};
    case Balance::RemoveAllSixes:
    case Balance::RemoveAllSixesPermanent:
        return {T::RemoveNumbers, variant(RemoveNumbers::Remove6)};
    case Balance::RemoveAllSevens:
    case Balance::RemoveAllSevensPermanent:
        return {T::RemoveNumbers, variant(RemoveNumbers::Remove7)};
    case Balance::RemoveAllEights:
    case Balance::RemoveAllEightsPermanent:
        return {T::RemoveNumbers, variant(RemoveNumbers::Remove8)};
    case Balance::RemoveAllNines:
    case Balance::RemoveAllNinesPermanent:
        return {T::RemoveNumbers, variant(RemoveNumbers::Remove9)};
    case Balance::ExtraPlus:
    case Balance::ExtraPlusPermanent:
        return {T::ExtraPlus, variant(ExtraPlus::Plus)};
    case Balance::ExtraPlus2:
    case Balance::ExtraPlus2Permanent:
        return {T::ExtraPlus, variant(ExtraPlus::Plus2)};
    // The kind is Field although the variant comes from Rows; types 31 and 32 both give variant 0.
    case Balance::RemoveRows:
    case Balance::RemoveRowsPermanent:
        return {T::Field, variant(Rows::Remove1Row)};
    }
    // Stands after the switch instead of in a default label, so it catches any number without a
    // case, such as 0 or 33.
    return {T::RemoveNumbers, variant(RemoveNumbers::Remove1)};
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
