// Reads arbitrary bytes as every record the awards module decodes: its saved
// state and sync data, the server's catalog, migration and user replies and
// the requests it keeps, the legacy "AwardsManager.Data" JSON text and the
// module's settings file. A reader answers a record or none (or, for the
// legacy text, an exception of the JSON library that the manager catches);
// a record it read writes back into bytes that read again.
//
// The first byte chooses the reader, the rest is the input.

#include "awards/AwardsManagerData.h"
#include "awards/manager/AwardsManagerSettings.h"
#include "awards/records/AwardsDataModelsSerializer.h"
#include "awards/records/AwardsSystemSerializer.h"
#include "base/Exceptions.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/Runtime.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace {

using namespace Corvane;
using namespace Corvane::Awards;

template <class T, class Read> void RoundTrip(std::span<const std::uint8_t> bytes, Read read) {
    const std::optional<T> record = read(bytes);
    if (!record) {
        return;
    }
    std::vector<std::uint8_t> written;
    try {
        if constexpr (requires { DataModels::AwardsDataModelsSerializer::Serialize(*record); }) {
            written = DataModels::AwardsDataModelsSerializer::Serialize(*record);
        } else {
            written = AwardsSystem::Requests::Serialize(*record);
        }
    } catch (const Base::Exception&) {
        return; // a value the writer refuses (a text over its limit)
    }
    if (!read(written)) {
        __builtin_trap(); // the module would save what it cannot read back
    }
}

template <class T> void Saved(std::span<const std::uint8_t> bytes) {
    RoundTrip<T>(bytes, [](std::span<const std::uint8_t> in) {
        return DataModels::AwardsDataModelsSerializer::TryDeserialize<T>(in);
    });
}

template <class T> void Reply(std::span<const std::uint8_t> bytes) {
    RoundTrip<T>(bytes, [](std::span<const std::uint8_t> in) {
        return AwardsSystem::Requests::TryDeserialize<T>(in);
    });
}

void Legacy(const std::string& text) {
    const Json::LibraryJsonProvider json;
    try {
        (void)Json::JsonForm<DataModels::AwardsManagerData>::FromText(json, text);
    } catch (const nlohmann::json::exception&) {
    } catch (const Base::Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers report through the process-wide services.
    static Core::InstalledRuntime runtime;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    namespace Models = AwardsSystem::RequestsModels;
    switch (data[0] % 10) {
    case 0:
        Saved<DataModels::AwardsDataModel>(bytes);
        break;
    case 1:
        Saved<DataModels::AwardsSyncData>(bytes);
        break;
    case 2:
        Reply<Models::AwardsCatalogRequestModel>(bytes);
        break;
    case 3:
        Reply<Models::AwardsCatalogResponseModel>(bytes);
        break;
    case 4:
        Reply<Models::AwardsMigrationRequestModel>(bytes);
        break;
    case 5:
        Reply<Models::AwardsMigrationResponseModel>(bytes);
        break;
    case 6:
        Reply<Models::UserAwardsResponseModel>(bytes);
        break;
    case 7:
        Reply<Models::UserClaimedAwardsModel>(bytes);
        break;
    case 8:
        Legacy(std::string(bytes.begin(), bytes.end()));
        break;
    case 9:
        (void)AwardsManagerSettings::FromJsonText(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        break;
    }
    return 0;
}
