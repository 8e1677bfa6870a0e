/*
 * Draws the race as a tree of named objects under an area and later finds its pieces again by
 * those names, so a name is part of the contract between the functions. Draw replaces the whole
 * picture: it lays out the chain, calls Fit for position, scale and scrolling, adds the pieces
 * from back to front and returns the group's rect. Fit can run again when the area changes, and
 * ScrollToGroup depends on the scrolling it has set. The remaining functions change single pieces
 * of a drawn picture, and pointers to its pieces last only until the next Draw.
 */
#include "events/croco_quest/ui/picture/CrocoQuestRacePicture.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "events/croco_quest/ui/anim/CrocoQuestAnimationRunner.h"
#include "events/croco_quest/ui/anim/CrocoQuestGamehostEventsInvoker.h"
#include "events/croco_quest/ui/anim/CrocoQuestRectTransformSetter.h"
#include "events/shared/ui/EventAnimationCurves.h"
#include "l10n/ArabicFixers.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestRacePicture {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
using State = CrocoQuestScreenCrocodileState;
namespace T = UI::TemplateParts;

constexpr const char* PictureName = "Picture";
// Comes on top of the chain's TotalHeight, which already holds one item gap above the last
// crocodile.
constexpr float FinishGap = 36;
constexpr float MaxSky = 200;
// Of every four island points a tablet's strips take the first two.
constexpr std::uint32_t StripsShown = 2;
constexpr std::uint32_t StripsHidden = 2;
constexpr float OpeningScrollSeconds = 0.5f;

// Serves as a plain fill, as the tint of a drawn crocodile and as the target of the state tween,
// so a redraw and a tween end in the same colour.
Color CrocodileColor(State state) {
    switch (state) {
    case State::Done:
        return Color::FromBytes(0x4E, 0x63, 0x3C);
    case State::Active:
        return Color::FromBytes(0x49, 0xB8, 0x4A);
    case State::Inactive:
        break;
    }
    return Color::FromBytes(0x72, 0x94, 0x55);
}

// A piece of `size` centred at `at` (picture units) under `parent`: the
// `drawing` in its own colours, or a fill of `color` without one.
RectTransform* Piece(const std::string& name, RectTransform* parent, Vector2 at, Vector2 size, Color color,
                     const std::shared_ptr<Engine::Sprite>& drawing = nullptr) {
    // Anchored to the middle of the parent's bottom edge: x 0 is the centre line and y counts
    // upwards. This holds for nested pieces too, such as the lid on the chest.
    Engine::GameObject* node = T::Node(name.c_str(), parent, {0.5f, 0}, {0.5f, 0}, size, at);
    T::Drawing(node, drawing ? Color::white() : color, drawing);
    return node->rectTransform();
}

// A racer's marker: the figure stretched over its taller rect, tinted
// `color` (a plain fill without one).
Engine::Image* RacerFigure(Engine::GameObject* node, Color color,
                           const std::shared_ptr<Engine::Sprite>& racer) {
    Engine::Image* image = T::Drawing(node, color, racer);
    image->SetPreserveAspect(false);
    return image;
}

std::shared_ptr<const Engine::AnimationClip> ChestPulse() {
    auto clip = std::make_shared<Engine::AnimationClip>(ChestPulseClip);
    Engine::PartTrack chest;
    // Starts and ends at scale 1, so the chest is back at its own size when the clip is over and
    // can pulse again without a jump.
    chest.scale = {{0, {1, 1}},
                   {ChestPulseSeconds / 2, {ChestPulseScale, ChestPulseScale}},
                   {ChestPulseSeconds, {1, 1}}};
    clip->AddTrack(std::move(chest));
    return clip;
}

// The chest's pulse and its lid, as the screen plays and calls them by name.
void BindChest(RectTransform& chest, RectTransform& lid) {
    auto* setter = lid.gameObject()->AddComponent<CrocoQuestRectTransformSetter>();
    CrocoQuestRectTransformPair shut;
    shut.Key = "shut";
    shut.SetPosition = true;
    shut.AnchoredPosition = {0, ChestLidShutY};
    // Copied from `shut` to keep SetPosition on; only the key and the height differ.
    CrocoQuestRectTransformPair open = shut;
    open.Key = ChestOpenKey;
    open.AnchoredPosition = {0, ChestLidShutY + ChestLidRise};
    setter->SetVariants({shut, open});

    auto* animator = chest.gameObject()->AddComponent<Engine::KeyframeAnimator>();
    animator->AddClip(ChestPulse());
    auto* runner = chest.gameObject()->AddComponent<CrocoQuestAnimationRunner>();
    runner->_animation = animator;
    runner->_clipsNames = {ChestPulseClip};

    auto* invoker = chest.gameObject()->AddComponent<CrocoQuestGamehostEventsInvoker>();
    // The invoker sits on the chest and the setter on the lid, so the callbacks hold a handle and
    // do nothing once the lid is gone.
    const Engine::Handle<CrocoQuestRectTransformSetter> lidLayout(setter);
    // Each callback captures its key as a bare pointer, so a key added here must outlive the
    // callback, as a string literal does.
    for (const char* key : {"shut", ChestOpenKey}) {
        invoker->_keyedEvents.push_back({key, [lidLayout, key] {
                                             if (CrocoQuestRectTransformSetter* layout = lidLayout.Get()) {
                                                 layout->SetVariant(key);
                                             }
                                         }});
    }
}

// Over the rect's height up to `top` (a share of it from the bottom).
void Caption(RectTransform* rect, const std::string& text, float size, Color color, float top = 1) {
    // SetRivalsCount looks this child up as "Label". A `top` of 0.55 keeps the text in the lower
    // 55% of the rect.
    Engine::GameObject* label = T::Node("Label", rect, {0, 0}, {1, top});
    T::Label(label, size, color, Engine::TextAlignmentOptions::Center, text);
    // The screen turns over in a right-to-left language; its numbers and
    // marks turn back to read forward.
    label->AddComponent<Localization::TransformArabicFixer>();
}

// Shared by Draw and GroupPoint, so that the finish and the group that reaches it stay at matching
// heights. A chain 500 high puts it at 536.
float FinishY(const CrocoQuestPictureLayout::Chain& chain) {
    return chain.TotalHeight + FinishGap;
}

// Across the whole picture at the height of the chosen island points, under
// the islands and the chain, shown only in landscape.
void DrawStrips(RectTransform* picture, const CrocoQuestPictureLayout::Chain& chain, bool landscape,
                const std::shared_ptr<Engine::Sprite>& drawing) {
    const auto points =
        CrocoQuestPictureLayout::TabletStrips(chain.IslandPoints.size(), StripsShown, StripsHidden);
    // Names count the strips, not the island points: with five points the strips stand at points
    // 0, 1 and 4 and are called Strip1 to Strip3. Fit finds them by the "Strip" prefix.
    for (std::size_t k = 0; k < points.size(); ++k) {
        Engine::GameObject* node = T::Node(("Strip" + std::to_string(k + 1)).c_str(), picture, {0, 0}, {1, 0},
                                           {0, 20}, {0, chain.IslandPoints[points[k]].y});
        if (drawing) {
            T::Drawing(node, Color::white(), drawing)->SetPreserveAspect(false);
        } else {
            T::Fill(node, Color::FromBytes(0xD9, 0xC2, 0x7A, 0x80));
        }
        node->SetActive(landscape);
    }
}

// The picture's own formation for its marker sizes, each marker clear of
// the others: the player in front with up to four rivals beside it, then a
// line of up to six behind, centred.
std::vector<CrocoQuestPictureLayout::LinePattern> OwnLines() {
    constexpr float Beside = 2;
    constexpr float Behind = 28;
    constexpr float Step = 17;
    CrocoQuestPictureLayout::LinePattern front{5, {}};
    std::vector<Vector2> placed{{0, 0}};
    for (const float x : {-19.0f, 19.0f, -36.0f, 36.0f}) {
        // Stored before the next place is added, so variant k holds k + 1 places: the loop gives
        // lines of one to four, and the push after it the full line of five.
        front.Variants.push_back(placed);
        placed.push_back({x, Beside});
    }
    front.Variants.push_back(placed);
    CrocoQuestPictureLayout::LinePattern back{6, {}};
    for (int count = 1; count <= 6; ++count) {
        std::vector<Vector2> line;
        for (int i = 0; i < count; ++i) {
            // Centres the line on x 0: two markers stand at -8.5 and 8.5, three at -17, 0 and 17.
            line.push_back({(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * Step, Behind});
        }
        back.Variants.push_back(std::move(line));
    }
    return {front, back};
}

// Must not be empty, because DrawGroup takes a remainder by the palette's size.
const std::vector<Color>& OwnPalette() {
    static const std::vector<Color> palette{
        Color::FromBytes(0xF0, 0x8A, 0x3C), Color::FromBytes(0x3D, 0xBB, 0x6B),
        Color::FromBytes(0xB4, 0x5B, 0xE0), Color::FromBytes(0xE0, 0x4F, 0x6A)};
    return palette;
}

constexpr Vector2 UserSize{22, 28};
constexpr Vector2 RivalSize{15, 19};
// The labels stand on the figures' bodies, under their heads.
constexpr float BodyTop = 0.55f;
constexpr const char* GroupName = "Group";
constexpr const char* PlayerName = "Player";
// GroupMarkers reads the key from the digits after this prefix. The count's own name, "Rivals",
// also starts with it and has to be told apart there.
constexpr const char* RivalPrefix = "Rival";

RectTransform* DrawGroup(RectTransform* picture, Vector2 at, const Standing& standing,
                         const Markers& markers) {
    Engine::GameObject* group = T::Node(GroupName, picture, {0.5f, 0}, {0.5f, 0}, {120, 48}, at);
    RectTransform* rect = group->rectTransform();
    // The player counts as one of the formation and takes index 0, so the rivals' indices start at
    // 1.
    const auto amount = static_cast<std::uint32_t>(standing.Shown.size() + 1);
    // A formation point marks the feet: half the figure's height, 14 here, lifts its centre above
    // the point.
    Engine::GameObject* player = T::Node(PlayerName, rect, {0.5f, 0}, {0.5f, 0}, UserSize,
                                         markers.Formation(0, amount) + Vector2{0, UserSize.y / 2});
    RacerFigure(player, T::Palette::Blue, markers.Racer);
    Caption(player->rectTransform(), markers.UserName, 8, Color::FromBytes(0xFF, 0xFF, 0xFF),
            markers.Racer ? BodyTop : 1);
    const std::vector<Color>& colors = markers.Colors();
    std::uint32_t index = 1;
    for (const auto& [key, letter] : standing.Shown) {
        // The colour follows the key and not the place in the list, so a rival keeps it when
        // others drop out. With four colours, keys 1 and 5 share the first.
        AddRival(*rect, RivalPrefix + std::to_string(key), letter, colors[(key - 1) % colors.size()],
                 markers.Formation(index++, amount), markers.Racer);
    }
    RectTransform* count = Piece("Rivals", rect, {0, 58}, {44, 14}, Color::FromBytes(0x1E, 0x2A, 0x4A));
    // Drawn over the markers.
    count->SetAsLastSibling();
    Caption(count, "", 10, Color::FromBytes(0xFF, 0xFF, 0xFF));
    // Counts only rivals without a marker: 20 rivals with 8 shown give "+12". The comparison keeps
    // the unsigned subtraction from wrapping when all of them are shown.
    SetRivalsCount(*rect, standing.Rivals > standing.Shown.size()
                              ? standing.Rivals - static_cast<std::uint32_t>(standing.Shown.size())
                              : 0);
    return rect;
}

} // namespace

Vector2 GroupPoint(const CrocoQuestPictureLayout::Chain& chain, const CrocoQuestCrocodilesSettings& settings,
                   std::uint32_t completed) {
    // Maps a level count to a place. With four crocodiles, 0 is the start, 1 to 4 are the
    // crocodiles in order, and 5 or more is the finish.
    if (completed == 0) {
        return {0, settings.BottomOffset / 2};
    }
    if (completed > chain.Crocodiles.size()) {
        return {0, FinishY(chain)};
    }
    return CrocoQuestPictureLayout::PlayersPosition(chain.Crocodiles[completed - 1], settings.PlayersOffset);
}

RectTransform* Draw(RectTransform& area, const Standing& standing,
                    const CrocoQuestCrocodilesSettings& settings, Device device, const Markers& markers) {
    if (Engine::Transform* old = area.Find(PictureName)) {
        // Removed at once, as a lingering picture of the same name could be the one that Fit finds
        // further down.
        Engine::Object::DestroyImmediate(old->gameObject());
    }
    const float width = area.rect().width;
    const auto chain = CrocoQuestPictureLayout::LayOutChain(settings, width, CrocodileSize, standing.Total,
                                                            standing.Completed);
    // Leaves 48 above the finish point, enough for the finish piece, which is centred 14 below
    // that point and is 40 high.
    const float height = FinishY(chain) + 48;
    Engine::GameObject* node = T::Node(PictureName, &area, {0.5f, 0}, {0.5f, 0}, {width, height}, {0, 0});
    RectTransform* picture = node->rectTransform();
    // With the pivot on the bottom edge, scaling in Fit leaves the start of the race in place and
    // the anchored y is the height of that edge.
    picture->SetPivot({0.5f, 0});
    // The area is the picture's viewport: a taller race scrolls in it.
    if (!area.gameObject()->GetComponent<Engine::RectMask2D>()) {
        area.gameObject()->AddComponent<Engine::RectMask2D>();
    }
    // The area outlives its pictures, so a redraw reuses the mask and scroll it already has and
    // only swaps the content.
    auto* scroll = area.gameObject()->GetComponent<Engine::ScrollRect>();
    if (!scroll) {
        scroll = area.gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    }
    scroll->SetViewport(&area);
    scroll->SetContent(picture);
    // Runs before any strip exists, which is why DrawStrips sets the strips' visibility itself.
    Fit(area, device.Landscape);

    const RiverDrawings& river = markers.River;
    Piece("Start", picture, {0, settings.BottomOffset / 2 - 12}, {120, 28},
          Color::FromBytes(0xE8, 0xD1, 0x8B), river.Start);
    if (device.Tablet) {
        DrawStrips(picture, chain, device.Landscape, river.Strip);
    }
    for (std::size_t i = 0; i < chain.IslandPoints.size(); ++i) {
        Piece("Island" + std::to_string(i + 1), picture, chain.IslandPoints[i], {40, 28},
              Color::FromBytes(0xD9, 0xC2, 0x7A), river.Island);
    }
    // The same scale LayOutChain used for its spacing; another one would make the crocodiles
    // overlap or drift apart.
    const Vector2 size = CrocodileSize * chain.Coefficient;
    for (std::size_t i = 0; i < chain.Crocodiles.size(); ++i) {
        const auto& crocodile = chain.Crocodiles[i];
        // Numbered from 1, while Crocodile() takes an index from 0 and adds the 1 itself.
        const std::string name = "Crocodile" + std::to_string(i + 1);
        RectTransform* rect = nullptr;
        if (markers.Crocodile) {
            rect = T::Node(name.c_str(), picture, {0.5f, 0}, {0.5f, 0}, size, crocodile.Position)
                       ->rectTransform();
            // The drawing faces left: one facing right is turned on a child,
            // so that its number still reads.
            Engine::GameObject* body = T::Node("Body", rect, {0, 0}, {1, 1});
            // The child must be called "Body": SetCrocodileState looks for that name to decide
            // which image to tint.
            T::Drawing(body, CrocodileColor(crocodile.State), markers.Crocodile)->SetPreserveAspect(false);
            body->rectTransform()->SetLocalScale({crocodile.Mirrored ? -1.0f : 1.0f, 1, 1});
        } else {
            rect = Piece(name, picture, crocodile.Position, size, CrocodileColor(crocodile.State));
            // The head on the side it faces.
            const float head = (crocodile.Mirrored ? 1.0f : -1.0f) * (size.x / 2 - 8);
            Piece("Head", rect, {head, size.y / 2 - 8}, {16, 16}, Color::FromBytes(0x2F, 0x45, 0x26));
        }
        Caption(rect, std::to_string(i + 1), 14, Color::FromBytes(0xFF, 0xFF, 0xFF));
    }
    RectTransform* finish =
        Piece("Finish", picture, {0, FinishY(chain) - 14}, {132, 40}, T::Palette::Gold, river.Finish);
    Caption(finish, "\xE2\x9A\x91", 18, T::Palette::Ink);
    // The race's prize on the finish, its lid shut until the last win (the
    // drawn body has its lock).
    RectTransform* chest =
        Piece("Chest", finish, {44, 6}, {30, 22}, Color::FromBytes(0x8A, 0x55, 0x2B), river.Chest);
    if (!river.Chest) {
        Piece("Lock", chest, {0, 6}, {6, 8}, T::Palette::Gold);
    }
    // Added after the lock so that it is drawn over it, and placed at the same height as the
    // setter's "shut" variant.
    RectTransform* lid =
        Piece("Lid", chest, {0, ChestLidShutY}, {34, 9}, Color::FromBytes(0x6B, 0x3E, 0x1D), river.ChestLid);
    BindChest(*chest, *lid);
    // The group comes last so that the markers stand in front of the crocodiles and the finish.
    return DrawGroup(picture, GroupPoint(chain, settings, standing.Completed), standing, markers);
}

void Fit(RectTransform& area, bool landscape) {
    Engine::Transform* found = area.Find(PictureName);
    RectTransform* picture = found ? found->gameObject()->rectTransform() : nullptr;
    if (!picture) {
        return;
    }
    for (int i = 0; i < picture->childCount(); ++i) {
        Engine::GameObject* child = picture->GetChild(i)->gameObject();
        if (child->name().starts_with("Strip")) {
            child->SetActive(landscape);
        }
    }
    const Vector2 size = picture->sizeDelta();
    const float areaHeight = area.rect().height;
    const float areaWidth = area.rect().width;
    // A short race leaves water to spare: the sky above the finish takes
    // half of it, at most MaxSky, and the rest goes below the start. A tall
    // one scrolls from its bottom.
    const auto fit = CrocoQuestPictureLayout::FitContent(size.y, 0, MaxSky, areaHeight);
    // A picture 400 high in an area of 1000 has 600 to spare: 200 go to the sky and the picture is
    // raised by 400. A taller picture keeps its scroll offset, but an offset above 0, left from a
    // time when it was short, is dropped so that no gap stays below it.
    picture->SetAnchoredPosition(
        {0, size.y < areaHeight ? fit.Bottom : std::min(0.0f, picture->anchoredPosition().y)});
    // Only ever shrinks. A picture drawn 300 wide in an area now 240 wide gets a scale of 0.8. An
    // area without a width leaves the scale at 1.
    const float scale = areaWidth > 0 && size.x > areaWidth ? areaWidth / size.x : 1.0f;
    picture->SetLocalScale({scale, scale, 1});
    if (auto* scroll = area.gameObject()->GetComponent<Engine::ScrollRect>()) {
        // ScrollToGroup reads this flag and does nothing while it is off.
        scroll->SetVertical(size.y * scale > areaHeight);
    }
}

void ScrollToGroup(RectTransform& area, float groupY) {
    auto* scroll = area.gameObject()->GetComponent<Engine::ScrollRect>();
    RectTransform* picture = scroll ? scroll->content() : nullptr;
    if (!picture || !scroll->vertical()) {
        return;
    }
    // `groupY` and the picture's size are in unscaled picture units, whereas the area's height is
    // not scaled, so both are converted before they are compared with it.
    const float scale = picture->localScale().y;
    const float target = CrocoQuestPictureLayout::OpeningScrollTarget(
        groupY * scale, picture->sizeDelta().y * scale, area.rect().height);
    // Set at once to the tween's first value, so that the picture opens at its middle and glides
    // from there to the group.
    scroll->SetNormalizedPosition({0, 0.5f});
    Engine::Handle<Engine::ScrollRect> held = scroll;
    Engine::Tweens::Value(0.5f, target, OpeningScrollSeconds,
                          [held](float at) {
                              if (Engine::ScrollRect* shown = held.Get()) {
                                  shown->SetNormalizedPosition({0, at});
                              }
                          })
        .SetEase(Shared::EventAnimationCurves::CreateCurve(0, 0, 0.58f, 1))
        .SetLink(area.gameObject());
}

const std::vector<Color>& Markers::Colors() const {
    return Palette.empty() ? OwnPalette() : Palette;
}

Vector2 Markers::Formation(std::uint32_t index, std::uint32_t amount) const {
    // Built on the first call and kept. The own lines hold 5 + 6 places; from index 11 on, the
    // back line is used again, raised by ExtraOffsetY.
    static const std::vector<CrocoQuestPictureLayout::LinePattern> own = OwnLines();
    const auto found =
        CrocoQuestPictureLayout::FormationPosition(Lines.empty() ? own : Lines, ExtraOffsetY, index, amount);
    // A marker without a place of its own falls back to the group's origin, where the own
    // formation has the player.
    return found.value_or(Vector2{0, 0});
}

std::vector<RectTransform*> GroupMarkers(RectTransform& group) {
    std::vector<std::pair<std::uint32_t, RectTransform*>> keyed;
    for (int i = 0; i < group.childCount(); ++i) {
        Engine::GameObject* child = group.GetChild(i)->gameObject();
        const std::string& name = child->name();
        if (name == PlayerName) {
            keyed.emplace_back(0, child->rectTransform());
        } else if (name.starts_with(RivalPrefix) && name.size() > std::string_view(RivalPrefix).size() &&
                   name != "Rivals") {
            // Skips the five letters of the prefix, so "Rival12" gives 12. Apart from "Rivals", a
            // child whose name starts with the prefix must go on with a number, or std::stoul
            // throws.
            keyed.emplace_back(static_cast<std::uint32_t>(std::stoul(name.substr(5))),
                               child->rectTransform());
        }
    }
    // Sibling order is no guide, since AddRival puts each new marker first. Sorting by key puts
    // the player, keyed 0, ahead of rivals numbered from 1.
    std::ranges::sort(keyed, {}, &std::pair<std::uint32_t, RectTransform*>::first);
    std::vector<RectTransform*> markers;
    for (const auto& entry : keyed) {
        markers.push_back(entry.second);
    }
    return markers;
}

Engine::Image* AddRival(RectTransform& group, const std::string& name, const std::string& letter, Color color,
                        Vector2 at, const std::shared_ptr<Engine::Sprite>& racer) {
    // The name decides whether GroupMarkers lists the marker: the prefix with a key makes it one
    // of the results, while a name with neither that prefix nor the player's is passed over.
    Engine::GameObject* node =
        T::Node(name.c_str(), &group, {0.5f, 0}, {0.5f, 0}, RivalSize, at + Vector2{0, RivalSize.y / 2});
    Engine::Image* image = RacerFigure(node, color, racer);
    // Beneath the markers already there.
    node->transform()->SetAsFirstSibling();
    Caption(node->rectTransform(), letter, 9, Color::FromBytes(0xFF, 0xFF, 0xFF), racer ? BodyTop : 1);
    return image;
}

void SetRivalsCount(RectTransform& group, std::uint32_t hidden) {
    Engine::Transform* count = group.Find("Rivals");
    Engine::Transform* label = count ? count->Find("Label") : nullptr;
    if (!label) {
        return;
    }
    if (auto* text = label->gameObject()->GetComponent<Engine::TextComponent>()) {
        text->SetText("+" + std::to_string(hidden));
    }
    // At 0 the whole count is hidden, not just its text; a later call with a higher number shows
    // it again.
    count->gameObject()->SetActive(hidden > 0);
}

RectTransform* Crocodile(RectTransform& area, std::uint32_t index) {
    Engine::Transform* picture = area.Find(PictureName);
    // Gives null when nothing is drawn or the index is past the last crocodile, so callers have to
    // check the result.
    Engine::Transform* found = picture ? picture->Find("Crocodile" + std::to_string(index + 1)) : nullptr;
    return found ? found->gameObject()->rectTransform() : nullptr;
}

void SetCrocodileState(RectTransform& crocodile, State state) {
    // A drawn crocodile's picture is on its turned body.
    Engine::Transform* body = crocodile.Find("Body");
    Engine::GameObject* tinted = body ? body->gameObject() : crocodile.gameObject();
    if (auto* image = tinted->GetComponent<Engine::Image>()) {
        // Linked to the crocodile itself and not to the body, which is its child and goes with it.
        Engine::Tweens::GraphicColor(image, CrocodileColor(state), 0.3f).SetLink(crocodile.gameObject());
    }
}

void PlayersDown(RectTransform& crocodile) {
    // Two yoyo loops of 0.08 s go down and back up, 0.16 s in all, ending at the starting height.
    // The dip is measured from the current y, so the crocodile should be at rest when this is
    // called.
    Engine::Tweens::AnchoredPositionY(&crocodile, crocodile.anchoredPosition().y - PlayersDownDip, 0.08f)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetLink(crocodile.gameObject());
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestRacePicture
