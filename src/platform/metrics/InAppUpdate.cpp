#include "platform/metrics/InAppUpdate.h"

#include "platform/bridge/AndroidInvoker.h"

namespace Corvane::Platform::InAppUpdate {

namespace {
constexpr std::string_view Tag = "[InAppUpdate]";
} // namespace

bool IsUpdateReadyToInstall() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "IsUpdateReadyToInstall", Tag);
}

bool TryToInstallUpdate() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "InstallUpdate", Tag);
}

} // namespace Corvane::Platform::InAppUpdate
