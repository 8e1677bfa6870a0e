#pragma once

#include "events/framework/common/EventKitPackageValidatorBase.h"

#include <string_view>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The check of one downloaded package of an event (the framework's kit). It
// validates once: the framework calls Validate only while
// IsPackageValidated is false, until ResetFlags. A pass ends in the
// validator's callback, a failure in one handled-exception report (sent by
// the step that failed) and one Fail; nothing is thrown. Main thread.
class SnakesAndLaddersValidatorBase : public Core::EventKitPackageValidatorBase {
public:
    using Core::EventKitPackageValidatorBase::EventKitPackageValidatorBase;

protected:
    // Reason invalid_value.
    void ReportInvalid(std::string_view message) const override;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
