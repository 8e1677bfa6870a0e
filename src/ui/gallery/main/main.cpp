// tallyrun-uigallery: shows one page of the UI kits in a resizable window,
// or draws it offscreen with --headless and saves a frame.

#include "core/runtime/Runtime.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "platform/screencast/AdbParametersManager.h"
#include "platform/screencast/IteratorMock.h"
#include "platform/screencast/ScreenCaster.h"
#include "platform/screencast/ScreencasterException.h"
#include "tools/common/host/ProgramHost.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/gallery/main/GalleryPages.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

using namespace Corvane;
namespace Tools = Corvane::Tallyrun::Tools;

namespace {

// "pt-BR" is shown as "pt" where there are no texts of the region.
bool SameLanguage(const std::string& shown, const std::string& asked) {
    // Cuts the code at the first dash or underscore and lowers its case, so "pt-BR" and "PT_pt"
    // both give "pt". Without a separator find_first_of returns npos and substr keeps the whole
    // code. The cast to unsigned char is needed because tolower is undefined for negative char
    // values.
    const auto primary = [](const std::string& code) {
        std::string text = code.substr(0, code.find_first_of("-_"));
        for (char& c : text) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    };
    return primary(shown) == primary(asked);
}

// The values of the pages' own options by name.
using PageOptions = std::map<std::string, std::string, std::less<>>;

// The gallery's services and the page's, alive while it shows.
struct GalleryScene final : Tools::ProgramScene {
    // Members are destroyed in reverse order, so the page's state goes first, then the themes,
    // then the texts. Keep Page last: what it holds may still use the services above it.
    Gallery::GalleryLocalization Localization;
    std::optional<Gallery::GalleryThemes> Themes;
    Gallery::GalleryPageState Page;
};

// How a screenshot run ended: still running, its archive, or its failure.
struct ScreencastOutcome {
    // Set together with either Archive or Failure by the watcher; a Failure may be written
    // earlier, by a page that did not build. The object lives in main, because it is read after
    // the scene has finished running.
    bool Done = false;
    std::string Archive;
    std::string Failure;
};

// Ends the program once the run has archived its images or failed.
class ScreencastWatcher final : public Engine::Behaviour {
public:
    // A handle and not a plain pointer, since the caster's disappearance is itself the signal that
    // the run is over: Get then answers null.
    Engine::Handle<Platform::ScreenCaster> Caster;
    // Shared with the caster, so the archive's path can still be read once the caster is gone.
    std::shared_ptr<Platform::IteratorMock> Iterator;
    ScreencastOutcome* Outcome = nullptr;

    // Polls once per update. A recorded page failure is looked at first, then a failure of the
    // caster, and only a caster that has vanished without either counts as success; while it
    // exists and reports nothing, the run goes on.
    void Update() override {
        Platform::ScreenCaster* caster = Caster.Get();
        // Updates may still arrive after Quit was asked for; the first outcome stands.
        if (Outcome->Done) {
            return;
        }
        if (!Outcome->Failure.empty()) {
            // A page that could not be built.
        } else if (caster && caster->LastFailure()) {
            Outcome->Failure = caster->LastFailure()->message;
        } else if (!caster) {
            Outcome->Archive = Iterator->ArchivePath().string();
        } else {
            return;
        }
        Outcome->Done = true;
        Engine::Application::Quit();
    }
};

// Builds `page` into the current scene over the gallery's services.
Base::Result<void, Tools::ProgramFailure> BuildPage(const Gallery::GalleryPage& page, GalleryScene& scene,
                                                    const Tools::ProgramRun& run,
                                                    const PageOptions& options) {
    // Carries references to the output stream and the options, so both must outlive whatever the
    // page keeps of them.
    const Gallery::GalleryPageRun pageRun{scene.Localization.Services.Controller, run.Assets, run.Headless,
                                          run.Out, options};
    auto built = page.Build(pageRun);
    // Only a returned failure is translated here. An exception from the builder passes through,
    // and the screenshot run catches it around its own call.
    if (!built) {
        return Base::Fail(Tools::ProgramFailure::WorkFailed, built.Error().message);
    }
    scene.Page = std::move(built).Value();
    return {};
}

// One instruction per page: showing a page hides the last one and builds
// it in the current language; the gallery's own objects (the camera, the
// event system, the tool) stay.
void StartScreencast(const Gallery::GalleryPageRegistry& pages, GalleryScene& scene,
                     const Tools::ProgramRun& run, const PageOptions& options,
                     const nlohmann::json& parameters, ScreencastOutcome& outcome) {
    Engine::Gamehost& host = Engine::Gamehost::Current();
    // The roots present before any page is built. Each later root that is not in this list is
    // treated as part of a page and hidden, which is why the caster's and the watcher's objects
    // are added below: otherwise the first instruction would switch them off. The containers are
    // shared because the instructions use them after this function has returned.
    auto keep = std::make_shared<std::vector<Engine::GameObject*>>(host.GetRootGameObjects());
    // Holds the state of pages shown earlier, so that their services live on for the hidden
    // objects that still use them.
    auto retired = std::make_shared<std::vector<std::shared_ptr<void>>>();
    // The root objects that each page created, by page name, for showing a page again without
    // building it.
    auto built = std::make_shared<std::map<std::string, std::vector<Engine::GameObject*>>>();
    Engine::GameObject* tool = Engine::GameObject::Create("[ScreenCaster]", nullptr);
    keep->push_back(tool);
    auto* caster = tool->AddComponent<Platform::ScreenCaster>();
    auto iterator = std::make_shared<Platform::IteratorMockLocal>();
    auto* watcher =
        Engine::GameObject::Create("ScreencastWatcher", nullptr)->AddComponent<ScreencastWatcher>();
    keep->push_back(watcher->gameObject());
    watcher->Caster = caster;
    watcher->Iterator = iterator;
    watcher->Outcome = &outcome;
    caster->SetProvider(iterator);
    Platform::ScreenCaster::Instructions instructions;
    for (const Gallery::GalleryPage& shown : pages.Pages()) {
        const std::string& page = shown.Name;
        Platform::IterationDescription instruction;
        instruction.Name = "{0}";
        instruction.AdbFilterName = page;
        // The list has one element, the page's name. std::any stores it as std::string, the exact
        // type that GetScreenName casts back to; another stored type, such as a literal, would
        // make the cast throw.
        instruction.List.emplace({std::any(page)});
        instruction.GetScreenName = [](const std::any& element) {
            return std::any_cast<std::string>(element);
        };
        // Runs later, once per capture, so everything taken by reference (the page, scene, run,
        // options, outcome and host) has to live until the program ends. The name and the shared
        // containers are captured by value.
        instruction.ActivateObject = [&shown, &scene, &run, &options, &outcome, &host, keep, retired, built,
                                      page](const std::any&) {
            // The last page is hidden, not destroyed: its running animations
            // still reach its objects and its services.
            for (Engine::GameObject* root : host.GetRootGameObjects()) {
                if (std::ranges::find(*keep, root) == keep->end() && root->activeSelf()) {
                    root->SetActive(false);
                }
            }
            // In the first language there is no entry yet, so even a page marked BuiltOnce is
            // built below. In the second language its entry is found and its roots are only
            // switched on again. Other pages are built anew, which gives them their texts in the
            // new language.
            if (const auto made = built->find(page); made != built->end() && shown.BuiltOnce) {
                for (Engine::GameObject* root : made->second) {
                    root->SetActive(true);
                }
                return Engine::YieldInstruction(Engine::WaitForFrames{30});
            }
            // Must come before BuildPage, which assigns scene.Page: without the move, that
            // assignment would release the state the hidden page still needs.
            retired->push_back(std::move(scene.Page));
            // Taken after hiding and just before building, so that the roots missing from it
            // afterwards are the ones this page created.
            const std::vector<Engine::GameObject*> before = host.GetRootGameObjects();
            try {
                if (auto page_built = BuildPage(shown, scene, run, options); !page_built) {
                    // Only records the failure; the watcher sees it on its next update and ends
                    // the program.
                    outcome.Failure = page + ": " + page_built.Error().message;
                }
            } catch (const std::exception& error) {
                // Builders may throw, and the exception is turned into the same kind of failure,
                // with the page's name in front.
                outcome.Failure = page + ": " + error.what();
            }
            auto& roots = (*built)[page];
            for (Engine::GameObject* root : host.GetRootGameObjects()) {
                if (std::ranges::find(before, root) == before.end()) {
                    roots.push_back(root);
                }
            }
            // Laid out, its entry animations played and drawn before the capture.
            return Engine::YieldInstruction(Engine::WaitForFrames{30});
        };
        instructions.push_back(std::move(instruction));
    }
    // A plain pointer is enough for the callback, because the scene owns the controller and
    // outlives the run.
    auto* controller = scene.Localization.Services.Controller.get();
    caster->ScreencastAllScenes(
        std::move(instructions), controller->GetLanguagesList(),
        [controller](const std::string& code) { controller->SetLanguage(code); }, [] {}, parameters);
}

// The help's examples: each page's, then a screenshot run.
std::string Examples(const Gallery::GalleryPageRegistry& pages) {
    std::string text = "Examples:\n";
    for (const Gallery::GalleryPage& page : pages.Pages()) {
        // Pages without an example get no line in the help.
        if (!page.Example.empty()) {
            text += "  tallyrun-uigallery --page " + page.Name + " " + page.Example + "\n";
        }
    }
    return text +
           R"(  tallyrun-uigallery --headless --screencast '{"screencaster":"on","mode":"locale","localizations":"en,ar","screens":"all"}'

)";
}

} // namespace

int main(int argc, char** argv) {
    // Declared first and so destroyed last, after everything else in main.
    const Corvane::Core::InstalledRuntime runtime;
    const Gallery::GalleryPageRegistry pages = Gallery::GalleryPages();
    std::string page = pages.Pages().front().Name;
    // Each option gets its entry and default before the command line is set up. The parser is then
    // given references to these values, which stay valid because a std::map does not move its
    // elements. Two pages cannot share an entry, since the registry refuses a repeated option
    // name.
    PageOptions options;
    for (const Gallery::GalleryPage& shown : pages.Pages()) {
        for (const Gallery::GalleryPageOption& option : shown.Options) {
            options[option.Name] = option.Default;
        }
    }
    std::string screencastText;
    std::optional<nlohmann::json> screencast;
    ScreencastOutcome outcome;
    std::string language = "en";
    int theme = 0;
    // The callbacks below capture main's locals by reference; that holds because the program runs
    // inside the RunWindowedProgram call further down.
    Tools::WindowedProgram program;
    program.Name = "tallyrun-uigallery";
    program.Summary = "Shows a page of the UI kits: in a window, or offscreen with --headless.";
    program.WindowTitle = "Tallyrun UI gallery";
    program.Notes =
        Examples(pages) + R"(--screencast shows every page in turn in each language of "localizations"
("all": every language of the texts) and saves each as a JPEG under
Screencast_<dd-MM-yyyy-HH-mm>/ in the current folder ("mode" "locale": a
folder per language, "screen": a folder per page, "none": one folder),
packed into Screencast_<dd-MM-yyyy-HH-mm>.zip; "screens" names the pages
("all", or names split at ","). It prints the archive's path and exits.
)";
    program.ClearColor = {0.96f, 0.95f, 0.92f};
    program.DefaultAssets = TALLYRUN_DEFAULT_ASSETS;
    program.AddOptions = [&](Tools::CommandLine& line) {
        line.Add("--page", page, "The page to show").With(Tools::OneOf(pages.Names())).ShowDefault();
        for (const Gallery::GalleryPage& shown : pages.Pages()) {
            for (const Gallery::GalleryPageOption& option : shown.Options) {
                line.Add(option.Name, options[option.Name], option.Help)
                    .With(Tools::OneOf(option.Values))
                    .ShowDefault();
            }
        }
        line.Add("--theme", theme, "The colour theme's index (0 Light, 1 Dark)").With(Tools::AtLeast(0));
        line.Add("--lang", language, "The device's language (en, ar, pt-BR, ...)").ShowDefault();
        line.Add("--screencast", screencastText,
                 "Captures every page in each language into Screencast_<date>.zip in the current folder; "
                 "PARAMS is a JSON object of the launch parameters");
    };
    program.Prepare = [&](Tools::ProgramRun&) -> Tools::ProgramStep {
        // Empty text means that no screenshot run was asked for.
        if (screencastText.empty()) {
            return {};
        }
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object. Broken JSON and valid JSON of another kind, such as [1], thus end in the same
        // message.
        nlohmann::json parameters = nlohmann::json::parse(screencastText, nullptr, false);
        if (!parameters.is_object()) {
            return Base::Fail(Tools::ProgramFailure::BadInput, "--screencast: not a JSON object");
        }
        // The object is built only for the checks of its constructor and dropped at once, so bad
        // parameters are reported before a scene exists.
        try {
            // The languages are checked against the gallery's own list when it runs.
            Platform::AdbParametersManager(parameters, {"en"});
        } catch (const Platform::ScreencasterException& error) {
            return Base::Fail(Tools::ProgramFailure::BadInput,
                              "--screencast: " + std::string(error.what()) + " (" + error.ParamName() + ")");
        }
        // Any other switch than "on" captures nothing: the page shows as usual.
        if (parameters["screencaster"] == "on") {
            // From here on the filled optional is what marks a screenshot run, both for BuildScene
            // and for the exit code.
            screencast = std::move(parameters);
            // The run goes on until its archive is written.
            program.HeadlessFrames = 100000;
        }
        return {};
    };
    program.BuildScene = [&](Engine::Gamehost&, const Tools::ProgramRun& run)
        -> Base::Result<std::unique_ptr<Tools::ProgramScene>, Tools::ProgramFailure> {
        // The order matters: texts, then themes, then the page, which is built over both. An early
        // return destroys whatever was started so far.
        auto scene = std::make_unique<GalleryScene>();
        scene->Localization = Gallery::StartLocalization(run.Assets, language);
        const auto& texts = *scene->Localization.Services.Controller;
        // A missing language is a warning and not a failure. Asking for "pt-BR" and getting "pt"
        // prints nothing, as only the primary parts are compared.
        if (const std::string shown = texts.GetActual(); !SameLanguage(shown, language)) {
            run.Err << program.Name << ": no texts in the language " << language << "; showing " << shown
                    << '\n';
        }
        // Every page runs on the game's themes; the sound device opens only
        // for the page that plays.
        auto themes = Gallery::StartThemes(run.Assets, theme);
        if (!themes) {
            return Base::Fail(Tools::ProgramFailure::WorkFailed, themes.Error().message);
        }
        scene->Themes = std::move(themes).Value();
        if (screencast) {
            // A screenshot run ignores --page and only sets up its instructions here; the pages
            // are built while the program runs. In the other branch Find cannot give null, because
            // --page accepts only registered names and starts out as one.
            StartScreencast(pages, *scene, run, options, *screencast, outcome);
        } else if (auto built = BuildPage(*pages.Find(page), *scene, run, options); !built) {
            return built.Error();
        }
        return std::unique_ptr<Tools::ProgramScene>(std::move(scene));
    };
    const int code = Tools::RunWindowedProgram(program, argc, argv, std::cout, std::cerr);
    // Without a screenshot run, or when the program itself failed, its own code is the answer.
    if (code != 0 || !screencast) {
        return code;
    }
    // The watcher quits in the same way after success and failure, so a code of 0 does not prove
    // that there is an archive; the outcome decides.
    if (!outcome.Failure.empty()) {
        std::cerr << program.Name << ": " << outcome.Failure << '\n';
        return 1;
    }
    // The program can also stop before the watcher has seen an end, for instance when the window
    // is closed during the run.
    if (!outcome.Done) {
        std::cerr << program.Name << ": the screenshot run did not end\n";
        return 1;
    }
    // The path goes to the standard output and the failures above to the error stream, so a script
    // can read the one without the other.
    std::cout << "screencast " << outcome.Archive << std::endl;
    return 0;
}
