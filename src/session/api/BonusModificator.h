#pragma once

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

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
