// Any text as a package's content listing parses to a listing or to none,
// never a crash or an uncaught exception.
#include "storage/packages/CvrContentData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto listing = Corvane::CVR::CvrContentData::FromJson(text);
    if (listing) {
        for (const auto& resource : listing->resources) {
            // Touch what an unpack reads of every entry.
            if (resource.name.size() + resource.path.size() == static_cast<std::size_t>(-1)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
