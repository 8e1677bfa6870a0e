#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The welcome popup's column, top-anchored: title, the content's picture
// (its waves a shift higher), the countdown, the text and the buttons'
// space below it. Missing blocks are skipped.
class CrocoQuestWelcomePopupScaler final : public Core::CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestWelcomePopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _titleRt, _timerRt, _textRt;
    float _heightBeforeTitle = 32;
    float _heightBeforeImage = 32;
    float _heightBeforeText = 16;
    float _heightBeforeTimer = 16;
    float _heightOfTimer = 28;
    float _imageHeight = 140;
    float _heightAfterText = 158;
    float _wavesShift = 1;

    // `image` and `waves` are the content's; either may be null.
    void ConfigureHeight(Engine::RectTransform* image, Engine::RectTransform* waves, float title, float text);
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
