// tallyrun-uigallery: shows one page of the UI kits in a resizable window,
// or draws it offscreen with --headless and saves a frame.

#include "app/debug/SettingsDebugGalleryPage.h"
#include "app/screens/ActionSheetPage.h"
#include "app/screens/LayoutPage.h"
#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "economy/views/extra_challenge/ExtraChallengeGalleryPage.h"
#include "events/framework/gallery/EventsAlertsPage.h"
#include "events/framework/gallery/EventsPopupsPage.h"
#include "events/framework/gallery/EventsWidgetsPage.h"
#include "game_ui/window/bonus/BonusGalleryPage.h"
#include "awards/ui/gallery/AwardsListsPage.h"
#include "awards/ui/gallery/SampleListServices.h"
#include "menus/banners/gallery/BannersPage.h"
#include "platform/rewarded/ui/RewardedGalleryPage.h"
#include "session/bonus/BonusModificatorCatalogJson.h"
#include "tools/common/host/ProgramHost.h"
#include "ui/gallery/ControlsPage.h"
#include "ui/gallery/GradientsPage.h"
#include "ui/gallery/MePage.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/SoundsPage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/gallery/WalletPage.h"
#include "ui/gallery/WidgetsPage.h"
#include "ui/gallery/WindowsPage.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "platform/screencast/AdbParametersManager.h"
#include "platform/screencast/IteratorMock.h"
#include "platform/screencast/ScreenCaster.h"
#include "platform/screencast/ScreencasterException.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <map>
#include <string_view>
#include <vector>
#include <algorithm>

using namespace Corvane;
namespace Tools = Corvane::Tallyrun::Tools;

namespace {

// The shipped bonus catalog; a file that does not read is logged and gives
// an empty catalog (the cards then show no amounts).
Corvane::Tallyrun::Gameplay::ChooseBonus::BonusModificatorCatalog ShippedBonusCatalog(const std::filesystem::path& assets) {
    const std::filesystem::path path = assets / "settings" / "BonusModificatorCatalog.json";
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    auto catalog = Corvane::Tallyrun::Gameplay::ChooseBonus::ReadBonusModificatorCatalog(text.str());
    if (!catalog) {
        Corvane::Log::Write(Corvane::Log::LogType::Error, path.string() + ": " + catalog.Error().message);
        return {};
    }
    return std::move(catalog).Value();
}

// "pt-BR" is shown as "pt" where there are no texts of the region.
bool SameLanguage(const std::string& shown, const std::string& asked) {
    const auto primary = [](const std::string& code) {
        std::string text = code.substr(0, code.find_first_of("-_"));
        for (char& c : text) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    };
    return primary(shown) == primary(asked);
}

// The page's services, alive while it shows.
struct GalleryScene final : Tools::ProgramScene {
    Gallery::GalleryLocalization Localization;
    std::optional<Gallery::GalleryThemes> Themes;
    std::optional<Gallery::GallerySounds> Sounds;
    // Kept in place: the bonus cards point into it.
    std::unique_ptr<Corvane::Tallyrun::Gameplay::ChooseBonus::BonusGalleryPage> Bonus;
    std::unique_ptr<Corvane::Platform::RewardedGalleryPage> Rewarded;
    std::unique_ptr<Corvane::Tallyrun::ExtraChallenge::ExtraChallengeGalleryPage> CoinBet;
    std::shared_ptr<Corvane::Tallyrun::Events::Core::Gallery::EventsAlertsServices> EventsAlerts;
    std::shared_ptr<Corvane::Tallyrun::Events::Core::Gallery::EventsWidgetsServices> EventsWidgets;
    std::shared_ptr<Corvane::Tallyrun::Events::Core::Gallery::EventsPopupsServices> EventsPopups;
    std::string Popup = "promo";
    std::shared_ptr<void> Debug;
    std::shared_ptr<Awards::UI::Gallery::SampleListServices> AwardsLists;
};

const std::vector<std::string> Pages{"texts",  "windows", "themes",       "sounds",   "controls",     "popups",
                                     "widgets", "gradients", "emoji",     "action_sheet", "layout", "bonus",
                                     "me",     "banners", "wallet",       "rewarded", "awards-lists",
                                     "events-alerts", "events-widgets", "events-popups", "coin_bet", "debug"};

// How a screenshot run ended: still running, its archive, or its failure.
struct ScreencastOutcome {
    bool Done = false;
    std::string Archive;
    std::string Failure;
};

// Ends the program once the run has archived its images or failed.
class ScreencastWatcher final : public Engine::Behaviour {
public:
    Engine::Handle<Platform::ScreenCaster> Caster;
    std::shared_ptr<Platform::IteratorMock> Iterator;
    ScreencastOutcome* Outcome = nullptr;

    void Update() override {
        Platform::ScreenCaster* caster = Caster.Get();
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

// Builds `page` of the gallery into the current scene over its services.
Base::Result<void, Tools::ProgramFailure> BuildPage(const std::string& page, GalleryScene& scene,
                                                    const Tools::ProgramRun& run) {
    const auto& texts = *scene.Localization.Services.Controller;
    if (page == "windows") {
        Gallery::BuildWindowsPage();
    } else if (page == "action_sheet") {
        Tallyrun::BuildActionSheetPage([&out = run.Out](const std::string& line) { out << line << std::endl; });
    } else if (page == "layout") {
        Tallyrun::BuildLayoutPage();
    } else if (page == "bonus") {
        scene.Bonus = std::make_unique<Corvane::Tallyrun::Gameplay::ChooseBonus::BonusGalleryPage>();
        Corvane::Tallyrun::Gameplay::ChooseBonus::BuildBonusGalleryPage(*scene.Bonus, ShippedBonusCatalog(run.Assets),
                                                                      run.Assets, texts, run.Out);
    } else if (page == "controls") {
        Gallery::BuildControlsPage(texts, run.Assets);
    } else if (page == "me") {
        Gallery::BuildMePage([&out = run.Out](const std::string& line) { out << line << std::endl; });
    } else if (page == "popups") {
        Gallery::BuildPopupsPage(texts);
    } else if (page == "gradients") {
        Gallery::BuildGradientsPage(texts, run.Assets);
    } else if (page == "emoji") {
        Gallery::BuildEmojiPage(texts);
    } else if (page == "themes") {
        Gallery::BuildThemesPage(texts);
    } else if (page == "rewarded") {
        scene.Rewarded = std::make_unique<Corvane::Platform::RewardedGalleryPage>(
            scene.Localization.Services.Controller, [&out = run.Out](const std::string& line) { out << line << std::endl; });
    } else if (page == "coin_bet") {
        scene.CoinBet = std::make_unique<Corvane::Tallyrun::ExtraChallenge::ExtraChallengeGalleryPage>(
            scene.Localization.Services.Controller, [&out = run.Out](const std::string& line) { out << line << std::endl; });
    } else if (page == "wallet") {
        Gallery::BuildWalletPage(texts, [&out = run.Out](const std::string& line) { out << line << std::endl; });
    } else if (page == "events-alerts") {
        scene.EventsAlerts = Corvane::Tallyrun::Events::Core::Gallery::BuildEventsAlertsPage(
            texts, [&out = run.Out](const std::string& line) { out << line << std::endl; });
    } else if (page == "events-widgets") {
        scene.EventsWidgets = Corvane::Tallyrun::Events::Core::Gallery::BuildEventsWidgetsPage(
            scene.Localization.Services.Controller, [&out = run.Out](const std::string& line) { out << line << std::endl; });
    } else if (page == "events-popups") {
        scene.EventsPopups = Corvane::Tallyrun::Events::Core::Gallery::BuildEventsPopupsPage(
            scene.Localization.Services.Controller, scene.Popup, [&out = run.Out](const std::string& line) { out << line << std::endl; });
    } else if (page == "debug") {
        scene.Debug = Corvane::Tallyrun::BuildSettingsDebugGalleryPage(
            scene.Localization.Services.Controller, run.Assets,
            [&out = run.Out](const std::string& line) { out << line << std::endl; });
    } else if (page == "widgets") {
        Gallery::BuildWidgetsPage(texts);
    } else if (page == "awards-lists") {
        scene.AwardsLists = Awards::UI::Gallery::BuildAwardsListsPage(
                                texts, run.Assets, [&out = run.Out](const std::string& line) { out << line << std::endl; })
                                .Services;
    } else if (page == "banners") {
        Tallyrun::UI::Banners::Gallery::BuildBannersPage(texts);
    } else if (page == "sounds") {
        auto sounds = Gallery::StartSounds(run.Assets);
        if (!sounds) {
            return Base::Fail(Tools::ProgramFailure::WorkFailed, sounds.Error().message);
        }
        scene.Sounds = std::move(sounds).Value();
        Gallery::BuildSoundsPage(texts, *scene.Sounds, run.Headless);
    } else {
        Gallery::BuildTextsPage(texts);
    }
    return {};
}

// One instruction per page: showing a page hides the last one and builds
// it in the current language; the gallery's own objects (the camera, the
// event system, the tool) stay.
void StartScreencast(GalleryScene& scene, const Tools::ProgramRun& run, const nlohmann::json& parameters,
                     ScreencastOutcome& outcome) {
    Engine::Gamehost& host = Engine::Gamehost::Current();
    auto keep = std::make_shared<std::vector<Engine::GameObject*>>(host.GetRootGameObjects());
    auto retired = std::make_shared<std::vector<std::shared_ptr<void>>>();
    auto built = std::make_shared<std::map<std::string, std::vector<Engine::GameObject*>>>();
    Engine::GameObject* tool = Engine::GameObject::Create("[ScreenCaster]", nullptr);
    keep->push_back(tool);
    auto* caster = tool->AddComponent<Platform::ScreenCaster>();
    auto iterator = std::make_shared<Platform::IteratorMockLocal>();
    auto* watcher = Engine::GameObject::Create("ScreencastWatcher", nullptr)->AddComponent<ScreencastWatcher>();
    keep->push_back(watcher->gameObject());
    watcher->Caster = caster;
    watcher->Iterator = iterator;
    watcher->Outcome = &outcome;
    caster->SetProvider(iterator);
    Platform::ScreenCaster::Instructions instructions;
    for (const std::string& page : Pages) {
        Platform::IterationDescription instruction;
        instruction.Name = "{0}";
        instruction.AdbFilterName = page;
        instruction.List.emplace({std::any(page)});
        instruction.GetScreenName = [](const std::any& element) { return std::any_cast<std::string>(element); };
        instruction.ActivateObject = [&scene, &run, &outcome, &host, keep, retired, built, page](const std::any&) {
            // The last page is hidden, not destroyed: its running animations
            // still reach its objects and its services.
            for (Engine::GameObject* root : host.GetRootGameObjects()) {
                if (std::ranges::find(*keep, root) == keep->end() && root->activeSelf()) {
                    root->SetActive(false);
                }
            }
            // A page that binds a device service (the adverts) is made once
            // and shown again in the next language.
            if (const auto made = built->find(page); made != built->end() && page == "rewarded") {
                for (Engine::GameObject* root : made->second) {
                    root->SetActive(true);
                }
                return Engine::YieldInstruction(Engine::WaitForFrames{30});
            }
            retired->push_back(std::shared_ptr<void>(std::move(scene.Bonus)));
            retired->push_back(std::shared_ptr<void>(std::move(scene.Rewarded)));
            retired->push_back(std::shared_ptr<void>(std::move(scene.CoinBet)));
            retired->push_back(std::move(scene.EventsAlerts));
            retired->push_back(std::move(scene.EventsWidgets));
            retired->push_back(std::move(scene.EventsPopups));
            retired->push_back(std::move(scene.Debug));
            if (scene.Sounds) {
                retired->push_back(std::make_shared<Gallery::GallerySounds>(std::move(*scene.Sounds)));
                scene.Sounds.reset();
            }
            const std::vector<Engine::GameObject*> before = host.GetRootGameObjects();
            try {
                if (auto page_built = BuildPage(page, scene, run); !page_built) {
                    outcome.Failure = page + ": " + page_built.Error().message;
                }
            } catch (const std::exception& error) {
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
    auto* controller = scene.Localization.Services.Controller.get();
    caster->ScreencastAllScenes(
        std::move(instructions), controller->GetLanguagesList(),
        [controller](const std::string& code) { controller->SetLanguage(code); }, [] {}, parameters);
}

} // namespace

int main(int argc, char** argv) {
    const Corvane::Core::InstalledRuntime runtime;
    std::string page = "texts";
    std::string screencastText;
    std::optional<nlohmann::json> screencast;
    ScreencastOutcome outcome;
    std::string language = "en";
    std::string popup = "promo";
    int theme = 0;
    Tools::WindowedProgram program;
    program.Name = "tallyrun-uigallery";
    program.Summary = "Shows a page of the UI kits: in a window, or offscreen with --headless.";
    program.WindowTitle = "Tallyrun UI gallery";
    program.Notes = R"(Examples:
  tallyrun-uigallery --page texts --lang ar --headless --frames 2 --screenshot ar.png
  tallyrun-uigallery --page windows --headless --script tests/data/windows.script
  tallyrun-uigallery --page themes --theme 1 --headless --frames 30 --screenshot dark.png
  tallyrun-uigallery --page controls --width 1024 --height 768
  tallyrun-uigallery --page gradients --theme 1 --headless --frames 2 --screenshot gradients.png
  tallyrun-uigallery --page emoji --headless --frames 60 --screenshot emoji.png
  tallyrun-uigallery --page popups --headless --script tests/data/popups.script
  tallyrun-uigallery --page me --width 768 --height 1024
  tallyrun-uigallery --page widgets --lang ar
  tallyrun-uigallery --page action_sheet --width 1024 --height 768
  tallyrun-uigallery --page bonus --headless --script tests/data/bonus_cards.script
  tallyrun-uigallery --page wallet --headless --script tests/data/wallet.script
  tallyrun-uigallery --page banners --width 1024 --height 768
  tallyrun-uigallery --page awards-lists --headless --script tests/data/awards_lists.script
  tallyrun-uigallery --page rewarded --lang ar
  tallyrun-uigallery --page coin_bet --headless --script tests/data/coin_bet.script
  tallyrun-uigallery --page events-alerts --theme 1 --lang ar
  tallyrun-uigallery --page events-widgets --headless --script tests/data/events_widgets.script
  tallyrun-uigallery --page events-popups --popup tutorial --width 1024 --height 768
  tallyrun-uigallery --page debug --headless --script tests/data/settings_debug.script
  tallyrun-uigallery --headless --screencast '{"screencaster":"on","mode":"locale","localizations":"en,ar","screens":"all"}'

--screencast shows every page in turn in each language of "localizations"
("all": every language of the texts) and saves each as a JPEG under
Screencast_<dd-MM-yyyy-HH-mm>/ in the current folder ("mode" "locale": a
folder per language, "screen": a folder per page, "none": one folder),
packed into Screencast_<dd-MM-yyyy-HH-mm>.zip; "screens" names the pages
("all", or names split at ","). It prints the archive's path and exits.
)";
    program.ClearColor = {0.96f, 0.95f, 0.92f};
    program.DefaultAssets = TALLYRUN_DEFAULT_ASSETS;
    program.AddOptions = [&](Tools::CommandLine& line) {
        line.Add("--page", page, "The page to show")
            .With(Tools::OneOf(
                {"texts", "windows", "themes", "sounds", "controls", "popups", "widgets", "gradients", "emoji",
                 "action_sheet", "layout", "bonus", "me", "banners", "wallet", "rewarded", "awards-lists",
                 "events-alerts", "events-widgets", "events-popups", "coin_bet", "debug"}))
            .ShowDefault();
        line.Add("--popup", popup, "The popup the events-popups page opens")
            .With(Tools::OneOf(Corvane::Tallyrun::Events::Core::Gallery::EventsPopupNames()))
            .ShowDefault();
        line.Add("--theme", theme, "The colour theme's index (0 Light, 1 Dark)").With(Tools::AtLeast(0));
        line.Add("--lang", language, "The device's language (en, ar, pt-BR, ...)").ShowDefault();
        line.Add("--screencast", screencastText,
                 "Captures every page in each language into Screencast_<date>.zip in the current folder; "
                 "PARAMS is a JSON object of the launch parameters");
    };
    program.Prepare = [&](Tools::ProgramRun&) -> Tools::ProgramStep {
        if (screencastText.empty()) {
            return {};
        }
        nlohmann::json parameters = nlohmann::json::parse(screencastText, nullptr, false);
        if (!parameters.is_object()) {
            return Base::Fail(Tools::ProgramFailure::BadInput, "--screencast: not a JSON object");
        }
        try {
            // The languages are checked against the gallery's own list when it runs.
            Platform::AdbParametersManager(parameters, {"en"});
        } catch (const Platform::ScreencasterException& error) {
            return Base::Fail(Tools::ProgramFailure::BadInput,
                              "--screencast: " + std::string(error.what()) + " (" + error.ParamName() + ")");
        }
        // Any other switch than "on" captures nothing: the page shows as usual.
        if (parameters["screencaster"] == "on") {
            screencast = std::move(parameters);
            // The run goes on until its archive is written.
            program.HeadlessFrames = 100000;
        }
        return {};
    };
    program.BuildScene = [&](Engine::Gamehost&, const Tools::ProgramRun& run)
        -> Base::Result<std::unique_ptr<Tools::ProgramScene>, Tools::ProgramFailure> {
        auto scene = std::make_unique<GalleryScene>();
        scene->Popup = popup;
        scene->Localization = Gallery::StartLocalization(run.Assets, language);
        const auto& texts = *scene->Localization.Services.Controller;
        if (const std::string shown = texts.GetActual(); !SameLanguage(shown, language)) {
            run.Err << program.Name << ": no texts in the language " << language << "; showing " << shown << '\n';
        }
        // Every page runs on the game's themes; the sound device opens only
        // for the page that plays.
        auto themes = Gallery::StartThemes(run.Assets, theme);
        if (!themes) {
            return Base::Fail(Tools::ProgramFailure::WorkFailed, themes.Error().message);
        }
        scene->Themes = std::move(themes).Value();
        if (screencast) {
            StartScreencast(*scene, run, *screencast, outcome);
        } else if (auto built = BuildPage(page, *scene, run); !built) {
            return built.Error();
        }
        return std::unique_ptr<Tools::ProgramScene>(std::move(scene));
    };
    const int code = Tools::RunWindowedProgram(program, argc, argv, std::cout, std::cerr);
    if (code != 0 || !screencast) {
        return code;
    }
    if (!outcome.Failure.empty()) {
        std::cerr << program.Name << ": " << outcome.Failure << '\n';
        return 1;
    }
    if (!outcome.Done) {
        std::cerr << program.Name << ": the screenshot run did not end\n";
        return 1;
    }
    std::cout << "screencast " << outcome.Archive << std::endl;
    return 0;
}
