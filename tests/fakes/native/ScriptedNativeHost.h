#pragma once

#include "platform/native/INativeRuntime.h"
#include "platform/native/desktop/DesktopNativeHost.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Fakes {

// One native call as the bridge made it.
struct NativeCall {
    std::string ClassName;
    std::string Method;
    std::vector<Platform::NativeArg> Args;

    // The argument as text, when it is one.
    std::optional<std::string> TextArg(std::size_t index) const;
    std::optional<bool> BoolArg(std::size_t index) const;
};

// The desktop host as tests drive it: in a fresh data folder, without
// automatic messages, recording every call and answering overrides first.
// Installed, it is the runtime's native runtime, and the data folder's
// "persistent" is the runtime's persistent folder (with the modules' data
// folder "CorvaneData" beside it). The bridge's dispatcher and wrapper context
// are the runtime's: a second start of the game with its modules is a
// second runtime.
class ScriptedNativeHost final : public Platform::INativeRuntime {
public:
    struct Options {
        bool AutomaticMessages = false;
        std::string LaunchLink;
    };
    ScriptedNativeHost();
    explicit ScriptedNativeHost(Options options);
    // Reuses a data folder, as a second start of the game does.
    ScriptedNativeHost(std::shared_ptr<Tests::TempDirectory> dataFolder, Options options);
    ~ScriptedNativeHost() override;

    Platform::NativeValue CallStatic(std::string_view className, std::string_view method,
                                     std::span<const Platform::NativeArg> args) override;
    // The desktop host's fields (the build's DEBUG flag).
    Platform::NativeValue GetStaticField(std::string_view className, std::string_view field) override {
        return _host->GetStaticField(className, field);
    }

    // Answers every call of the method (by its short class name, such as
    // "ConsentPlugin" or "VaneUtils") with the value, or runs the function.
    void Answer(std::string_view shortClass, std::string_view method, Platform::NativeValue value);
    void Answer(std::string_view shortClass, std::string_view method,
                std::function<Platform::NativeValue(std::span<const Platform::NativeArg>)> answer);

    std::vector<NativeCall> Calls() const;
    // "ShortClass.Method" of every call, in order.
    std::vector<std::string> CallNames() const;
    std::vector<NativeCall> CallsOf(std::string_view method) const;
    void ClearCalls();

    void Emit(std::string message, std::string data) { _host->Emit(std::move(message), std::move(data)); }
    void EmitAndWait(std::string message, std::string data) {
        _host->EmitAndWait(std::move(message), std::move(data));
    }
    void Flush() { _host->Flush(); }

    Platform::DesktopNativeHost& Host() { return *_host; }
    const std::shared_ptr<Tests::TempDirectory>& DataFolder() const { return _dataFolder; }
    std::filesystem::path NativeFolder() const { return _dataFolder->Path() / "native"; }
    std::filesystem::path PersistentFolder() const { return _dataFolder->Path() / "persistent"; }

private:
    std::shared_ptr<Tests::TempDirectory> _dataFolder;
    std::unique_ptr<Platform::DesktopNativeHost> _host;
    mutable std::mutex _mutex;
    std::vector<NativeCall> _calls;
    std::map<std::string, std::function<Platform::NativeValue(std::span<const Platform::NativeArg>)>,
             std::less<>>
        _answers;
};

// Installs a ScriptedNativeHost as the runtime for a scope.
std::shared_ptr<ScriptedNativeHost> InstallScriptedHost(std::shared_ptr<ScriptedNativeHost> host);

} // namespace Corvane::Fakes
