#pragma once

#include "base/Event.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/common/ICommonEventPackageValidator.h"
#include "events/framework/records/MasterConfig.h"

#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Events::Postcard {

// The check of one downloaded package of an event. It ends in one of two
// ways and throws nothing: a pass (both flags set, then the validator's
// callback) or a failure (the report of the step that failed, IsPackageValid
// false, then Fail). The framework validates only while IsPackageValidated
// is false; the package controller clears the flags before the package is
// downloaded again. Main thread.
class PostcardValidatorBase : public Core::ICommonEventPackageValidator {
public:
    PostcardValidatorBase(Core::Records::MasterConfigEventPackage package,
                          Core::Analytics::AnalyticsEventMeta analyticsEventMeta)
        : _package(std::move(package)), _analyticsEventMeta(std::move(analyticsEventMeta)) {}

    bool IsPackageValidated() const override { return _isPackageValidated; }
    bool IsPackageValid() const override { return _isPackageValid; }
    Base::Event<>& Fail() override { return _fail; }
    // Drops the success callback: a later pass registers nothing.
    virtual void Terminate() {}
    void ResetFlags() {
        _isPackageValidated = false;
        _isPackageValid = false;
    }

    const Core::Records::MasterConfigEventPackage& Package() const { return _package; }
    const Core::Analytics::AnalyticsEventMeta& AnalyticsEventMeta() const { return _analyticsEventMeta; }

protected:
    void PassLogic() {
        _isPackageValidated = true;
        _isPackageValid = true;
    }
    void FailLogic() {
        _isPackageValidated = true;
        _isPackageValid = false;
        _fail.Invoke();
    }
    // Reports `message` as the package's validation error, then fails.
    void FailWith(std::string_view message);

private:
    Core::Records::MasterConfigEventPackage _package;
    Core::Analytics::AnalyticsEventMeta _analyticsEventMeta;
    bool _isPackageValidated = false;
    bool _isPackageValid = false;
    Base::Event<> _fail;
};

} // namespace Corvane::Tallyrun::Events::Postcard
