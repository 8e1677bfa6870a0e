#pragma once

#include "base/Result.h"
#include "storage/serialization/Dictionary.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The bytes of a package's "variants_table" resource: a map of variant index
// to variant, both unsigned 32-bit, in the record format's dictionary
// encoding (a 16-bit count, then each key and value). Apart from the
// selection over the packages so that the tools that build packages share it.
namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils {

enum class VariantsFailure { NoPackage, NoTable, ParseError, NotFound, EmptyTable };
template <typename T> using VariantsResult = Base::Result<T, VariantsFailure>;
using VariantsTable = Serialization::Dictionary<std::uint32_t, std::uint32_t>;

inline constexpr std::string_view VariantsTableName = "variants_table";

// The resource's bytes, saved under VariantsTableName.
VariantsResult<std::vector<std::uint8_t>> TryPackVariantsTable(const VariantsTable& table);
VariantsResult<VariantsTable> TryParseVariantsTable(std::span<const std::uint8_t> bytes);

} // namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils
