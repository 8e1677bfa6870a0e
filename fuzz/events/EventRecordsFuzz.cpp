// Reads arbitrary bytes as every record the holiday, the book story, the
// croco quest and the postcard decode: their levels packages' balances and
// sequences and their saved files. A reader answers a record or a reason; a
// record it read writes back into bytes that read again to the same bytes.
// A postcard balance that reads also goes through the module's checks.
// Then the JSON assets of their packages and their settings files, each read
// through the module's reader and checks, and the holiday's and the book's
// balance readers and the croco quest's levels validator over a levels
// package made of the input. Last, what reads an event's whole content or
// saved files: the holiday's packages controller (its balance, then every
// object of its banner and resources packages), the croco quest's move of
// its records out of the store's copies, and the postcard's levels
// validator.
//
// The first byte chooses the reader, the rest is the input.

#include "FuzzFile.h"
#include "FuzzParts.h"
#include "FuzzStable.h"
#include "base/Format.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "events/book_story/balance/BalanceReader.h"
#include "events/book_story/balance/PathHelper.h"
#include "events/book_story/packages/EventsBookStoryData.h"
#include "events/book_story/records/BookStorySerializer.h"
#include "events/book_story/records/CommonModuleModel.h"
#include "events/book_story/records/EventBalance.h"
#include "events/book_story/records/EventPackagesModel.h"
#include "events/book_story/records/EventProgressModel.h"
#include "events/book_story/records/SegmentBalance.h"
#include "events/croco_quest/module/CrocoQuestStorageMigration.h"
#include "events/croco_quest/packages/CrocoQuestEventAssets.h"
#include "events/croco_quest/records/CrocoQuestCommonData.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestEventBalanceData.h"
#include "events/croco_quest/records/CrocoQuestEventData.h"
#include "events/croco_quest/records/CrocoQuestEventSequenceData.h"
#include "events/croco_quest/records/CrocoQuestFinishData.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "events/croco_quest/validation/CrocoQuestValidators.h"
#include "events/framework/common/BalanceVariantsUtils.h"
#include "events/holiday/balance/BalanceReader.h"
#include "events/holiday/balance/PathHelper.h"
#include "events/holiday/module/EventPreparationSettings.h"
#include "events/holiday/module/HolidaySavedData.h"
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/records/EventBalance.h"
#include "events/holiday/records/EventConfigData.h"
#include "events/holiday/records/EventPackagesPersistantData.h"
#include "events/holiday/records/EventPersistantData.h"
#include "events/holiday/records/EventsPersistantData.h"
#include "events/holiday/records/HolidaySerializers.h"
#include "events/holiday/records/SegmentBalance.h"
#include "events/postcard/module/PostcardSettingsScriptable.h"
#include "events/postcard/packages/PostcardPackageObjects.h"
#include "events/postcard/records/PostcardBalanceChecks.h"
#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/records/PostcardEventData.h"
#include "events/postcard/records/PostcardSerializers.h"
#include "events/postcard/records/PostcardSyncData.h"
#include "events/postcard/validation/PostcardValidatorLevels.h"
#include "fakes/events/FakeHolidayEvent.h"
#include "fakes/events/InstantPackages.h"
#include "storage/store/LocalStorage.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events;
using Corvane::Serialization::SerializationFacade;

template <class T> void Stable(const SerializationFacade& facade, std::span<const std::uint8_t> bytes) {
    CheckWritesStably(
        bytes, [&](std::span<const std::uint8_t> b) { return facade.TryDeserialize<T>(b); },
        [&](const T& record) { return facade.TrySerialize(record); });
}

void PostcardBalance(std::span<const std::uint8_t> bytes) {
    Stable<Postcard::PostcardEventBalanceData>(Postcard::PostcardBalanceSerializer(), bytes);
    const auto balance =
        Postcard::PostcardBalanceSerializer().TryDeserialize<Postcard::PostcardEventBalanceData>(bytes);
    if (balance) {
        (void)Postcard::PostcardBalanceChecks::BalanceError(&*balance);
    }
}

// The modules' readers of a JSON document take it parsed, as their callers do.
template <class Read> void FromJson(std::span<const std::uint8_t> bytes, const Read& read) {
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!json.is_discarded()) {
        read(json);
    }
}

void BookAssets(int which, std::span<const std::uint8_t> bytes) {
    FromJson(bytes, [which](const nlohmann::json& json) {
        switch (which) {
        case 0:
            if (const auto data = BookStory::EventsBookStoryData::FromJson(json)) {
                (void)data->IsDataValid(true);
                (void)data->IsDataValid(false);
                (void)data->RequiredResources();
            }
            break;
        case 1:
            if (const auto banner = BookStory::EventsBookStoryBannerData::FromJson(json)) {
                (void)banner->IsDataValid();
            }
            break;
        case 2:
            if (const auto pages = BookStory::EventsBookStoryRewardsSliderPages::FromJson(json)) {
                (void)pages->IsDataValid();
                for (std::uint8_t type = 0; type < 8; ++type) {
                    (void)pages->GetRewardPage(type);
                }
            }
            break;
        case 3:
            (void)BookStory::EventsBookStorySprites::FromJson(json);
            break;
        case 4:
            (void)BookStory::EventsBookStoryPromoWidget::FromJson(json);
            break;
        }
    });
}

void PackageAssets(int which, std::span<const std::uint8_t> bytes) {
    switch (which) {
    case 0:
        FromJson(bytes, [](const nlohmann::json& json) {
            (void)Preparation::EventPreparationSettings::FromJson(json).DataError();
        });
        break;
    case 1:
        (void)CrocoQuest::CrocoQuestEventAssets::ReadBannerData(bytes);
        break;
    case 2:
        (void)CrocoQuest::CrocoQuestEventAssets::ReadBundleData(bytes);
        break;
    case 3:
        (void)CrocoQuest::CrocoQuestEventAssets::ReadTutorialPages(bytes);
        break;
    case 4:
        (void)Postcard::PostcardPackageObjects::ReadBundleData(bytes);
        break;
    case 5:
        (void)Postcard::PostcardPackageObjects::ReadBannerData(bytes);
        break;
    case 6:
        if (const auto sprites = Postcard::PostcardPackageObjects::ReadPostcardSprites(bytes)) {
            (void)sprites->Find(0);
        }
        break;
    case 7:
        FromJson(bytes, [](const nlohmann::json& json) {
            (void)Postcard::PostcardSettingsScriptable::FromJson(json).IsValid();
        });
        break;
    }
}

// A levels package of the input: a byte of variant index, one of segment,
// then the variants table, the balance and the segment, which also stands
// as segment 0; the balance and segment are named as the module names them
// for every variant 0 to 3.
template <class BalancePath, class SegmentPath, class Read>
void LevelsPackage(std::span<const std::uint8_t> bytes, const BalancePath& balancePath,
                   const SegmentPath& segmentPath, const Read& read) {
    if (bytes.size() < 2) {
        return;
    }
    const std::uint32_t variantIndex = bytes[0] % 4;
    const std::uint32_t segment = bytes[1];
    bytes = bytes.subspan(2);
    Testing::InstantPackages packages;
    const Core::Records::MasterConfigEventPackage package{3, 13, 0, 0, "", 0};
    auto& files = packages.Resources["3:13"];
    files["variants_table"] = TakePart(bytes);
    const auto balance = TakePart(bytes);
    const auto segmentBytes = TakePart(bytes, true);
    for (std::uint32_t variant = 0; variant < 4; ++variant) {
        files[balancePath(variant)] = balance;
        files[segmentPath(variant, segment)] = segmentBytes;
        files[segmentPath(variant, 0)] = segmentBytes;
    }
    read(packages, package, variantIndex, segment);
}

void HolidayLevels(std::span<const std::uint8_t> bytes) {
    namespace Reader = Preparation::BalanceReader;
    LevelsPackage(
        bytes, Preparation::PathHelper::GetBalancePath, Preparation::PathHelper::GetSegmentPath,
        [](Testing::InstantPackages& packages, const Core::Records::MasterConfigEventPackage& package,
           std::uint32_t variantIndex, std::uint32_t segment) {
            const auto variant =
                Core::BalanceVariantsUtils::TrySelectBalanceVariant(packages, &package, variantIndex);
            if (!variant) {
                return;
            }
            const auto balance = Reader::TryGetBalance(packages, 7, package, *variant);
            if (!balance) {
                return;
            }
            const Preparation::LevelsMode modes[] = {balance->levelsMode,
                                                     Preparation::LevelsMode::ScorePoints};
            (void)Reader::TryGetSegment(packages, 7, package, *variant, segment, modes);
        });
}

void BookLevels(std::span<const std::uint8_t> bytes) {
    LevelsPackage(
        bytes, BookStory::PathHelper::GetBalancePath, BookStory::PathHelper::GetSegmentPath,
        [](Testing::InstantPackages& packages, const Core::Records::MasterConfigEventPackage& package,
           std::uint32_t variantIndex, std::uint32_t segment) {
            (void)BookStory::BalanceReader::TryGetBalanceFull(packages, &package, 7, variantIndex, segment);
        });
}

// A segment byte, then the segment's balance and sequence, and the default
// pair's.
void CrocoLevels(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return;
    }
    const std::uint8_t segment = bytes[0] % 4;
    bytes = bytes.subspan(1);
    namespace Path = CrocoQuest::Constants::Path;
    Testing::InstantPackages packages;
    auto& files = packages.Resources["3:13"];
    files[Corvane::Base::Format(Path::BalanceOfSegment, segment)] = TakePart(bytes);
    files[Corvane::Base::Format(Path::SequenceOfSegment, segment)] = TakePart(bytes);
    files[std::string(Path::Balance)] = TakePart(bytes);
    files[std::string(Path::Sequence)] = TakePart(bytes, true);
    CrocoQuest::CrocoQuestValidatorLevels validator(
        {3, 13, 0, 0, "", 0}, packages, Core::Analytics::AnalyticsEventMeta("fuzz", 7, "fuzz", "1"),
        [](const std::shared_ptr<CrocoQuest::CrocoQuestEventBalanceData>& balance,
           const std::shared_ptr<CrocoQuest::CrocoQuestEventSequenceData>&, bool, std::uint8_t) {
            if (!balance) {
                __builtin_trap(); // it passed a package without a balance
            }
        },
        [segment] { return segment; });
    validator.Validate();
}

namespace fs = std::filesystem;

const fs::path& DataFolder() {
    return FuzzScratchFolder("events");
}

// A data folder with nothing saved in it, for each input.
void EmptyDataFolder() {
    std::error_code ignored;
    fs::remove_all(DataFolder(), ignored);
    fs::create_directories(DataFolder());
}

// The holiday's Banner and Resources packages: the index objects and the
// screen's settings under their names, and every other name the index
// objects give answered by one object; every view name but "" is built.
class HolidayAssets final : public Preparation::IHolidayPackageAssets {
public:
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> Named;
    std::vector<std::uint8_t> Other;

    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package&, std::uint32_t,
                                                           const std::string& name) override {
        if (name.empty()) {
            return std::nullopt;
        }
        const auto found = Named.find(name);
        return found == Named.end() ? Other : found->second;
    }
    std::shared_ptr<Corvane::Engine::Sprite> GetSprite(const Package&, std::uint32_t,
                                                       const std::string&) override {
        return nullptr;
    }
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package&, std::uint32_t, const std::vector<std::string>& names) override {
        std::map<std::string, bool> exist;
        for (const auto& name : names) {
            exist[name] = !name.empty();
        }
        return exist;
    }
    bool HasView(const std::string& name) const override { return !name.empty(); }
};

// A byte of variant index, one of segment and one of flags (1: the event
// is completed, not active; 2: a levels mode was saved, 4: which; 8: the
// player has avatars; 16: a tablet), then the levels package's variants
// table, balance and segment (standing for every variant and for segment
// 0), and the objects of the Banner and Resources packages: the banner
// data, the resources data, the tablet field, the sprites groups and one
// object for every other name.
void HolidayPackages(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 3) {
        return;
    }
    const std::uint32_t variantIndex = bytes[0] % 4;
    const std::uint32_t segment = bytes[1];
    const std::uint8_t flags = bytes[2];
    bytes = bytes.subspan(3);
    using Type = Core::Records::EventPackageType;
    const Core::Records::MasterConfigEventPackage banner{1, 10, 0, 0, "", 0};
    const Core::Records::MasterConfigEventPackage resources{2, 20, 0, 0, "", 0};
    const Core::Records::MasterConfigEventPackage levels{4, 40, 0, 0, "", 0};
    Testing::InstantPackages packages;
    auto& files = packages.Resources["4:40"];
    files["variants_table"] = TakePart(bytes);
    const auto balance = TakePart(bytes);
    const auto segmentBytes = TakePart(bytes);
    for (std::uint32_t variant = 0; variant < 4; ++variant) {
        files[Preparation::PathHelper::GetBalancePath(variant)] = balance;
        files[Preparation::PathHelper::GetSegmentPath(variant, segment)] = segmentBytes;
        files[Preparation::PathHelper::GetSegmentPath(variant, 0)] = segmentBytes;
    }
    HolidayAssets assets;
    for (const char* name :
         {"EventPreparationBannerData", "EventPreparationData", "EventPreparationFieldTabletSettings",
          "EventPreparationItemsSpritesGroupsSettings"}) {
        assets.Named[name] = TakePart(bytes);
    }
    assets.Other = TakePart(bytes, true);

    EmptyDataFolder();
    Corvane::LocalDataStorage::LocalStorage storage{Corvane::LocalDataStorage::LocalStorageConfig::Create(2)};
    Corvane::Base::Event<Corvane::Platform::VaneSessionState> sessions;
    Preparation::HolidaySavedData saved(storage, sessions);
    Testing::FakeHolidayEvent event(saved, 17);
    event.Avatars = (flags & 8) != 0;
    event.ConfigEvent.Packages = {banner, resources, levels};
    event.PackagesData().SetPackages({banner, resources, levels}, {});
    auto& data = event.Data();
    data.SetIsSegmentSet(true);
    data.SetContentSegment(segment);
    data.SetVariantIndex(variantIndex);
    data.SetState((flags & 1) != 0 ? Preparation::PreparationEventState::Completed
                                   : Preparation::PreparationEventState::Active);
    if ((flags & 2) != 0) {
        data.SetLevelsMode((flags & 4) != 0 ? Preparation::LevelsMode::ScorePoints
                                            : Preparation::LevelsMode::AnyLevel);
        data.SetIsLevelsModeSet(true);
    }
    Preparation::HolidayNoShowRequests show;
    Preparation::PackagesController controller(event, packages, assets, show);
    controller.DownloadLevels();
    const Preparation::SegmentBalance* prepared = controller.Balance().Segment();
    if (prepared == nullptr) {
        return;
    }
    if (controller.Balance().Balance() == nullptr || !prepared->IsPrepared) {
        __builtin_trap(); // a balance in force that was never checked and prepared
    }
    (void)controller.GetBanner((flags & 16) != 0);
    if (const auto resourcesData = controller.GetResourcesData()) {
        (void)controller.GetFieldSettings(resourcesData->FieldSettingsPath);
        (void)controller.GetPromoWidgetScriptable(resourcesData->WinScreenPromoWidgetScriptablePath);
        (void)controller.TryAddLocalizationSettings(Type::Resources);
        (void)controller.TryAddThemesSettings(Type::Resources);
        (void)controller.TryAddSoundSettings(Type::Resources);
    }
    (void)controller.GetFieldTabletSettings();
    if (const auto groups = controller.GetSpritesGroupsSettings()) {
        for (std::uint32_t id = 0; id < 8; ++id) {
            if (const std::string* group = groups->GetGroupName(id)) {
                (void)controller.GetSpritesSettings(*group);
            }
        }
    }
}

// A byte of ages, then up to three copies of the common record and three
// of the finish record, newest first (a bit of the ages byte puts the
// copies in the other order of time), and a byte that, when set, makes a
// plain common record already there of the last part.
void CrocoMigration(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2) {
        return;
    }
    const std::uint8_t ages = bytes[0];
    const bool plainThere = (bytes[1] & 1) != 0;
    bytes = bytes.subspan(2);
    EmptyDataFolder();
    Core::CommonEventBinaryFilesProvider files;
    files.Initialize("com.corvane.events.crocoquest");
    const fs::path folder = Core::PathFilesUtils::GetRootDirectorySyncable(files.ModuleDirectory());
    namespace Path = CrocoQuest::Constants::Path;
    const std::array<std::string_view, 2> records{Path::CommonData, Path::FinishData};
    std::array<bool, 2> anyCopy{};
    const auto now = fs::file_time_type::clock::now();
    for (std::size_t record = 0; record < records.size(); ++record) {
        for (int copy = 0; copy < 3 && !bytes.empty(); ++copy) {
            const auto part = TakePart(bytes);
            const fs::path path = folder / (std::string(records[record]) + "_back0" + std::to_string(copy));
            WriteFuzzBytes(path, part);
            const int age = (ages >> copy & 1) != 0 ? 3 - copy : copy;
            fs::last_write_time(path, now - std::chrono::seconds(10 * (age + 1)));
            anyCopy[record] = true;
        }
    }
    if (plainThere) {
        WriteFuzzBytes(folder / std::string(Path::CommonData), TakePart(bytes, true));
    }
    CrocoQuest::CrocoQuestStorageMigration::DoMigrationToLocalStorage(files);
    if (!files.IsFileExistsSyncable("local_storage_migrated")) {
        return;
    }
    // Marked as moved: every record that had copies is at its plain path,
    // readable, and no copy is left behind.
    const auto& serializer = CrocoQuest::CrocoQuestCommonDataSerializer();
    for (std::size_t record = 0; record < records.size(); ++record) {
        if (!anyCopy[record] || (record == 0 && plainThere)) {
            continue;
        }
        const auto plain = files.TryGetFileBytesSyncable(records[record]);
        if (!plain) {
            __builtin_trap();
        }
        const bool reads =
            record == 0 ? static_cast<bool>(serializer.TryDeserialize<CrocoQuest::CrocoQuestCommonData>(
                              Corvane::Serialization::ReadBuffer(*plain)))
                        : static_cast<bool>(serializer.TryDeserialize<CrocoQuest::CrocoQuestFinishData>(
                              Corvane::Serialization::ReadBuffer(*plain)));
        if (!reads) {
            __builtin_trap();
        }
        for (int copy = 0; copy < 3; ++copy) {
            if (fs::exists(folder / (std::string(records[record]) + "_back0" + std::to_string(copy)))) {
                __builtin_trap();
            }
        }
    }
}

// One postcard event as the levels validator reads it.
class PostcardEvent final : public Postcard::IPostcardEventParts {
public:
    std::uint8_t SegmentValue = 0;
    std::uint32_t Stages = 0;
    Postcard::PostcardGeneralState State = Postcard::PostcardGeneralState::Active;

    std::uint32_t EventId() const override { return 8; }
    const Postcard::PostcardEventMetaData& Meta() const override { return _meta; }
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analytics; }
    std::uint8_t Segment() const override { return SegmentValue; }
    std::uint32_t StagesCount() const override { return Stages; }
    Postcard::PostcardGeneralState GeneralState() const override { return State; }
    Postcard::PostcardProgressFigures Progress() const override { return {}; }
    Postcard::PostcardPackagesState Packages() const override { return {}; }
    bool IsCanShowBanner() const override { return false; }
    std::string BannerViewPath() const override { return {}; }
    void SetBanner(const std::string&) override {}
    void SetBundle(const Postcard::PostcardEventBundleData&) override {}
    void SetBalance(const Postcard::PostcardEventBalanceData&, bool, std::uint8_t) override {}
    void TryLaunch() override {}
    void UnregisterAll() override {}

private:
    Postcard::PostcardEventMetaData _meta;
    Core::Analytics::AnalyticsEventMeta _analytics{"fuzz", 8, "postcard", "1"};
};

// A byte of segment, one of the postcards the event started with (0: not
// yet started), then the segment's balance and the default one.
void PostcardLevels(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2) {
        return;
    }
    PostcardEvent event;
    event.SegmentValue = bytes[0] % 4;
    event.Stages = bytes[1];
    event.State =
        event.Stages == 0 ? Postcard::PostcardGeneralState::Idle : Postcard::PostcardGeneralState::Active;
    bytes = bytes.subspan(2);
    Testing::InstantPackages packages;
    auto& files = packages.Resources["4:13"];
    const auto segmentBalance = TakePart(bytes);
    files[std::string(Postcard::PostcardBalanceChecks::DefaultBalancePath)] = TakePart(bytes, true);
    if (event.SegmentValue != 0) {
        files[Postcard::PostcardBalanceChecks::GetBalancePath(event.SegmentValue)] = segmentBalance;
    }
    Postcard::PostcardValidatorLevels validator(
        {4, 13, 0, 0, "", 0}, packages, event.AnalyticsMeta(),
        [&event](const Postcard::PostcardEventBalanceData& balance, bool isSegmentChanged,
                 std::uint8_t segment) {
            // It passes a balance the module's checks pass, with as many
            // postcards as the started event has, of the segment it names.
            if (!Postcard::PostcardBalanceChecks::BalanceError(&balance).empty() ||
                (event.Stages != 0 && balance.Stages.size() != event.Stages) ||
                (isSegmentChanged && segment != 0) || (!isSegmentChanged && segment != event.SegmentValue)) {
                __builtin_trap();
            }
        },
        event);
    validator.Validate();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers report through the process-wide services.
    static Corvane::Core::InstalledRuntime runtime;
    // The saved files of the holiday and the croco quest go below a
    // folder of this process's own.
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(DataFolder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    namespace Holiday = Preparation;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    // 21 to 25: the book's package assets; 26 to 33: the holiday's, the
    // croco quest's and the postcard's; 34 and 35: the holiday's and the
    // book's levels packages; 36: the croco quest's; 37: the holiday's
    // packages controller; 38: the croco quest's move of its records; 39:
    // the postcard's levels validator.
    const int reader = data[0] % 40;
    if (reader == 37) {
        HolidayPackages(bytes);
        return 0;
    }
    if (reader == 38) {
        CrocoMigration(bytes);
        return 0;
    }
    if (reader == 39) {
        PostcardLevels(bytes);
        return 0;
    }
    if (reader == 36) {
        CrocoLevels(bytes);
        return 0;
    }
    if (reader == 34) {
        HolidayLevels(bytes);
        return 0;
    }
    if (reader == 35) {
        BookLevels(bytes);
        return 0;
    }
    if (reader >= 26) {
        PackageAssets(reader - 26, bytes);
        return 0;
    }
    if (reader >= 21) {
        BookAssets(reader - 21, bytes);
        return 0;
    }
    switch (reader) {
    case 0:
        Stable<Holiday::EventBalance>(Holiday::EventBalanceSerializer(), bytes);
        break;
    case 1:
        Stable<Holiday::SegmentBalance>(Holiday::EventBalanceSerializer(), bytes);
        break;
    case 2:
        Stable<Holiday::EventConfigData>(Holiday::EventConfigDataSerializer(), bytes);
        break;
    case 3:
        Stable<Holiday::EventPackagesPersistantData>(Holiday::EventPackagesPersistantDataSerializer(), bytes);
        break;
    case 4:
        Stable<Holiday::EventPersistantData>(Holiday::EventPersistantDataSerializer(), bytes);
        break;
    case 5:
        Stable<Holiday::EventsPersistantData>(Holiday::EventsPersistantDataSerializer(), bytes);
        break;
    case 6:
        Stable<BookStory::EventBalance>(BookStory::BookStorySerializer(), bytes);
        break;
    case 7:
        Stable<BookStory::SegmentBalance>(BookStory::BookStorySerializer(), bytes);
        break;
    case 8:
        Stable<BookStory::CommonModuleModel>(BookStory::BookStorySerializer(), bytes);
        break;
    case 9:
        Stable<BookStory::EventPackagesModel>(BookStory::BookStorySerializer(), bytes);
        break;
    case 10:
        Stable<BookStory::EventProgressModel>(BookStory::BookStorySerializer(), bytes);
        break;
    case 11:
        Stable<CrocoQuest::CrocoQuestEventBalanceData>(CrocoQuest::CrocoQuestBalanceSerializer(), bytes);
        break;
    case 12:
        Stable<CrocoQuest::CrocoQuestEventSequenceData>(CrocoQuest::CrocoQuestBalanceSerializer(), bytes);
        break;
    case 13:
        Stable<CrocoQuest::CrocoQuestEventData>(CrocoQuest::CrocoQuestEventDataSerializer(), bytes);
        break;
    case 14:
        Stable<CrocoQuest::CrocoQuestCommonData>(CrocoQuest::CrocoQuestCommonDataSerializer(), bytes);
        break;
    case 15:
        Stable<CrocoQuest::CrocoQuestFinishData>(CrocoQuest::CrocoQuestCommonDataSerializer(), bytes);
        break;
    case 16:
        PostcardBalance(bytes);
        break;
    case 17:
        Stable<Postcard::PostcardEventData>(Postcard::PostcardEventDataSerializer(), bytes);
        break;
    case 18:
        Stable<Postcard::SyncData::PostcardSyncData>(Postcard::SyncData::PostcardSyncDataSerializer(), bytes);
        break;
    case 19:
        Stable<Postcard::PostcardCommonData>(Postcard::PostcardCommonDataSerializer(), bytes);
        break;
    case 20:
        Stable<Postcard::PostcardFinishData>(Postcard::PostcardCommonDataSerializer(), bytes);
        break;
    }
    return 0;
}
