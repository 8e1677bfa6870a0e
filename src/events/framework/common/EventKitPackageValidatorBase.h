#pragma once

#include "events/framework/common/CommonEventPackageValidatorBase.h"

#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

// What a failed check does to IsPackageValid: most modules keep its value
// (a package that passed once stays usable until its flags are reset), some
// clear it at once.
enum class EventKitPackageFailure { KeepsValid, ClearsValid };

// A module's package validators' base: the framework's flags and the
// module's report of a failed step. A check ends in Pass (the flags, then
// the callback) or in FailWith (the report, then Fail); nothing is thrown.
// Main thread.
class EventKitPackageValidatorBase : public CommonEventPackageValidatorBase {
public:
    EventKitPackageValidatorBase(Records::MasterConfigEventPackage package,
                                 Analytics::AnalyticsEventMeta analyticsEventMeta,
                                 EventKitPackageFailure failure = EventKitPackageFailure::KeepsValid)
        : CommonEventPackageValidatorBase(std::move(package), std::move(analyticsEventMeta)),
          _failure(failure) {}

protected:
    void FailLogic() {
        if (_failure == EventKitPackageFailure::ClearsValid) {
            ResetFlags();
        }
        CommonEventPackageValidatorBase::FailLogic();
    }
    // Reports `message` as the package's validation error, then fails.
    void FailWith(std::string_view message) {
        ReportInvalid(message);
        FailLogic();
    }
    // The module's report of the package's validation error.
    virtual void ReportInvalid(std::string_view message) const = 0;

private:
    EventKitPackageFailure _failure;
};

// One validator over the module's package source: keeps the source and the
// success callback, which Terminate drops. `Source` must outlive it.
template <class ModuleBase, class Source, class Delegate> class EventKitPackageValidator : public ModuleBase {
public:
    using ValidDelegate = Delegate;

    EventKitPackageValidator(Records::MasterConfigEventPackage package, Source& source,
                             Analytics::AnalyticsEventMeta analyticsEventMeta, Delegate onValid)
        : ModuleBase(std::move(package), std::move(analyticsEventMeta)), _source(&source),
          _onValid(std::move(onValid)) {}

    void Terminate() override { _onValid = nullptr; }

protected:
    Source& Sources() const { return *_source; }
    // Both flags set, then what was loaded goes to the callback (none once
    // terminated).
    template <class... Args> void Pass(Args&&... args) {
        this->PassLogic();
        if (_onValid) {
            _onValid(std::forward<Args>(args)...);
        }
    }

private:
    Source* _source;
    Delegate _onValid;
};

} // namespace Corvane::Tallyrun::Events::Core
