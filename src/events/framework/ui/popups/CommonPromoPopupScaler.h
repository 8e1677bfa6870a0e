#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"

namespace Corvane::Engine {
class RectTransform;
class VerticalLayoutGroup;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

// The plain promo's column: title, content, countdown and text stacked from
// the top (each block top-anchored, placed at minus its offset), the body as
// tall as the column plus the space the buttons need. Blocks that are not
// set are skipped; the countdown keeps its own height.
class CommonPromoPopupScaler : public CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonPromoPopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _titleRt, _contentRt, _textRt, _timerRt;
    Engine::Handle<Engine::VerticalLayoutGroup> _verticalLayoutGroup;
    float _heightBeforeTitle = 32;
    float _heightBeforeTitleWithCloseButton = 44;
    float _heightBeforeContent = 24;
    float _heightBeforeTimer = 16;
    float _heightBeforeText = 16;
    float _heightAfterTextOneButton = 106;
    float _heightAfterTextTwoButton = 158;
    int _spaceAfterButtonsOneButton = 24;
    int _spaceAfterButtonsTwoButton = 16;

    void ConfigureHeight(float title, float content, float text, bool twoButtons, bool needCloseButton);
};

// The gradient promo's column: content first, then title and text; no
// countdown. The layout group may be absent.
class CommonPromoPopupWithGradientScaler : public CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonPromoPopupWithGradientScaler>& d);

    Engine::Handle<Engine::RectTransform> _titleRt, _contentRt, _textRt;
    Engine::Handle<Engine::VerticalLayoutGroup> _verticalLayoutGroup;
    float _heightBeforeContent = 34;
    float _heightBeforeContentWithCloseButton = 30;
    float _heightBeforeTitle = 22;
    float _heightBeforeTitleWithCloseButton = 30;
    float _heightBeforeText = 16;
    float _heightAfterText = 106;
    float _heightAfterTextTwoButton = 158;
    int _spaceAfterButtonsOneButton = 24;
    int _spaceAfterButtonsTwoButton = 16;

    // The names of the two "with close button" offsets are the reverse of
    // when they apply: the plain one is used with the cross. Kept so that
    // templates tuned against these values lay out the same.
    void ConfigureHeight(float title, float content, float text, bool twoButtons, bool needCloseButton);
};

} // namespace Corvane::Tallyrun::Events::Core
