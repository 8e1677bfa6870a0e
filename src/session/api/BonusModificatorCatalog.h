/*
 * Holds the amounts that bonus variants grant, in one list per kind, and looks them up by variant
 * number. The public lookups share one bounds check in At, which gives a pointer to the entry or
 * null, and each turns that into an optional value. A caller can therefore tell a missing entry
 * from one that grants 0. The number is the position in the list, so reordering or removing an
 * entry changes what existing bonuses grant.
 */
#pragma once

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
// One entry covers both forms: a single digit, or a pair when SecondNumber is above 0.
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
    // Starts at 1 where the amounts of the other kinds start at 0; Multiplier hands it out
    // unchanged.
    std::int32_t Multiplayer = 1;
    friend bool operator==(const ScoreBonusModificatorDefinition&,
                           const ScoreBonusModificatorDefinition&) = default;
};

// What each variant of each kind grants. Every list is indexed by the
// variant's number and holds one entry per variant of its kind; lookups take
// the variant unchecked from outside and answer none outside the list.
struct BonusModificatorCatalog {
    std::vector<CoinsBonusModificatorDefinition> CoinsBonusModificatorDefinitions;
    std::vector<ExtraHintBonusModificatorDefinition> ExtraHintBonusModificatorDefinitions;
    std::vector<ExtraPlusBonusModificatorDefinition> ExtraPlusBonusModificatorDefinitions;
    // Takes the longest list, 16 entries: positions 0 to 7 for the single digits and 8 to 15 for
    // the pairs that enhancement reaches by adding 8.
    std::vector<RemoveNumbersBonusModificatorDefinition> RemoveNumbersBonusModificatorDefinitions;
    std::vector<RowsBonusModificatorDefinition> RowsBonusModificatorDefinitions;
    std::vector<ScoreBonusModificatorDefinition> ScoreBonusModificatorDefinitions;

    // The variant passed in should be the one in force, so an enhanced bonus needs ActualSubType
    // rather than SubType: the lookup knows nothing of the record's flags.
    std::optional<std::int32_t> Coins(std::int32_t variant) const {
        const auto* e = At(CoinsBonusModificatorDefinitions, variant);
        return e ? std::optional(e->Coins) : std::nullopt;
    }
    std::optional<std::int32_t> Hints(std::int32_t variant) const {
        const auto* e = At(ExtraHintBonusModificatorDefinitions, variant);
        return e ? std::optional(e->Hints) : std::nullopt;
    }
    std::optional<std::int32_t> Plus(std::int32_t variant) const {
        const auto* e = At(ExtraPlusBonusModificatorDefinitions, variant);
        return e ? std::optional(e->Plus) : std::nullopt;
    }
    // Returns a copy of the whole entry, unlike its neighbours, because the caller needs both
    // digits.
    std::optional<RemoveNumbersBonusModificatorDefinition> RemoveNumbers(std::int32_t variant) const {
        const auto* e = At(RemoveNumbersBonusModificatorDefinitions, variant);
        return e ? std::optional(*e) : std::nullopt;
    }
    std::optional<std::int32_t> Rows(std::int32_t variant) const {
        const auto* e = At(RowsBonusModificatorDefinitions, variant);
        return e ? std::optional(e->Rows) : std::nullopt;
    }
    std::optional<std::int32_t> Multiplier(std::int32_t variant) const {
        const auto* e = At(ScoreBonusModificatorDefinitions, variant);
        return e ? std::optional(e->Multiplayer) : std::nullopt;
    }

    // The session reads the settings asset (session/bonus/BonusModificatorCatalogJson.h).
    friend bool operator==(const BonusModificatorCatalog&, const BonusModificatorCatalog&) = default;

private:
    // The pointer leads into the list itself and lasts only until that list is changed; the
    // lookups copy from it at once.
    template <class T> static const T* At(const std::vector<T>& list, std::int32_t variant) {
        // With three entries, variants 0 to 2 pass, while -1 and 3 give null. An empty list
        // refuses every variant.
        if (variant < 0 || static_cast<std::size_t>(variant) >= list.size()) {
            return nullptr;
        }
        return &list[static_cast<std::size_t>(variant)];
    }
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
