/*
 * Turns save records into bytes and back by looking up their run-time type in one table, built on
 * first use. The type list, the support test, the writes and the reads share that table, so a type
 * is known to all of them or to none. The corruption check stands apart: it looks only at the
 * first byte, and the untyped read does not call it, so a caller that wants it runs it beforehand.
 */
#include "records/serialization/BinarySerializerFacade.h"

#include "base/Base64.h"
#include "board/records/BoardDataBinary.h"
#include "board/records/CellsGeneratorConfig.h"
#include "records/api/GameProfileData.h"
#include "records/serialization/BannersHistoryData.h"
#include "records/serialization/CoinsData.h"
#include "records/serialization/DevelopProfileData.h"
#include "records/serialization/DigitCountingData.h"
#include "records/serialization/ExtraChallengeData.h"
#include "records/serialization/ExtraChallengeDataDev.h"
#include "records/serialization/GameTimeData.h"
#include "records/serialization/GlobalParametersData.h"
#include "records/serialization/HighScoresData.h"
#include "records/serialization/HighScoresValuesData.h"
#include "records/serialization/IntContainer.h"
#include "records/serialization/ResourceProviderTags.h"
#include "records/serialization/SeedsAutoBalanceConfig.h"
#include "records/serialization/SeedsSequenceConfig.h"
#include "records/serialization/SmartSeedsData.h"
#include "records/serialization/StagesData.h"
#include "records/serialization/StoreUserData.h"
#include "records/serialization/UserAnalyticsData.h"
#include "records/serialization/UserProfileData.h"
#include "session/analytics/GameMatchesAnalyticsData.h"
#include "session/api/BonusRecords.h"
#include "session/api/events/EventCoreLevelsData.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::DataSave {

const Serialization::SerializationFacade& BinarySerializerFacade::Table() {
    using namespace Corvane::Tallyrun;
    // Built once under the language's guard for local statics, so the first calls may come from
    // several threads at the same time. Only root records are listed: BonusBalanceConfigDefinition
    // and BonusModificatorData, for example, have record traits but no container traits, and
    // travel inside their parents. A new root needs its header included above and an entry here.
    static const auto facade = Serialization::SerializationFacade::Of<
        GlobalParametersData, Utils::ResourceProviderTags, UI::Store::StoreUserData,
        UI::Banners::History::BannersHistoryData, Data::GameProfileData, GameData::GameTimeData,
        Data::StagesData, UserData::DevelopProfileData, UserData::UserProfileData,
        ModulesImplementation::Events::Core::Data::EventCoreLevelsData, HighScores::HighScoresData,
        HighScores::HighScoresValuesData, Gameplay::GameMatchesAnalyticsData,
        Gameplay::SmartSeeds::Data::SeedsAutoBalanceConfig, Gameplay::SmartSeeds::Data::SeedsSequenceConfig,
        Gameplay::SmartSeeds::Data::SmartSeedsData, Gameplay::Data::BoardDataBinary,
        Gameplay::CountingDigits::DigitCountingData, Gameplay::ChooseBonus::BonusBalanceConfig,
        Gameplay::ChooseBonus::BonusModificatorSaveData, Gameplay::CellsGeneratorConfig,
        ExtraChallenge::ExtraChallengeData, ExtraChallenge::ExtraChallengeDataDev, DataSave::IntContainer,
        Coins::CoinsData, Analytics::UserAnalyticsData>("BinarySerializerFacade");
    return facade;
}

const std::vector<std::type_index>& BinarySerializerFacade::SupportedTypesStatic() {
    // Static because callers receive a reference, which has to stay valid after the return.
    static const std::vector<std::type_index> types = Table().SupportedTypes();
    return types;
}

bool BinarySerializerFacade::IsTypeSupportedStatic(const std::type_info& type) {
    const auto& types = SupportedTypesStatic();
    // A linear search by exact type: a class derived from a listed record is not found.
    return std::find(types.begin(), types.end(), std::type_index(type)) != types.end();
}

Base::Result<void, ConversionError>
BinarySerializerFacade::CheckFileCorruption(std::span<const std::uint8_t> bytes) {
    // The empty test comes first because bytes[0] needs at least one byte. Any other first byte
    // passes, so damage further in is left to the record reader.
    if (bytes.empty() || bytes[0] != 0) {
        return {};
    }
    // first() may not ask for more than the span holds, hence the min: a 5-byte file is quoted
    // whole, a 4096-byte one by its first 32 bytes after "Size: 4096".
    const std::string start = Base::Base64::Encode(bytes.first(std::min<std::size_t>(bytes.size(), 32)));
    return Base::Fail(ConversionError::ParseError, "Size: " + std::to_string(bytes.size()) + ", " + start);
}

BinarySerializerFacade::Result BinarySerializerFacade::TrySerializeObject(const std::type_info& type,
                                                                          const void* record) {
    // The pointer carries no type, so both arguments must describe the same object; the header's
    // templates take them from one T.
    return Table().TrySerializeObject(type, record);
}

Base::Result<void, ConversionError>
BinarySerializerFacade::TryDeserializeObject(const std::type_info& type, std::span<const std::uint8_t> bytes,
                                             void* record) {
    return Table().TryDeserializeObject(type, bytes, record);
}

} // namespace Corvane::Tallyrun::DataSave
