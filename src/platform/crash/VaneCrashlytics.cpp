/*
 * Ties the component's Awake to the one-time log hook of the installed reporter.
 */
#include "platform/crash/VaneCrashlytics.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "platform/crash/VaneCrashReporter.h"

namespace Corvane::Platform {

void VaneCrashlytics::Awake() {
    const auto reporter = CrashReports::Installed();
    if (!reporter || !reporter->AttachLogHook(_spamCount, _errorAsNonFatal)) {
        return;
    }
    // Only a root object is marked; one with a parent is left as it is.
    if (!gameObject()->transform()->parent()) {
        Engine::Object::DontDestroyOnLoad(gameObject());
    }
}

} // namespace Corvane::Platform
