// Reads arbitrary bytes as every record the live-ops framework decodes: the
// master config (the cache and the service's reply), the content hosts'
// reply, the gradual-launch config, the saved packages' registry, a
// package's balance variants table, an event's level records, and the
// framework's settings file, an event module's settings file, the content
// hosts' reply as the hosts' controller takes it, and a level of an event's
// level pack as the game asks for it. A reader answers a record or a
// reason; a record it read writes back into bytes that read again to the
// same bytes.
//
// The first byte chooses the reader, the rest is the input.

#include "FuzzFile.h"
#include "FuzzStable.h"
#include "core/api/NoGameErrors.h"
#include "core/runtime/Runtime.h"
#include "events/framework/binding/EventLevelRecords.h"
#include "events/framework/common/BalanceVariantsUtils.h"
#include "events/framework/controller/SubControllerNetwork.h"
#include "events/framework/packages/CdnController.h"
#include "events/framework/records/CdnResponse.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/GradualLaunchConfig.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"
#include "events/framework/settings/EventCoreSettingsScriptable.h"
#include "events/framework/settings/EventModuleSettingsFile.h"
#include "net/UrlPolicy.h"
#include "records/serialization/BinarySerializerFacade.h"
#include "session/api/events/EventCoreLevelsData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Corvane::Tallyrun;
namespace Records = Events::Core::Records;

template <class T> void Stable(std::span<const std::uint8_t> bytes) {
    const auto& facade = Records::EventsCoreSerializer();
    CheckWritesStably(
        bytes, [&](std::span<const std::uint8_t> b) { return facade.TryDeserialize<T>(b); },
        [&](const T& record) { return facade.TrySerialize(record); });
}

void Variants(std::span<const std::uint8_t> bytes) {
    namespace Variants = Events::Core::BalanceVariantsUtils;
    const auto table = Variants::TryParseVariantsTable(bytes);
    if (!table) {
        return;
    }
    const auto packed = Variants::TryPackVariantsTable(*table);
    if (packed && !Variants::TryParseVariantsTable(*packed)) {
        __builtin_trap();
    }
}

void Levels(std::span<const std::uint8_t> bytes) {
    using Corvane::Tallyrun::ModulesImplementation::Events::Core::Data::EventCoreLevelsData;
    using Facade = DataSave::BinarySerializerFacade;
    const auto levels = Facade::TryDeserialize<EventCoreLevelsData>(bytes);
    if (!levels) {
        return;
    }
    const auto written = Facade::TrySerialize(*levels);
    if (written) {
        const auto again = Facade::TryDeserialize<EventCoreLevelsData>(*written);
        if (!again || !(*again == *levels)) {
            __builtin_trap();
        }
    }
}

// A reply that arrived (`failed`: the request failed): a list is held only
// from a good reply, and every host it holds is one the queue would ask.
void Hosts(bool failed, std::span<const std::uint8_t> bytes) {
    Events::Core::CdnController hosts;
    Events::Core::LiveOpsAnswer answer;
    answer.Success = !failed;
    answer.Data.assign(bytes.begin(), bytes.end());
    answer.Url = "https://live.test/api/v2/coord";
    hosts.OnCdnReceived(answer);
    const auto* api = hosts.GetApi();
    if (api && (failed || api->empty())) {
        __builtin_trap();
    }
    if (api) {
        for (const std::string& host : *api) {
            if (!Corvane::Net::UrlPolicy::Check(host)) {
                __builtin_trap();
            }
        }
    }
}

// The level id is the input's first line, the pack's "levels" entry the rest.
void PackLevel(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t line = std::min(text.find('\n'), text.size());
    Events::EventPlayRequest request;
    request.EventType = 22;
    request.EventId = 7;
    request.LevelId = std::string(text.substr(0, line));
    const auto pack = bytes.subspan(std::min(line + 1, bytes.size()));
    Corvane::Platform::NoGameErrors errors;
    (void)Events::Binding::EventLevelRecords::Read(request, pack, errors);
}

void ModuleSettingsFile(std::span<const std::uint8_t> bytes) {
    (void)Events::Core::ReadEventModuleSettingsFile(WriteFuzzFile(".json", bytes.data(), bytes.size()));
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
    switch (data[0] % 11) {
    case 0:
        Stable<Records::MasterConfig>(bytes);
        break;
    case 1:
        Stable<Records::CdnResponse>(bytes);
        break;
    case 2:
        Stable<Records::GradualLaunchConfig>(bytes);
        break;
    case 3:
        Stable<Records::PackagesCachingControllerData>(bytes);
        break;
    case 4:
        Variants(bytes);
        break;
    case 5:
        Levels(bytes);
        break;
    case 6:
        (void)Events::Core::Settings::EventCoreSettingsScriptable::FromJson(
            std::string(bytes.begin(), bytes.end()), "fuzz");
        break;
    case 7:
    case 8:
        Hosts(data[0] % 11 == 8, bytes);
        break;
    case 9:
        PackLevel(bytes);
        break;
    case 10:
        ModuleSettingsFile(bytes);
        break;
    }
    return 0;
}
