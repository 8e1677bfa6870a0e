#pragma once

#include "base/Event.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/common/ICommonEventPackageValidator.h"
#include "events/framework/records/MasterConfig.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The check of one downloaded package of an event. It validates once: the
// framework calls Validate only while IsPackageValidated is false, until
// ResetFlags. A pass
// ends in the validator's callback, a failure in one handled-exception
// report (already sent by the step that failed) and one Fail; nothing is
// thrown. Main thread.
class SnakesAndLaddersValidatorBase : public Core::ICommonEventPackageValidator {
public:
    SnakesAndLaddersValidatorBase(Core::Records::MasterConfigEventPackage package,
                                  Core::Analytics::AnalyticsEventMeta analyticsEventMeta)
        : _package(std::move(package)), _analyticsEventMeta(std::move(analyticsEventMeta)) {}

    bool IsPackageValidated() const override { return _isPackageValidated; }
    bool IsPackageValid() const override { return _isPackageValid; }
    Base::Event<>& Fail() override { return _fail; }
    // Drops the validator's delegates.
    virtual void Terminate() {}
    // Before the package is downloaded afresh after a failure.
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
        _fail.Invoke();
    }

private:
    Core::Records::MasterConfigEventPackage _package;
    Core::Analytics::AnalyticsEventMeta _analyticsEventMeta;
    bool _isPackageValidated = false;
    bool _isPackageValid = false;
    Base::Event<> _fail;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
