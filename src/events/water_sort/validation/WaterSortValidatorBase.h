#pragma once

#include "events/framework/common/CommonEventPackageValidatorBase.h"

#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// The framework's check of one downloaded package, with the module's report
// of a failed step. A pass ends in the validator's callback; a failure in
// FailWith. Main thread.
class WaterSortValidatorBase : public Core::CommonEventPackageValidatorBase {
public:
    using Core::CommonEventPackageValidatorBase::CommonEventPackageValidatorBase;

protected:
    // Reports `message` as the package's validation error, then fails.
    void FailWith(std::string_view message);
};

} // namespace Corvane::Tallyrun::Events::WaterSort
