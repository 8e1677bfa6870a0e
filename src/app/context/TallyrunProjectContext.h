#pragma once

#include "app/context/DamagedPackageNotice.h"
#include "app/context/EventModuleInstallers.h"
#include "app/context/SaveFailureToast.h"
#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/core/ProjectContextComponent.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Core {
class ContextBase;
}
namespace Corvane::Tallyrun::Events::Core {
class IEventTypeController;
}

namespace Corvane::Tallyrun::DataSave {
class SaveFailures;
}

namespace Corvane::Tallyrun {

struct ProjectStartup;

// The game's root context, alive for the whole run: binds the save stacks
// and the first platform modules before consent, waits for consent, then
// runs the start-up routine that builds and binds every other service, one
// group per step, each step waiting for the module the next one needs:
//   0  inside the consent handler        waits for IVaneUtils
//   1  record of metrics, local storage  waits for IVaneAbController
//   2  network, migration of old saves   waits for IConfigController
//   3  the game's records and managers   waits for the support desk
//   4  the rest, in one frame; then IsInitialized() is true.
// A wait has no time-out; one unmet after 600 frames logs once "startup:
// step N waits for T". An error thrown in a step is reported (source
// "Initialization") and ends the routine; IsInitialized() stays false.
class TallyrunProjectContext final : public Core::DI::ProjectContextComponent {
public:
    // What the program hands the context before the first scene loads:
    // the shipped files and the shell's own modules, which build on the
    // board's and the menus' screens and so come from above (main.cpp hands
    // them in, and so do the tests' runs). A module of its own subsystem is
    // not here: it has an installer in src/MODULE/install/ and a line in a
    // step's table (TallyrunProjectContext.cpp).
    struct Setup {
        // The shipped files (settings, packages).
        std::filesystem::path Assets;
        // Told "startup 0" ... "startup 4" as each step begins and "startup
        // done" at the end; may be empty.
        std::function<void(const std::string&)> Progress;
        // Makes the tutorial manager, kept for the run, and the tutorial
        // analytics sender made with it, and binds both in `context` (step
        // 3), its waits on `routines`; empty: no tutorial manager.
        std::function<void(Core::ContextBase& context, ::Corvane::Utils::RoutineManager& routines)>
            BindTutorialManager;
        // Makes and binds the emoji popups' process-wide parts and the
        // digits panel's (step 4, after the view buses); empty: none.
        std::function<void(Core::ContextBase& context)> BindEmojiPopups;
        // Fixes the main thread's random source (the bonus offers and their
        // wheels) so that a scripted run repeats; none draws from entropy.
        std::optional<std::int32_t> Seed;
        // A daily challenge day the run starts (as from the calendar) once
        // the main menu shows; none: the player chooses.
        std::optional<Core::DateTime> DailyChallengeDay;
        // Gives the support desk's tickets their custom fields, once it is
        // ready (step 4); empty: none are set.
        std::function<void()> SetSupportDeskParameters;
        // Makes the player's screen's run-long services (the web mini game)
        // and binds them in `context` (step 4); empty: none.
        std::function<void(Core::ContextBase& context)> BindMeScreen;
        // The event modules installed at start-up, in order: the game's
        // table, unless the program is built with a table of its own.
        std::span<const EventModuleInstaller> EventModules = GameEventModules();
        // Event types the framework gets after those of the event modules;
        // the game has none, tests hand in fakes here.
        std::vector<std::shared_ptr<Events::Core::IEventTypeController>> EventTypes;
        // Offers new coin bets, which the game never does: tests drive the
        // bet's screens with it.
        bool ExtraChallengeEnabled = false;
        // Told every save that fails, for the player's notice and the exit
        // code; null: failed saves are only reported.
        std::shared_ptr<DataSave::SaveFailures> SaveFailures;
    };

    // Before the first scene; a later context keeps the setup it was made with.
    // The setup is the current runtime's, as are the flags below.
    static void Configure(Setup setup);
    TallyrunProjectContext();
    ~TallyrunProjectContext() override;
    // The "ProjectContext" template the core makes the context from.
    static void RegisterTemplate();

    // The current runtime's.
    static bool IsInitialized();
    static bool IsQuitting();

    // The step that ran last (-1 before consent) and whether the routine runs.
    int StartupStep() const { return _step; }
    bool IsStartupRunning() const;
    // What the destruction disposed, in order ("queue manager", ...).
    static const std::vector<std::string>& DisposedOnDestroy();

protected:
    void InitContainer() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void AttachUiElements();
    void OnGdprAccepted(bool accepted);
    void OnAppQuiting();
    void ForceSave();

    Engine::Routine Initialization();
    // Runs one step's table, reporting what it throws; false when it threw.
    bool RunStep(int step);
    Engine::WaitUntil WaitFor(int step, const char* typeName, std::function<bool()> ready);

    // Configure's setup and the flags, kept by the runtime.
    struct Statics;
    static Statics& State();

    Setup _setup;
    int _step = -1;
    Engine::Coroutine _routine;
    std::unique_ptr<ProjectStartup> _startup;
    Base::Subscription _consent;
    std::unique_ptr<SaveFailureToast::Notice> _saveNotice;
    std::unique_ptr<SaveFailureToast::DamagedPackageNotice> _packageNotice;
};

} // namespace Corvane::Tallyrun
