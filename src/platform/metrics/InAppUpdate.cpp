/*
 * Both functions are direct static calls into the Android update plugin and keep no state; the
 * quoted names must match the plugin's methods, and InstallUpdate differs from the C++ name.
 */
#include "platform/metrics/InAppUpdate.h"

#include "platform/bridge/AndroidInvoker.h"

namespace Corvane::Platform::InAppUpdate {

namespace {
constexpr std::string_view InAppUpdateTag = "[InAppUpdate]";
} // namespace

bool IsUpdateReadyToInstall() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "IsUpdateReadyToInstall",
                                            InAppUpdateTag);
}

bool TryToInstallUpdate() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "InstallUpdate", InAppUpdateTag);
}

} // namespace Corvane::Platform::InAppUpdate
