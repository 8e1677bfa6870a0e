#pragma once

#include "base/Result.h"
#include "session/api/BonusModificatorType.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

struct CoinsBonusModificatorDefinition {
    std::int32_t Coins = 0;
    friend bool operator==(const CoinsBonusModificatorDefinition&,
                           const CoinsBonusModificatorDefinition&) = default;
};
struct ExtraHintBonusModificatorDefinition {
    std::int32_t Hints = 0;
    friend bool operator==(const ExtraHintBonusModificatorDefinition&,
                           const ExtraHintBonusModificatorDefinition&) = default;
};
struct ExtraPlusBonusModificatorDefinition {
    std::int32_t Plus = 0;
    friend bool operator==(const ExtraPlusBonusModificatorDefinition&,
                           const ExtraPlusBonusModificatorDefinition&) = default;
};
struct RemoveNumbersBonusModificatorDefinition {
    std::int32_t FirstNumber = 0;
    // 0 or less for a single digit.
    std::int32_t SecondNumber = 0;
    friend bool operator==(const RemoveNumbersBonusModificatorDefinition&,
                           const RemoveNumbersBonusModificatorDefinition&) = default;
};
struct RowsBonusModificatorDefinition {
    std::int32_t Rows = 0;
    friend bool operator==(const RowsBonusModificatorDefinition&,
                           const RowsBonusModificatorDefinition&) = default;
};
struct ScoreBonusModificatorDefinition {
    std::int32_t Multiplayer = 1;
    friend bool operator==(const ScoreBonusModificatorDefinition&,
                           const ScoreBonusModificatorDefinition&) = default;
};

enum class CatalogFailure { Malformed };

// What each variant of each kind grants. Every list is indexed by the
// variant's number and holds one entry per variant of its kind; lookups take
// the variant unchecked from outside and answer none outside the list.
struct BonusModificatorCatalog {
    std::vector<CoinsBonusModificatorDefinition> CoinsBonusModificatorDefinitions;
    std::vector<ExtraHintBonusModificatorDefinition> ExtraHintBonusModificatorDefinitions;
    std::vector<ExtraPlusBonusModificatorDefinition> ExtraPlusBonusModificatorDefinitions;
    std::vector<RemoveNumbersBonusModificatorDefinition> RemoveNumbersBonusModificatorDefinitions;
    std::vector<RowsBonusModificatorDefinition> RowsBonusModificatorDefinitions;
    std::vector<ScoreBonusModificatorDefinition> ScoreBonusModificatorDefinitions;

    std::optional<std::int32_t> Coins(std::int32_t variant) const;
    std::optional<std::int32_t> Hints(std::int32_t variant) const;
    std::optional<std::int32_t> Plus(std::int32_t variant) const;
    std::optional<RemoveNumbersBonusModificatorDefinition> RemoveNumbers(std::int32_t variant) const;
    std::optional<std::int32_t> Rows(std::int32_t variant) const;
    std::optional<std::int32_t> Multiplier(std::int32_t variant) const;

    // The settings asset's JSON text: an object of the six lists by name, each
    // entry an object with its amount fields. A list whose size is not the
    // variant count of its kind is Malformed, named in the message.
    static Base::Result<BonusModificatorCatalog, CatalogFailure> FromJson(std::string_view text);
    friend bool operator==(const BonusModificatorCatalog&, const BonusModificatorCatalog&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
