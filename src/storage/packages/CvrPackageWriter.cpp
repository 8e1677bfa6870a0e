/*
 * Collects categories and resources, then lays them out as one package in memory. AddResource
 * compresses or copies the bytes at once, so Build only checks the 32-bit limits, works out the
 * offsets and appends the stored bytes behind the tables. Build changes no member and can be
 * called again after further additions. Tables works on its arguments alone, so it can also
 * describe a data area that is produced elsewhere.
 */
#include "storage/packages/CvrPackageWriter.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/data/GZipUtils.h"
#include "storage/packages/CVRCategoryHeader.h"
#include "storage/packages/CVRFileHeader.h"
#include "storage/packages/CVRResourceHeader.h"

#include <algorithm>
#include <limits>

namespace Corvane::CVR {

// Entries keep the order of the calls; they are neither sorted nor checked for a repeated hash.
void CvrPackageWriter::AddCategory(std::uint32_t hashName, std::uint16_t count) {
    _categories.push_back({hashName, count});
}

void CvrPackageWriter::AddResource(std::uint32_t hashName, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MaxField) {
        throw Base::InvalidOperationException(Base::Format(
            "A resource of {0} bytes does not fit a package (at most {1}).", bytes.size(), MaxField));
    }
    // Length is taken from the input before compression, while Build derives the offsets from the
    // size of Stored. In a compressed package the two sizes differ and must not be swapped.
    Entry entry{hashName, static_cast<std::uint32_t>(bytes.size()), {}};
    entry.Stored =
        _compress ? GZipUtils::Compress(bytes) : std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    _resources.push_back(std::move(entry));
}

std::vector<std::uint8_t> CvrPackageWriter::Build() const {
    if (_categories.size() > MaxField || _resources.size() > MaxField) {
        throw Base::InvalidOperationException("Too many categories or resources for one package.");
    }
    std::uint64_t dataSize = 0;
    for (const auto& entry : _resources) {
        dataSize += entry.Stored.size();
    }
    // Every offset must fit 32 bits; the last one starts below dataSize.
    if (!_resources.empty() && dataSize - _resources.back().Stored.size() > MaxField) {
        throw Base::InvalidOperationException(
            Base::Format("The data of the package ({0} bytes) does not fit 32-bit offsets.", dataSize));
    }

    std::vector<CVRCategoryHeader> categories;
    for (const auto& category : _categories) {
        categories.emplace_back(category.Hash, category.Count);
    }
    std::vector<CVRResourceHeader> resources;
    // Kept in 64 bits because the sum after the last entry may exceed 32 bits. Stored sizes of 10,
    // 20 and 5 give the offsets 0, 10 and 30.
    std::uint64_t offset = 0;
    for (const auto& entry : _resources) {
        // The cast loses nothing: offsets never decrease, and the last one was checked above.
        resources.emplace_back(entry.Hash, static_cast<std::uint32_t>(offset), entry.Length);
        offset += entry.Stored.size();
    }
    std::vector<std::uint8_t> package = Tables(_compress, categories, resources);
    package.reserve(package.size() + static_cast<std::size_t>(dataSize));
    for (const auto& entry : _resources) {
        package.insert(package.end(), entry.Stored.begin(), entry.Stored.end());
    }
    return package;
}

std::vector<std::uint8_t> CvrPackageWriter::Tables(bool compress,
                                                   std::span<const CVRCategoryHeader> categories,
                                                   std::span<const CVRResourceHeader> resources) {
    CVRFileHeader header;
    header.resource_definition = Constants::CvrResourceDefinition;
    header.format_verison = Constants::CvrFormatVersion;
    header.data_type =
        static_cast<std::uint8_t>(compress ? CVRDataType::TYPE_COMPRESSED : CVRDataType::TYPE_UNCOMPRESSED);
    header.categories_count = static_cast<std::uint32_t>(categories.size());
    header.resources_count = static_cast<std::uint32_t>(resources.size());

    // Sized in full up front, so the writes through the raw pointer below stay inside the vector
    // and it never reallocates under them.
    std::vector<std::uint8_t> tables(CVRFileHeader::Size + categories.size() * CVRCategoryHeader::Size +
                                     resources.size() * CVRResourceHeader::Size);
    header.ToBytes(tables.data());
    std::uint8_t* at = tables.data() + CVRFileHeader::Size;
    for (const auto& category : categories) {
        category.ToBytes(at);
        at += CVRCategoryHeader::Size;
    }
    for (const auto& resource : resources) {
        resource.ToBytes(at);
        at += CVRResourceHeader::Size;
    }
    return tables;
}

} // namespace Corvane::CVR
