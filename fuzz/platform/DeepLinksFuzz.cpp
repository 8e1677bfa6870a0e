// Reads arbitrary text as a deep link, the way a link that opened the game
// reaches the parser. Any text gives a link or none; a link's parts are
// pieces of the lower-cased text.

#include "platform/utils/VaneUtils.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<Corvane::Platform::VaneDeeplink> link =
        Corvane::Platform::VaneDeeplink::TryParseDeeplink(text);
    if (link && link->Target().size() > text.size()) {
        __builtin_trap();
    }
    return 0;
}
