#pragma once

#include "engine/Vector2.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The restart popup's frame: the events' width rule with the icon as wide
// as the popup (keeping the aspect of its template size), then a height
// that stacks the icon, the title (never under its minimum) and the
// description. The rects are top-anchored; one the template lacks is
// skipped.
class SnakesAndLaddersRestartPopupScaler final : public Core::CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersRestartPopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _iconRt;
    Engine::Handle<Engine::RectTransform> _titleRt;
    Engine::Handle<Engine::RectTransform> _descriptionRt;
    float _heightBeforeTitle = 4;
    float _heightBeforeDescription = 16;
    float _heightAfterDescription = 158;
    float _minTitleHeight = 28;
    // The icon's size in the template: its aspect.
    Engine::Vector2 _iconSize;

    void ConfigureWidth(Engine::RectTransform* parent);
    // `title` and `description`: the texts' preferred heights.
    void ConfigureHeight(float title, float description);
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
