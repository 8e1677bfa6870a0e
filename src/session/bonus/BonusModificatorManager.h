#pragma once

#include "base/Event.h"
#include "base/Random.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/data/IDataProvider.h"
#include "session/api/BonusModificatorCatalog.h"
#include "session/api/BonusRecords.h"
#include "session/api/IBonusModificatorRecords.h"
#include "session/bonus/BonusModificatorBalanceProvider.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// The bonuses held in the running default game and the open offer, saved
// whole under "save/BonusModificatorData" at every change; draws new offers
// from the balance and sums what the held bonuses grant. Main thread only.
//
// A saved state is checked as it loads: a held bonus of an unknown kind or
// variant is dropped, and an open offer with such a bonus, or whose card
// states are not exactly three values of at most 6, is dropped whole so the
// player gets a fresh one. Each drop is reported as a handled exception.
// A state that cannot be read at all is kept under DataKey + CorruptPostfix
// and the game starts without bonuses.
class BonusModificatorManager final : public IBonusModificatorRecords {
public:
    static constexpr const char* DataKey = "save/BonusModificatorData";
    static constexpr std::int32_t NumbersCount = 9;
    static constexpr const char* CorruptPostfix = ".corrupt";

    struct Services {
        std::shared_ptr<DataManagement::IDataProvider> DataProvider;
        std::shared_ptr<const BonusModificatorCatalog> Catalog;
        // May be null: then no balance is loaded and no offer is drawn.
        std::shared_ptr<const IBonusBalance> BalanceProvider;
        // The source of the offers' draws; a fresh unseeded one when null.
        std::shared_ptr<Base::Random> Random;
        // Optional: without one, unreadable saved state goes unreported.
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    };

    // A missing provider or catalog throws ArgumentNullException naming it.
    // Loads the saved state at once.
    explicit BonusModificatorManager(Services services);

    // (property name) after a setter stored a changed value, before the save.
    Base::Event<std::string_view> PropertyChanged;

    // Loads the record again from its key.
    void LoadSaveData();
    // Deletes the saved state and drops it from memory until the next load.
    void DeleteSaveData();
    bool IsDataExist() const { return _data.has_value(); }

    bool IsStageGranted() const { return _data && _data->StageGranted; }
    void SetIsStageGranted(bool value) override;
    // Empty when absent.
    const Serialization::Bytes& CurrentBonusesState() const override;
    void SetCurrentBonusesState(Serialization::Bytes value) override;
    const std::vector<BonusModificatorData>& CurrentBonuses() const;
    void SetCurrentBonuses(std::vector<BonusModificatorData> value) override;

    // The held list, or only its bonuses not granted yet.
    std::vector<BonusModificatorData> GetBonusModificatorList(bool getNotGranted) const;
    void AddBonusModificator(const std::vector<BonusModificatorData>& bonuses) override;
    // Removes, for each given bonus, the first equal held one.
    void RemoveBonusModificators(const std::vector<BonusModificatorData>& bonuses);
    void SetAllBonusNotGranted();
    void ClearBonusModificator();
    void SetBonusTypeGranted(BonusModificatorType type);

    // The product of every held Score bonus's multiplier, granted or not,
    // computed in 64 bits and capped at the score cap, so a long run of
    // permanent multipliers never wraps; 1 with none.
    std::int32_t GetResultBonusScoreMultiplier() const;
    // Sums over the held bonuses of the kind that are not granted.
    std::int32_t GetResultBonusExtraHints() const;
    std::int32_t GetResultBonusCoins() const;
    std::int32_t GetResultBonusExtraPluses() const;
    std::set<std::uint8_t> GetResultBonusRemoveNumbers() const;
    // Row indexes from the bottom (height - 1, height - 2, ...), at most the
    // held rows' sum and never the top row.
    std::vector<std::int32_t> GetResultBonusRemoveRows(std::int32_t height) const;

    // Up to `count` new offers for the stage after `stageNum` field clears.
    std::vector<BonusModificatorData> GenerateBonusModificator(std::int32_t count, std::int32_t stageNum,
                                                               std::int32_t boardHeight);

    // Unordered pairs of different members summing to 10.
    static std::int32_t CountPairs(const std::set<std::uint8_t>& digits);

private:
    BonusModificatorSaveData& Mutable();
    void Save();
    void Changed(std::string_view propertyName);
    void ValidateLoaded(BonusModificatorSaveData& data) const;
    template <class Sum> std::int32_t SumNotGranted(BonusModificatorType type, Sum amount) const;

    Services _services;
    std::optional<BonusModificatorSaveData> _data;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
