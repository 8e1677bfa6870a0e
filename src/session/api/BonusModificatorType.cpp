/*
 * Maps bonus kinds to their variant names, and balance entry types to the kind and variant they
 * offer. NamesOf picks the table of a kind, and both VariantCount and VariantName work from it, so
 * the count and the valid range of numbers cannot drift apart. OfferOf is separate: it goes
 * through the enumerations and does not consult the names. The tables are constant, so the calls
 * need no order and keep no state.
 */
#include "session/api/BonusModificatorType.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

// A name's position is its enumerator's value, here and in the tables below, so a new variant must
// be added at the same place in both.
constexpr std::array<std::string_view, 3> ScoreNames{"Score2x", "Score3x", "Score4x"};
constexpr std::array<std::string_view, 4> ExtraHintNames{"Hint", "Hint2", "Hint3", "Hint4"};
constexpr std::array<std::string_view, 4> CoinsNames{"Coins3x", "Coins6x", "Coins9x", "Coins18x"};
// The second row repeats the first with a partner digit that makes ten, in the same order: Remove3
// at 2 and Remove37 at 10 are 8 apart, the step that enhancement adds.
constexpr std::array<std::string_view, 16> RemoveNumbersNames{
    "Remove1",  "Remove2",  "Remove3",  "Remove4",  "Remove6",  "Remove7",  "Remove8",  "Remove9",
    "Remove19", "Remove28", "Remove37", "Remove46", "Remove64", "Remove73", "Remove82", "Remove91"};
constexpr std::array<std::string_view, 3> ExtraPlusNames{"Plus", "Plus2", "Plus3"};
constexpr std::array<std::string_view, 2> RowsNames{"Remove1Row", "Remove2Row"};

std::span<const std::string_view> NamesOf(BonusModificatorType type) {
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
    case BonusModificatorType::None:
        break;
    }
    // Reached by None and by numbers outside the enumeration, such as a kind read from a damaged
    // save. The empty span makes the count 0 and every name lookup fail.
    return {};
}

} // namespace

std::int32_t VariantCount(BonusModificatorType type) {
    return static_cast<std::int32_t>(NamesOf(type).size());
}

std::optional<std::string_view> VariantName(BonusModificatorType type, std::int32_t subType) {
    const auto names = NamesOf(type);
    if (subType < 0 || static_cast<std::size_t>(subType) >= names.size()) {
        return std::nullopt;
    }
    // The view points at a string literal, so it stays valid after the call.
    return names[static_cast<std::size_t>(subType)];
}

// The last variant of each kind (Score4x, Hint4, Coins18x, Remove91, Plus3, Remove2Row) is never
// offered directly, which leaves room for the enhancement step: Coins9x (2) plus 1 is still
// Coins18x (3).
KindAndVariant OfferOf(std::int32_t balanceType) {
    using T = BonusModificatorType;
    const auto variant = [](auto member) { return static_cast<std::int32_t>(member); };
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
    case Balance::RemoveRows:
    case Balance::RemoveRowsPermanent:
        return {T::Field, variant(Rows::Remove1Row)};
    }
    // For example 0 and 33 match no case and end here, so the caller gets a usable offer and no
    // sign that the type was unknown.
    return {T::RemoveNumbers, variant(RemoveNumbers::Remove1)};
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
