// Reads arbitrary bytes as every record the holiday, the book story, the
// croco quest and the postcard decode: their levels packages' balances and
// sequences and their saved files. A reader answers a record or a reason; a
// record it read writes back into bytes that read again to the same bytes.
// A postcard balance that reads also goes through the module's checks.
// Then the JSON assets of their packages and their settings files, each read
// through the module's reader and checks, and the holiday's and the book's
// balance readers and the croco quest's levels validator over a levels
// package made of the input.
//
// The first byte chooses the reader, the rest is the input.

#include "FuzzParts.h"
#include "FuzzStable.h"
#include "base/Format.h"
#include "core/runtime/Runtime.h"
#include "events/book_story/balance/BalanceReader.h"
#include "events/book_story/balance/PathHelper.h"
#include "events/book_story/packages/EventsBookStoryData.h"
#include "events/book_story/records/BookStorySerializer.h"
#include "events/book_story/records/CommonModuleModel.h"
#include "events/book_story/records/EventBalance.h"
#include "events/book_story/records/EventPackagesModel.h"
#include "events/book_story/records/EventProgressModel.h"
#include "events/book_story/records/SegmentBalance.h"
#include "events/croco_quest/packages/CrocoQuestEventAssets.h"
#include "events/croco_quest/records/CrocoQuestCommonData.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestEventBalanceData.h"
#include "events/croco_quest/records/CrocoQuestEventData.h"
#include "events/croco_quest/records/CrocoQuestEventSequenceData.h"
#include "events/croco_quest/records/CrocoQuestFinishData.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "events/croco_quest/validation/CrocoQuestValidators.h"
#include "events/holiday/balance/BalanceReader.h"
#include "events/holiday/balance/PathHelper.h"
#include "events/holiday/module/EventPreparationSettings.h"
#include "events/holiday/records/EventBalance.h"
#include "events/holiday/records/EventConfigData.h"
#include "events/holiday/records/EventPackagesPersistantData.h"
#include "events/holiday/records/EventPersistantData.h"
#include "events/holiday/records/EventsPersistantData.h"
#include "events/holiday/records/HolidaySerializers.h"
#include "events/holiday/records/SegmentBalance.h"
#include "events/postcard/controller/PostcardSettingsScriptable.h"
#include "events/postcard/packages/PostcardPackageObjects.h"
#include "events/postcard/records/PostcardBalanceChecks.h"
#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/records/PostcardEventData.h"
#include "events/postcard/records/PostcardSerializers.h"
#include "events/postcard/records/PostcardSyncData.h"
#include "fakes/events/InstantPackages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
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
    LevelsPackage(bytes, Preparation::PathHelper::GetBalancePath, Preparation::PathHelper::GetSegmentPath,
                  [](Testing::InstantPackages& packages,
                     const Core::Records::MasterConfigEventPackage& package, std::uint32_t variantIndex,
                     std::uint32_t segment) {
                      const auto variant = Reader::TryGetBalanceVariant(packages, package, variantIndex);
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
    namespace Holiday = Preparation;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    // 21 to 25: the book's package assets; 26 to 33: the holiday's, the
    // croco quest's and the postcard's; 34 and 35: the holiday's and the
    // book's levels packages; 36: the croco quest's.
    const int reader = data[0] % 37;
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
