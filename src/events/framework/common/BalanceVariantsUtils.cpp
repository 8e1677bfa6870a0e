#include "events/framework/common/BalanceVariantsUtils.h"

#include "storage/serialization/VaneSerializer.h"

namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils {

namespace {

using Serialization::VaneSerializer;

constexpr auto ReadUInt = &VaneSerializer::DeserializeItem<std::uint32_t>;

void WriteUInt(Serialization::WriteBuffer buffer, std::int32_t& position, std::uint32_t value) {
    VaneSerializer::Serialize(buffer, position, value);
}

} // namespace

VariantsResult<VariantsTable> TryParseVariantsTable(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return Base::Fail(VariantsFailure::NoTable, "variants table bytes are null or empty");
    }
    std::int32_t position = 0;
    auto table = VaneSerializer::TryDeserializeDictionary<std::uint32_t, std::uint32_t>(bytes, position, ReadUInt, ReadUInt);
    if (!table) {
        return Base::Fail(VariantsFailure::ParseError, VaneSerializer::MessageOf(table.Error().exception));
    }
    return std::move(*table);
}

VariantsResult<VariantsTable> TryExtractVariantsTable(const ICommonEventPackages& packages,
                                                      const Records::MasterConfigEventPackage& package) {
    const auto bytes = packages.GetCvrResourceBytes(package.PackageType, package.PackageId, VariantsTableName);
    return TryParseVariantsTable(bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>());
}

VariantsResult<std::uint32_t> TrySelectBalanceVariant(const ICommonEventPackages& packages,
                                                      const Records::MasterConfigEventPackage* package,
                                                      std::uint32_t variantIndex) {
    if (variantIndex == 0) {
        return 0u;
    }
    if (!package) {
        return Base::Fail(VariantsFailure::NoPackage, "package is null");
    }
    auto table = TryExtractVariantsTable(packages, *package);
    if (!table) {
        return table.Error();
    }
    if (const std::uint32_t* variant = table->Find(variantIndex)) {
        return *variant;
    }
    return Base::Fail(VariantsFailure::NotFound, "variant not found in table");
}

VariantsResult<std::vector<std::uint8_t>> TryPackVariantsTable(const VariantsTable& table) {
    if (table.Count() == 0) {
        return Base::Fail(VariantsFailure::EmptyTable, "variants table is empty");
    }
    std::int32_t size = 0;
    VaneSerializer::GetSize(size, table, 4, 4);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::int32_t position = 0;
    VaneSerializer::Serialize(Serialization::WriteBuffer(bytes), position, table, WriteUInt, WriteUInt);
    return bytes;
}

} // namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils
