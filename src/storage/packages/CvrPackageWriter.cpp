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

namespace {

constexpr std::uint64_t MaxField = std::numeric_limits<std::uint32_t>::max();

} // namespace

void CvrPackageWriter::AddCategory(std::uint32_t hashName, std::uint16_t count) {
    _categories.push_back({hashName, count});
}

void CvrPackageWriter::AddResource(std::uint32_t hashName, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MaxField) {
        throw Base::InvalidOperationException(Base::Format(
            "A resource of {0} bytes does not fit a package (at most {1}).", bytes.size(), MaxField));
    }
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

    CVRFileHeader header;
    header.resource_definition = Constants::CvrResourceDefinition;
    header.format_verison = Constants::CvrFormatVersion;
    header.data_type =
        static_cast<std::uint8_t>(_compress ? CVRDataType::TYPE_COMPRESSED : CVRDataType::TYPE_UNCOMPRESSED);
    header.categories_count = static_cast<std::uint32_t>(_categories.size());
    header.resources_count = static_cast<std::uint32_t>(_resources.size());

    const std::size_t tables = CVRFileHeader::Size + _categories.size() * CVRCategoryHeader::Size +
                               _resources.size() * CVRResourceHeader::Size;
    std::vector<std::uint8_t> package(tables + static_cast<std::size_t>(dataSize));
    header.ToBytes(package.data());
    std::uint8_t* at = package.data() + CVRFileHeader::Size;
    for (const auto& category : _categories) {
        CVRCategoryHeader(category.Hash, category.Count).ToBytes(at);
        at += CVRCategoryHeader::Size;
    }
    std::uint64_t offset = 0;
    std::uint8_t* data = package.data() + tables;
    for (const auto& entry : _resources) {
        CVRResourceHeader(entry.Hash, static_cast<std::uint32_t>(offset), entry.Length).ToBytes(at);
        at += CVRResourceHeader::Size;
        std::copy(entry.Stored.begin(), entry.Stored.end(), data + offset);
        offset += entry.Stored.size();
    }
    return package;
}

} // namespace Corvane::CVR
