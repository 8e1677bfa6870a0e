/*
 * Shows a leaderboard position on a badge painted in that place's colours. Initialize copies the
 * palette, subscribes to position changes and applies the current position; after that each change
 * runs SetLeaderboardPosition, which picks the palette item, writes the text, repaints and shows
 * or hides the root.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerPlace.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/snakes_and_ladders/ui/ISnakesAndLaddersBannerEvent.h"

#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersBannerPlace::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersBannerPlace>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersBannerPlace::_root)
        .Reference(&SnakesAndLaddersBannerPlace::_bgOuterShadow)
        .Reference(&SnakesAndLaddersBannerPlace::_bgInnerBase)
        .Reference(&SnakesAndLaddersBannerPlace::_bgInnerGradient)
        .Reference(&SnakesAndLaddersBannerPlace::_text);
}

void SnakesAndLaddersBannerPlace::Initialize(ISnakesAndLaddersBannerEvent& ev) {
    const SnakesAndLaddersEventPlacePaletteScriptable* palette = ev.Palette();
    _colors = palette ? std::optional(*palette) : std::nullopt;
    // Dropped before the check below, so a second call with an event that has no position source
    // yet stops following the earlier one.
    _positionChanged.Reset();
    if (Base::Event<std::uint32_t>* changed = ev.PositionChanged()) {
        // The handler captures this, so the subscription must not outlive the badge; OnDestroy
        // resets it.
        _positionChanged =
            changed->Subscribe([this](std::uint32_t position) { SetLeaderboardPosition(position); });
    }
    // The subscription reports changes, so the present place is applied by hand.
    SetLeaderboardPosition(ev.LeaderboardPosition());
}

void SnakesAndLaddersBannerPlace::SetLeaderboardPosition(std::uint32_t position) {
    _palette = _colors ? _colors->GetItem(position) : nullptr;
    Engine::RectTransform* root = _root.Get();
    // Without a palette, or without colours for this place, the badge is hidden and its text keeps
    // the old number.
    if (!_palette) {
        if (root) {
            root->gameObject()->SetActive(false);
        }
        return;
    }
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetText(std::to_string(position));
    }
    UpdateColors();
    if (root) {
        root->gameObject()->SetActive(true);
    }
}

void SnakesAndLaddersBannerPlace::UpdateColors() {
    if (!_palette) {
        return;
    }
    const auto paint = [](Engine::Graphic* graphic, Engine::Color color) {
        if (graphic) {
            graphic->SetColor(color);
        }
    };
    paint(_bgOuterShadow.Get(), _palette->ColorOuterShadow);
    paint(_text.Get(), _palette->ColorText);
    paint(_bgInnerBase.Get(), _palette->ColorInnerBase);
    paint(_bgInnerGradient.Get(), _palette->ColorInnerGradient);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
