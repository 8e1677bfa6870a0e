// Reads arbitrary bytes as the smaller files of the shell and its services:
// the store's catalogue, the saved rate-us data and the rate-us settings,
// the about page's links, and the desktop device's notifications.json. A
// reader answers a value, a reason or its documented fallback; the rate-us
// data it read writes back into bytes that read as the same record.
//
// The first byte chooses the reader, the rest is the input.

#include "FuzzFile.h"
#include "core/runtime/Runtime.h"
#include "economy/ui/store/StoreConfigReader.h"
#include "menus/windows/AboutContent.h"
#include "platform/native/desktop/DesktopNotifications.h"
#include "platform/rateus/RateUsConfig.h"
#include "platform/rateus/RateUsData.h"
#include "storage/serialization/GeneratedContainer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace Corvane;

void RateUsData(std::span<const std::uint8_t> bytes) {
    using Coder = Serialization::GeneratedContainer<Platform::RateUsData>;
    const auto read = Coder::DeserializeContainerSafe(bytes);
    if (!read) {
        return;
    }
    const auto written = Coder::SerializeContainerSafe(*read);
    if (!written) {
        return; // a value the writer refuses (a list over its limit)
    }
    const auto again = Coder::DeserializeContainerSafe(*written);
    if (!again || !(*again == *read)) {
        __builtin_trap(); // the store would keep what does not read back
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
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    switch (data[0] % 5) {
    case 0:
        (void)Tallyrun::Economy::StoreConfigReader::ReadJson(text);
        break;
    case 1:
        RateUsData(bytes);
        break;
    case 2:
        (void)Platform::RateUsConfig::Read(WriteFuzzFile(".json", bytes.data(), bytes.size()));
        break;
    case 3:
        (void)Tallyrun::Menus::ReadAboutLinks(text);
        break;
    case 4: {
        const Platform::DesktopNotifications notifications(WriteFuzzFile(".json", bytes.data(), bytes.size()),
                                                           true, std::nullopt);
        break;
    }
    }
    return 0;
}
