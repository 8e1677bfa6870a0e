/*
 * Builds the banner views in code and registers the builders by name for phone and tablet.
 * BuildCard makes the object tree and fills the view's fields; BuildBanner returns it as the plain
 * card, while BuildRound adds rounded looks, a pill behind the countdown and a width fitter. The
 * device kind changes only the font sizes and the width limit derived from them; the anchors are
 * shared.
 */
#include "tournaments/ui/banner/TournamentsBannerTemplates.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/content/TournamentsTemplateNames.h"
#include "tournaments/core/TournamentsThemeKeys.h"
#include "tournaments/ui/banner/TournamentBannerTimerSizeFitter.h"
#include "tournaments/ui/banner/TournamentsBannerView.h"
#include "ui/helpers/TemplateParts.h"

#include <string>
#include <utility>

namespace Corvane::Tallyrun::Tournaments::TournamentsBannerTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

// Font sizes for one device kind; `Timer` also sets the round card's width limit.
struct Sizes {
    float Title;
    float Timer;
    float Text;
};
constexpr Sizes Phone{16, 20, 13};
constexpr Sizes Tablet{20, 24, 16};

constexpr Color Finished = Color::FromBytes(0x8A, 0x93, 0xA6);
constexpr Color Badge = Color::FromBytes(0xEB, 0x57, 0x57);

// A template because the view component is added here: the round card needs its own view type on
// the same tree. `TView` must have the fields of TournamentsBannerView.
template <typename TView> TView* BuildCard(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = GameObject::Create("TournamentsBannerView", parent);
    root->rectTransform()->Stretch();
    auto* view = root->AddComponent<TView>();
    // A theme without this colour falls back to the palette's blue.
    const Color main = Localization::ThemeManager::GetColorStatic(TournamentsThemeColorsKey::tn_main)
                           .value_or(Palette::Blue);
    // The two looks: the running tournament's colour, grey once it ended.
    GameObject* active = Node("ActiveState", root->transform(), {0, 0}, {1, 1});
    Fill(active, main, true);
    GameObject* finished = Node("FinishedState", root->transform(), {0, 0}, {1, 1});
    Fill(finished, Finished, true);
    // The card starts in the running look; the view's EnableActiveState swaps the two later.
    finished->SetActive(false);
    view->_activeState = active;
    view->_finishedState = finished;
    view->_button = root->AddComponent<Engine::Button>();
    // The cup hangs on the root, not on either look, so it stays when the looks are swapped.
    Drawing(Node("Cup", root->transform(), {0.04f, 0.2f}, {0.2f, 0.8f}), Palette::Gold,
            Localization::ThemeManager::GetSpriteStatic("EventsCup").value_or(nullptr));
    // Title, countdown and score on three lines beside the cup.
    KeyedLabel(Node("Title", root->transform(), {0.26f, 0.66f}, {0.96f, 0.94f}), "tournaments_title", s.Title,
               Color::white(), TextAlignmentOptions::Left);
    // The countdown and the score are set in code: turned back in a window
    // mirrored for a right-to-left language.
    view->_timerText =
        MirroredBack(ShrinksToFit(Label(Node("Timer", root->transform(), {0.26f, 0.36f}, {0.96f, 0.66f}),
                                        s.Timer, Color::white(), TextAlignmentOptions::Left),
                                  s.Timer));
    // The countdown is its own container: the finished look hides it and
    // says in its place that the results are awaited.
    view->_timerTextContainer = view->_timerText->gameObject();
    // A child of the finished look, so it comes and goes with it, at the same anchors as the
    // countdown it stands in for.
    KeyedLabel(Node("WaitingResults", finished->transform(), {0.26f, 0.36f}, {0.96f, 0.66f}),
               "tournaments_banner_waiting_results", s.Text, Color::white(), TextAlignmentOptions::Left);
    GameObject* score = Node("Score", root->transform(), {0.26f, 0.08f}, {0.96f, 0.36f});
    // One object is both the container the view switches and the holder of the text, so hiding the
    // score line switches off the text itself.
    view->_descriptionAdditional = score;
    view->_description =
        MirroredBack(ShrinksToFit(Label(score, s.Text, Color::white(), TextAlignmentOptions::Left), s.Text));
    // Both anchors sit on the root's top right corner, so the badge keeps its size when the card
    // stretches.
    GameObject* badge = Node("Badge", root->transform(), {1, 1}, {1, 1}, {18, 18}, {-12, -12});
    Fill(badge, Badge);
    // Off until the view's UpdateBadge finds that the tournament wants it.
    badge->SetActive(false);
    view->_badgeContainer = badge;
    return view;
}

GameObject* BuildBanner(Engine::Transform* parent, const Sizes& s) {
    return BuildCard<TournamentsBannerView>(parent, s)->gameObject();
}

// The round card: the timer in a pill that grows with its text up to a
// width, then shrinks the text instead.
GameObject* BuildRound(Engine::Transform* parent, const Sizes& s) {
    auto* view = BuildCard<TournamentsBannerRoundView>(parent, s);
    Engine::TextComponent* timer = view->_timerText.Get();
    GameObject* pill = timer->gameObject();
    // Round corners on both looks and a pill behind the countdown.
    const auto rounded = Localization::ThemeManager::GetSpriteStatic(TournamentsThemeSpritesKey::tn_popup_bg)
                             .value_or(nullptr);
    for (GameObject* look : {view->_activeState.Get(), view->_finishedState.Get()}) {
        // Without a theme sprite the looks keep their plain fill. Sliced drawing keeps the
        // sprite's corners from stretching with the card.
        if (auto* image = look->GetComponent<Engine::Image>(); image && rounded) {
            image->SetSprite(rounded);
            image->SetType(Engine::Image::Type::Sliced);
        }
    }
    // The pill is a separate node beside the countdown, not its parent, so its own anchors give
    // its size.
    GameObject* back = Node("TimerPill", view->transform(), {0.24f, 0.37f}, {0.74f, 0.65f});
    Panel(back, Color(1, 1, 1, 0.22f), rounded, false);
    // Taking the countdown's sibling index moves the countdown one place later, so the pill is
    // drawn first and lies behind the text.
    back->transform()->SetSiblingIndex(pill->transform()->GetSiblingIndex());
    auto* element = pill->AddComponent<Engine::LayoutElement>();
    // The fitter sits on the countdown's own object, which is also its root transform, so it hears
    // of changes to the very rect it measures.
    auto* fitter = pill->AddComponent<TournamentBannerTimerSizeFitter>();
    // Six times the font size: 20 gives 120 on a phone, 24 gives 144 on a tablet.
    fitter->_maxSize = s.Timer * 6;
    fitter->_rootLayoutElement = element;
    fitter->_rootTransform = pill->rectTransform();
    fitter->_text = timer;
    view->_timerFitter = fitter;
    return view->gameObject();
}

} // namespace

// For each device kind, three names lead to the plain card and one to the round card, which makes
// eight registrations.
void Register() {
    using Engine::DeviceKind;
    const std::string names[] = {std::string(BannerTemplates::Plain), Custom, Standard};
    for (const auto& [kind, sizes] :
         {std::pair{DeviceKind::Phone, Phone}, std::pair{DeviceKind::Tablet, Tablet}}) {
        // The builders run after this loop has ended, so each captures its own copy of the sizes.
        const Sizes s = sizes;
        for (const std::string& name : names) {
            Engine::TemplateRegistry::Register<TournamentsBannerView>(
                name, [s](Engine::Transform* parent) { return BuildBanner(parent, s); },
                {kind, std::nullopt});
        }
        // TournamentsBanner looks for a TournamentsBannerView component, which the round view also
        // is, so both cards go through the same code there.
        Engine::TemplateRegistry::Register<TournamentsBannerRoundView>(
            std::string(BannerTemplates::Round),
            [s](Engine::Transform* parent) { return BuildRound(parent, s); }, {kind, std::nullopt});
    }
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsBannerTemplates
