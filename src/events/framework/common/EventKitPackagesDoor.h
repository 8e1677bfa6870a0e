#pragma once

#include <concepts>
#include <optional>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerPackages;

// A module's door on the framework's package store: the one its
// initialization data hands in (tests, tools), else one `Door` made over the
// store on first use; none while there is no store. Main thread.
template <class Interface, std::derived_from<Interface> Door> class EventKitPackagesDoor {
public:
    Interface* Get(Interface* given, SubControllerPackages* packages) {
        if (given) {
            return given;
        }
        if (!_door && packages) {
            _door.emplace(*packages);
        }
        return _door ? &*_door : nullptr;
    }

private:
    std::optional<Door> _door;
};

} // namespace Corvane::Tallyrun::Events::Core
