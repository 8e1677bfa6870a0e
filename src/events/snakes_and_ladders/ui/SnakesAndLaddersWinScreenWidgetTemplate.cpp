/*
 * Builds the card as a tree of game objects in code and wires each object into the component
 * fields that drive it later. RegisterWinScreenWidget stores two builders under one template name,
 * one for phones and one for tablets, which differ in nothing but their Sizes. Each builder runs
 * BuildContent for the card and its finish marker, and that calls BuildItem once per racer.
 * WinScreenWidgetPrototype goes the other way, from the name back to the content component, so
 * registration has to come first.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetTemplate.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetContent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetItem.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetPlace.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

constexpr int Racers = 5;
constexpr Color Ink = Palette::Ink;
constexpr Color Opponent = Color::FromBytes(0xE4, 0xEE, 0xE8);
constexpr Color User = Color::FromBytes(0xFF, 0xE3, 0xA3);
constexpr Color Piece = Color::FromBytes(0x2F, 0x8F, 0x5B);
constexpr Color UserPiece = Color::FromBytes(0xE8, 0x7A, 0x17);

// Height is the card's own height, and the racers and the finish marker take 8 less, so 56 on a
// phone. Text is the font size of the points; the place and finish texts use 0.85 of it. Badge is
// the side of both the piece and the place badge, and Finish is the width of the marker.
struct Sizes {
    float Height;
    float Text;
    float Badge;
    float Finish;
};
constexpr Sizes Phone{64, 13, 18, 26};
constexpr Sizes Tablet{76, 15, 22, 30};

// The first place gold, the second silver, the third bronze, then green.
std::vector<SnakesAndLaddersWinScreenWidgetPlaceColors> PlaceColors() {
    const Color white = Color::white();
    const Color shine(1, 1, 1, 0.2f);
    return {{white, Color::FromBytes(0xE8, 0xA3, 0x17), shine},
            {white, Color::FromBytes(0x9A, 0xA4, 0xB1), shine},
            {white, Color::FromBytes(0xB8, 0x73, 0x3D), shine},
            {white, Color::FromBytes(0x1C, 0x5E, 0x3A), shine}};
}

// Returns the component rather than its object, because the content keeps its racers as item
// components. Every object hangs below the item's root, so moving the root moves the whole racer.
SnakesAndLaddersWinScreenWidgetItem* BuildItem(int index, GameObject* parent, const Sizes& s,
                                               const std::shared_ptr<Engine::Sprite>& piece) {
    const std::string name = "Item" + std::to_string(index);
    GameObject* root = Node(name.c_str(), parent->transform(), {0, 0.5f}, {0, 0.5f}, {40, s.Height - 8});
    // With the anchors at the parent's left edge and the pivot at the item's own left edge, an x
    // position is the gap between the two edges, whatever the item's width.
    root->rectTransform()->SetPivot({0, 0.5f});
    auto* item = root->AddComponent<SnakesAndLaddersWinScreenWidgetItem>();
    item->_rt = root->rectTransform();
    item->_background = Fill(root, Opponent);
    // Each racer starts in the opponent's colour. The item also gets the user's colour, so that it
    // can switch without knowing this palette.
    item->_backgroundColor = Opponent;
    item->_playerBackgroundColor = User;

    GameObject* outline = Node("Outline", root->transform(), {0, 0}, {1, 1}, {4, 4});
    Fill(outline, Color(UserPiece.r, UserPiece.g, UserPiece.b, 0.35f));
    // The outline stays first among the item's children, ahead of the player, points and place
    // added below.
    outline->transform()->SetSiblingIndex(0);
    item->_outline = outline;

    // The centre sits at 0.62 of the height to leave the lowest 0.34 to the points. On a phone the
    // item is 56 high: the points reach up to about 19, and a piece of 25.2 centred at 34.7 ends
    // at about 22, just above them.
    GameObject* player = Node("Player", root->transform(), {0.5f, 0.62f}, {0.5f, 0.62f}, {s.Badge, s.Badge});
    item->_player = Fill(player, Piece);
    if (piece) {
        // Taller than wide, as on the board: the place's height, its own width.
        player->rectTransform()->SetSizeDelta({s.Badge * 1.4f, s.Badge * 1.4f});
        // The box is square, 25.2 on a phone and 30.8 on a tablet, so keeping the aspect lets a
        // tall drawing fill the height without being stretched sideways.
        item->_player.Get()->SetPreserveAspect(true);
        // One drawing serves the user and the opponents alike. Without a piece both fields stay
        // unset and the plain fill remains.
        item->_playerSprite = piece;
        item->_enemySprite = piece;
    }
    // Being a child of the player, the badge follows it and sits on its lower right corner, also
    // when the drawing enlarges the player.
    GameObject* badge = Node("Badge", player->transform(), {1, 0}, {1, 0}, {s.Badge / 2, s.Badge / 2});
    item->_playerAdditional = Fill(badge, Color::white());

    // The numbers are set in code and mirror back in the result window that
    // mirrors itself for Arabic, so that they read.
    item->_points = MirroredBack(Label(Node("Points", root->transform(), {0, 0}, {1, 0.34f}), s.Text, Ink,
                                       TextAlignmentOptions::Center));

    GameObject* placeRoot = Node("Place", root->transform(), {0, 1}, {0, 1}, {s.Badge, s.Badge});
    placeRoot->rectTransform()->SetPivot({0, 1});
    // From the top left corner, 2 to the right and 2 down, as y grows upwards.
    placeRoot->rectTransform()->SetAnchoredPosition({2, -2});
    auto* place = placeRoot->AddComponent<SnakesAndLaddersWinScreenWidgetPlace>();
    place->_background = Fill(placeRoot, Piece);
    // Covers the upper half of the badge, in the same faint white as the shine in PlaceColors.
    place->_backgroundGradient =
        Fill(Node("Gradient", placeRoot->transform(), {0, 0.5f}, {1, 1}), Color(1, 1, 1, 0.2f));
    place->_place = MirroredBack(Label(Node("Text", placeRoot->transform(), {0, 0}, {1, 1}), s.Text * 0.85f,
                                       Color::white(), TextAlignmentOptions::Center));
    // Four entries for five racers: places four and five share the green one. The list must not be
    // left empty.
    place->_colors = PlaceColors();
    item->_place = place;
    return item;
}

GameObject* BuildContent(Engine::Transform* parent, const Sizes& s,
                         const std::shared_ptr<Engine::Sprite>& piece) {
    GameObject* root = GameObject::Create("SnakesAndLaddersWinScreenWidget", parent);
    root->rectTransform()->SetAnchorMin({0, 1});
    root->rectTransform()->SetAnchorMax({1, 1});
    root->rectTransform()->SetPivot({0.5f, 1});
    root->rectTransform()->SetSizeDelta({0, s.Height});
    auto* content = root->AddComponent<SnakesAndLaddersWinScreenWidgetContent>();
    content->_rt = root->rectTransform();
    content->_itemsPadding = 8;
    content->_spaceBetweenItems = 4;
    content->_spaceAroundFinish = 6;

    // Neither the finish marker nor the items get a position along the line here; they all start
    // at the left edge, and the content holds their rects and the spacing numbers instead.
    GameObject* finish = Node("Finish", root->transform(), {0, 0.5f}, {0, 0.5f}, {s.Finish, s.Height - 8});
    finish->rectTransform()->SetPivot({0, 0.5f});
    Fill(finish, Ink);
    content->_finish = finish->rectTransform();
    content->_finishText = MirroredBack(Label(Node("Text", finish->transform(), {0, 0}, {1, 1}),
                                              s.Text * 0.85f, Color::white(), TextAlignmentOptions::Center));
    // The order is kept, so _items[2] is the object named Item2.
    for (int i = 0; i < Racers; ++i) {
        content->_items.emplace_back(BuildItem(i, root, s, piece));
    }
    return root;
}

} // namespace

void RegisterWinScreenWidget(std::shared_ptr<Engine::Sprite> piece) {
    using Engine::DeviceKind;
    // The builder captures the sprite by value and so shares its ownership: the drawing lives as
    // long as the registered builder does, even if the caller drops it.
    Engine::TemplateRegistry::Register<SnakesAndLaddersWinScreenWidgetContent>(
        WinScreenWidgetTemplateName,
        [piece](Engine::Transform* parent) { return BuildContent(parent, Phone, piece); },
        {DeviceKind::Phone, std::nullopt});
    Engine::TemplateRegistry::Register<SnakesAndLaddersWinScreenWidgetContent>(
        WinScreenWidgetTemplateName,
        [piece](Engine::Transform* parent) { return BuildContent(parent, Tablet, piece); },
        {DeviceKind::Tablet, std::nullopt});
}

// Looks the name up before asking for a prototype, so a call ahead of registration gives null.
// Null also comes back when the prototype carries no content component.
SnakesAndLaddersWinScreenWidgetContent* WinScreenWidgetPrototype() {
    if (!Engine::TemplateRegistry::Find(WinScreenWidgetTemplateName)) {
        return nullptr;
    }
    GameObject* prototype =
        Engine::TemplateReference::ByName(WinScreenWidgetTemplateName).Prototype(Engine::TemplateTarget{});
    return prototype ? prototype->GetComponent<SnakesAndLaddersWinScreenWidgetContent>() : nullptr;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
