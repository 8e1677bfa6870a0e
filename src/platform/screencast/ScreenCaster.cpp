/*
 * Runs the screenshot tool as nested routines: Run walks the languages, ProceedInstructions
 * filters the instructions, and ProceedInstruction shows, captures and hides each element. Images
 * go to the provider through CaptureFrame. Nested routines hand back no result, so a provider
 * failure travels through _failure: Check records it, and each outer routine tests it after its
 * inner one ends and stops too.
 */
#include "platform/screencast/ScreenCaster.h"

#include "core/log/EngineConsole.h"
#include "engine/GameObject.h"
#include "platform/screencast/AdbParametersManager.h"
#include "platform/screencast/IteratorAndroid.h"

#include <algorithm>

namespace Corvane::Platform {

namespace {

using Wait = IterationDescription::Wait;

// An empty std::function throws when called, so a missing step yields a default wait instead.
Wait WaitFor(const std::function<Wait()>& step) {
    return step ? step() : Wait{};
}
Wait WaitFor(const std::function<Wait(const IterationDescription::Element&)>& step,
             const IterationDescription::Element& element) {
    return step ? step(element) : Wait{};
}

} // namespace

// Creates the default on first use and keeps it, because the provider carries the run's name and
// counters from call to call.
IIteratorProvider& ScreenCaster::GetProvider() {
    if (!_provider) {
        _provider = std::make_shared<IteratorAndroid>(".");
    }
    return *_provider;
}

void ScreenCaster::ScreencastAllScenes(Instructions list, std::vector<std::string> localizations,
                                       SetLanguage setAppLanguage, ScreenCasterGroupByMode mode) {
    ScreencastAllScenes(
        std::move(list), std::move(localizations), std::move(setAppLanguage), [] {}, mode);
}

void ScreenCaster::ScreencastAllScenes(Instructions list, std::vector<std::string> localizations,
                                       SetLanguage setAppLanguage, std::function<void()> complition,
                                       ScreenCasterGroupByMode mode) {
    Begin(std::move(list), std::move(localizations), std::move(setAppLanguage), std::move(complition), mode,
          std::nullopt);
}

void ScreenCaster::ScreencastAllScenes(Instructions list, std::vector<std::string> localizations,
                                       SetLanguage setAppLanguage, std::function<void()> complition,
                                       const nlohmann::json& launchParameters) {
    // Text throws when the key is missing, so a missing switch is an error and not "off". With any
    // value but "on" the other parameters are not looked at.
    if (AdbParametersManager::Text(launchParameters, "screencaster") != "on") {
        return;
    }
    const AdbParametersManager parameters(launchParameters, localizations);
    Begin(std::move(list), parameters.actualLocalizations, std::move(setAppLanguage), std::move(complition),
          parameters.actualMode, parameters.actualScreenNames);
}

void ScreenCaster::Begin(Instructions list, std::vector<std::string> localizations,
                         SetLanguage setAppLanguage, std::function<void()> complition,
                         ScreenCasterGroupByMode mode, std::optional<std::vector<std::string>> screenNames) {
    Log::EngineConsole::Log("[ScreenCasterIterator]: Start Iteration!");
    // Cleared before the routine starts, since a failure left from an earlier run would stop Run
    // after its first language.
    _failure.reset();
    _running = true;
    StartCoroutine(Run(std::move(list), std::move(localizations), std::move(setAppLanguage),
                       std::move(complition), mode, std::move(screenNames)));
}

bool ScreenCaster::Check(ScreencastResult result) {
    if (result) {
        return true;
    }
    _failure = result.Error();
    _running = false;
    Log::EngineConsole::LogError("[ScreenCasterIterator]: " + result.Error().message);
    return false;
}

// Parameters are taken by value so that the routine's own frame holds them across its suspensions,
// after the caller's objects are gone.
Engine::Routine ScreenCaster::Run(Instructions list, std::vector<std::string> localizations,
                                  SetLanguage setAppLanguage, std::function<void()> complition,
                                  ScreenCasterGroupByMode mode,
                                  std::optional<std::vector<std::string>> screenNames) {
    // This reference is held for the whole run while CaptureFrame asks GetProvider again, so the
    // provider must not be replaced until the run ends.
    IIteratorProvider& provider = GetProvider();
    provider.mode = mode;
    provider.PrepareFullScreenSet();
    for (const std::string& language : localizations) {
        if (setAppLanguage) {
            setAppLanguage(language);
        }
        if (!Check(provider.OnStartLocale(language))) {
            co_return;
        }
        // The list is copied for each language because ProceedInstructions moves the instructions
        // out of its own copy.
        co_yield ProceedInstructions(list, screenNames);
        if (_failure) {
            co_return;
        }
    }
    if (complition) {
        // Runs before the archive is made: the images are on disk, the zip is not, and packing can
        // still fail afterwards.
        complition();
    }
    if (!Check(provider.OnFinished())) {
        co_return;
    }
    _running = false;
    // Reached only on success; after a failure the object stays, so LastFailure() can still be
    // read.
    DestroyInstance();
}

ScreencastResult ScreenCaster::CaptureFrame(const std::string& name) {
    return GetProvider().OnScreenChanged(name);
}

Engine::Routine ScreenCaster::ProceedInstructions(Instructions instructions,
                                                  std::optional<std::vector<std::string>> actualScreenNames) {
    for (IterationDescription& instruction : instructions) {
        // Without a name list every instruction runs; otherwise AdbFilterName must equal a listed
        // name exactly, case included.
        if (actualScreenNames &&
            std::ranges::find(*actualScreenNames, instruction.AdbFilterName) == actualScreenNames->end()) {
            continue;
        }
        co_yield ProceedInstruction(std::move(instruction));
        if (_failure) {
            co_return;
        }
    }
}

Engine::Routine ScreenCaster::ProceedInstruction(IterationDescription instruction) {
    co_yield WaitFor(instruction.OnStart);
    if (!instruction.List) {
        co_yield WaitFor(instruction.OnFinish);
        co_return;
    }
    // With the screen name "Main", the mask "Shop_{0}" gives "Shop_Main" and plain "Shop" gives
    // "ShopMain".
    const std::string mask =
        instruction.Name.find("{0}") == std::string::npos ? instruction.Name + "{0}" : instruction.Name;
    for (const IterationDescription::Element& element : *instruction.List) {
        co_yield WaitFor(instruction.ActivateObject, element);
        // Asked after activation, so a skipped element has been shown and its DisableObject is not
        // called.
        if (instruction.SkipCondition && instruction.SkipCondition(element)) {
            continue;
        }
        std::string name = mask;
        const std::string screen = instruction.GetScreenName(element);
        // Moves past the inserted text, so a screen name that itself contains "{0}" is not
        // expanded again and the loop ends. For "{0}_{0}" and "A", the search resumes at 1 and
        // gives "A_A".
        for (std::size_t at = 0; (at = name.find("{0}", at)) != std::string::npos; at += screen.size()) {
            name.replace(at, 3, screen);
        }
        // A failed capture leaves at once: the element stays shown and OnFinish does not run.
        if (!Check(CaptureFrame(name))) {
            co_return;
        }
        co_yield Engine::WaitForEndOfFrame{};
        co_yield WaitFor(instruction.DisableObject, element);
    }
    co_yield WaitFor(instruction.OnFinish);
}

// Runs outside Run, so it neither prepares the provider nor starts a language nor archives; images
// are placed by the state the provider already has.
Engine::Coroutine ScreenCaster::DoInstruction(IterationDescription instruction) {
    return StartCoroutine(ProceedInstruction(std::move(instruction)));
}

void ScreenCaster::DestroyInstance() {
    // Destroys the whole game object, including any other components on it.
    Engine::Object::Destroy(gameObject());
}

} // namespace Corvane::Platform
