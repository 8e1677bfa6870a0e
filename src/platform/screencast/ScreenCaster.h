#pragma once

#include "engine/Behaviour.h"
#include "platform/screencast/IIteratorProvider.h"
#include "platform/screencast/IterationDescription.h"
#include "platform/screencast/ScreencastFailure.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Platform {

// The screenshot tool: walks the host's instructions once per language,
// captures each element through the provider and archives the run. A run
// is a routine of this component and ends by destroying its object; a
// failure of the provider ends it early (no completion, no archive) and is
// kept in LastFailure(). Main thread only.
class ScreenCaster : public Engine::Behaviour {
public:
    using Instructions = std::vector<IterationDescription>;
    using SetLanguage = std::function<void(const std::string&)>;

    void ScreencastAllScenes(Instructions list, std::vector<std::string> localizations,
                             SetLanguage setAppLanguage, ScreenCasterGroupByMode mode);
    void ScreencastAllScenes(Instructions list, std::vector<std::string> localizations,
                             SetLanguage setAppLanguage, std::function<void()> complition,
                             ScreenCasterGroupByMode mode);
    // Driven by the launch parameters (see AdbParametersManager): runs only
    // when "screencaster" is "on"; bad parameters throw ScreencasterException
    // here, before anything is captured.
    void ScreencastAllScenes(Instructions list, std::vector<std::string> localizations,
                             SetLanguage setAppLanguage, std::function<void()> complition,
                             const nlohmann::json& launchParameters);

    ScreencastResult CaptureFrame(const std::string& name);
    Engine::Routine ProceedInstruction(IterationDescription instruction);
    Engine::Routine
    ProceedInstructions(Instructions instructions,
                        std::optional<std::vector<std::string>> actualScreenNames = std::nullopt);
    // The instruction as a routine of its own, for a host to wait on.
    Engine::Coroutine DoInstruction(IterationDescription instruction);
    void DestroyInstance();

    // The output side; an IteratorAndroid over the current folder unless a
    // derived component or SetProvider gives another.
    virtual IIteratorProvider& GetProvider();
    void SetProvider(std::shared_ptr<IIteratorProvider> provider) { _provider = std::move(provider); }
    const std::optional<Base::Failure<ScreencastFailure>>& LastFailure() const { return _failure; }
    bool IsRunning() const { return _running; }

private:
    Engine::Routine Run(Instructions list, std::vector<std::string> localizations, SetLanguage setAppLanguage,
                        std::function<void()> complition, ScreenCasterGroupByMode mode,
                        std::optional<std::vector<std::string>> screenNames);
    void Begin(Instructions list, std::vector<std::string> localizations, SetLanguage setAppLanguage,
               std::function<void()> complition, ScreenCasterGroupByMode mode,
               std::optional<std::vector<std::string>> screenNames);
    bool Check(ScreencastResult result);

    std::shared_ptr<IIteratorProvider> _provider;
    std::optional<Base::Failure<ScreencastFailure>> _failure;
    bool _running = false;
};

} // namespace Corvane::Platform
