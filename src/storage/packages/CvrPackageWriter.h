#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::CVR {

// Lays out a package: file header, category table, resource table, then the
// data of each resource in the order added, each offset following the one
// before. A compressed package (data_type 2) holds one gzip member per
// resource; header lengths are always the uncompressed sizes.
class CvrPackageWriter {
public:
    explicit CvrPackageWriter(bool compress) : _compress(compress) {}

    void AddCategory(std::uint32_t hashName, std::uint16_t count);
    void AddResource(std::uint32_t hashName, std::span<const std::uint8_t> bytes);

    // The whole package. Throws InvalidOperationException when a count, a
    // length or the data area does not fit its 32-bit field.
    std::vector<std::uint8_t> Build() const;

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
