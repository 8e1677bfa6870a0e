#pragma once

#include "storage/packages/CVRCategoryHeader.h"
#include "storage/packages/CVRResourceHeader.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Corvane::CVR {

// Lays out a package: file header, category table, resource table, then the
// data of each resource in the order added, each offset following the one
// before. A compressed package (data_type 2) holds one gzip member per
// resource; header lengths are always the uncompressed sizes.
class CvrPackageWriter {
public:
    // The most a count, a length or an offset of the package's 32-bit
    // fields holds.
    static constexpr std::uint64_t MaxField = std::numeric_limits<std::uint32_t>::max();

    explicit CvrPackageWriter(bool compress) : _compress(compress) {}

    void AddCategory(std::uint32_t hashName, std::uint16_t count);
    void AddResource(std::uint32_t hashName, std::span<const std::uint8_t> bytes);

    // The whole package. Throws InvalidOperationException when a count, a
    // length or the data area does not fit its 32-bit field.
    std::vector<std::uint8_t> Build() const;

    // The start of a package, before its data area: the file header and both
    // tables. Offsets count from the data area's start, and a resource's
    // length is its uncompressed size. Counts must fit 32 bits.
    static std::vector<std::uint8_t> Tables(bool compress, std::span<const CVRCategoryHeader> categories,
                                            std::span<const CVRResourceHeader> resources);

private:
    struct Entry {
        std::uint32_t Hash;
        std::uint32_t Length;
        std::vector<std::uint8_t> Stored; // as written to the data area
    };
    struct Category {
        std::uint32_t Hash;
        std::uint16_t Count;
    };

    bool _compress;
    std::vector<Category> _categories;
    std::vector<Entry> _resources;
};

} // namespace Corvane::CVR
