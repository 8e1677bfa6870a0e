/*
 * Turns a variant index into a balance variant by reading the table stored in an event package.
 * Selection extracts and parses the table on each call, keeping nothing between calls.
 */
#include "events/framework/common/BalanceVariantsUtils.h"

namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils {

VariantsResult<VariantsTable> TryExtractVariantsTable(const ICommonEventPackages& packages,
                                                      const Records::MasterConfigEventPackage& package) {
    const auto bytes =
        packages.GetCvrResourceBytes(package.PackageType, package.PackageId, VariantsTableName);
    // A missing resource is parsed as zero bytes, so the parser decides the outcome for both
    // cases.
    return TryParseVariantsTable(bytes ? std::span<const std::uint8_t>(*bytes)
                                       : std::span<const std::uint8_t>());
}

VariantsResult<std::uint32_t> TrySelectBalanceVariant(const ICommonEventPackages& packages,
                                                      const Records::MasterConfigEventPackage* package,
                                                      std::uint32_t variantIndex) {
    // Has to precede the null check, because index 0 is valid without a package.
    if (variantIndex == 0) {
        return 0u;
    }
    if (!package) {
        return Base::Fail(VariantsFailure::NoPackage, "package is null");
    }
    auto table = TryExtractVariantsTable(packages, *package);
    if (!table) {
        // The parser's error is passed on unchanged.
        return table.Error();
    }
    // With a table that maps 3 to 7, index 3 gives 7, and an index without an entry gives
    // NotFound. The value is copied out because the table is a local.
    if (const std::uint32_t* variant = table->Find(variantIndex)) {
        return *variant;
    }
    return Base::Fail(VariantsFailure::NotFound, "variant not found in table");
}

} // namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils
