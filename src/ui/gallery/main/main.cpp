// tallyrun-uigallery: shows one page of the UI kits in a resizable window,
// or draws it offscreen with --headless and saves a frame.

#include "app/screens/ActionSheetPage.h"
#include "app/screens/LayoutPage.h"
#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "economy/views/extra_challenge/ExtraChallengeGalleryPage.h"
#include "events/framework/gallery/EventsAlertsPage.h"
#include "events/framework/gallery/EventsWidgetsPage.h"
#include "game_ui/window/bonus/BonusGalleryPage.h"
#include "awards/ui/gallery/AwardsListsPage.h"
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

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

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
};

} // namespace

int main(int argc, char** argv) {
    const Corvane::Core::InstalledRuntime runtime;
    std::string page = "texts";
    std::string language = "en";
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
)";
    program.ClearColor = {0.96f, 0.95f, 0.92f};
    program.DefaultAssets = TALLYRUN_DEFAULT_ASSETS;
    program.AddOptions = [&](Tools::CommandLine& line) {
        line.Add("--page", page, "The page to show")
            .With(Tools::OneOf(
                {"texts", "windows", "themes", "sounds", "controls", "popups", "widgets", "gradients", "emoji",
                 "action_sheet", "layout", "bonus", "me", "banners", "wallet", "rewarded", "awards-lists",
                 "events-alerts", "events-widgets", "coin_bet"}))
            .ShowDefault();
        line.Add("--theme", theme, "The colour theme's index (0 Light, 1 Dark)").With(Tools::AtLeast(0));
        line.Add("--lang", language, "The device's language (en, ar, pt-BR, ...)").ShowDefault();
    };
    program.BuildScene = [&](Engine::Gamehost&, const Tools::ProgramRun& run)
        -> Base::Result<std::unique_ptr<Tools::ProgramScene>, Tools::ProgramFailure> {
        auto scene = std::make_unique<GalleryScene>();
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
        if (page == "windows") {
            Gallery::BuildWindowsPage();
        } else if (page == "action_sheet") {
            Tallyrun::BuildActionSheetPage([&out = run.Out](const std::string& line) { out << line << std::endl; });
        } else if (page == "layout") {
            Tallyrun::BuildLayoutPage();
        } else if (page == "bonus") {
            scene->Bonus = std::make_unique<Corvane::Tallyrun::Gameplay::ChooseBonus::BonusGalleryPage>();
            Corvane::Tallyrun::Gameplay::ChooseBonus::BuildBonusGalleryPage(*scene->Bonus, ShippedBonusCatalog(run.Assets),
                                                                          run.Assets, texts, run.Out);
        } else if (page == "controls") {
            Gallery::BuildControlsPage(texts);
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
            scene->Rewarded = std::make_unique<Corvane::Platform::RewardedGalleryPage>(
                [&out = run.Out](const std::string& line) { out << line << std::endl; });
        } else if (page == "coin_bet") {
            scene->CoinBet = std::make_unique<Corvane::Tallyrun::ExtraChallenge::ExtraChallengeGalleryPage>(
                [&out = run.Out](const std::string& line) { out << line << std::endl; });
        } else if (page == "wallet") {
            Gallery::BuildWalletPage(texts, [&out = run.Out](const std::string& line) { out << line << std::endl; });
        } else if (page == "events-alerts") {
            scene->EventsAlerts = Corvane::Tallyrun::Events::Core::Gallery::BuildEventsAlertsPage(
                texts, [&out = run.Out](const std::string& line) { out << line << std::endl; });
        } else if (page == "events-widgets") {
            scene->EventsWidgets = Corvane::Tallyrun::Events::Core::Gallery::BuildEventsWidgetsPage(
                scene->Localization.Services.Controller, [&out = run.Out](const std::string& line) { out << line << std::endl; });
        } else if (page == "widgets") {
            Gallery::BuildWidgetsPage(texts);
        } else if (page == "awards-lists") {
            Awards::UI::Gallery::BuildAwardsListsPage(
                [&out = run.Out](const std::string& line) { out << line << std::endl; });
        } else if (page == "banners") {
            Tallyrun::UI::Banners::Gallery::BuildBannersPage(texts);
        } else if (page == "sounds") {
            auto sounds = Gallery::StartSounds(run.Assets);
            if (!sounds) {
                return Base::Fail(Tools::ProgramFailure::WorkFailed, sounds.Error().message);
            }
            scene->Sounds = std::move(sounds).Value();
            Gallery::BuildSoundsPage(texts, *scene->Sounds, run.Headless);
        } else {
            Gallery::BuildTextsPage(texts);
        }
        return std::unique_ptr<Tools::ProgramScene>(std::move(scene));
    };
    return Tools::RunWindowedProgram(program, argc, argv, std::cout, std::cerr);
}
