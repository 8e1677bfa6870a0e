// Reads arbitrary bytes as the content and saved records of the water sort
// and the board race: their levels package's files through the game's own
// rules, then, for a balance the rules pass, the race's planning (so a
// balance that passes but plans without bound is a finding: libFuzzer's
// memory and time limits stop it); their saved records, which must write
// back to bytes that read again to the same bytes.
//
// The first byte chooses the reader, the rest is the input.

#include "FuzzStable.h"
#include "base/Random.h"
#include "core/runtime/Runtime.h"
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEnemiesCreator.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersProgressCreator.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersSerializers.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersRecordRules.h"
#include "events/water_sort/game/WaterSortContentFilesValidationHelper.h"
#include "events/water_sort/game/WaterSortValidationHelper.h"
#include "events/water_sort/records/WaterSortSerializer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events;
namespace Snl = SnakesAndLadders;
namespace Ws = WaterSort;

// A week-long event, as the shipped content runs.
constexpr std::uint32_t Start = 1'709'283'600;
constexpr std::uint32_t Week = 7 * 86'400;

Snl::SnakesAndLaddersEventBalanceData PlainBalance() {
    Snl::SnakesAndLaddersEventBalanceData balance;
    balance.Meta = std::make_shared<Snl::SnakesAndLaddersEventBalanceBoardMeta>();
    *balance.Meta = {100, 10, 4, 5, 60, 120};
    balance.Segments = {{1, 12, 1, 3, 2, {{1, 2}}}};
    return balance;
}

Snl::SnakesAndLaddersEventBalanceEnemiesData PlainEnemies() {
    Snl::SnakesAndLaddersEventBalanceEnemiesData enemies;
    enemies.Difficulties = {{1, 80, 2, 5, 30}};
    enemies.PatternsThrow = {{1, 60, 120}};
    enemies.PatternsSession = {{1, {{8, 10}, {22, 24}}}};
    return enemies;
}

// What the game does with a balance and opponents the rules passed.
void Plan(const Snl::SnakesAndLaddersEventBalanceData& balance,
          const Snl::SnakesAndLaddersEventBalanceEnemiesData& enemies) {
    Corvane::Base::Random random(7);
    Snl::SnakesAndLaddersEventData data;
    Snl::SnakesAndLaddersProgressCreator::FillInitialProgress(data, balance, std::nullopt, 1, Week, random);
    Snl::SnakesAndLaddersEnemiesCreator::FillInitialEnemies({Start, Week}, data, balance.Meta->Enemies,
                                                            enemies, random);
}

void SnlBalance(std::span<const std::uint8_t> bytes) {
    const auto balance =
        Snl::SnakesAndLaddersBalanceSerializer().TryDeserialize<Snl::SnakesAndLaddersEventBalanceData>(bytes);
    if (balance && Snl::SnakesAndLaddersEventBalanceDataExt::IsValid(&*balance)) {
        Plan(*balance, PlainEnemies());
    }
}

void SnlEnemies(std::span<const std::uint8_t> bytes) {
    const auto enemies =
        Snl::SnakesAndLaddersEnemiesSerializer().TryDeserialize<Snl::SnakesAndLaddersEventBalanceEnemiesData>(
            bytes);
    if (enemies && Snl::SnakesAndLaddersEventBalanceEnemiesDataExt::IsValid(&*enemies)) {
        Plan(PlainBalance(), *enemies);
    }
}

void SnlRestarts(std::span<const std::uint8_t> bytes) {
    const auto restarts = Snl::SnakesAndLaddersRestartsSerializer()
                              .TryDeserialize<Snl::SnakesAndLaddersEventBalanceRestartsData>(bytes);
    if (restarts) {
        (void)Snl::SnakesAndLaddersEventBalanceRestartsDataExt::IsValid(&*restarts);
    }
}

template <class T>
void SnlStable(const Corvane::Serialization::SerializationFacade& facade,
               std::span<const std::uint8_t> bytes) {
    CheckWritesStably(
        bytes, [&](std::span<const std::uint8_t> b) { return facade.TryDeserialize<T>(b); },
        [&](const T& record) { return facade.TrySerialize(record); });
}

template <class T> void WsStable(std::span<const std::uint8_t> bytes) {
    CheckWritesStably(
        bytes, [](std::span<const std::uint8_t> b) { return Ws::WaterSortSerializer::TryDeserialize<T>(b); },
        [](const T& record) { return Ws::WaterSortSerializer::Serialize(record); });
}

void WsSequence(std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    const auto sequence = Ws::WaterSortSerializer::TryDeserialize<Ws::WaterSortSequenceDataModel>(bytes);
    if (sequence) {
        (void)Ws::WaterSortValidationHelper::ValidateSequence(&*sequence);
    }
    (void)Ws::WaterSortContentFilesValidationHelper::ValidateSequence(
        "Sequence1", copy, [](std::uint32_t) { return true; }, [](const std::string&) {});
}

void WsLevel(std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    const auto level = Ws::WaterSortSerializer::TryDeserialize<Ws::WaterSortLevelDataModel>(bytes);
    if (level) {
        (void)Ws::WaterSortValidationHelper::ValidateLevel(&*level, nullptr);
    }
    (void)Ws::WaterSortContentFilesValidationHelper::ValidateLevel("Level1", copy, [](const std::string&) {});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers report through the process-wide services.
    static Corvane::Core::InstalledRuntime runtime;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    switch (data[0] % 10) {
    case 0:
        SnlBalance(bytes);
        break;
    case 1:
        SnlEnemies(bytes);
        break;
    case 2:
        SnlRestarts(bytes);
        break;
    case 3:
        SnlStable<Snl::SnakesAndLaddersEventData>(Snl::SnakesAndLaddersEventDataSerializer(), bytes);
        break;
    case 4:
        SnlStable<Snl::SnakesAndLaddersCommonData>(Snl::SnakesAndLaddersCommonDataSerializer(), bytes);
        break;
    case 5:
        WsSequence(bytes);
        break;
    case 6:
        WsLevel(bytes);
        break;
    case 7:
        WsStable<Ws::WaterSortEventDataModel>(bytes);
        break;
    case 8:
        WsStable<Ws::WaterSortCommonData>(bytes);
        break;
    case 9:
        WsStable<Ws::WaterSortFinishDataModel>(bytes);
        break;
    }
    return 0;
}
