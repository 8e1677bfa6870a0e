// The result screen's tournament card in the gallery, configured as a new
// widget: a unit of its own beside the screens' pages, whose sample it uses.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "tournaments/core/TournamentsSettings.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/ui/gallery/TournamentsScreensGalleryPages.h"
#include "tournaments/ui/widget/TournamentsWidgetController.h"
#include "tournaments/ui/widget/TournamentsWidgetTemplate.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Gallery {

namespace {

using Corvane::Gallery::GalleryPageRun;
using Corvane::Gallery::GalleryPageState;

// The card over the screens' sample, the player fifth after last seeing
// place 10: its animated face, whose move the button under it plays, or
// offline its no-internet face, whose retry asks again.
struct WidgetSample {
    SampleTournament Tournament;
    // The card's services get a bare pointer to this member, so the sample has to live as long as
    // the card can use it.
    TournamentsSettings Settings;
    bool Online = true;
};

// Builds the whole page in one pass and returns the sample as the page's state. The order matters:
// the tournament's progress is prepared before the card exists, and the card has its services
// before it is configured, subscribed and shown.
GalleryPageState BuildWidget(const GalleryPageRun& run) {
    using namespace Corvane::Gallery;
    auto held = std::make_shared<WidgetSample>();
    held->Tournament = MakeSampleTournament(run);
    // Any value other than "no_internet" counts as online, so a missing or unknown value gives the
    // animated face.
    held->Online = run.Option("--tournaments-widget") != "no_internet";
    Events::TournamentEvent& event = *held->Tournament.Event;
    event.Data.SetVisitedLeaderboards(true, static_cast<std::int32_t>(event.Leaderboards.size()));
    // The 9 is place 10 counted from zero. It has to differ from the player's present fifth place,
    // or the card would have no move to play.
    event.Data.Progress().ModifySeenData(0, 9, 0);
    Engine::GameObject* page = PageCanvas("TournamentsWidgetPage");
    page->SetActive(true);
    Engine::RectTransform* root = Stretched("Root", page->transform());
    Fill(root, Engine::Color::FromBytes(0x2B, 0x4C, 0x9B));
    TournamentsWidgetController* card = TournamentsWidgetTemplate::Build(root);
    card->rectTransform()->SetAnchoredPosition({0, 60});
    TournamentsWidgetServices services;
    // The callbacks capture this plain pointer, not the shared one, so they do not keep the sample
    // alive. The state returned at the end does that, and dropping it earlier would leave them
    // dangling.
    WidgetSample* sample = held.get();
    services.Current = [sample] { return sample->Tournament.Event; };
    services.Settings = &held->Settings;
    services.Texts = run.Texts;
    services.IsOnline = [sample] { return sample->Online; };
    services.Retry = [print = run.Printer()] { print("retry: the server is asked again"); };
    card->SetServices(std::move(services));
    card->SetWidgetConfiguration(true, true, LeaderboardType::total_score);
    card->Subscribe();
    card->Show();
    Engine::RectTransform* play = Placed("PlayMove", root, {0.5f, 0}, {0.5f, 0.5f}, {0, 90}, {220, 48});
    Fill(play, Engine::Color::white(), true);
    Label(Stretched("Label", play), "Play the move", 17, Engine::Color::FromBytes(0x1E, 0x24, 0x33));
    // No subscription token is kept here, so the handler is detached to stay connected after this
    // statement.
    play->gameObject()
        ->AddComponent<Engine::Button>()
        ->onClick()
        .Subscribe([card, print = run.Printer()] {
            // The line below is printed whatever this call does, so the message alone does not
            // prove that an animation ran.
            card->TryPlayAnimation();
            print("the move plays");
        })
        .Detach();
    return held;
}

} // namespace

void RegisterTournamentsWidgetGalleryPage(Corvane::Gallery::GalleryPageRegistry& pages) {
    Corvane::Gallery::GalleryPage widget = Corvane::Gallery::MakeGalleryPage(
        "tournaments_widget", [](const GalleryPageRun& run) { return BuildWidget(run); },
        "--tournaments-widget no_internet");
    // The accepted values match the comparison in BuildWidget: "no_internet" is the one tested for
    // there, so renaming it here alone would show the online face instead.
    widget.Options.push_back({"--tournaments-widget",
                              "The face of the result card the tournaments_widget page shows",
                              {"animated", "no_internet"},
                              "animated"});
    pages.Register(std::move(widget));
}

} // namespace Corvane::Tallyrun::Tournaments::Gallery
