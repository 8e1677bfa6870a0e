#pragma once

#include "events/framework/common/EventKitPackageValidatorBase.h"

#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Events::Postcard {

// The check of one downloaded package of an event (the framework's kit). A
// failure reports the step that failed and leaves IsPackageValid false at
// once, then raises Fail. Main thread.
class PostcardValidatorBase : public Core::EventKitPackageValidatorBase {
public:
    PostcardValidatorBase(Core::Records::MasterConfigEventPackage package,
                          Core::Analytics::AnalyticsEventMeta analyticsEventMeta)
        : EventKitPackageValidatorBase(std::move(package), std::move(analyticsEventMeta),
                                       Core::EventKitPackageFailure::ClearsValid) {}

protected:
    void ReportInvalid(std::string_view message) const override;
};

} // namespace Corvane::Tallyrun::Events::Postcard
