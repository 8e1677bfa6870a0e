#pragma once

#include "base/Event.h"

namespace Corvane::Tallyrun::Events::Core {

// A module's check of one downloaded package of its event.
class ICommonEventPackageValidator {
public:
    virtual ~ICommonEventPackageValidator() = default;
    // Validate has run.
    virtual bool IsPackageValidated() const = 0;
    // The last validation passed.
    virtual bool IsPackageValid() const = 0;
    // Raised by the validator when it finds its package invalid.
    virtual Base::Event<>& Fail() = 0;
    virtual void Validate() = 0;
};

// A check across several validated packages; no module registers one yet.
class ICommonEventCrossValidator {
public:
    virtual ~ICommonEventCrossValidator() = default;
    virtual bool IsValidated() const = 0;
    virtual bool IsValid() const = 0;
    virtual Base::Event<>& Fail() = 0;
    virtual void Validate() = 0;
    virtual void ResetInvalidState() = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
