/*
 * Keeps the bonuses a player holds and the offer still open in one save record, and draws new
 * offers. The constructor loads and checks the record; changes go through Mutable and then Save,
 * which writes the whole record again. The GetResult methods work out totals from the held bonuses
 * and the catalog's amounts. GenerateBonusModificator uses those totals to rule out unsuitable
 * bonuses, but it stores nothing: its caller has to set the offer or add the picked bonus.
 */
#include "session/bonus/BonusModificatorManager.h"

#include "base/Exceptions.h"
#include "base/NullObject.h"
#include "core/api/NoGameErrors.h"
#include "core/data/CoreDataValues.h"
#include "session/api/BonusModificator.h"
#include "session/api/StageMatchScoreInfo.h"
#include "session/bonus/NoBonusBalance.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

// A saved list of card states must be empty or exactly this long.
constexpr std::size_t OfferSize = 3;
// The largest BonusModificatorViewState value (Hide).
constexpr std::uint8_t MaxCardState = 6;

void Report(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, const std::string& message) {
    errors.SendGameHandledException("BonusModificatorManager", Platform::ExceptionReason::invalid_value,
                                    BonusModificatorManager::DataKey, message);
}

// Prints raw numbers, since it also has to describe a bonus whose type is unknown.
std::string Describe(const BonusModificatorData& bonus) {
    return "SavedType " + std::to_string(bonus.SavedType) + ", SubType " + std::to_string(bonus.SubType);
}

bool IsRemoveRows(std::uint8_t type) {
    return type == static_cast<std::uint8_t>(Balance::RemoveRows);
}

// Relies on the order of Balance: each member from RemoveAllOnes to RemoveAllNinesPermanent counts
// as a digit removal, so a member inserted between them would count too.
bool IsDigitRemoval(std::uint8_t type) {
    return type >= static_cast<std::uint8_t>(Balance::RemoveAllOnes) &&
           type <= static_cast<std::uint8_t>(Balance::RemoveAllNinesPermanent);
}

// Values[stageNum], or the last weight past the end; none without weights.
std::optional<float> WeightAt(const BonusBalanceConfigDefinition& entry, std::int32_t stageNum) {
    // No weight differs from a weight of zero: the weighted draw skips such an entry, though it
    // can still come up when all weights add up to zero. With Values 0, 10, 8, stage 1 gives 10,
    // stage 7 gives 8 and stage -1 gives 0.
    if (entry.Values.empty()) {
        return std::nullopt;
    }
    // A negative stage is raised to zero before the cast, which would otherwise make it a huge
    // index and select the last weight.
    const auto index =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(stageNum, 0)), entry.Values.size() - 1);
    const float weight = entry.Values[index];
    // A damaged package must not steer the draw with NaN or negative weights.
    if (!std::isfinite(weight) || weight < 0) {
        return 0.0f;
    }
    return weight;
}

} // namespace

BonusModificatorManager::BonusModificatorManager(Services services) : _services(std::move(services)) {
    if (!_services.DataProvider) {
        throw Base::ArgumentNullException("dataProvider");
    }
    if (!_services.Catalog) {
        throw Base::ArgumentNullException("bonusModificatorCatalog");
    }
    // The defaults must be in place before LoadSaveData, which reports through Errors.
    Base::DefaultTo<NoBonusBalance>(_services.BalanceProvider);
    Base::DefaultTo<Base::Random>(_services.Random);
    Base::DefaultTo<Platform::NoGameErrors>(_services.Errors);
    LoadSaveData();
}

void BonusModificatorManager::LoadSaveData() {
    const auto bytes = _services.DataProvider->GetValue<DataManagement::Bytes>(DataKey, {});
    // Starts from an empty record, so every early return below leaves a usable state.
    _data.emplace();
    if (bytes.empty()) {
        return;
    }
    auto read = Serialization::GeneratedContainer<BonusModificatorSaveData>::DeserializeContainerSafe(bytes);
    if (!read) {
        // The next change overwrites the file and the backup copies it over
        // the older state, so its bytes are kept aside as the store keeps a
        // file it cannot read.
        Report(*_services.Errors, "Saved bonus state cannot be read: " + read.Error().message);
        _services.DataProvider->SetValue<DataManagement::Bytes>(std::string(DataKey) + CorruptPostfix, bytes);
        return;
    }
    _data = std::move(read).Value();
    // Repairs only the copy in memory. The stored bytes stay as they were until the next change
    // saves the record.
    ValidateLoaded(*_data);
}

// Held bonuses are judged one by one, so a bad one does not cost the player the others. The open
// offer is judged as a whole, because its bonuses and card states belong together.
void BonusModificatorManager::ValidateLoaded(BonusModificatorSaveData& data) const {
    const auto removed = std::erase_if(data.SaveData, [this](const BonusModificatorData& bonus) {
        if (IsValidBonus(bonus)) {
            return false;
        }
        Report(*_services.Errors, "Unknown held bonus dropped: " + Describe(bonus));
        return true;
    });
    (void)removed;
    const auto& state = data.CurrentBonusesState;
    // States 0, 2, 6 pass; 0, 2, 7 fail on the value and 0, 2 fail on the length.
    const bool stateValid =
        state.empty() || (state.size() == OfferSize &&
                          std::ranges::all_of(state, [](std::uint8_t s) { return s <= MaxCardState; }));
    const bool offerValid = std::ranges::all_of(data.CurrentBonuses, IsValidBonus);
    if (!stateValid || !offerValid) {
        // One report covers the offer; when both parts are bad, the unknown bonus is the one
        // named.
        Report(*_services.Errors, !offerValid ? "Open bonus offer with an unknown bonus dropped"
                                              : "Open bonus offer with damaged card states dropped");
        data.CurrentBonuses.clear();
        data.CurrentBonusesState.clear();
    }
}

// Leaves no record at all, so the getters return empty values and Save writes nothing until a
// change creates a new record through Mutable.
void BonusModificatorManager::DeleteSaveData() {
    _services.DataProvider->Delete(DataKey);
    _data.reset();
}

BonusModificatorSaveData& BonusModificatorManager::Mutable() {
    if (!_data) {
        _data.emplace();
    }
    return *_data;
}

// Does nothing without a record, so a save that follows DeleteSaveData does not bring the deleted
// key back.
void BonusModificatorManager::Save() {
    if (!_data) {
        return;
    }
    const auto bytes =
        Serialization::GeneratedContainer<BonusModificatorSaveData>::SerializeContainer(*_data);
    _services.DataProvider->SetValue<DataManagement::Bytes>(DataKey, bytes);
}

// Listeners are told before the write, so they see the new value in memory while the store still
// has the old one.
void BonusModificatorManager::Changed(std::string_view propertyName) {
    PropertyChanged.Invoke(propertyName);
    Save();
}

void BonusModificatorManager::SetIsStageGranted(bool value) {
    auto& data = Mutable();
    // An unchanged value raises no event and writes nothing, unlike the two offer setters below.
    if (data.StageGranted == value) {
        return;
    }
    data.StageGranted = value;
    Changed("IsStageGranted");
}

// The reference points into _data, so it must not be kept across a change or deletion of the
// record. Without a record it refers to a shared empty value.
const Serialization::Bytes& BonusModificatorManager::CurrentBonusesState() const {
    static const Serialization::Bytes none;
    return _data ? _data->CurrentBonusesState : none;
}

void BonusModificatorManager::SetCurrentBonusesState(Serialization::Bytes value) {
    // A new array always saves, equal or not.
    Mutable().CurrentBonusesState = std::move(value);
    Changed("CurrentBonusesState");
}

const std::vector<BonusModificatorData>& BonusModificatorManager::CurrentBonuses() const {
    static const Serialization::List<BonusModificatorData> none;
    return _data ? _data->CurrentBonuses : none;
}

void BonusModificatorManager::SetCurrentBonuses(std::vector<BonusModificatorData> value) {
    Mutable().CurrentBonuses = std::move(value);
    Changed("CurrentBonuses");
}

std::vector<BonusModificatorData> BonusModificatorManager::GetBonusModificatorList(bool getNotGranted) const {
    if (!_data) {
        return {};
    }
    if (!getNotGranted) {
        return _data->SaveData;
    }
    // Returns copies, so marking a returned bonus does not change the held one. With one granted
    // and one open bonus, true gives only the open one and false gives both.
    std::vector<BonusModificatorData> notGranted;
    std::ranges::copy_if(_data->SaveData, std::back_inserter(notGranted),
                         [](const BonusModificatorData& bonus) { return !bonus.IsGranted; });
    return notGranted;
}

// Appends without looking for duplicates, so the same bonus can be held twice and then counts
// twice in the sums. Changes to the held bonuses are saved but raise no PropertyChanged.
void BonusModificatorManager::AddBonusModificator(const std::vector<BonusModificatorData>& bonuses) {
    auto& held = Mutable().SaveData;
    held.insert(held.end(), bonuses.begin(), bonuses.end());
    Save();
}

void BonusModificatorManager::RemoveBonusModificators(const std::vector<BonusModificatorData>& bonuses) {
    if (!_data) {
        return;
    }
    auto& held = _data->SaveData;
    for (const auto& bonus : bonuses) {
        // Each listed bonus removes at most one equal held bonus: with two equal ones held and one
        // listed, one stays. A bonus that is not held is passed over.
        if (const auto it = std::ranges::find(held, bonus); it != held.end()) {
            held.erase(it);
        }
    }
    Save();
}

// Makes the held bonuses count again in the sums that leave out granted ones.
void BonusModificatorManager::SetAllBonusNotGranted() {
    for (auto& bonus : Mutable().SaveData) {
        bonus.IsGranted = false;
    }
    Save();
}

// Clears the held bonuses only; the open offer and the StageGranted flag stay.
void BonusModificatorManager::ClearBonusModificator() {
    Mutable().SaveData.clear();
    Save();
}

// Once a type is marked, its sums drop to zero until a new bonus of it is added or
// SetAllBonusNotGranted runs. The score multiplier does not look at this flag.
void BonusModificatorManager::SetBonusTypeGranted(BonusModificatorType type) {
    for (auto& bonus : Mutable().SaveData) {
        if (TypeOf(bonus) == type) {
            bonus.IsGranted = true;
        }
    }
    Save();
}

// Multiplies the held score bonuses, granted or not: 2 and 3 give 6, and no score bonus gives 1. A
// subtype missing from the catalog is skipped, and a negative multiplier counts as 0.
std::int32_t BonusModificatorManager::GetResultBonusScoreMultiplier() const {
    std::int64_t product = 1;
    if (!_data) {
        return 1;
    }
    for (const auto& bonus : _data->SaveData) {
        if (TypeOf(bonus) != BonusModificatorType::Score) {
            continue;
        }
        const auto multiplier = _services.Catalog->Multiplier(ActualSubType(bonus));
        if (!multiplier) {
            continue;
        }
        // Limiting the product at each step, not just at the end, keeps many large multipliers
        // from overflowing 64 bits.
        product =
            std::clamp<std::int64_t>(product * std::max(*multiplier, 0), 0, StageMatchScoreInfo::MaxScore);
    }
    return static_cast<std::int32_t>(product);
}

// Adds in 64 bits and narrows at the end, so large amounts stop at the 32-bit limits instead of
// wrapping. Amounts 10, 20 and 5 with the 20 already granted give 15; a subtype unknown to the
// catalog adds 0.
template <class Sum>
std::int32_t BonusModificatorManager::SumNotGranted(BonusModificatorType type, Sum amount) const {
    std::int64_t total = 0;
    if (!_data) {
        return 0;
    }
    for (const auto& bonus : _data->SaveData) {
        if (TypeOf(bonus) == type && !bonus.IsGranted) {
            total += amount(ActualSubType(bonus)).value_or(0);
        }
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

std::int32_t BonusModificatorManager::GetResultBonusExtraHints() const {
    return SumNotGranted(BonusModificatorType::ExtraHint,
                         [this](std::int32_t v) { return _services.Catalog->Hints(v); });
}

std::int32_t BonusModificatorManager::GetResultBonusCoins() const {
    return SumNotGranted(BonusModificatorType::Coins,
                         [this](std::int32_t v) { return _services.Catalog->Coins(v); });
}

std::int32_t BonusModificatorManager::GetResultBonusExtraPluses() const {
    return SumNotGranted(BonusModificatorType::ExtraPlus,
                         [this](std::int32_t v) { return _services.Catalog->Plus(v); });
}

std::set<std::uint8_t> BonusModificatorManager::GetResultBonusRemoveNumbers() const {
    std::set<std::uint8_t> digits;
    if (!_data) {
        return digits;
    }
    // A number outside 1 to NumbersCount adds nothing, so an entry can use 0 for a digit it does
    // not need. The set merges a digit that several bonuses remove.
    const auto add = [&digits](std::int32_t digit) {
        if (digit >= 1 && digit <= NumbersCount) {
            digits.insert(static_cast<std::uint8_t>(digit));
        }
    };
    for (const auto& bonus : _data->SaveData) {
        if (TypeOf(bonus) != BonusModificatorType::RemoveNumbers || bonus.IsGranted) {
            continue;
        }
        if (const auto entry = _services.Catalog->RemoveNumbers(ActualSubType(bonus))) {
            add(entry->FirstNumber);
            add(entry->SecondNumber);
        }
    }
    return digits;
}

std::vector<std::int32_t> BonusModificatorManager::GetResultBonusRemoveRows(std::int32_t height) const {
    const std::int32_t count = SumNotGranted(BonusModificatorType::Field,
                                             [this](std::int32_t v) { return _services.Catalog->Rows(v); });
    std::vector<std::int32_t> rows;
    // Takes rows from the highest index down and never row 0, however many are asked for. Height 5
    // with a count of 2 gives rows 4 and 3; height 3 with a count of 5 gives 2 and 1.
    for (std::int32_t row = height - 1; row > 0 && static_cast<std::int32_t>(rows.size()) < count; --row) {
        rows.push_back(row);
    }
    return rows;
}

// Counts pairs of different digits that add up to 10, from the lower digit so that each pair
// counts once. The digits 1, 2, 5 and 9 hold one pair, 1 with 9; 5 is left out because it would
// pair with itself.
std::int32_t BonusModificatorManager::CountPairs(const std::set<std::uint8_t>& digits) {
    std::int32_t pairs = 0;
    for (const auto digit : digits) {
        if (digit < 5 && digits.contains(static_cast<std::uint8_t>(10 - digit))) {
            ++pairs;
        }
    }
    return pairs;
}

// Each draw first removes candidates that would strip the board too far, then picks one by weight,
// then removes whatever may not appear beside it. Without a balance, or with a count below 1, the
// result is empty.
std::vector<BonusModificatorData>
BonusModificatorManager::GenerateBonusModificator(std::int32_t count, std::int32_t stageNum,
                                                  std::int32_t boardHeight) {
    std::vector<BonusModificatorData> result;
    const auto balance = _services.BalanceProvider->GetBonusBalanceConfig();
    if (count < 1 || !balance) {
        return result;
    }
    // Works on a copy, since the balance is shared and const while candidates are erased from draw
    // to draw.
    std::vector<BonusBalanceConfigDefinition> candidates(balance->Data.begin(), balance->Data.end());
    const auto removeType = [&candidates](std::uint8_t type) {
        std::erase_if(candidates, [type](const BonusBalanceConfigDefinition& c) { return c.Type == type; });
    };
    const auto offersOf = [&result](BonusModificatorType type) {
        return static_cast<std::int32_t>(std::ranges::count_if(
            result, [type](const BonusModificatorData& offer) { return TypeOf(offer) == type; }));
    };
    auto& random = *_services.Random;

    for (std::int32_t draw = 0; draw < count; ++draw) {
        const auto heldRows = static_cast<std::int32_t>(GetResultBonusRemoveRows(boardHeight).size());
        // Each Field offer already drawn counts as one row here. With height 6 and 2 held rows,
        // one such offer leaves 3 and row removal stays possible; with height 5 it leaves 2 and
        // the candidates go.
        if (boardHeight - heldRows - offersOf(BonusModificatorType::Field) < 3) {
            std::erase_if(candidates,
                          [](const BonusBalanceConfigDefinition& c) { return IsRemoveRows(c.Type); });
        }

        auto digits = GetResultBonusRemoveNumbers();
        // A quick count that takes each digit offer as one digit. Only when it falls below five
        // are the offers' real digits merged with the held ones and the pairs counted.
        if (NumbersCount - static_cast<std::int32_t>(digits.size()) -
                offersOf(BonusModificatorType::RemoveNumbers) <
            5) {
            for (const auto& offer : result) {
                if (TypeOf(offer) != BonusModificatorType::RemoveNumbers) {
                    continue;
                }
                if (const auto entry = _services.Catalog->RemoveNumbers(ActualSubType(offer))) {
                    for (const auto digit : {entry->FirstNumber, entry->SecondNumber}) {
                        if (digit >= 1 && digit <= NumbersCount) {
                            digits.insert(static_cast<std::uint8_t>(digit));
                        }
                    }
                }
            }
            // With 1, 2, 3, 8 and 9 gone, the pairs 1 with 9 and 2 with 8 reach the limit, so no
            // further digit removal is offered. With 1, 2, 3, 4 and 9 there is one pair and the
            // candidates stay.
            if (CountPairs(digits) >= 2) {
                std::erase_if(candidates,
                              [](const BonusBalanceConfigDefinition& c) { return IsDigitRemoval(c.Type); });
            }
        }

        double total = 0;
        for (const auto& candidate : candidates) {
            total += WeightAt(candidate, stageNum).value_or(0.0f);
        }
        const BonusBalanceConfigDefinition* chosen = nullptr;
        // With no weight to go by, the remaining candidates get equal chances. The empty check
        // matters because there is then no index to draw.
        if (std::abs(total) < 0.001) {
            if (!candidates.empty()) {
                chosen = &candidates[static_cast<std::size_t>(
                    random.Next(static_cast<std::int32_t>(candidates.size())))];
            }
        } else {
            // Picks the candidate at which the running sum reaches r. With weights 2, 3 and 5 and
            // r at 4.2, the sum goes 2, then 5, so the second is chosen. The sum adds the same
            // weights in the same order as total, so it ends exactly at total.
            const double r = random.NextDouble() * total;
            double running = 0;
            for (const auto& candidate : candidates) {
                const auto weight = WeightAt(candidate, stageNum);
                if (!weight) {
                    continue;
                }
                running += *weight;
                if (running >= r) {
                    chosen = &candidate;
                    break;
                }
            }
        }
        // Happens when no candidates are left. The list only shrinks, so later draws find nothing
        // either and the result is shorter than count.
        if (!chosen) {
            continue;
        }
        // A copy is needed because chosen points into candidates, and the removals below move or
        // destroy the elements there.
        const BonusBalanceConfigDefinition entry = *chosen;
        result.push_back(ConvertToBonusModificatorData(entry));
        // Only the drawn entry's own list is applied, so the exclusion works in one direction: a
        // type that names this one, but is not named by it, can still be drawn later.
        for (const auto type : entry.Incompatible) {
            removeType(type);
        }
        // Keeps one offer from showing the same type twice. Held bonuses are not looked at here,
        // so a type the player already holds can be offered again.
        removeType(entry.Type);
    }
    return result;
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
