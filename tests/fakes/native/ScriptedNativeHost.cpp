/*
 * Stands in front of a desktop native host: a static call is first recorded, then answered by a
 * scripted function if one is set for its class and method, and otherwise passed on to the desktop
 * host. Scripts are keyed by the class name without its package. One mutex guards both the record
 * and the scripts, and the readers return copies, so later calls don't change what a test already
 * holds.
 */
#include "fakes/native/ScriptedNativeHost.h"

#include "core/utils/ApplicationUtils.h"

namespace Corvane::Fakes {

namespace {
// Keeps what follows the last dot: "a.b.Ads" has it at index 3 and gives "Ads", and a name without
// a dot comes back whole.
std::string ShortName(std::string_view className) {
    const auto dot = className.rfind('.');
    return std::string(dot == std::string_view::npos ? className : className.substr(dot + 1));
}
} // namespace

// Empty both past the end and for another type: with the arguments ("x", true), index 0 gives "x"
// while 1 and 2 give nothing.
std::optional<std::string> NativeCall::TextArg(std::size_t index) const {
    if (index < Args.size()) {
        if (const auto* text = std::get_if<std::string>(&Args[index])) {
            return *text;
        }
    }
    return std::nullopt;
}

std::optional<bool> NativeCall::BoolArg(std::size_t index) const {
    if (index < Args.size()) {
        if (const auto* value = std::get_if<bool>(&Args[index])) {
            return *value;
        }
    }
    return std::nullopt;
}

ScriptedNativeHost::ScriptedNativeHost() : ScriptedNativeHost(Options{}) {}

ScriptedNativeHost::ScriptedNativeHost(Options options)
    : ScriptedNativeHost(std::make_shared<Tests::TempDirectory>(), std::move(options)) {}

// Taking the folder from outside lets a second host start on the files an earlier one left.
ScriptedNativeHost::ScriptedNativeHost(std::shared_ptr<Tests::TempDirectory> dataFolder, Options options)
    : _dataFolder(std::move(dataFolder)) {
    // The game's layout: the modules' data folder lies beside the persistent
    // one, so both stay inside this test's folder.
    std::filesystem::create_directories(PersistentFolder());
    Utils::ApplicationUtils::SetPersistentDirectory(PersistentFolder().string());
    Platform::DesktopNativeHost::Options hostOptions;
    hostOptions.Folder = NativeFolder();
    hostOptions.AutomaticMessages = options.AutomaticMessages;
    hostOptions.LaunchLink = options.LaunchLink;
    _host = std::make_unique<Platform::DesktopNativeHost>(std::move(hostOptions));
}

ScriptedNativeHost::~ScriptedNativeHost() {
    // Ends the desktop host while _dataFolder is still held, whatever the order of the members.
    _host.reset();
}

Platform::NativeValue ScriptedNativeHost::CallStatic(std::string_view className, std::string_view method,
                                                     std::span<const Platform::NativeArg> args) {
    std::function<Platform::NativeValue(std::span<const Platform::NativeArg>)> answer;
    {
        // The lock covers just the record and the lookup. The answer is copied out and run
        // unlocked, so it may itself call Answer or Calls on this host.
        const std::lock_guard lock(_mutex);
        _calls.push_back({std::string(className), std::string(method), {args.begin(), args.end()}});
        const auto found = _answers.find(ShortName(className) + "." + std::string(method));
        if (found != _answers.end()) {
            answer = found->second;
        }
    }
    return answer ? answer(args) : _host->CallStatic(className, method, args);
}

void ScriptedNativeHost::Answer(std::string_view shortClass, std::string_view method,
                                Platform::NativeValue value) {
    Answer(shortClass, method, [value](std::span<const Platform::NativeArg>) { return value; });
}

// A second answer for the same key replaces the first, and an empty function hands the call back
// to the desktop host. Classes that differ only in package share a key.
void ScriptedNativeHost::Answer(
    std::string_view shortClass, std::string_view method,
    std::function<Platform::NativeValue(std::span<const Platform::NativeArg>)> answer) {
    const std::lock_guard lock(_mutex);
    _answers[std::string(shortClass) + "." + std::string(method)] = std::move(answer);
}

std::vector<NativeCall> ScriptedNativeHost::Calls() const {
    const std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<std::string> ScriptedNativeHost::CallNames() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const NativeCall& call : _calls) {
        names.push_back(ShortName(call.ClassName) + "." + call.Method);
    }
    return names;
}

// Matches the method name alone, whatever the class, in the order of the calls.
std::vector<NativeCall> ScriptedNativeHost::CallsOf(std::string_view method) const {
    const std::lock_guard lock(_mutex);
    std::vector<NativeCall> found;
    for (const NativeCall& call : _calls) {
        if (call.Method == method) {
            found.push_back(call);
        }
    }
    return found;
}

void ScriptedNativeHost::ClearCalls() {
    const std::lock_guard lock(_mutex);
    _calls.clear();
}

// Returns the pointer it has just installed, so a test can create, install and keep the host in
// one expression.
std::shared_ptr<ScriptedNativeHost> InstallScriptedHost(std::shared_ptr<ScriptedNativeHost> host) {
    Platform::NativeRuntime::Set(host);
    return host;
}

} // namespace Corvane::Fakes
