// Reads arbitrary bytes as every file and reply the daily challenge decodes
// (its four saved records, a month's level list, the older versions' texts
// and the content service's reply) and as the live-ops framework's cached
// master config and packages registry read from disk with their good
// copies. A reader answers a record or a reason; a record it read writes
// back into bytes that read again to the same bytes.
//
// The first byte chooses the reader, the rest is the input.

#include "FuzzStable.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/backend/DailyChallengeBackendApi.h"
#include "daily_challenge/content/migration/DailyChallengeMigrator.h"
#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/content/records/DailyChallengeCacheManagerDataModel.h"
#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/game/DcLevels.h"
#include "engine/web/WebRequest.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using namespace Corvane::Tallyrun;
namespace Dc = DailyChallenge;
namespace Core = Events::Core;

template <class T> void Stable(std::span<const std::uint8_t> bytes) {
    const auto& facade = Dc::DailyChallengeSerializer();
    CheckWritesStably(
        bytes, [&](std::span<const std::uint8_t> b) { return facade.TryDeserialize<T>(b); },
        [&](const T& record) { return facade.TrySerialize(record); });
}

void OlderTexts(std::string_view text) {
    (void)Dc::DailyChallengeMigrator::ParseMonthKey(text);
    (void)Dc::DailyChallengeMigrator::ParseDate(text);
    (void)Dc::DailyChallengeMigrator::ParseBinaryDate(text);
    const auto legacy = nlohmann::json::parse(text, nullptr, false);
    if (!legacy.is_discarded()) {
        (void)Dc::DailyChallengeMigrator::MigrateModuleData(&legacy, Dc::DailyChallengeSettings{});
    }
}

void ContentReply(std::span<const std::uint8_t> bytes, bool useCustomCvr) {
    Corvane::Net::CNetworkRequestSucceedResult result;
    result.Url = "http://127.0.0.1:9/api/v1/dc-content";
    result.ResponseCode = 200;
    result.ResponseHeaders = {{"ETag", "\"fuzz\""}};
    auto handler = std::make_shared<Corvane::Engine::DownloadHandlerBuffer>();
    handler->ExpectBody(bytes.size(), bytes.size());
    (void)handler->ReceiveData(bytes);
    handler->Complete(true);
    result.DownloadHandler = handler;
    (void)Dc::DailyChallengeBackendApi::TryParseContent(result, useCustomCvr);
}

// The file as the framework finds it at start: checked, set aside when
// damaged, answered by its good copy, which a good read keeps.
template <class T> void CachedFile(const char* name, std::span<const std::uint8_t> bytes) {
    namespace Paths = Core::PathFilesUtils;
    const auto decodes = [](std::span<const std::uint8_t> b) {
        return static_cast<bool>(Core::Records::EventsCoreSerializer().TryDeserialize<T>(b));
    };
    (void)Paths::TrySaveFileDownloadable(name, bytes);
    const auto read = Paths::TryReadMirroredDownloadable(name, decodes);
    if (read && read->Content && !decodes(*read->Content)) {
        __builtin_trap(); // it answered what its reader refuses
    }
    if (read && read->Content && read->FileDamage == Corvane::DataManagement::CheckedSaveFile::Damage::None) {
        (void)Paths::TrySaveMirroredDownloadable(name, *read->Content);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers report through the process-wide services; the cached
    // files live in a folder of this process.
    static Corvane::Core::InstalledRuntime runtime;
    const auto folder =
        std::filesystem::temp_directory_path() / ("tallyrun-fuzz-dc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    switch (data[0] % 9) {
    case 0:
        Stable<Dc::DailyChallengeModuleDataModel>(bytes);
        break;
    case 1:
        Stable<Dc::DailyChallengeBackendResponseModel>(bytes);
        break;
    case 2:
        Stable<Dc::DailyChallengeBackendDataModel>(bytes);
        break;
    case 3:
        Stable<Dc::DailyChallengeCacheManagerDataModel>(bytes);
        break;
    case 4:
        (void)Dc::DcLevels::Parse(text);
        break;
    case 5:
        OlderTexts(text);
        break;
    case 6:
        ContentReply(bytes, (data[0] / 9) % 2 == 1);
        break;
    case 7:
        CachedFile<Core::Records::MasterConfig>(Core::PackagesUtils::MasterConfigFile, bytes);
        break;
    case 8:
        CachedFile<Core::Records::PackagesCachingControllerData>(Core::PackagesUtils::PackagesRegistryFile,
                                                                 bytes);
        break;
    }
    return 0;
}
