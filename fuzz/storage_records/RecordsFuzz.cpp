// Decodes arbitrary bytes as record containers of several shapes. Any input
// must either fail with an error or read a record that writes back to a
// container which reads and writes again to the very same bytes.
//
// The first byte chooses how the rest is used: as a container as it stands,
// or as edits (offset, byte) applied to a valid container of a record that
// holds every collection kind, which reaches deep paths at once.

#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/TestRecords.h"
#include "storage/serialization/VaneSerializer.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace {

using namespace Corvane::Serialization;

template <class T> void CheckStable(std::span<const std::uint8_t> bytes) {
    const auto record = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    if (!record) {
        return;
    }
    const auto written = GeneratedContainer<T>::SerializeContainerSafe(*record);
    if (!written) {
        __builtin_trap(); // whatever was read must be writable
    }
    const auto again = GeneratedContainer<T>::DeserializeContainerSafe(*written);
    if (!again) {
        __builtin_trap();
    }
    const auto rewritten = GeneratedContainer<T>::SerializeContainerSafe(*again);
    if (!rewritten || *rewritten != *written) {
        __builtin_trap();
    }
}

void DecodeAsEveryShape(std::span<const std::uint8_t> bytes) {
    CheckStable<Testing::Example>(bytes);
    CheckStable<Testing::Inventory>(bytes);
    CheckStable<Testing::Catalog>(bytes);
    CheckStable<Testing::CatalogTail>(bytes);
    CheckStable<Testing::AllKinds>(bytes);
    CheckStable<Testing::DerivedRecord>(bytes);
    CheckStable<Testing::TreeNode>(bytes);
    CheckStable<Testing::ModuleAvatars>(bytes);

    // The raw description reader and skipper on the same bytes.
    try {
        std::int32_t position = 0;
        const auto length = static_cast<std::uint16_t>(bytes.size() > 0xFFFF ? 0xFFFF : bytes.size() / 2);
        const SerializationDescription description =
            VaneSerializer::DeserializeDescription(bytes, position, length);
        for (const SerializationDescriptionClass& described : description.Classes) {
            ReadLimits limits(bytes.size());
            VaneSerializer::SkipData(bytes, position, described.Fields, 0, description, limits);
        }
    } catch (const std::exception&) {
    }
}

const std::vector<std::uint8_t>& ValidCatalog() {
    static const std::vector<std::uint8_t> bytes =
        GeneratedContainer<Testing::Catalog>::SerializeContainer(Testing::SampleCatalog());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        DecodeAsEveryShape(input);
        return 0;
    }
    std::vector<std::uint8_t> edited = ValidCatalog();
    for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
        edited[input[i] % edited.size()] = input[i + 1];
    }
    DecodeAsEveryShape(edited);
    return 0;
}
