// Sends arbitrary native messages (a name and a data text) through the one
// native channel to the platform modules that listen on it: the remote
// configuration, the A/B tests, the device utilities (rating dialog,
// permissions, deep links), the app module (consent, sessions, support)
// and the deep-link provider. Whatever the data, a module keeps its last
// good state or its default; none may crash or throw out of the channel.
//
// The first byte picks a message name the modules know (or, rarely, takes a
// name from the input); the rest is the data.

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "platform/ab/VaneAbController.h"
#include "platform/app/VaneAppController.h"
#include "platform/bridge/VaneDispatcher.h"
#include "platform/config/VaneConfig.h"
#include "platform/native/INativeRuntime.h"
#include "platform/utils/VaneUtils.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace Corvane;
using namespace Corvane::Platform;

// A device whose plugins answer nothing to every call.
class SilentDevice final : public INativeRuntime {
public:
    NativeValue CallStatic(std::string_view, std::string_view, std::span<const NativeArg>) override {
        return std::monostate{};
    }
};

constexpr const char* Names[] = {
    "CConfigReceived",           "CABTestUpdated",        "CConsent",
    "CContactSupport",           "CDeeplinkActivated",    "CDeleteUserData",
    "CLApplicationStateChanged", "CLSessionStateChanged", "CPermissionRequestResult",
    "CRDialogStateChanged",      "CTicketsCountUpdated",  "CASdkInitialized"};

struct Modules {
    Modules() {
        NativeRuntime::Set(std::make_shared<SilentDevice>());
        Config = VaneConfig::Create("1.0", nullptr);
        Config->Initialize();
        Ab = VaneAbController::Create();
        Ab->Initialize();
        Utils = VaneUtils::Create();
        Utils->Initialize();
        App = VaneAppController::Create();
        App->Initialize();
        Links = std::make_unique<VaneDeeplinkProvider>(App);
        Links->Initialize();
    }
    Core::InstalledRuntime Runtime;
    Engine::Gamehost Host;
    std::shared_ptr<VaneConfig> Config;
    std::shared_ptr<VaneAbController> Ab;
    std::shared_ptr<VaneUtils> Utils;
    std::shared_ptr<VaneAppController> App;
    std::unique_ptr<VaneDeeplinkProvider> Links;
};

Modules& TheModules() {
    static Modules modules;
    return modules;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheModules();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Modules& modules = TheModules();
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string name;
    constexpr std::size_t Known = sizeof(Names) / sizeof(Names[0]);
    if (data[0] < 250) {
        name = Names[data[0] % Known];
    } else {
        const std::size_t cut = text.find('\n');
        name = text.substr(0, cut);
        text = cut == std::string::npos ? std::string{} : text.substr(cut + 1);
    }
    VaneDispatcher::OnMessage(name, text);
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
    modules.Host.Step(0.1f);
    // The modules' answers after the message.
    if (modules.Config->IsConfigLoaded()) {
        (void)modules.Config->GetConfigValue("t", 0);
    }
    (void)modules.Links->GetDeeplink();
    return 0;
}
