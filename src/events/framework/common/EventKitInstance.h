#pragma once

#include "events/framework/common/ICommonEventInstance.h"

#include <type_traits>

namespace Corvane::Tallyrun::Events::Core {

// A live event's gate to its banner and full UI as the kit's modules keep
// it: closed until the event launches, then open for good, the banner with
// it. `Interface` is the module's event interface (ICommonEventInstance or
// one built on it); `Hosts` are the event's own hosts (its state host) that
// ask the same IsCanShowFullUi, taken as protected bases so that they stay
// the event's own. A module whose banner opens apart overrides
// IsCanShowBanner. Main thread.
template <class Interface, class... Hosts> class EventKitInstance : public Interface, protected Hosts... {
    static_assert(std::is_base_of_v<ICommonEventInstance, Interface>);

public:
    using typename ICommonEventInstance::CanShowFullUiEvent;

    bool IsCanShowBanner() const override { return _isCanShowFullUi; }
    bool IsCanShowFullUi() const override { return _isCanShowFullUi; }
    CanShowFullUiEvent& CanShowFullUi() override { return _canShowFullUi; }

protected:
    // Opens the full UI and tells every listener, each time it is called.
    void OpenFullUi() {
        _isCanShowFullUi = true;
        _canShowFullUi.Invoke();
    }

private:
    bool _isCanShowFullUi = false;
    CanShowFullUiEvent _canShowFullUi;
};

} // namespace Corvane::Tallyrun::Events::Core
