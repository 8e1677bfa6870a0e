#pragma once

#include "base/Event.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {

// One live event of a common event module, owned by the module's processor
// from its creation to MoveToFullyFinished.
class ICommonEventInstance {
public:
    using CanShowFullUiEvent = Base::Event<>;

    virtual ~ICommonEventInstance() = default;
    virtual std::uint32_t EventId() const = 0;
    virtual bool IsLevelsValid() const = 0;
    virtual bool IsCanShowBanner() const = 0;
    virtual bool IsCanShowFullUi() const = 0;
    // Raised when IsCanShowFullUi becomes true.
    virtual CanShowFullUiEvent& CanShowFullUi() = 0;
    // Called once, right after the processor stored the instance.
    virtual void Initialize() = 0;
    // A newer configuration of the same event id.
    virtual void UpdateConfig(const Records::MasterConfigEvent& config) = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
