#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Net {

// A loaded game resource, from any content provider. A load that finds
// nothing gives no LoadResult at all (an empty optional), so a result always
// holds the bytes that were found.
struct LoadResult {
    std::vector<std::uint8_t> Data;
    // The web provider: the resource name as requested. The facade: the path
    // of the copy it loaded (the remote or the shipped one).
    std::string Name;
};

} // namespace Corvane::Net
