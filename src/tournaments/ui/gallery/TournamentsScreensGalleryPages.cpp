// The module's windows in the gallery, opened by the module's own windows
// over a sample tournament: a unit of its own, apart from the boards' pages.
#include "tournaments/ui/gallery/TournamentsScreensGalleryPages.h"

#include "core/data/RegularFile.h"
#include "core/utils/ApplicationUtils.h"
#include "l10n/LocalizationListener.h"
#include "storage/store/LocalStorage.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/content/TournamentsBundleData.h"
#include "tournaments/content/TournamentsLocalizationController.h"
#include "tournaments/core/TournamentsPaths.h"
#include "tournaments/core/TournamentsSettings.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/ui/gallery/TournamentsGallerySample.h"
#include "tournaments/ui/popups/TournamentsPopUpTemplates.h"
#include "tournaments/ui/screens/TournamentsUiWindows.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"
#include "ui/windows/WindowsManager.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Gallery {

namespace {

namespace fs = std::filesystem;
using Corvane::Gallery::GalleryPageRun;
using Corvane::Gallery::GalleryPageState;

// The scores in SampleReply are multiples of Rows - i, so the last row still scores above zero.
constexpr int Rows = 50;
constexpr int Place = 4; // 0-based: fifth on both boards
// With "--tournaments-move medal": first on both boards, last seen second
// on the total's, so the board opens with the lift onto the gold.
constexpr int MovedPlace = 0;

// A folder of the run's own for the sample's saved progress, removed with it.
struct RunFolder {
    RunFolder() {
        std::random_device seed;
        // A random number in the name keeps runs going on at the same time out of each other's
        // folder.
        Path = fs::temp_directory_path() / ("tallyrun-tournaments-gallery-" + std::to_string(seed()));
        fs::create_directories(Path);
        // Set once the folder exists, so that anything asking ApplicationUtils for the persistent
        // directory is sent here as well.
        Utils::ApplicationUtils::SetPersistentDirectory(Path.string());
    }
    ~RunFolder() {
        // The overload with an error code is used so that a file that cannot be removed does not
        // throw out of the destructor.
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
    // A copy would remove the folder while the other one still uses it.
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    fs::path Path;
};

// The fixture reply: two boards of 50 rows, medals for the first three
// total places and the best score's first, ending in two days.
TournamentsResponseTournamentData SampleReply(std::int64_t now, int gamesLeft, int place) {
    TournamentsResponseTournamentData tournament;
    tournament.Uuid = "gallery";
    tournament.Status = "active";
    tournament.GamesLeft = gamesLeft;
    TournamentsResponseTournamentInfoData info;
    info.Name = "Gallery cup";
    // Started an hour ago and ends in 190800 seconds, which is two days and five hours.
    info.StartTime = now - 3600;
    info.EndTime = now + 2 * 86400 + 5 * 3600;
    info.HasTotalScore = true;
    info.HasMaxScore = true;
    info.Trophies.push_back({1, "total_score", "gold", 1});
    info.Trophies.push_back({2, "total_score", "silver", 1});
    info.Trophies.push_back({3, "total_score", "bronze", 1});
    info.Trophies.push_back({4, "max_score", "gold", 1});
    tournament.SetInfo(&info);
    for (int i = 0; i < Rows; ++i) {
        TournamentsResponseTournamentLeaderboardData row;
        // The number is the row's place counted from 1. The player's row takes the place of its
        // number: with `place` 4 there is no "Player 5".
        row.U = i == place ? "You" : "Player " + std::to_string(i + 1);
        row.P = i == place;
        // Both scores fall with the row, so the two boards have the same order: row 0 has 6000 and
        // 1500, row 4 has 5520 and 1380, row 49 has 120 and 30.
        row.Ts = (Rows - i) * 120;
        // From 600 seconds ago for row 0 to 551 for row 49, all after the start an hour ago.
        row.Tt = now - 600 + i;
        row.Ms = (Rows - i) * 30;
        row.Mt = row.Tt;
        tournament.Scores.push_back(std::move(row));
    }
    return tournament;
}

// Members go in reverse: the windows before the tournament they show.
class Sample {
public:
    // Builds the tournament from the bottom up: store, paths, reply, event, then the windows'
    // services and their manager. The lambda given to _windows reads _manager when it is called,
    // as the manager is null until the last step here.
    Sample(const GalleryPageRun& run, int gamesLeft, bool moved = false)
        : _texts(AddSampleTexts(run)), _windows([this] { return _manager; }) {
        LocalDataStorage::LocalStorageEnvironment environment;
        // The store saves into the run's own folder, so the sample starts without earlier
        // progress.
        environment.PersistentDataPath = _folder.Path.string();
        _store = std::make_unique<LocalDataStorage::LocalStorage>(
            LocalDataStorage::LocalStorageConfig::Create(1), std::move(environment));
        _paths = std::make_unique<TournamentsPaths>(*_store);
        const TournamentsResponseTournamentData tournament =
            SampleReply(_clock.ServerTimeStamp(), gamesLeft, moved ? MovedPlace : Place);
        TournamentsResponseData reply;
        reply.SetTournament(&tournament);
        Events::TournamentEventServices services;
        // Raw pointers to members: _paths and _clock are declared before _event so that they
        // outlive it.
        services.Paths = _paths.get();
        services.Clock = &_clock;
        _event = std::make_unique<Events::TournamentEvent>(reply, services);
        _event->UpdateWithResponse(&tournament, true);
        // Marks the total board, index 0, as last seen at index 1 (second) with the present score,
        // while the player now stands at index 0. It has to follow UpdateWithResponse, since the
        // score is read from the event. The best-score board is left alone.
        if (moved) {
            _event->Data.Progress().ModifySeenData(0, MovedPlace + 1, _event->GetPlayerScore(0));
        }
        // Anything but "cup" gives the stars, a missing option included.
        _settings.TutorialIsStars = run.Option("--tournaments-tutorial") != "cup";
        // Filled in before a window is opened, because the windows work from these services.
        // _settings is passed by address and is declared before _windows.
        _windows.Services().Settings = &_settings;
        _windows.Services().Localization = run.Texts;
        // The windows follow the language as in the game: mirrored in a
        // right-to-left one, their texts turned back once.
        _manager = Corvane::Gallery::StartWindowsManager(
            "TournamentsScreensPage", {}, std::make_shared<Localization::LocalizationListener>(run.Texts));
    }
    // The order is the point here: the screens are unloaded while the event and the texts still
    // exist, then the sample's texts are taken out, and after that the members go.
    ~Sample() {
        // The screens give the tournament back while it is here; their
        // objects go later, with the engine.
        if (_manager)
            _manager->Unload();
        if (_texts) {
            _texts->TryRemoveProvider();
        }
    }
    // The windows hold a lambda on `this` and addresses of members, so the object has to stay
    // where it was made.
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    Events::TournamentEvent& Event() { return *_event; }
    TournamentsUiWindows& Windows() { return _windows; }
    std::int64_t Now() const { return _clock.ServerTimeStamp(); }

private:
    // Declared first and so destroyed last: the store and the event are gone before the folder is
    // removed.
    RunFolder _folder;
    TournamentsSettings _settings;
    std::unique_ptr<TournamentsLocalizationController> _texts;
    std::unique_ptr<LocalDataStorage::LocalStorage> _store;
    std::unique_ptr<TournamentsPaths> _paths;
    TimeStampController _clock;
    std::unique_ptr<Events::TournamentEvent> _event;
    // Not owned: the destructor unloads it and does not delete it.
    VaneUI::WindowsManager* _manager = nullptr;
    TournamentsUiWindows _windows;
};

// The settings point at the sample's event, so the sample has to outlive any window opened with
// them.
TournamentUISettings ScreenSettings(Sample& sample) {
    TournamentUISettings settings;
    settings.Tournament = &sample.Event();
    settings.Placement = "gallery";
    return settings;
}

// Opens one popup by its option's name. A name that is none of "medals", "avatars" and
// "next_time", an empty one included, falls through to the promotion at the end. The callbacks run
// after this returns, so they copy `print` and do not refer to the caller's temporary.
void OpenPopUp(Sample& sample, const std::string& popup,
               const std::function<void(const std::string&)>& print) {
    if (popup == "medals" || popup == "avatars") {
        const bool avatars = popup == "avatars";
        // The medal ids 1 to 3 are those of the total board's trophies in SampleReply.
        const std::vector<std::uint32_t> ids =
            avatars ? std::vector<std::uint32_t>{11, 12} : std::vector<std::uint32_t>{1, 2, 3};
        const auto closed = [print, popup] { print(popup + " closed"); };
        if (avatars) {
            TournamentAvatarsPopUpSettings settings;
            settings.Tournament = &sample.Event();
            // One page per award, in step with the ids: two avatars make two pages, and below
            // three medals make three.
            settings.Pages.assign(ids.size(), TournamentsPopUpTemplates::AwardPageAvatar);
            settings.Avatars = ids;
            settings.OnAvatarApply = [print](std::uint32_t id) {
                print("avatar " + std::to_string(id) + " applied");
            };
            settings.OnClose = closed;
            sample.Windows().OpenAvatarsPopUp(settings);
        } else {
            TournamentMedalsPopUpSettings settings;
            settings.Tournament = &sample.Event();
            settings.Pages.assign(ids.size(), TournamentsPopUpTemplates::AwardPage);
            settings.Medals = ids;
            settings.OnClose = closed;
            sample.Windows().OpenMedalsPopUp(settings);
        }
        return;
    }
    if (popup == "next_time") {
        TournamentUISettings settings = ScreenSettings(sample);
        settings.OnClose = [print] { print("next time closed"); };
        sample.Windows().OpenNextTimePopUp(settings);
        return;
    }
    TournamentsAvatarsPromotionPopupSettings settings;
    settings.AvatarInfo.Id = 2;
    settings.AvatarInfo.BoardType = LeaderboardType::total_score;
    settings.AvatarInfo.MaxPlace = 3;
    settings.AvatarInfo.GiveType = TournamentsAvatarGiveType::PrizePlace;
    settings.CurrentTournament = &sample.Event();
    // Captured by reference: the sample unloads the windows in its own destructor, so it is there
    // for as long as the popup can ask the time.
    settings.ServerNow = [&sample] { return sample.Now(); };
    settings.Placement = "total_score";
    settings.OnCloseClicked = [print] { print("promotion closed: the gifts fly"); };
    sample.Windows().OpenPromotionPopUp(settings);
}

enum class Shown { Leaderboards, Calibration, Tutorial, PopUp };

// Makes the sample, opens one window over it and returns the sample as the page's state, which
// keeps the tournament alive while the window shows it.
GalleryPageState Build(const GalleryPageRun& run, Shown shown) {
    // Three games are left for the calibration screen and none for the others. The move option is
    // read whichever window is shown and acts only on "medal".
    auto sample = std::make_shared<Sample>(run, shown == Shown::Calibration ? 3 : 0,
                                           run.Option("--tournaments-move") == "medal");
    switch (shown) {
    case Shown::Leaderboards:
        sample->Windows().OpenLeaderboardsScreen(ScreenSettings(*sample), false, false,
                                                 TournamentsTransition::Default);
        break;
    case Shown::Calibration:
        sample->Windows().OpenCalibrationScreen(ScreenSettings(*sample), TournamentsTransition::Default);
        break;
    case Shown::Tutorial: {
        TournamentWithStepsSettings settings;
        settings.Tournament = &sample->Event();
        settings.Placement = "gallery";
        settings.Pages = {"Tournaments.TutorialPage", "Tournaments.TutorialPage2",
                          "Tournaments.TutorialPage3"};
        sample->Windows().OpenTutorialPopUp(settings);
        break;
    }
    case Shown::PopUp:
        OpenPopUp(*sample, run.Option("--tournaments-popup"), run.Printer());
        break;
    }
    return sample;
}

} // namespace

SampleTournament MakeSampleTournament(const GalleryPageRun& run) {
    auto sample = std::make_shared<Sample>(run, 0);
    // Taken before the return because braced values are evaluated left to right: by the second one
    // `sample` has been moved from and is empty. The pointer is good for as long as the first
    // value is held.
    Events::TournamentEvent* event = &sample->Event();
    return {std::move(sample), event};
}

// The bundle names its files as the package does, by path without the
// extension ("texts/en"), so a name is also tried as JSON.
std::unique_ptr<TournamentsLocalizationController> AddSampleTexts(const GalleryPageRun& run) {
    // A controller is returned even if the bundle cannot be read; it then has no provider added.
    // The caller takes the texts out again with TryRemoveProvider, as Sample does in its
    // destructor.
    auto texts = std::make_unique<TournamentsLocalizationController>(run.Texts);
    const fs::path folder = run.Assets / "packages" / "tournaments" / "sample";
    const auto readFile = [](const fs::path& path) -> std::optional<std::string> {
        auto text =
            DataManagement::RegularFile::TryReadText(path, DataManagement::RegularFile::Limits::SettingsJson,
                                                     DataManagement::RegularFile::Links::Follow);
        return text ? std::optional(std::move(text).Value()) : std::nullopt;
    };
    // Captures by value, so it stays usable if it is called after this function has returned. For
    // "texts/en" it tries that path first and then "texts/en.json".
    const auto read = [folder, readFile](const std::string& name) -> std::optional<std::string> {
        if (auto text = readFile(folder / name)) {
            return text;
        }
        return readFile(folder / (name + ".json"));
    };
    const auto json = read("TournamentsBundleData");
    // Parsing with exceptions off turns malformed text into a discarded value instead of a throw,
    // and a missing file becomes a JSON null. Both go on to FromJson, whose result is tested
    // before use.
    const auto parsed = json ? nlohmann::json::parse(*json, nullptr, false) : nlohmann::json();
    if (const auto bundle = TournamentsBundleData::FromJson(parsed, read); bundle && bundle->Localization) {
        texts->AddProvider(bundle->Localization);
    }
    return texts;
}

void RegisterTournamentsScreensGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    using Corvane::Gallery::MakeGalleryPage;
    // Kept in a local so that its option can be added before the page is moved into the registry.
    Corvane::Gallery::GalleryPage leaderboards = MakeGalleryPage(
        "tournaments_leaderboards", [](const GalleryPageRun& run) { return Build(run, Shown::Leaderboards); },
        "--headless --script tests/data/tournaments_leaderboards.script");
    // The default, "none", is simply a value other than "medal", the one Build compares with.
    leaderboards.Options.push_back(
        {"--tournaments-move",
         "medal: the player first, last seen second: the board opens with the lift",
         {"none", "medal"},
         "none"});
    pages.Register(std::move(leaderboards));
    pages.Register(MakeGalleryPage(
        "tournaments_calibration", [](const GalleryPageRun& run) { return Build(run, Shown::Calibration); },
        "--headless --script tests/data/tournaments_calibration.script"));
    Corvane::Gallery::GalleryPage tutorial = MakeGalleryPage(
        "tournaments_tutorial", [](const GalleryPageRun& run) { return Build(run, Shown::Tutorial); },
        "--headless --script tests/data/tournaments_tutorial.script");
    tutorial.Options.push_back(
        {"--tournaments-tutorial", "The tutorial pages' picture", {"stars", "cup"}, "stars"});
    pages.Register(std::move(tutorial));
    Corvane::Gallery::GalleryPage popups = MakeGalleryPage(
        "tournaments_popups", [](const GalleryPageRun& run) { return Build(run, Shown::PopUp); },
        "--tournaments-popup medals --lang ar");
    // The default matches OpenPopUp, where "promotion" is the case left when no other name fits. A
    // popup added here needs a branch there, or it would open the promotion.
    popups.Options.push_back({"--tournaments-popup",
                              "The popup the tournaments_popups page opens",
                              {"promotion", "medals", "avatars", "next_time"},
                              "promotion"});
    pages.Register(std::move(popups));
    RegisterTournamentsBannerGalleryPage(pages);
}

} // namespace Corvane::Tallyrun::Tournaments::Gallery
