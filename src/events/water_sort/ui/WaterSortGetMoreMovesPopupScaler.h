#pragma once

#include "events/framework/ui/popups/CommonPopupScaler.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// The get-more-moves popup's frame: the events' width rule (327 at most, 16
// free on each side), and a height that grows with the title and the text
// from their default heights, the body and the text moving down with the
// title. Blocks not set are skipped.
class WaterSortGetMoreMovesPopupScaler final : public Core::CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortGetMoreMovesPopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _titleRect;
    Engine::Handle<Engine::RectTransform> _contentRect;
    Engine::Handle<Engine::RectTransform> _textRect;
    float _defaultPopupHeight = 448;
    float _defaultTitleHeight = 28;
    float _defaultTextHeight = 20;
    float _defaultContentTopOffset = 84;
    float _defaultTextTopOffset = 272;

    void ConfigureHeight(float titleHeight, float textHeight);
};

} // namespace Corvane::Tallyrun::Events::WaterSort
