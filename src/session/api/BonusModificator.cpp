/*
 * Builds bonus records and derives from them the variant in force, its name and whether the record
 * is usable. SubType keeps the offered variant; the enhanced one is worked out from the flags on
 * each call and is not written back. The naming functions all end in GetSubEnumType, which throws
 * for an unknown kind, while IsValidBonus answers false for the same record, so it can be asked
 * first.
 */
#include "session/api/BonusModificator.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

bool IsKnownKind(BonusModificatorType type) {
    return type >= BonusModificatorType::Score && type <= BonusModificatorType::Field;
}

} // namespace

BonusModificatorData MakeBonus(BonusModificatorType type, std::int32_t subType, bool isPermanent,
                               bool isCanBeRewarded, bool isCanBeEnhanced, bool isRewarded) {
    BonusModificatorData bonus;
    bonus.SavedType = static_cast<std::uint8_t>(type);
    bonus.SubType = subType;
    bonus.IsPermanent = isPermanent;
    bonus.IsCanBeRewarded = isCanBeRewarded;
    bonus.IsCanBeEnhanced = isCanBeEnhanced;
    bonus.IsRewarded = isRewarded;
    return bonus;
}

BonusModificatorData ConvertToBonusModificatorData(const BonusBalanceConfigDefinition& entry) {
    const auto offer = OfferOf(entry.Type);
    return MakeBonus(offer.Type, offer.SubType, entry.IsPermanent, entry.IsCanBeRewarded,
                     entry.IsCanBeEnhanced);
}

std::int32_t RewardedSubType(const BonusModificatorData& bonus) {
    const auto type = TypeOf(bonus);
    if (!IsKnownKind(type)) {
        return bonus.SubType;
    }
    // For RemoveNumbers, Remove1 (0) becomes Remove19 (8) and Remove9 (7) becomes Remove91 (15).
    // Elsewhere Score2x (0) becomes Score3x (1). The sum is not checked against the kind's
    // variants.
    return bonus.SubType + (type == BonusModificatorType::RemoveNumbers ? 8 : 1);
}

std::int32_t ActualSubType(const BonusModificatorData& bonus) {
    return bonus.IsRewarded && bonus.IsCanBeEnhanced ? RewardedSubType(bonus) : bonus.SubType;
}

std::string GetSubEnumType(const BonusModificatorData& bonus, std::int32_t value) {
    const auto type = TypeOf(bonus);
    if (!IsKnownKind(type)) {
        throw Base::ArgumentOutOfRangeException(
            "subType", Base::Format("Cannot parse {0} into the corresponding sub-enum for {1}.", value,
                                    std::string(Base::NameOf(type, std::to_string(bonus.SavedType)))));
    }
    if (const auto name = VariantName(type, value)) {
        return std::string(*name);
    }
    return std::to_string(value);
}

std::string GetRewardedSubEnumType(const BonusModificatorData& bonus) {
    return GetSubEnumType(bonus, bonus.IsCanBeEnhanced ? RewardedSubType(bonus) : bonus.SubType);
}

std::string GetActualSubEnumType(const BonusModificatorData& bonus) {
    return bonus.IsRewarded ? GetRewardedSubEnumType(bonus) : GetSubEnumType(bonus);
}

bool IsValidBonus(const BonusModificatorData& bonus) {
    const auto type = TypeOf(bonus);
    // Both variants need the check, because a known offer can have an unknown enhancement: Score4x
    // (2), rewarded and enhanceable, gives 3, which has no name, so the record is refused.
    return IsKnownKind(type) && VariantName(type, bonus.SubType).has_value() &&
           VariantName(type, ActualSubType(bonus)).has_value();
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
