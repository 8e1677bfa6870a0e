#pragma once

#include "base/Event.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/common/ICommonEventPackageValidator.h"
#include "events/framework/records/MasterConfig.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Core {

// What every module's check of one downloaded package shares: the package,
// the event's analytics identity and the two flags. The framework calls
// Validate only while IsPackageValidated is false; the module's failure
// handler clears the flags (ResetFlags) before the package is downloaded
// afresh. A subclass ends each Validate in PassLogic and its callback, or in
// its report and FailLogic; nothing is thrown. Main thread.
class CommonEventPackageValidatorBase : public ICommonEventPackageValidator {
public:
    CommonEventPackageValidatorBase(Records::MasterConfigEventPackage package,
                                    Analytics::AnalyticsEventMeta analyticsEventMeta)
        : _package(std::move(package)), _analyticsEventMeta(std::move(analyticsEventMeta)) {}

    bool IsPackageValidated() const override { return _isPackageValidated; }
    bool IsPackageValid() const override { return _isPackageValid; }
    Base::Event<>& Fail() override { return _fail; }
    // Drops the success callback: a later pass hands nothing on.
    virtual void Terminate() {}
    void ResetFlags() {
        _isPackageValidated = false;
        _isPackageValid = false;
    }

    const Records::MasterConfigEventPackage& Package() const { return _package; }
    const Analytics::AnalyticsEventMeta& AnalyticsEventMeta() const { return _analyticsEventMeta; }

protected:
    void PassLogic() {
        _isPackageValidated = true;
        _isPackageValid = true;
    }
    // IsPackageValid keeps its value: a package that passed once and fails a
    // later check stays usable until its flags are reset.
    void FailLogic() {
        _isPackageValidated = true;
        _fail.Invoke();
    }

private:
    Records::MasterConfigEventPackage _package;
    Analytics::AnalyticsEventMeta _analyticsEventMeta;
    bool _isPackageValidated = false;
    bool _isPackageValid = false;
    Base::Event<> _fail;
};

} // namespace Corvane::Tallyrun::Events::Core
