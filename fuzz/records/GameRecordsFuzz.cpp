// Reads arbitrary bytes as each of the game's saved root records, through
// the binary serializer facade the save stack uses, with the facade's own
// record list. Any input must either fail with the facade's error or read a
// record that, once it writes, writes bytes which read and write again to
// the very same bytes. A board record that reads must also convert to a board or be
// refused, never crash.
//
// The first byte chooses the record (and whether the rest is taken as it
// stands or as edits of that record's default container).

#include "board/format/BoardDataValidator.h"
#include "board/records/BoardDataBinary.h"
#include "board/records/BoardDataConverter.h"
#include "board/records/CellsGeneratorConfig.h"
#include "records/api/GameProfileData.h"
#include "records/serialization/BannersHistoryData.h"
#include "records/serialization/BinarySerializerFacade.h"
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

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

using namespace Corvane::Tallyrun;

// Stops the run, saying which promise broke for which record.
template <class T> [[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "%s: %s\n", typeid(T).name(), what);
    __builtin_trap();
}
using Facade = DataSave::BinarySerializerFacade;

template <class... T> struct RecordList {};

// The facade's table, in its order: checked against the facade at start so
// that a record added there and not here stops the fuzzer.
using Records =
    RecordList<GlobalParametersData, Utils::ResourceProviderTags, UI::Store::StoreUserData,
               UI::Banners::History::BannersHistoryData, Data::GameProfileData, GameData::GameTimeData,
               Data::StagesData, UserData::DevelopProfileData, UserData::UserProfileData,
               ModulesImplementation::Events::Core::Data::EventCoreLevelsData, HighScores::HighScoresData,
               HighScores::HighScoresValuesData, Gameplay::GameMatchesAnalyticsData,
               Gameplay::SmartSeeds::Data::SeedsAutoBalanceConfig,
               Gameplay::SmartSeeds::Data::SeedsSequenceConfig, Gameplay::SmartSeeds::Data::SmartSeedsData,
               Gameplay::Data::BoardDataBinary, Gameplay::CountingDigits::DigitCountingData,
               Gameplay::ChooseBonus::BonusBalanceConfig, Gameplay::ChooseBonus::BonusModificatorSaveData,
               Gameplay::CellsGeneratorConfig, ExtraChallenge::ExtraChallengeData,
               ExtraChallenge::ExtraChallengeDataDev, DataSave::IntContainer, Coins::CoinsData,
               Analytics::UserAnalyticsData>;

template <class... T> std::vector<std::type_index> TypesOf(RecordList<T...>) {
    return {std::type_index(typeid(T))...};
}

template <class T> void CheckStable(std::span<const std::uint8_t> bytes) {
    const auto record = Facade::TryDeserializeGenericStatic<T>(bytes);
    if (!record) {
        return;
    }
    // Some records refuse to write until their owner fills them (an extra
    // challenge without its bet): those are left there.
    const auto written = Facade::TrySerialize(*record);
    if (!written) {
        return;
    }
    const auto again = Facade::TryDeserializeGenericStatic<T>(*written);
    if (!again) {
        Fault<T>("a written record does not read");
    }
    const auto rewritten = Facade::TrySerialize(*again);
    if (!rewritten || *rewritten != *written) {
        Fault<T>("a record does not write the same bytes twice");
    }
    if constexpr (std::is_same_v<T, Gameplay::Data::BoardDataBinary>) {
        // A board record that reads becomes a board or nothing.
        const auto board = Gameplay::Data::BoardDataConverter::Convert(*record);
        if (board && Gameplay::BoardDataValidator::FindFault(*board)) {
            Fault<T>("the converter let an unsound board through");
        }
    }
}

template <class T> void Run(bool edit, std::span<const std::uint8_t> input) {
    if (!edit) {
        CheckStable<T>(input);
        return;
    }
    const auto valid = Facade::TrySerialize(T{});
    if (!valid || valid->empty()) {
        CheckStable<T>(input);
        return;
    }
    std::vector<std::uint8_t> edited = *valid;
    for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
        if (input[i] == 0xFF) {
            edited.push_back(input[i + 1]);
        } else {
            edited[input[i] % edited.size()] = input[i + 1];
        }
    }
    CheckStable<T>(edited);
}

template <class... T>
void Dispatch(RecordList<T...>, std::size_t which, bool edit, std::span<const std::uint8_t> input) {
    std::size_t index = 0;
    ((index++ == which ? Run<T>(edit, input) : void()), ...);
}

constexpr std::size_t RecordCount = []<class... T>(RecordList<T...>) { return sizeof...(T); }(Records{});

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (TypesOf(Records{}) != Facade::SupportedTypesStatic()) {
        __builtin_trap(); // the list above has drifted from the facade's table
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    Dispatch(Records{}, (data[0] >> 1) % RecordCount, (data[0] & 1) != 0, input);
    return 0;
}
