/*
 * Draws the race strip and animates it as racers move. Show builds the model and one icon per
 * racer, then lays everything out at once. Move asks the model what changed, re-files or creates
 * the chunk view concerned, and lays out again with tweens. Layout takes its targets from the
 * geometry functions and brings the views in line with the model's chunks, so both use cells as
 * keys. Clear returns the strip to the state before Show, where Move does nothing.
 */
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersScreenLeaderboard.h"

#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenTemplateLook.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersRacerColors.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

constexpr Engine::Color ChunkColor = Engine::Color::FromBytes(0x1C, 0x5E, 0x3A);
constexpr float MoveDuration = 0.3f;
// A chunk's travel along the track takes longer than its resizing, the icons' moves and the finish
// line's shift, which use MoveDuration.
constexpr float SlideDuration = 1.0f;

} // namespace

// Describes the template's parts and sizes only. The model, chunk views, icons and tweens are not
// listed: Show builds them for the race at hand.
void SnakesAndLaddersScreenLeaderboard::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenLeaderboard>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersScreenLeaderboard::_root)
        .Reference(&SnakesAndLaddersScreenLeaderboard::_track)
        .Reference(&SnakesAndLaddersScreenLeaderboard::_finishLine)
        .Field(&SnakesAndLaddersScreenLeaderboard::_sizes)
        .Field(&SnakesAndLaddersScreenLeaderboard::_iconSize)
        .Field(&SnakesAndLaddersScreenLeaderboard::_scaleStep);
}

void SnakesAndLaddersScreenLeaderboard::Show(std::uint32_t boardSize, std::uint32_t userCell,
                                             std::span<const std::pair<std::uint32_t, std::uint32_t>> enemies,
                                             float parentWidth, bool isTablet) {
    // Runs before the checks, so a call that cannot be shown still removes the previous race and
    // leaves no model behind.
    Clear();
    Engine::RectTransform* root = _root.Get();
    Engine::RectTransform* track = _track.Get();
    if (!root || !track || boardSize == 0) {
        return;
    }
    // Set before Layout, which reads the track's width to place the chunks.
    root->SetSizeWithCurrentAnchors(
        Engine::RectTransform::Axis::Horizontal,
        SnakesAndLaddersLeaderboardGeometry::StripWidth(_sizes, parentWidth, isTablet));
    _boardSize = boardSize;
    _model.emplace(boardSize, userCell, enemies);
    // Icons start out under the track; LayoutIcons later puts each one under its chunk.
    const auto icon = [this, track](std::uint32_t racer, Engine::Color color) {
        // The temporary "Enemy" string lives until the end of this full expression, so its c_str()
        // stays valid during the Node call.
        Engine::GameObject* object =
            UI::TemplateParts::Node(racer == 0 ? "User" : ("Enemy" + std::to_string(racer)).c_str(), track,
                                    {0.5f, 0.5f}, {0.5f, 0.5f}, _iconSize);
        Engine::Image* look = UI::TemplateParts::Fill(object, color);
        if (_looks.Piece) {
            look->SetSprite(_looks.Piece);
            look->SetPreserveAspect(true);
        }
        namespace Look = SnakesAndLaddersScreenTemplateLook;
        const std::shared_ptr<Engine::Sprite> variant =
            racer == 0 ? nullptr : Look::VariantOf(_looks.EnemyVariants, racer);
        // The plain white badge is made only when Put reports false and the opponent has a
        // variant. It has to exist before SetupAdditional is called on the same icon.
        if (!Look::Put(racer == 0 ? _looks.User : _looks.Enemy, object, _looks.Target) && variant) {
            // An opponent's badge over its icon.
            UI::TemplateParts::Fill(
                UI::TemplateParts::Node("Additional", object->transform(), {0.2f, 0.2f}, {0.8f, 0.8f}),
                Engine::Color::white());
        }
        Look::SetupAdditional(object, variant);
        _icons[racer] = object->rectTransform();
    };
    for (const auto& [id, cell] : enemies) {
        icon(id, SnakesAndLaddersRacerColors::Enemy(id));
    }
    icon(0, SnakesAndLaddersRacerColors::User);
    Layout(false);
}

void SnakesAndLaddersScreenLeaderboard::Move(std::uint32_t racer, std::uint32_t newCell) {
    if (!_model || !_icons.contains(racer)) {
        return;
    }
    // The old cell has to be found before the model moves the racer, because afterwards the chunks
    // list it under the new cell only.
    std::optional<std::uint32_t> oldCell;
    for (const auto& [cell, chunk] : _model->Chunks()) {
        if (std::ranges::find(chunk.Racers, racer) != chunk.Racers.end()) {
            oldCell = cell;
        }
    }
    const SnakesAndLaddersLeaderboardMove moved = _model->Move(racer, newCell);
    if (moved == SnakesAndLaddersLeaderboardMove::None || !oldCell) {
        return;
    }
    auto old = _views.find(*oldCell);
    if (moved == SnakesAndLaddersLeaderboardMove::Slid ||
        moved == SnakesAndLaddersLeaderboardMove::SlidToFinish) {
        // The racer's chunk itself goes to the new cell.
        if (old != _views.end()) {
            // The view is moved out before its entry is erased, and takes its running tweens
            // along, so Layout can stop them under the new key.
            ChunkView view = std::move(old->second);
            _views.erase(old);
            _views[newCell] = std::move(view);
        }
    } else if (old != _views.end() && !_views.contains(newCell)) {
        // A new chunk starts where the racer left.
        ViewOf(newCell, old->second.Rt->anchoredPosition().x);
    }
    // Views and model may differ until here: after JoinedAndGone the old chunk's view is still
    // present, and Layout removes it.
    Layout(true);
}

// Finds the cell's view or makes one. `startX` matters only for a new view, and an existing one
// keeps its position. References stay valid while further views are added, since a map does not
// relocate its elements.
SnakesAndLaddersScreenLeaderboard::ChunkView&
SnakesAndLaddersScreenLeaderboard::ViewOf(std::uint32_t cell, std::optional<float> startX) {
    if (const auto found = _views.find(cell); found != _views.end()) {
        return found->second;
    }
    using namespace UI::TemplateParts;
    Engine::GameObject* object = Node("Chunk", _track.Get(), {0, 0}, {0, 1}, {_sizes.ChunkSizeMulti, 0});
    // With a centred pivot the anchored x is the chunk's centre, which is what ChunkCentres
    // returns.
    object->rectTransform()->SetPivot({0.5f, 0.5f});
    object->rectTransform()->SetAnchoredPosition({startX.value_or(0), 0});
    Fill(object, ChunkColor);
    ChunkView& view = _views[cell];
    view.Rt = object->rectTransform();
    view.Number = Label(Node("Number", object->transform(), {0, 1}, {1, 1}, {0, 12}, {0, 8}), 10,
                        Engine::Color::white(), Engine::TextAlignmentOptions::Center);
    return view;
}

// Besides measuring, this creates a missing view and updates its number. The text has to be set
// before preferredWidth is read, or the width would belong to the previous cell.
float SnakesAndLaddersScreenLeaderboard::WidthOf(std::uint32_t cell,
                                                 const SnakesAndLaddersLeaderboardChunkState& chunk) {
    ChunkView& view = ViewOf(cell, std::nullopt);
    Engine::TextComponent* number = view.Number.Get();
    // The finish chunk shows no number, so a width of 0 is passed and the mode alone decides: 19
    // for one racer and 26 for several with the default sizes.
    if (cell == _boardSize || !number) {
        if (number) {
            number->gameObject()->SetActive(false);
        }
        return SnakesAndLaddersLeaderboardGeometry::ChunkWidth(_sizes, chunk.Mode, 0);
    }
    // Switched on again because the view may have been the finish chunk's before, with its number
    // hidden.
    number->gameObject()->SetActive(true);
    number->SetText(std::to_string(cell));
    const float numberWidth =
        SnakesAndLaddersLeaderboardGeometry::NumberWidth(_sizes, number->preferredWidth());
    return SnakesAndLaddersLeaderboardGeometry::ChunkWidth(_sizes, chunk.Mode, numberWidth);
}

void SnakesAndLaddersScreenLeaderboard::Layout(bool animated) {
    Engine::RectTransform* track = _track.Get();
    if (!_model || !track) {
        return;
    }
    const float trackWidth = track->rect().width;
    std::vector<SnakesAndLaddersLeaderboardChunkSpan> spans;
    std::optional<float> finishWidth;
    std::map<std::uint32_t, float> widths;
    // The widths of all chunks are needed before any can be placed, since the gaps share out what
    // the chunks leave free. The map yields ascending cells, the order ChunkCentres expects.
    for (const auto& [cell, chunk] : _model->Chunks()) {
        const float width = WidthOf(cell, chunk);
        widths[cell] = width;
        if (cell == _boardSize) {
            finishWidth = width;
        } else {
            spans.push_back({cell, width});
        }
    }
    const std::vector<float> centres =
        SnakesAndLaddersLeaderboardGeometry::ChunkCentres(_sizes, trackWidth, _boardSize, spans, finishWidth);
    std::map<std::uint32_t, float> xs;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        xs[spans[i].Cell] = centres[i];
    }
    if (finishWidth) {
        // The finish chunk is placed from the right edge. With the default sizes, a track of 300
        // and a finish chunk of 19, its centre is 300 - 4 - 9.5 = 286.5 and its left edge 277.
        xs[_boardSize] = trackWidth - _sizes.FinishOffset - *finishWidth / 2;
    }
    for (const auto& [cell, chunk] : _model->Chunks()) {
        ChunkView& view = ViewOf(cell, std::nullopt);
        Engine::RectTransform* rt = view.Rt.Get();
        rt->gameObject()->SetName("Chunk" + std::to_string(cell));
        // A tween still running from an earlier move would pull against the new target, or against
        // the values set directly below.
        view.MoveTween.Kill();
        view.SizeTween.Kill();
        if (animated) {
            view.MoveTween = Engine::Tweens::AnchoredPositionX(rt, xs[cell], SlideDuration);
            // Only the width is changed; the current height offset is passed back as it is.
            view.SizeTween = Engine::Tweens::SizeDelta(rt, {widths[cell], rt->sizeDelta().y}, MoveDuration)
                                 .SetEase(AnimationCurveExt::Default());
            view.MoveTween.SetLink(gameObject());
            view.SizeTween.SetLink(gameObject());
        } else {
            rt->SetAnchoredPosition({xs[cell], 0});
            rt->SetSizeDelta({widths[cell], rt->sizeDelta().y});
        }
        LayoutIcons(chunk, view, widths[cell], animated);
    }
    // Chunks left empty go once their icons have moved out.
    for (auto it = _views.begin(); it != _views.end();) {
        if (_model->Chunks().contains(it->first)) {
            ++it;
            continue;
        }
        it->second.MoveTween.Kill();
        it->second.SizeTween.Kill();
        Engine::Object::Destroy(it->second.Rt->gameObject());
        it = _views.erase(it);
    }
    if (Engine::RectTransform* line = _finishLine.Get()) {
        // Continuing the example of a track of 300: with one racer at the finish the line goes to
        // 300 - 27 = 273, which is 4 left of the finish chunk's edge. With nobody there it goes to
        // 292.
        const float x =
            trackWidth - SnakesAndLaddersLeaderboardGeometry::FinishLineOffset(_sizes, _model->FinishMode());
        _lineTween.Kill();
        if (animated) {
            _lineTween = Engine::Tweens::AnchoredPositionX(line, x, MoveDuration)
                             .SetEase(AnimationCurveExt::Default());
            _lineTween.SetLink(gameObject());
        } else {
            line->SetAnchoredPosition({x, line->anchoredPosition().y});
        }
    }
}

// Places the chunk's icons relative to its centre, using the chunk's target width, not the width
// it has while its size tween runs.
void SnakesAndLaddersScreenLeaderboard::LayoutIcons(const SnakesAndLaddersLeaderboardChunkState& chunk,
                                                    ChunkView& view, float width, bool animated) {
    const auto count = static_cast<std::uint32_t>(chunk.Racers.size());
    if (count == 0) {
        return;
    }
    const std::vector<SnakesAndLaddersLeaderboardIconPlace> places =
        SnakesAndLaddersLeaderboardGeometry::IconPlaces(count, width, _iconSize.x, _scaleStep);
    for (std::uint32_t i = 0; i < count; ++i) {
        Engine::RectTransform* icon = _icons[chunk.Racers[i]].Get();
        if (!icon) {
            continue;
        }
        if (icon->parent() != view.Rt.Get()) {
            // Passing true keeps the icon where it is on the screen, so an animated move starts
            // from there and does not jump with the change of parent.
            icon->SetParent(view.Rt.Get(), true);
        }
        // Display order is drawing order: the user's icon is drawn on top.
        icon->SetAsLastSibling();
        // IconPlaces gives 0.5 for a lone icon; here it is put exactly on the chunk's centre.
        const float x = count == 1 ? 0 : places[i].X;
        // A reference into the map, so the sequence stored below is the one the next layout or
        // Clear stops.
        Engine::Tween& running = _iconTweens[chunk.Racers[i]];
        running.Kill();
        if (animated) {
            Engine::Sequence sequence = Engine::Tweens::NewSequence();
            // Join runs the scaling alongside the move, so both end together.
            sequence.Append(Engine::Tweens::AnchoredPosition(icon, {x, 0}, MoveDuration))
                .Join(Engine::Tweens::LocalScale(icon, places[i].Scale, MoveDuration));
            sequence.SetEase(AnimationCurveExt::Default());
            sequence.SetLink(gameObject());
            running = sequence;
        } else {
            icon->SetAnchoredPosition({x, 0});
            icon->SetLocalScale({places[i].Scale, places[i].Scale, places[i].Scale});
        }
    }
}

Engine::RectTransform* SnakesAndLaddersScreenLeaderboard::Chunk(std::uint32_t cell) const {
    const auto found = _views.find(cell);
    return found == _views.end() ? nullptr : found->second.Rt.Get();
}

Engine::RectTransform* SnakesAndLaddersScreenLeaderboard::Icon(std::uint32_t racer) const {
    const auto found = _icons.find(racer);
    return found == _icons.end() ? nullptr : found->second.Get();
}

// Tweens are stopped before their targets are destroyed. The handle checks pass over objects that
// are already gone, and resetting the model makes Move and Layout return early until the next
// Show.
void SnakesAndLaddersScreenLeaderboard::Clear() {
    for (auto& [racer, tween] : _iconTweens) {
        tween.Kill();
    }
    _iconTweens.clear();
    _lineTween.Kill();
    for (auto& [cell, view] : _views) {
        view.MoveTween.Kill();
        view.SizeTween.Kill();
        if (Engine::RectTransform* rt = view.Rt.Get()) {
            Engine::Object::Destroy(rt->gameObject());
        }
    }
    _views.clear();
    for (auto& [racer, icon] : _icons) {
        if (Engine::RectTransform* rt = icon.Get()) {
            Engine::Object::Destroy(rt->gameObject());
        }
    }
    _icons.clear();
    _model.reset();
}

// Stops the tweens but, unlike Clear, leaves the objects and maps alone. The base class is called
// last, after the component's own tweens have ended.
void SnakesAndLaddersScreenLeaderboard::OnDestroy() {
    for (auto& [racer, tween] : _iconTweens) {
        tween.Kill();
    }
    _lineTween.Kill();
    for (auto& [cell, view] : _views) {
        view.MoveTween.Kill();
        view.SizeTween.Kill();
    }
    Engine::Behaviour::OnDestroy();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
