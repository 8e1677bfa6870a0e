/*
 * Keeps one game's saved profile and turns edits into change notices and a write. PrepareGame
 * picks the record by mode and id, which DataKey joins into the key the record is stored under.
 * Edits go through Apply, which compares the record before and after the caller's function, raises
 * a notice for each listed field that differs and saves once at the end. When no record is held,
 * Data hands out a shared empty profile instead.
 */
#include "records/game/GameProfileManager.h"

#include "records/game/GameRecordKeys.h"
#include "records/save/RecordValues.h"

#include <cmath>
#include <tuple>

namespace Corvane::Tallyrun::Data {
namespace {

template <class F> struct Named {
    const char* Name;
    F GameProfileData::*Field;
};
// Deduces F from the member pointer, so one tuple can hold fields of different types.
template <class F> constexpr Named<F> N(const char* name, F GameProfileData::*field) {
    return {name, field};
}

// Every saved field with the property name its change announces.
constexpr auto NamedFields = std::make_tuple(
    N("EventScoreTarget", &GameProfileData::EventScoreTarget), N("Clears", &GameProfileData::Clears),
    N("UserScore", &GameProfileData::UserScore),
    N("UserScoreCurrentStage", &GameProfileData::UserScoreCurrentStage),
    N("StageCountPairs", &GameProfileData::StageCountPairs),
    N("TotalCountPairs", &GameProfileData::TotalCountPairs),
    N("StageAddsUsed", &GameProfileData::StageAddsUsed), N("TotalAddsUsed", &GameProfileData::TotalAddsUsed),
    N("Misclicks", &GameProfileData::Misclicks), N("ActionsCount", &GameProfileData::ActionsCount),
    N("Seed", &GameProfileData::Seed), N("MaxAddsAllowed", &GameProfileData::MaxAddsAllowed),
    N("StageBonusAdds", &GameProfileData::StageBonusAdds),
    N("WasSecondChanceUsed", &GameProfileData::WasSecondChanceUsed),
    N("HintsUsed", &GameProfileData::HintsUsed), N("GameNumber", &GameProfileData::GameNumber),
    N("StageStartFieldSize", &GameProfileData::StageStartFieldSize),
    N("FieldScrollsCount", &GameProfileData::FieldScrollsCount),
    N("IsShuffleEnabled", &GameProfileData::IsShuffleEnabled),
    N("IsCollapseEnabled", &GameProfileData::IsCollapseEnabled),
    N("SecondChanceMode", &GameProfileData::SecondChanceMode),
    N("AverageSecondOnMatch", &GameProfileData::AverageSecondOnMatch));

template <class F> bool Same(const F& a, const F& b) {
    // NaN never equals itself, so without the second test a NaN field would count as changed in
    // each Apply and force a write.
    if constexpr (std::is_floating_point_v<F>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

const GameProfileData& EmptyProfile() {
    static const GameProfileData empty;
    return empty;
}

} // namespace

GameProfileManager::GameProfileManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                       std::shared_ptr<const GameBalanceLoader> balanceLoader)
    : DataManagerBaseWithNotify(std::move(dataProvider)), _balanceLoader(std::move(balanceLoader)) {}

void GameProfileManager::PrepareGame(Gameplay::GameType gameType, const std::string& id) {
    _mode = Gameplay::GameTypeExtensions::ToDataString(gameType);
    _id = id;
    // A record that is there but reads as a new one was damaged.
    const bool saved = Exists();
    // LoadData raises this flag through OnDefaultDataCreated when it makes a new record, so it
    // must be cleared first. Saved and made fresh means unreadable; a new game with nothing saved
    // does not.
    _madeFresh = false;
    LoadData();
    _unreadable = saved && _madeFresh;
}

std::string GameProfileManager::DataKey() const {
    return GameRecordKey(_mode, _id, "_profile.bin");
}

bool GameProfileManager::Exists() const {
    return !DataKey().empty() && DataManagerBaseWithNotify::Exists();
}

void GameProfileManager::DeleteData(bool keepCache) {
    DataManagerBaseWithNotify::DeleteData(keepCache);
}

void GameProfileManager::OnDataDeleted() {
    _mode.clear();
    _id.clear();
}

void GameProfileManager::LoadGameBalance(const std::string& name) {
    // Replaces the pointer, so a caller still holding the earlier settings keeps a valid object.
    // Without a loader the default settings apply.
    _gameSettings = _balanceLoader ? _balanceLoader->Load(name) : std::make_shared<Tallyrun::GameSettings>();
}

const GameProfileData& GameProfileManager::Data() const {
    const auto& data = DataManagerBaseWithNotify::Data();
    return data ? *data : EmptyProfile();
}

void GameProfileManager::Change(const std::function<void(GameProfileData&)>& change) {
    Apply(change, false);
}

void GameProfileManager::Apply(const std::function<void(GameProfileData&)>& change, bool announceAddsLeft) {
    GameProfileData& data = MutableData();
    // A full copy, because the change edits the record in place.
    const GameProfileData before = data;
    change(data);
    bool changed = false;
    // Walks NamedFields in its order. A field missing from that list is not announced, and a
    // change to it alone is not saved.
    std::apply(
        [&](const auto&... named) {
            ((Same(before.*named.Field, data.*named.Field) ? void()
                                                           : (changed = true, OnPropertyChanged(named.Name))),
             ...);
        },
        NamedFields);
    // Setting MaxAddsAllowed to the value it already has raises this notice, yet changed stays
    // false and nothing is written.
    if (announceAddsLeft || before.AddsLeft() != data.AddsLeft()) {
        OnPropertyChanged("AddsLeft");
    }
    // Comes after the notices, so they go out with the new values in place but before this write.
    if (changed) {
        SaveData();
    }
}

Base::Subscription GameProfileManager::SubscribeAddsLeftChanged(std::function<void()> handler) {
    return PropertyChanged.Subscribe([handler = std::move(handler)](const auto&, std::string_view name) {
        if (name == "AddsLeft") {
            handler();
        }
    });
}

} // namespace Corvane::Tallyrun::Data
