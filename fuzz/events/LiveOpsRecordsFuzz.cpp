// Reads arbitrary bytes as every record the live-ops framework decodes: the
// master config (the cache and the service's reply), the content hosts'
// reply, the gradual-launch config, the saved packages' registry, a
// package's balance variants table, an event's level records, and the
// framework's settings file. A reader answers a record or a reason; a record
// it read writes back into bytes that read again to the same bytes.
//
// The first byte chooses the reader, the rest is the input.

#include "FuzzStable.h"
#include "core/runtime/Runtime.h"
#include "events/framework/common/BalanceVariantsUtils.h"
#include "events/framework/records/CdnResponse.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/GradualLaunchConfig.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"
#include "events/framework/settings/EventCoreSettingsScriptable.h"
#include "records/serialization/BinarySerializerFacade.h"
#include "session/api/events/EventCoreLevelsData.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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
    switch (data[0] % 7) {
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
    }
    return 0;
}
