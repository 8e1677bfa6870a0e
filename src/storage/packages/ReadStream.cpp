#include "storage/packages/ReadStream.h"

namespace Corvane::CVR {

std::size_t ReadStream::ReadFully(std::span<std::uint8_t> buffer) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        const std::size_t got = Read(buffer.subspan(total));
        if (got == 0) {
            break;
        }
        total += got;
    }
    return total;
}

} // namespace Corvane::CVR
