#pragma once

#include "events/framework/ui/popups/CommonPopupScaler.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The no-dice popup's frame: the events' width rule, then a height that
// grows with the title (never under its minimum) and the description, the
// picture and the description moving down with the title. The rects are
// top-anchored; one the template lacks is skipped.
class SnakesAndLaddersNoDicePopupScaler final : public Core::CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersNoDicePopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _titleRt;
    Engine::Handle<Engine::RectTransform> _contentRt;
    Engine::Handle<Engine::RectTransform> _descriptionRt;
    float _heightBeforeContent = 50;
    float _heightBeforeDescription = 226;
    float _heightWithoutTexts = 384;
    float _minTitleHeight = 28;

    // `title` and `description`: the texts' preferred heights.
    void ConfigureHeight(float title, float description);
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
