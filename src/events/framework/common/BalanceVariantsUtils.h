#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Result.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "storage/serialization/Dictionary.h"

// A balance variant through a package's "variants_table" resource: a map of
// variant index to variant, both unsigned 32-bit, in the record format's
// dictionary encoding (a 16-bit count, then each key and value).
namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils {

enum class VariantsFailure { NoPackage, NoTable, ParseError, NotFound, EmptyTable };
template <typename T>
using VariantsResult = Base::Result<T, VariantsFailure>;
using VariantsTable = Serialization::Dictionary<std::uint32_t, std::uint32_t>;

inline constexpr std::string_view VariantsTableName = "variants_table";

// Index 0 is variant 0 without reading anything; `package` may be null.
VariantsResult<std::uint32_t> TrySelectBalanceVariant(const ICommonEventPackages& packages,
                                                      const Records::MasterConfigEventPackage* package,
                                                      std::uint32_t variantIndex);
VariantsResult<VariantsTable> TryExtractVariantsTable(const ICommonEventPackages& packages,
                                                      const Records::MasterConfigEventPackage& package);
// The resource's bytes, saved under VariantsTableName.
VariantsResult<std::vector<std::uint8_t>> TryPackVariantsTable(const VariantsTable& table);
VariantsResult<VariantsTable> TryParseVariantsTable(std::span<const std::uint8_t> bytes);

} // namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils
