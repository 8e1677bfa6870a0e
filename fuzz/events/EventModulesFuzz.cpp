// Reads arbitrary bytes as the content and saved records of the water sort
// and the board race: their levels package's files through the game's own
// rules, then, for a balance the rules pass, the race's planning (so a
// balance that passes but plans without bound is a finding: libFuzzer's
// memory and time limits stop it); their saved records, which must write
// back to bytes that read again to the same bytes; the water sort's bundle
// assets (the bundle data, the screen's palette and garden, the banner's,
// the popups' and the module's settings), where what a reader accepts is
// what the screen can draw; the board race's bundle assets likewise; and
// both modules' levels package validators over files made of the input, a
// board race the validator passes planned as the game plans it. Last, the
// water sort's levels provider: a saved event record, a sequence the
// module's check passed and a level file under every name the sequence
// gives, read into the level the screen opens, which must be one it can
// play.
//
// The first byte chooses the reader, the rest is the input.

#include "FuzzParts.h"
#include "FuzzStable.h"
#include "base/Format.h"
#include "base/Random.h"
#include "core/runtime/Runtime.h"
#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEnemiesCreator.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersProgressCreator.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersSerializers.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersRecordRules.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorLevels.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/game/WaterSortContentFilesValidationHelper.h"
#include "events/water_sort/game/WaterSortPourRules.h"
#include "events/water_sort/game/WaterSortValidationHelper.h"
#include "events/water_sort/levels/WaterSortEventLevelsProvider.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/progress/WaterSortAwardsController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "events/water_sort/validation/WaterSortValidatorLevels.h"
#include "fakes/events/InstantPackages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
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

// A time or angle the screen takes: a finite number of zero or more.
bool IsSeconds(float value) {
    return std::isfinite(value) && value >= 0;
}

void WsScreenSettings(std::span<const std::uint8_t> bytes) {
    const auto settings = Ws::WaterSortEventAssets::ReadEventScreenSettings(bytes);
    if (!settings) {
        return;
    }
    if (settings->FlaskColors.Colors.empty() || settings->LayersAngles.empty()) {
        __builtin_trap(); // the screen would have no colour or tilt to draw with
    }
    for (const std::uint32_t color : settings->FlaskColors.Colors) {
        if (color > 0xFFFFFF) {
            __builtin_trap();
        }
    }
    for (const float angle : settings->LayersAngles) {
        if (!IsSeconds(angle) || angle > Ws::WaterSortEventScreenSettings::MaxLayerAngle) {
            __builtin_trap();
        }
    }
}

void WsGarden(std::span<const std::uint8_t> bytes) {
    const auto garden = Ws::WaterSortEventAssets::ReadEventScreenFlowerSettings(bytes);
    if (!garden) {
        return;
    }
    for (const float pause : garden->FlowerStatesSkeletal) {
        if (!IsSeconds(pause)) {
            __builtin_trap();
        }
    }
    for (const float time : {garden->PauseBeforeRaysEffect, garden->PauseBeforeGlowEffect,
                             garden->DelayBeforeWateringFlowerStart, garden->DelayBeforeFlowerGrowStart,
                             garden->DelayBeforeFlowerGrowSound}) {
        if (!IsSeconds(time)) {
            __builtin_trap();
        }
    }
    if (!std::isfinite(garden->FlowerOffsetX) || !std::isfinite(garden->FlowerOffsetY)) {
        __builtin_trap();
    }
}

void WsAssets(std::uint8_t which, std::span<const std::uint8_t> bytes) {
    namespace Assets = Ws::WaterSortEventAssets;
    switch (which % 12) {
    case 0:
        (void)Assets::ReadBundleData(bytes);
        break;
    case 1:
        WsScreenSettings(bytes);
        break;
    case 2:
        WsGarden(bytes);
        break;
    case 3:
        (void)Assets::ReadBannerData(bytes);
        break;
    case 4:
        (void)Assets::ReadBannerSettings(bytes);
        break;
    case 5:
        (void)Assets::ReadTutorialPages(bytes);
        break;
    case 6:
        (void)Assets::ReadRewardPages(bytes);
        break;
    case 7:
        if (const auto finish = Assets::ReadFinishContent(bytes); finish && !std::isfinite(finish->Height)) {
            __builtin_trap();
        }
        break;
    case 8:
        (void)Assets::ReadAppIcon(bytes);
        break;
    case 9:
        (void)Assets::ReadWalletWidget(bytes);
        break;
    case 10:
        (void)Assets::ReadMoreMovesContent(bytes);
        break;
    case 11:
        if (const auto settings = Assets::ReadModuleSettings(bytes); !IsSeconds(settings.OpenFadeDuration)) {
            __builtin_trap();
        }
        break;
    }
}

void SnlAssets(std::uint8_t which, std::span<const std::uint8_t> bytes) {
    namespace Assets = Snl::SnakesAndLaddersEventAssets;
    switch (which % 7) {
    case 0:
        (void)Assets::ReadBannerData(bytes);
        break;
    case 1:
        (void)Assets::ReadBundleData(bytes);
        break;
    case 2:
        (void)Assets::ReadAppIcon(bytes);
        break;
    case 3:
        (void)Assets::ReadWalletWidget(bytes);
        break;
    case 4:
        (void)Assets::ReadRewardPages(bytes);
        break;
    case 5:
        (void)Assets::ReadTutorialPages(bytes);
        break;
    case 6:
        (void)Assets::ReadScreenSettings(bytes);
        break;
    }
}

using Packages = Corvane::Tallyrun::Events::Testing::InstantPackages;
const Core::Records::MasterConfigEventPackage LevelsPackage{3, 13, 0, 0, "", 0};
const Core::Analytics::AnalyticsEventMeta Meta("fuzz", 7, "fuzz", "1");

std::map<std::string, std::vector<std::uint8_t>, std::less<>>& Files(Packages& packages) {
    return packages
        .Resources[std::to_string(LevelsPackage.PackageType) + ":" + std::to_string(LevelsPackage.PackageId)];
}

// A segment byte, then the segment's sequence, the default one and the level
// its first entry names.
void WsValidator(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return;
    }
    const std::uint8_t segment = static_cast<std::uint8_t>(1 + bytes[0] % 6);
    bytes = bytes.subspan(1);
    Packages packages;
    auto& files = Files(packages);
    files[Corvane::Base::Format(Ws::WaterSortConstants::SequencePathMask, segment)] = TakePart(bytes);
    files[std::string(Ws::WaterSortConstants::DefaultSequencePath)] = TakePart(bytes);
    const auto level = TakePart(bytes, true);
    for (const auto& [name, file] : std::map(files)) {
        const auto sequence = Ws::WaterSortSerializer::TryDeserialize<Ws::WaterSortSequenceDataModel>(file);
        if (sequence && !sequence->Sequence.empty()) {
            files[Corvane::Base::Format(Ws::WaterSortConstants::LevelPathMask, sequence->Sequence[0].Id)] =
                level;
        }
    }
    Ws::WaterSortValidatorLevels validator(
        LevelsPackage, packages, Meta,
        [](const Ws::WaterSortSequenceDataModel& sequence, bool, std::uint8_t) {
            if (sequence.Sequence.empty()) {
                __builtin_trap(); // it passed a sequence with no level to play
            }
        },
        [segment] { return segment; });
    validator.Validate();
}

// A byte of segment, one of restart days (0: not restarted), then the
// restarts table, the balance and the opponents, also the files of the
// restart variants 1 to 4.
void SnlValidator(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2) {
        return;
    }
    const std::uint8_t segment = bytes[0];
    const std::uint32_t days = bytes[1];
    bytes = bytes.subspan(2);
    Packages packages;
    auto& files = Files(packages);
    namespace Names = Snl::Constants::Balance;
    files[std::string(Names::DefaultRestartsPath)] = TakePart(bytes);
    const auto balance = TakePart(bytes);
    const auto enemies = TakePart(bytes, true);
    files[std::string(Names::DefaultBalancePath)] = balance;
    files[std::string(Names::DefaultEnemiesPath)] = enemies;
    for (int variant = 1; variant <= 4; ++variant) {
        files[std::string(Names::RestartBalancePath) + std::to_string(variant)] = balance;
        files[std::string(Names::RestartEnemiesPath) + std::to_string(variant)] = enemies;
    }
    Snl::SnakesAndLaddersValidatorLevels validator(
        LevelsPackage, packages, Meta,
        [](const Core::Records::MasterConfigEventPackage&,
           const Snl::SnakesAndLaddersLevelsContent& content) {
            if (!content.Balance || !content.Enemies) {
                __builtin_trap();
            }
            Plan(*content.Balance, *content.Enemies);
        },
        [segment] { return segment; }, [days] { return std::pair<bool, std::uint32_t>(days != 0, days); });
    validator.Validate();
}

// The event as the analytics read it, straight from its records.
class WsSource final : public Ws::WaterSortAnalyticsSource {
public:
    WsSource(const Ws::WaterSortEventMetaDataModel& meta, const Ws::WaterSortEventDataModel& data)
        : _meta(&meta), _data(&data) {}
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return Meta; }
    const Ws::WaterSortEventMetaDataModel& MetaData() const override { return *_meta; }
    const Ws::WaterSortEventDataModel* EventData() const override { return _data; }
    Ws::WaterSortPackagesState Packages() const override { return {}; }

private:
    const Ws::WaterSortEventMetaDataModel* _meta;
    const Ws::WaterSortEventDataModel* _data;
};

// A byte of palette (none, two colours or eight), then the saved event
// record, the sequence and the level file every sequence entry names.
void WsLevelsProvider(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return;
    }
    const Ws::WaterSortFlaskColorsData palettes[] = {{{0xff0000ffu, 0x00ff00ffu}},
                                                     {{1, 2, 3, 4, 5, 6, 7, 8}}};
    const std::uint8_t paletteByte = bytes[0] % 3;
    const Ws::WaterSortFlaskColorsData* palette = paletteByte == 0 ? nullptr : &palettes[paletteByte - 1];
    bytes = bytes.subspan(1);
    const auto record = TakePart(bytes);
    const auto sequenceBytes = TakePart(bytes);
    const auto level = TakePart(bytes, true);

    // Never initialised: nothing is on disk and nothing is written.
    Core::CommonEventBinaryFilesProvider files;
    Ws::WaterSortEventDataProvider data(7, files);
    if (auto saved = Ws::WaterSortSerializer::TryDeserialize<Ws::WaterSortEventDataModel>(record)) {
        data.Data = std::move(*saved);
    }
    Ws::WaterSortEventMetaDataModel meta;
    meta.EventId = 7;
    meta.PackagesData = std::make_shared<Ws::WaterSortEventPackagesDataModel>();
    const Core::Records::MasterConfigEventPackage levels{4, 9, 0, 0, "", 0};
    meta.PackagesData->Current.push_back(levels);
    // The first moves were paid: applying the sequence saves nothing.
    meta.SetFlag(Ws::WaterSortEventFlags::BalanceApplied);
    const WsSource source(meta, data.Data);
    Ws::WaterSortAwardsController awards(nullptr, {});
    Ws::WaterSortEventProgressController progress({data, meta, source, awards, {}});

    Packages packages;
    auto& names = packages.Resources["4:9"];
    const auto sequence =
        Ws::WaterSortSerializer::TryDeserialize<Ws::WaterSortSequenceDataModel>(sequenceBytes);
    if (sequence && Ws::WaterSortValidationHelper::ValidateSequence(&*sequence) ==
                        Ws::WaterSortValidationHelper::ValidationFailReason::None) {
        progress.ApplyBalances(*sequence);
        for (const auto& entry : sequence->Sequence) {
            names[Corvane::Base::Format(Ws::WaterSortConstants::LevelPathMask, entry.Id)] = level;
        }
    }
    Corvane::Base::Random random(11);
    Ws::WaterSortEventLevelsProvider provider({data, progress, meta, packages, Meta, random});
    const auto stored = data.Data.Progress;
    const bool resumes =
        stored && stored->IsLevelStarted && !stored->IsLevelCompleted && !stored->Flasks.empty();
    const auto play = provider.GetActualLevelSave(palette);
    if (!play) {
        return;
    }
    if (play != data.Data.Progress) {
        __builtin_trap(); // the level handed out is not the one the record keeps
    }
    if (!resumes) {
        // Fresh from a file: one the module's check passes, with each
        // colour's layers filling one flask.
        Ws::WaterSortLevelDataModel fresh;
        fresh.Id = play->Id;
        fresh.FlasksCount = play->FlasksCount;
        fresh.FlasksCapacity = play->FlasksCapacity;
        fresh.Flasks = play->Flasks;
        if (Ws::WaterSortValidationHelper::ValidateLevel(&fresh, palette) !=
            Ws::WaterSortValidationHelper::ValidationFailReason::None) {
            __builtin_trap();
        }
        (void)Ws::WaterSortPourRules::CheckMovesPossibility(*play);
        (void)Ws::WaterSortPourRules::Shuffle(*play, random);
    }
    (void)Ws::WaterSortPourRules::CheckLevelToComplete(*play);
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
    // 10 to 21: the water sort's bundle assets; 22 to 28: the board race's;
    // 29 and 30: their levels validators; 31: the water sort's levels
    // provider.
    const int reader = data[0] % 32;
    if (reader == 31) {
        WsLevelsProvider(bytes);
        return 0;
    }
    if (reader == 29) {
        WsValidator(bytes);
        return 0;
    }
    if (reader == 30) {
        SnlValidator(bytes);
        return 0;
    }
    if (reader >= 22) {
        SnlAssets(static_cast<std::uint8_t>(reader - 22), bytes);
        return 0;
    }
    if (reader >= 10) {
        WsAssets(static_cast<std::uint8_t>(reader - 10), bytes);
        return 0;
    }
    switch (reader) {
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
