#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/records/VariantsTableBytes.h"

#include <cstdint>
#include <string>
#include <vector>

// A balance variant through a package's "variants_table" resource (its
// bytes: VariantsTableBytes.h).
namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils {

// Index 0 is variant 0 without reading anything; `package` may be null.
VariantsResult<std::uint32_t> TrySelectBalanceVariant(const ICommonEventPackages& packages,
                                                      const Records::MasterConfigEventPackage* package,
                                                      std::uint32_t variantIndex);
VariantsResult<VariantsTable> TryExtractVariantsTable(const ICommonEventPackages& packages,
                                                      const Records::MasterConfigEventPackage& package);

} // namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils
