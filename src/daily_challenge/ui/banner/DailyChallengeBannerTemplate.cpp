/*
 * Builds the banner card's objects in code and hands the parts to a controller that sits on the
 * card itself. Build creates the card first, then the date, the progress corner, the play button
 * and the caption, filling the controller's handles on the way. It does not set the session: the
 * caller has to do that before using the returned controller.
 */
#include "daily_challenge/ui/banner/DailyChallengeBannerTemplate.h"

#include "daily_challenge/ui/banner/DailyChallengeBannerController.h"
#include "daily_challenge/ui/components/DailyChallengeShapes.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeBannerTemplate {

namespace {

using DailyChallengeShapes::Picture;
using DailyChallengeShapes::Themed;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;
namespace Palette = UI::TemplateParts::Palette;

// An object in a corner of `parent`, its pivot on that corner.
GameObject* Cornered(const char* name, Engine::Transform* parent, Engine::Vector2 corner,
                     Engine::Vector2 size, Engine::Vector2 position) {
    // Both anchors and the pivot share the corner, so `position` is the offset from it: {-8, -8}
    // at corner {1, 1} puts the object 8 units in from the card's top and right edges.
    GameObject* object = Node(name, parent, corner, corner, size, position);
    object->rectTransform()->SetPivot(corner);
    return object;
}

// The ring of today's progress with the star over it; the completed day's
// disc takes the ring's place.
void BuildProgress(DailyChallengeBannerController& banner, Engine::Transform* card) {
    const auto ringSprite = DailyChallengeShapes::Ring(72, 6);
    GameObject* ring = Cornered("Progress", card, {1, 1}, {36, 36}, {-8, -8});
    Picture(Node("Back", ring->transform(), {0, 0}, {1, 1}), ringSprite,
            Themed("banner_content_progress_bar_back", Palette::Muted));
    Engine::Image* fill = Picture(Node("Fill", ring->transform(), {0, 0}, {1, 1}), ringSprite,
                                  Themed("banner_content_progress_bar", Palette::Blue));
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Radial360);
    fill->SetFillOrigin(2);
    fill->SetFillClockwise(true);
    // The marker spans the whole ring and the dot hangs from the middle of its top edge, so
    // turning the marker about its centre carries the dot round the ring.
    GameObject* marker = Node("Marker", ring->transform(), {0, 0}, {1, 1});
    Engine::Image* dot =
        Picture(Node("Dot", marker->transform(), {0.5f, 1}, {0.5f, 1}, {6, 6}, {0, -1.5f}),
                DailyChallengeShapes::Disc(16), Themed("banner_content_progress_bar", Palette::Blue));
    banner._progressImageRoot = ring;
    banner._progressImage = fill;
    banner._progressCircleDynamic = marker->rectTransform();
    // The moving parts are grouped so they can be recoloured together; the ring's back is left
    // out.
    banner._progressBarGraphics = {fill, dot};

    // Same corner, size and offset as the ring, so the two are centred on each other. It is a
    // child of the card, so hiding the ring does not hide the star.
    GameObject* star = Cornered("Star", card, {1, 1}, {36, 36}, {-8, -8});
    banner._imageStar =
        Label(star, 20, Themed("banner_star_locked", Palette::Muted), TextAlignmentOptions::Center, "\u2605");
}

} // namespace

DailyChallengeBannerController* Build(Engine::RectTransform& slot, float contentWidth) {
    GameObject* card = Node("Card", &slot, {0, 0}, {1, 1});
    auto* banner = card->AddComponent<DailyChallengeBannerController>();
    banner->_contentParent = card->rectTransform();
    banner->_contentWidth = contentWidth;
    Fill(card, Themed("banner_back", Color::white()), true);
    // The card's only button: the whole card takes the tap, and "PlayButton" below is just a
    // picture.
    auto* button = card->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::None);
    banner->_button = button;

    // Pivoted on its middle, so that turned back for Arabic it stays in its place.
    GameObject* date = Node("Date", card->transform(), {0, 1}, {1, 1}, {-56, 36});
    date->rectTransform()->SetPivot({0.5f, 1});
    // On a card 160 wide the date is 160 - 56 = 104 wide with its middle at 80 - 20 = 60, so it
    // runs from 8 to 112. The ring starts at 160 - 8 - 36 = 116, which leaves a gap of 4.
    date->rectTransform()->SetAnchoredPosition({-20, -8});
    // The card's texts are set in code, in a strip that mirrors itself for
    // Arabic: each is turned back to read right.
    banner->_dateText = UI::TemplateParts::MirroredBack(UI::TemplateParts::ShrinksToFit(
        Label(date, 14, Themed("banner_title_text", Palette::Ink), TextAlignmentOptions::MidlineLeft), 14));
    BuildProgress(*banner, card->transform());

    const Engine::Vector2 bottom{0.5f, 0};
    // Stretched across the card less 16, so 8 stays free on each side: 144 wide on a card of 160.
    GameObject* completed = Node("CompletedDay", card->transform(), {0, 0}, {1, 0}, {-16, 32}, {0, 10});
    completed->rectTransform()->SetPivot(bottom);
    Fill(completed, Themed("banner_play_button", Palette::Blue));
    completed->SetActive(false);
    banner->_completedDayBackground = completed;
    GameObject* play = Cornered("PlayButton", card->transform(), bottom, {72, 32}, {0, 10});
    banner->_buttonImage = Fill(play, Themed("banner_content_progress_bar_back", Palette::Paper));
    // A child of the card rather than of either background, so it stays visible whichever one is
    // shown. At height 28 from 12 up it covers 12 to 40, centred in the backgrounds' 10 to 42.
    GameObject* caption = Node("Caption", card->transform(), bottom, bottom, {72, 28}, {0, 12});
    caption->rectTransform()->SetPivot(bottom);
    // The card turns its shrinking on only for a caption wider than the card.
    Engine::TextComponent* text = UI::TemplateParts::MirroredBack(
        UI::TemplateParts::ShrinksToFit(Label(caption, 15, Palette::Ink, TextAlignmentOptions::Center), 15));
    text->SetEnableAutoSizing(false);
    banner->_buttonText = text;
    return banner;
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeBannerTemplate
