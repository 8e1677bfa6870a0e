/*
 * Builds the strip of the three top places that stands at the bottom of the band above the boards.
 * BuildStrip makes the strip, has BuildPlace make a card for each entry of its table, and gives
 * the cards and a layout configurator to the prizes container. The table runs in order of place,
 * while the cards' positions come from their slots, so gold is first in the array but in the
 * middle on screen.
 */
#include "tournaments/ui/screens/TournamentsPrizesTemplates.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "tournaments/core/TournamentsThemeKeys.h"
#include "tournaments/ui/TournamentsMedalPictures.h"
#include "tournaments/ui/TournamentsThemedColor.h"
#include "tournaments/ui/leaderboard/LeaderboardPrizesElement.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayout.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayoutConfigurator.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"
#include "ui/helpers/TemplateParts.h"

#include <array>
#include <cstdint>

namespace Corvane::Tallyrun::Tournaments::TournamentsPrizesTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using namespace ::Corvane::Tallyrun::UI::TemplateParts;

// Taken off the width of each card, which leaves 6 between neighbours and 3 at the strip's two
// ends.
constexpr float PlaceSpacing = 6;
constexpr float PlaceMedalSize = 40;
constexpr Color PlaceGiftColor = Color::FromBytes(0xFF, 0xC8, 0x3D);

struct PlaceLook {
    const char* Name;
    const char* Number;
    // Its slot from the left: silver, gold, bronze.
    int Slot;
    std::uint32_t Medal;
};

// Fills the parent less `inset` on each side, hence the doubling: an inset of 3 takes 6 off the
// size. A negative inset makes the node stand out past its parent.
GameObject* Inset(const char* name, Transform* parent, Engine::Vector2 inset = {0, 0}) {
    return Node(name, parent, {0, 0}, {1, 1}, {-2 * inset.x, -2 * inset.y});
}

UI::LeaderboardPrizesElement* BuildPlace(const PlaceLook& look, Transform* strip, bool isFirstPlace) {
    // Slots are thirds of the strip. In a strip 300 wide, slot 1 runs from 100 to 200, and less
    // the spacing its card covers 103 to 197.
    const float left = static_cast<float>(look.Slot) / 3;
    GameObject* place = Node(look.Name, strip, {left, 0}, {left + 1.0f / 3, 0},
                             {-PlaceSpacing, UI::LeaderboardsPrizesLayout::PlaceHeight(isFirstPlace, true)});
    // Pivoted at the bottom, so cards of different heights stand on one line.
    place->rectTransform()->SetPivot({0.5f, 0});
    UI::LeaderboardPrizesElement::Parts parts;
    parts.Root = place->rectTransform();
    parts.Group = place->AddComponent<Engine::CanvasGroup>();
    // Stands out 3 on all sides and is made before the card, which covers all but that gold rim.
    GameObject* border = Inset("Border", place->transform(), {-3, -3});
    Fill(border, Palette::Gold);
    parts.Border = border;
    GameObject* card = Inset("Card", place->transform());
    Fill(card, ThemedColor(TournamentsThemeColorsKey::tn_popup_bg, Color::white()));
    // Clips the flare to the card as it passes.
    card->AddComponent<Engine::RectMask2D>();
    GameObject* flare = Node("Flare", card->transform(), {0, 0}, {0, 1}, {24, 0});
    // With the pivot on its right edge, the flare lies at -24 to 0, just outside the card's left
    // edge. The mask hides it there until it is moved in.
    flare->rectTransform()->SetPivot({1, 0.5f});
    Fill(flare, Color(1, 0.95f, 0.7f, 0.8f));
    parts.Flare = flare->rectTransform();
    // The medal's disc round the avatar; its number shows while avatars
    // are off and the picture is hidden.
    GameObject* medal =
        Node("Medal", place->transform(), {0.5f, 1}, {0.5f, 1}, {PlaceMedalSize, PlaceMedalSize}, {0, -6});
    medal->rectTransform()->SetPivot({0.5f, 1});
    // White leaves the disc's own colour as drawn. The gift below does the reverse and tints a
    // white disc with its fill.
    Fill(medal, Color::white())->SetSprite(TournamentsMedalPictures::Disc(look.Medal));
    // Leaves a ring 3 wide of the medal's colour showing round the avatar's ground.
    GameObject* inner = Inset("AvatarBackground", medal->transform(), {3, 3});
    parts.AvatarBackground = Fill(inner, Color::FromBytes(0xE1, 0xE6, 0xEE));
    parts.AvatarBackground->SetSprite(TournamentsMedalPictures::Disc(0xFFFFFFFF));
    MirroredBack(Label(Inset("Number", inner->transform()), 17, Palette::Ink, TextAlignmentOptions::Center,
                       look.Number));
    parts.Avatar = Fill(Inset("Avatar", inner->transform()), Color::FromBytes(0xB8, 0xC0, 0xCC));
    parts.Avatar->SetSprite(TournamentsMedalPictures::Disc(0xFFFFFFFF));
    // Centred 14 in from the top right corner and 24 wide, so it keeps 2 free to both edges.
    GameObject* gift = Node("Gift", place->transform(), {1, 1}, {1, 1}, {24, 24}, {-14, -14});
    Fill(gift, PlaceGiftColor)->SetSprite(TournamentsMedalPictures::Disc(0xFFFFFFFF));
    Label(Inset("Star", gift->transform()), 14, Color::white(), TextAlignmentOptions::Center, "\u2605");
    parts.GiftBox = gift;
    GameObject* icon = Node("SpecialIcon", place->transform(), {0, 1}, {0, 1}, {20, 20}, {14, -14});
    Label(Inset("Star", icon->transform()), 16, Palette::Gold, TextAlignmentOptions::Center, "\u2605");
    parts.SpecialIconParent = icon;
    const Color ink = ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink);
    GameObject* name = Inset("Name", place->transform());
    name->rectTransform()->SetOffsetMin({4, 24});
    // The name's top edge is at the medal's lower edge: the medal starts 6 below the card's top
    // and is 40 high, which makes 46. Built from the constant, so it follows a change of the
    // medal's size.
    name->rectTransform()->SetOffsetMax({-4, -(PlaceMedalSize + 6)});
    parts.Name = MirroredBack(ShrinksToFit(Label(name, 11, ink, TextAlignmentOptions::Center), 11));
    // Centred 16 above the card's bottom and 20 high, it covers 6 to 26.
    GameObject* score = Node("Score", place->transform(), {0, 0}, {1, 0}, {-12, 20}, {0, 16});
    parts.Score =
        MirroredBack(Label(score, 14, ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue),
                           TextAlignmentOptions::Center));
    auto* view = place->AddComponent<UI::LeaderboardPrizesElement>();
    view->Setup(parts);
    return view;
}

} // namespace

// The size and position given here are for a phone without regard to the actual device; the
// configurator, which gets both the strip and the band, is there to set them for the current
// layout.
UI::TournamentsLeaderboardsPrizesContainer* BuildStrip(Engine::RectTransform* band) {
    using Layout = UI::LeaderboardsPrizesLayoutConfigurator;
    GameObject* strip =
        Node("Prizes", band, {0.5f, 0}, {0.5f, 0},
             {Layout::DefaultPreferredSize, UI::LeaderboardsPrizesLayout::PlaceHeight(true, true)},
             {0, UI::LeaderboardsPrizesLayout::StripY(UI::LeaderboardsLayoutKind::Phone, true)});
    strip->rectTransform()->SetPivot({0.5f, 0});
    // The order is the place order, and the container receives the cards in it. Slots 1, 0, 2 put
    // silver on the left, gold in the middle and bronze on the right.
    const std::array<PlaceLook, 3> looks = {PlaceLook{"Gold", "1", 1, 0xE0A812FF},
                                            PlaceLook{"Silver", "2", 0, 0x9CA3AFFF},
                                            PlaceLook{"Bronze", "3", 2, 0xB86B32FF}};
    std::array<UI::LeaderboardPrizesElement*, 3> places{};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Index 0 is gold, the one card built with the first place's height; reordering the table
        // would give that height to another medal.
        places[i] = BuildPlace(looks[i], strip->transform(), i == 0);
    }
    auto* layout = strip->AddComponent<Layout>();
    layout->Setup(strip->rectTransform(), band);
    auto* container = strip->AddComponent<UI::TournamentsLeaderboardsPrizesContainer>();
    // Comes after the layout's own Setup, so the container gets a configurator that already knows
    // its strip and band.
    container->Setup(places, layout);
    return container;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsPrizesTemplates
