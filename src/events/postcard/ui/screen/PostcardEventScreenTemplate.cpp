// The event screen's object tree, built in code, and its postcards and
// cells, made at every show.
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/image/RawImage.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/banners/EventBannerKit.h"
#include "events/framework/ui/widgets/EventKitBackButton.h"
#include "events/framework/ui/widgets/EventKitTextButton.h"
#include "events/postcard/ui/anim/PostcardParticleTemplates.h"
#include "events/postcard/ui/screen/PostcardEventScreenFader.h"
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"
#include "events/postcard/ui/screen/PostcardScreenBackgroundGradient.h"
#include "events/postcard/ui/viewer/PostcardCarouselDrag.h"
#include "ui/elements/UIGradient.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

// Backdrop fills the background, both ends of its gradients and the fader's cover, so the cover
// matches the background until a theme recolours the gradients.
constexpr Color Backdrop = Color::FromBytes(0xC2, 0x45, 0x6E);
constexpr Color Chip = Color::FromBytes(0x8E, 0x2A, 0x4E);
constexpr Color Face = Color::FromBytes(0xFF, 0xF4, 0xE8);
constexpr Color LockedFace = Color::FromBytes(0xB9, 0x9A, 0xA6);
constexpr Color Playable = Color::FromBytes(0xFF, 0xB3, 0x2E);
constexpr Color Finished = Color::FromBytes(0x6A, 0xB0, 0x4C);
constexpr Color LockedPicture = Color::FromBytes(0x8A, 0x80, 0x88);
// Finished's green with an alpha of 0x50, about 31 %, so that the postcard's picture shows through
// a won cell.
constexpr Color RevealedCell = Color::FromBytes(0x6A, 0xB0, 0x4C, 0x50);
// A cell's face: its scale in its slot, smaller inside a begun level's
// ring, whose fill starts at the top (radial origin 2) and runs clockwise.
constexpr float IconUnlockedScale = 0.9f;
constexpr float IconInProgressScale = 0.7f;
constexpr int RingOrigin = 2;
constexpr int RingSpriteSize = 96;
constexpr float RingThickness = 9;

// A white band between two radii, each edge smoothed over a pixel.
std::shared_ptr<Engine::Sprite> RingSprite(int size, float thickness) {
    // With size 96 and thickness 9 the band lies between radii 39 and 48. A pixel centre at
    // distance 43 gets alpha 1, one at 47.5 gets 0.5 and one at 30 gets 0. The colour stays white
    // so that an image's own colour tints the ring.
    const float outer = static_cast<float>(size) / 2;
    const float inner = outer - thickness;
    const auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float r =
                std::hypot(static_cast<float>(x) + 0.5f - outer, static_cast<float>(y) + 0.5f - outer);
            texture->SetPixel(
                x, y, {1, 1, 1, std::clamp(outer - r, 0.0f, 1.0f) * std::clamp(r - inner, 0.0f, 1.0f)});
        }
    }
    texture->Apply();
    const auto side = static_cast<float>(size);
    return Engine::Sprite::Create(texture, {0, 0, side, side});
}

// Where a postcard's cells and picture lie on its face.
constexpr Engine::Vector2 CellsMin{0.06f, 0.04f};
// The top stops at 0.86, under the counter that BuildPostcard lays from 0.88 to 0.98. The picture
// and the cell grid share both corners, so the cells lie exactly over the picture.
constexpr Engine::Vector2 CellsMax{0.94f, 0.86f};

// Wraps the kit's button so that its text reads the right way in a mirrored window and shrinks
// from fontSize when it is too long. `label` is written only when the caller passes a place for
// it, as callers do that change the text or its colour later.
Engine::Button* TextButton(const char* name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                           Engine::Vector2 anchorMax, Color fill, std::string_view text, float fontSize,
                           Engine::TextComponent** label = nullptr) {
    const auto made =
        Core::EventKit::TextButton(Node(name, parent, anchorMin, anchorMax), fill, fontSize, text);
    Engine::TextComponent* shown = ShrinksToFit(MirroredBack(made.Label), fontSize);
    if (label) {
        *label = shown;
    }
    return made.Button;
}

// Makes the fixed part of the screen and stores the pieces in the controller's fields. Later
// siblings draw over earlier ones, so the order of the blocks matters: the background comes first
// and the fader last. Postcards, cells and page dots are not made here but by BuildCards at a
// show.
GameObject* BuildScreen(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("PostcardEventScreen", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* screen = root->AddComponent<PostcardEventScreenVc>();
    // The background's halves, side to centre and back, tinted by the theme.
    GameObject* background = Node("Background", root->transform(), {0, 0}, {1, 1});
    Fill(background, Backdrop, true);
    auto* gradients = background->AddComponent<PostcardScreenBackgroundGradient>();
    for (const bool upper : {true, false}) {
        GameObject* half = Node(upper ? "Top" : "Bottom", background->transform(), {0, upper ? 0.5f : 0},
                                {1, upper ? 1 : 0.5f});
        Fill(half, Color::white());
        auto* gradient = half->AddComponent<UiElements::UIGradient>();
        // Both ends start equal, so each half is a flat colour until ShowLogic passes the event's
        // themes to the gradients' Initialize.
        gradient->SetColors(Backdrop, Backdrop);
        (upper ? gradients->_top : gradients->_bottom) = gradient;
    }
    screen->_background = gradients;
    // The top offset of the layout holds the title and the countdown.
    // Clear of the back and info buttons on either side.
    GameObject* header = Node("Header", root->transform(), {0.26f, 1}, {0.74f, 1}, {0, 40}, {0, -26});
    screen->_title =
        ShrinksToFit(MirroredBack(Label(header, 28, Color::white(), TextAlignmentOptions::Center)), 28);
    GameObject* countdown = Node("Countdown", root->transform(), {0.5f, 1}, {0.5f, 1}, {102, 32}, {0, -66});
    screen->_timer = Core::EventBannerKit::TimerChip(countdown, Chip, 16, 28);
    // The chip's texts are made inside the kit, which returns only the timer, so they are found by
    // a search and turned back one by one.
    for (auto* text : countdown->GetComponentsInChildren<Engine::TextComponent>(true)) {
        MirroredBack(text);
    }
    screen->_countdown = countdown->rectTransform();
    // The cards' viewport clips the strip, which holds a postcard per
    // viewport width and moves by its anchors.
    GameObject* cards = Node("Cards", root->transform(), {0.06f, 0.3f}, {0.94f, 0.78f});
    Fill(cards, Color(0, 0, 0, 0), true);
    cards->AddComponent<Engine::RectMask2D>();
    cards->AddComponent<PostcardCarouselDrag>();
    screen->_cards = cards->rectTransform();
    // The strip is as wide as the viewport, and postcards past the first hang out to its right,
    // where the mask clips them. PlaceStrip slides it by whole or partial widths.
    screen->_strip = Node("Strip", cards->transform(), {0, 0}, {1, 1})->rectTransform();
    // The win block starts on the same anchors as the cards, and LayOut gives both the same
    // square. The anchors set here hold only while the root has no size and LayOut returns early.
    GameObject* win = Node("Win", root->transform(), {0.06f, 0.3f}, {0.94f, 0.78f});
    screen->_win = win->rectTransform();
    // The win's particles, drawn by their own camera, over the whole screen
    // (the maker sizes it to its parent).
    GameObject* particles = Node("Particles", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* particlesImage = particles->AddComponent<Engine::RawImage>();
    particlesImage->SetRaycastTarget(false);
    // Off at the start; StartWin hands the image to the particle maker when a finished postcard is
    // presented.
    particles->SetActive(false);
    screen->_particlesImage = particlesImage;
    screen->_paginator = Node("Paginator", root->transform(), {0.3f, 0.25f}, {0.7f, 0.28f})->rectTransform();
    Engine::TextComponent* playLabel = nullptr;
    // "Play" is a placeholder: ShowPage replaces it through _playLabel whenever the shown postcard
    // changes.
    screen->_play = TextButton("PlayButton", root->transform(), {0.25f, 0.13f}, {0.75f, 0.21f}, Playable,
                               "Play", 26, &playLabel);
    screen->_playLabel = playLabel;
    screen->_back = Core::EventKit::BackButton(
        Node("BackButton", root->transform(), {0.03f, 0.95f}, {0.15f, 0.99f}), Chip);
    Engine::TextComponent* infoLabel = nullptr;
    screen->_info = TextButton("InfoButton", root->transform(), {0.85f, 0.95f}, {0.97f, 0.99f}, Chip, "?", 18,
                               &infoLabel);
    screen->_infoLabel = infoLabel;
    // Over everything, off until a screen that fades opens.
    GameObject* fade = Node("Fader", root->transform(), {0, 0}, {1, 1});
    // The fader component sits on the root and not on the cover it drives, so it stays on an
    // active object while the cover is switched off.
    auto* fader = root->AddComponent<PostcardEventScreenFader>();
    fader->_fade = fade;
    fader->_graphic = Fill(fade, Backdrop, true);
    fade->SetActive(false);
    screen->_fader = fader;
    return root;
}

} // namespace

// Makes one postcard in the strip, with its picture, counter and tick, and adds its dot to the
// paginator. The anchors are in viewport widths with a margin of 0.03: stage 2 spans 2.03 to 2.97,
// which PlaceStrip brings into view at an offset of 2. The state is read once here, so a change of
// state needs a rebuild through BuildCards.
Engine::RectTransform* PostcardEventScreenVc::BuildPostcard(Engine::RectTransform* strip, int stage,
                                                            PostcardViewerRules::StageState state,
                                                            PostcardViewerRules::StageCount count) {
    using PostcardViewerRules::StageState;
    const std::string name = "Postcard" + std::to_string(stage);
    const auto at = static_cast<float>(stage);
    GameObject* card = Node(name.c_str(), strip, {at + 0.03f, 0.02f}, {at + 0.97f, 0.98f});
    Fill(card, state == StageState::Locked ? LockedFace : Face, true);
    // The picture lies under the cells; a locked postcard's is dimmed.
    if (auto picture = _data.Picture ? _data.Picture(static_cast<std::uint32_t>(stage)) : nullptr) {
        auto* image = Node("Picture", card->transform(), CellsMin, CellsMax)->AddComponent<Engine::Image>();
        image->SetSprite(std::move(picture));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        if (state == StageState::Locked) {
            image->SetColor(LockedPicture);
        }
    }
    const char* stateName = state == StageState::Complete ? "Complete"
                            : state == StageState::Locked ? "Locked"
                                                          : "Playing";
    GameObject* counter = Node(stateName, card->transform(), {0.1f, 0.88f}, {0.9f, 0.98f});
    // A complete postcard shows its total on both sides, "12 / 12", whatever count.Solved holds; a
    // playing one with 5 of 12 solved shows "5 / 12".
    const std::string text =
        state == StageState::Locked
            ? std::string("Locked")
            : std::to_string(state == StageState::Complete ? count.Total : count.Solved) + " / " +
                  std::to_string(count.Total);
    MirroredBack(Label(counter, 20, Chip, TextAlignmentOptions::Center, text));
    if (state == StageState::Complete) {
        // The tick is an icon: like the cells' ticks it stays unmirrored
        // in a window that mirrors itself for a right-to-left language.
        MirroredBack(Label(Node("Won", card->transform(), {0, 0.1f}, {1, 0.85f}), 120, Finished,
                           TextAlignmentOptions::Center, "\xE2\x9C\x93"));
    }
    if (Engine::RectTransform* paginator = _paginator.Get()) {
        const float width = 1.0f / static_cast<float>(_data.Stages.size());
        GameObject* dot = Node(("Page" + std::to_string(stage)).c_str(), paginator, {at * width, 0},
                               {(at + 1) * width, 1}, {-6, 0});
        Fill(dot, Color::white());
    }
    return card->rectTransform();
}

// A square grid of the playable postcard's cells.
void PostcardEventScreenVc::Decorate(Engine::Transform* slot, std::uint32_t backgroundId) const {
    // Adds the decoration template configured for backgroundId to the slot. An id without a
    // decoration, or a name with no registered template, leaves the slot plain.
    const std::string* name = PostcardViewerRules::DecorationFor(_data.Backgrounds, backgroundId);
    if (!name) {
        return;
    }
    const auto view = Engine::TemplateRegistry::Find(*name);
    if (GameObject* decoration = view ? Engine::Instantiate(*view, slot, {}) : nullptr) {
        // As the first sibling it draws beneath the slot's rings and button.
        decoration->transform()->SetAsFirstSibling();
    }
}

// Fills the card with a grid of buttons and appends to the three cell lists, which BuildCards has
// to clear first. BuildCards calls it for one postcard at most, so an index into those lists is
// also an index into that stage's cells.
void PostcardEventScreenVc::BuildCells(Engine::RectTransform* card,
                                       const std::vector<PostcardEventScreenData::Cell>& cells) {
    GameObject* grid = Node("Cells", card, CellsMin, CellsMax);
    // Over a picture a won cell lets it through.
    const bool overPicture = card->Find("Picture") != nullptr;
    const std::size_t count = cells.size();
    // One ring picture for every begun cell of the postcard.
    std::shared_ptr<Engine::Sprite> ring;
    // The grid is as near to a square as the count allows: 5 cells give 3 columns and 2 rows, 7
    // give 3 and 3. The lower bound of 1 keeps the divisions below valid when there are no cells.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    const int rows = std::max(1, static_cast<int>((count + columns - 1) / columns));
    for (std::size_t index = 0; index < count; ++index) {
        const auto& cell = cells[index];
        const float column = static_cast<float>(static_cast<int>(index) % columns);
        const float row = static_cast<float>(static_cast<int>(index) / columns);
        // Anchors count upwards while rows count downwards, hence the 1 minus. Cell 4 of 5 is
        // column 1, row 1 of a 3 by 2 grid: x from 0.33 to 0.67, y from 0 to 0.5.
        const Engine::Vector2 min{column / columns, 1 - (row + 1) / rows};
        const Engine::Vector2 max{(column + 1) / columns, 1 - row / rows};
        const std::string name = "Cell" + std::to_string(index);
        const bool complete = cell.State == PostcardLevelState::Complete;
        const bool locked = cell.State == PostcardLevelState::Locked;
        GameObject* slot = Node(name.c_str(), grid->transform(), min, max, {-8, -8});
        // A won cell shows its tick in green; any other takes its
        // difficulty's colours: the slot's background, the face and the ring.
        const PostcardViewerRules::CellColours colours =
            PostcardViewerRules::ColoursFor(_data.Difficulties, cell.Difficulty);
        // A won cell gets neither a background nor a decoration, as either would cover the picture
        // beneath it.
        if (!complete) {
            Fill(slot, colours.Background);
            Decorate(slot->transform(), cell.BackgroundId);
        }
        // A level begun shows how far in a ring round its face, which
        // shrinks inside it.
        const bool begun = !complete && !locked && cell.Progress > 1e-6F;
        // SendSelected tests progress against the same 1e-6 to call a level new, so the two
        // thresholds have to change together.
        if (begun) {
            // Made at the first begun cell, so a postcard without one draws no texture.
            if (!ring) {
                ring = RingSprite(RingSpriteSize, RingThickness);
            }
            const auto round = [&ring, slot](const char* part, Color colour) {
                Engine::Image* image = Fill(Node(part, slot->transform(), {0, 0}, {1, 1}), colour);
                image->SetSprite(ring);
                image->SetPreserveAspect(true);
                return image;
            };
            // Made before "Ring" so that the partial fill draws over it. The names matter:
            // SelectCell finds both parts by name to recolour them, and SendSelected looks up
            // "Ring" for the preview.
            round("RingBack", colours.ProgressBackground);
            Engine::Image* bar = round("Ring", colours.Main);
            bar->SetType(Engine::Image::Type::Filled);
            bar->SetFillMethod(Engine::Image::FillMethod::Radial360);
            bar->SetFillOrigin(RingOrigin);
            bar->SetFillClockwise(true);
            // Only the front ring is cut to the level's progress; the one behind stays whole and
            // shows the part still to do.
            bar->SetFillAmount(PostcardViewerRules::RingFill(cell.Progress));
        }
        Engine::TextComponent* label = nullptr;
        // Made after the rings, so the face draws over them. Numbers count from 1 while the cell
        // index counts from 0.
        Engine::Button* button =
            TextButton(complete ? "Complete"
                       : locked ? "Locked"
                                : "Level",
                       slot->transform(), {0, 0}, {1, 1}, complete ? Finished : colours.Main,
                       complete ? "\xE2\x9C\x93" : std::to_string(index + 1), 24, &label);
        const float scale = begun ? IconInProgressScale : IconUnlockedScale;
        button->transform()->SetLocalScale({scale, scale, 1});
        if (label && !complete) {
            label->SetColor(PostcardViewerRules::InkOn(colours.Main));
        }
        button->SetInteractable(!complete && !locked);
        if (complete) {
            // A won cell is not greyed like a locked one.
            button->SetTransition(Engine::Selectable::Transition::None);
            // Without a picture behind it the won face keeps its solid green.
            if (auto* face = overPicture ? button->gameObject()->GetComponent<Engine::Image>() : nullptr) {
                face->SetColor(RevealedCell);
            }
        }
        // The three lists grow together, one entry per cell in cell order. OnSubscribe binds a
        // click by this index, and SelectCell uses it to restore the cell's scale and colours, so
        // no cell may be skipped in just one of them.
        _cellButtons.emplace_back(button);
        _cellScales.push_back(scale);
        _cellDifficulties.push_back(cell.Difficulty);
    }
}

// The particle templates are registered along with the screen because StartWin looks up its maker
// in the registry by name.
void RegisterEventScreen() {
    PostcardParticleTemplates::Register();
    Engine::TemplateRegistry::Register<PostcardEventScreenVc>(PostcardEventScreenVc::TemplateName,
                                                              BuildScreen);
}

} // namespace Corvane::Tallyrun::Events::Postcard
