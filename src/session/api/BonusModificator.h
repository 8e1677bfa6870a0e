#pragma once

#include "base/Exceptions.h"
#include "base/Format.h"
#include "session/api/BonusModificatorType.h"
#include "session/api/BonusRecords.h"

#include <cstdint>
#include <string>

// The values derived from one bonus record. A record read from a saved file
// may hold any kind and variant: IsValidBonus says whether both are known
// before anything indexes a catalog or a name table with them.
namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

BonusModificatorData MakeBonus(BonusModificatorType type, std::int32_t subType, bool isPermanent,
                               bool isCanBeRewarded, bool isCanBeEnhanced, bool isRewarded = false);
// The offer of a balance entry: kind and variant from its type, flags copied.
BonusModificatorData ConvertToBonusModificatorData(const BonusBalanceConfigDefinition& entry);

inline BonusModificatorType TypeOf(const BonusModificatorData& bonus) {
    return static_cast<BonusModificatorType>(bonus.SavedType);
}
// The enhanced variant (RemoveNumbers: SubType + 8, other kinds SubType + 1);
// SubType for an unknown kind.
std::int32_t RewardedSubType(const BonusModificatorData& bonus);
// The variant every effect and catalog lookup uses: the enhanced one when
// taken through an advert and enhanceable.
std::int32_t ActualSubType(const BonusModificatorData& bonus);

// The member name of `value` in the kind's enumeration, or the number as
// text when it names no member. A kind outside 1 to 6 throws
// ArgumentOutOfRangeException("subType") "Cannot parse {0} into the
// corresponding sub-enum for {1}.".
std::string GetSubEnumType(const BonusModificatorData& bonus, std::int32_t value);
inline std::string GetSubEnumType(const BonusModificatorData& bonus) {
    return GetSubEnumType(bonus, bonus.SubType);
}
// The enhanced variant's name when the bonus is enhanceable, rewarded or not.
std::string GetRewardedSubEnumType(const BonusModificatorData& bonus);
std::string GetActualSubEnumType(const BonusModificatorData& bonus);

// The kind is one of 1 to 6 and both the offered and the actual variant are
// members of its enumeration.
bool IsValidBonus(const BonusModificatorData& bonus);

// Definitions, inline: the session's public face is headers only.
inline bool IsKnownKind(BonusModificatorType type) {
    return type >= BonusModificatorType::Score && type <= BonusModificatorType::Field;
}

inline BonusModificatorData MakeBonus(BonusModificatorType type, std::int32_t subType, bool isPermanent,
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

inline BonusModificatorData ConvertToBonusModificatorData(const BonusBalanceConfigDefinition& entry) {
    const auto offer = OfferOf(entry.Type);
    return MakeBonus(offer.Type, offer.SubType, entry.IsPermanent, entry.IsCanBeRewarded,
                     entry.IsCanBeEnhanced);
}

inline std::int32_t RewardedSubType(const BonusModificatorData& bonus) {
    const auto type = TypeOf(bonus);
    if (!IsKnownKind(type)) {
        return bonus.SubType;
    }
    return bonus.SubType + (type == BonusModificatorType::RemoveNumbers ? 8 : 1);
}

inline std::int32_t ActualSubType(const BonusModificatorData& bonus) {
    return bonus.IsRewarded && bonus.IsCanBeEnhanced ? RewardedSubType(bonus) : bonus.SubType;
}

inline std::string GetSubEnumType(const BonusModificatorData& bonus, std::int32_t value) {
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

inline std::string GetRewardedSubEnumType(const BonusModificatorData& bonus) {
    return GetSubEnumType(bonus, bonus.IsCanBeEnhanced ? RewardedSubType(bonus) : bonus.SubType);
}

inline std::string GetActualSubEnumType(const BonusModificatorData& bonus) {
    return bonus.IsRewarded ? GetRewardedSubEnumType(bonus) : GetSubEnumType(bonus);
}

inline bool IsValidBonus(const BonusModificatorData& bonus) {
    const auto type = TypeOf(bonus);
    return IsKnownKind(type) && VariantName(type, bonus.SubType).has_value() &&
           VariantName(type, ActualSubType(bonus)).has_value();
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
