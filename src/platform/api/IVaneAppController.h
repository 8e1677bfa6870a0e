#pragma once

#include "core/runtime/DateTime.h"

namespace Corvane::Platform {

// The app module of the platform bridge: the app's life cycle as the native
// plugins report it.
class IVaneAppController {
public:
    virtual ~IVaneAppController() = default;

    // The app's install date as the app module reports it: the identification
    // plugin's install time (marked UTC), or the creation time of the
    // persistent data folder when the plugin has none.
    virtual Core::DateTime InstallDate() const = 0;
};

} // namespace Corvane::Platform
