// Feeds the content client's five root decoders arbitrary bytes, whole and
// cut at every length up to 64, in a buffer of exactly that size, so that
// AddressSanitizer sees any read past the end. A decoded record must encode
// again.

#include "net/cgas/CgasRecords.h"
#include "storage/serialization/GeneratedContainer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace Corvane;

template <class T> void Decode(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> exact(data, data + size);
    auto read = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(exact);
    if (read && !Serialization::GeneratedContainer<T>::SerializeContainerSafe(*read)) {
        std::abort();
    }
}

void DecodeAll(const std::uint8_t* data, std::size_t size) {
    Decode<CGAS::CachedResourceMetaV2>(data, size);
    Decode<CGAS::CoordResponseModelV2>(data, size);
    Decode<CGAS::CoordContentResponseModelV2>(data, size);
    Decode<CGAS::ResourcesResponseModelV2>(data, size);
    Decode<CGAS::ResourcesRequest>(data, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DecodeAll(data, size);
    for (std::size_t cut = 0; cut < size && cut < 64; ++cut) {
        DecodeAll(data, cut);
    }
    return 0;
}
