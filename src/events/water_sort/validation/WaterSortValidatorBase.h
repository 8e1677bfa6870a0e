#pragma once

#include "events/framework/common/EventKitPackageValidatorBase.h"

#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// The framework's check of one downloaded package, with the module's report
// of a failed step. A pass ends in the validator's callback; a failure in
// FailWith. Main thread.
class WaterSortValidatorBase : public Core::EventKitPackageValidatorBase {
public:
    using Core::EventKitPackageValidatorBase::EventKitPackageValidatorBase;

protected:
    void ReportInvalid(std::string_view message) const override;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
