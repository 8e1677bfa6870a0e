/*
 * Builds the gift, its popover and the flying gift as node trees in code. Each builder creates
 * nodes under the given parent, collects the pieces its view needs in a Parts struct and hands
 * them over with Setup as the last wiring step. BuildGift nests BuildPopover, and the small
 * helpers are shared with BuildFlyItem. Pictures and the popover start inactive, and no pointer is
 * kept here after a builder returns.
 */
#include "tournaments/ui/screens/TournamentsGiftTemplates.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGiftPopover.h"
#include "tournaments/ui/leaderboard/TournamentsFlyGiftAnimation.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsGiftTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using namespace ::Corvane::Tallyrun::UI::TemplateParts;

// The row's gift and the flying one share this colour and size, so the flying gift matches the one
// it arrives at.
constexpr Color GiftColor = Color::FromBytes(0xFF, 0xC8, 0x3D);
constexpr float GiftSize = 32;
// The popover draws over the rows below the gift's own.
constexpr int PopoverSortingOrder = 5;

// Anchored to the parent's opposite corners, so the node follows the parent's size.
GameObject* Stretch(const char* name, Transform* parent) {
    return Node(name, parent, {0, 0}, {1, 1});
}

// A white star on the gift's colour: the gift's drawing until the prize
// picture takes its place.
void DrawStar(GameObject* object, float starSize) {
    // The star is a text glyph on a child node, so it needs no picture to be loaded.
    Label(Stretch("Star", object->transform()), starSize, Color::white(), TextAlignmentOptions::Center,
          "\u2605");
}

// A picture over its parent, inset by `inset`, hidden until it is given.
Engine::Image* Picture(Transform* parent, float inset, GameObject** holder) {
    GameObject* picture = Node("Picture", parent, {0, 0}, {1, 1});
    // The inset goes in with opposite signs at the two corners: 3 in the 32-unit gift leaves a
    // picture of 26 by 26.
    picture->rectTransform()->SetOffsetMin({inset, inset});
    picture->rectTransform()->SetOffsetMax({-inset, -inset});
    *holder = picture;
    // The colour is white so that a picture drawn with it keeps its own colours. `holder` receives
    // the node to switch on and must not be null.
    Engine::Image* image = Fill(picture, Color::white());
    picture->SetActive(false);
    return image;
}

// Above the gift, on a canvas of its own, over a close catcher that spans the
// screen.
UI::LeaderboardPlayerEntryGiftPopover* BuildPopover(Transform* gift) {
    GameObject* popover = Node("Popover", gift, {0.5f, 0.5f}, {0.5f, 0.5f}, {88, 88}, {0, 56});
    auto* canvas = popover->AddComponent<Engine::Canvas>();
    // The override makes the popover sort by its own order instead of its parent canvas's.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(PopoverSortingOrder);
    UI::LeaderboardPlayerEntryGiftPopover::Parts parts;
    parts.Rect = popover->rectTransform();
    parts.Group = popover->AddComponent<Engine::CanvasGroup>();
    parts.Group->SetAlpha(0);
    // At 3000 by 3000 around the popover's centre it reaches far beyond the 88-unit card. It is
    // created before the card, so it lies under it and a tap on the card does not land on the
    // catcher.
    GameObject* catcher =
        Node("CloseCatcher", popover->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {3000, 3000});
    // Almost invisible, yet still a fill that can take taps.
    Fill(catcher, Color(0, 0, 0, 0.01f));
    parts.CloseButton = catcher->AddComponent<UI::LeaderboardPlayerEntryGiftPopoverCloseButton>();
    Fill(Stretch("Card", popover->transform()), Color::white(), true);
    GameObject* arrow = Node("Arrow", popover->transform(), {0.5f, 0}, {0.5f, 0}, {14, 8}, {0, -2});
    Fill(arrow, Color::white());
    parts.Arrow = arrow->rectTransform();
    // A centre 44 from the left of an 88-wide popover puts the 64-wide avatar in the middle, 12
    // from either side.
    GameObject* avatar = Node("Avatar", popover->transform(), {0, 0.5f}, {0, 0.5f}, {64, 64}, {44, 0});
    Fill(avatar, Color::FromBytes(0x7C, 0x5C, 0xE0), true);
    // The face glyph stands in until a picture is there; the view gets both objects and can swap
    // them. The medal below is built the same way.
    parts.AvatarLoader = Label(Stretch("Face", avatar->transform()), 36, Color::white(),
                               TextAlignmentOptions::Center, "\u263A")
                             ->gameObject();
    parts.AvatarImage = Picture(avatar->transform(), 0, &parts.AvatarImageParent);
    parts.Avatar = avatar->rectTransform();
    GameObject* medal = Node("Medal", popover->transform(), {1, 0.5f}, {1, 0.5f}, {48, 48}, {-39, 0});
    Fill(medal, Color::FromBytes(0xF2, 0xC1, 0x4E), true);
    parts.MedalLoader = Label(Stretch("MedalMark", medal->transform()), 24, Color::white(),
                              TextAlignmentOptions::Center, "\u2726")
                            ->gameObject();
    parts.MedalImage = Picture(medal->transform(), 0, &parts.MedalImageParent);
    parts.Medal = medal->rectTransform();
    auto* view = popover->AddComponent<UI::LeaderboardPlayerEntryGiftPopover>();
    view->Setup(parts);
    // Switched off once the parts are handed over. The catcher is a child, so a closed popover
    // takes no taps from the screen.
    popover->SetActive(false);
    return view;
}

} // namespace

UI::LeaderboardPlayerEntryGift* BuildGift(Transform* row) {
    GameObject* gift = Node("Gift", row, {1, 0.5f}, {1, 0.5f}, {GiftSize, GiftSize});
    // The gift's own fill takes the taps its button answers.
    Fill(gift, GiftColor, true);
    DrawStar(gift, 19);
    UI::LeaderboardPlayerEntryGift::Parts parts;
    parts.Button = gift->AddComponent<Engine::Button>();
    parts.Group = gift->AddComponent<Engine::CanvasGroup>();
    // The prize avatar over the star once its picture came.
    parts.AvatarImage = Picture(gift->transform(), 3, &parts.AvatarImageContainer);
    // Parented to the gift, so it follows wherever the row moves the gift.
    parts.Popover = BuildPopover(gift->transform());
    auto* view = gift->AddComponent<UI::LeaderboardPlayerEntryGift>();
    view->Setup(parts);
    return view;
}

UI::TournamentsFlyGiftAnimationItem* BuildFlyItem(Transform* parent) {
    GameObject* item = Node("FlyGift", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {GiftSize, GiftSize});
    item->AddComponent<Engine::Canvas>();
    UI::TournamentsFlyGiftAnimationItem::Parts parts;
    parts.Group = item->AddComponent<Engine::CanvasGroup>();
    // Created before the box so that it lies under it: the same size, moved 3 to the right and 4
    // down.
    GameObject* shadow = Node("Shadow", item->transform(), {0, 0}, {1, 1}, {0, 0}, {3, -4});
    Fill(shadow, Color(0, 0, 0, 0.25f));
    parts.Shadow = shadow;
    Fill(Stretch("Box", item->transform()), GiftColor);
    DrawStar(item, 24);
    // Needed just as Picture's output argument; this view is given the image and not its holder.
    GameObject* holder = nullptr;
    parts.GiftImage = Picture(item->transform(), 3, &holder);
    auto* view = item->AddComponent<UI::TournamentsFlyGiftAnimationItem>();
    view->Setup(parts);
    return view;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsGiftTemplates
