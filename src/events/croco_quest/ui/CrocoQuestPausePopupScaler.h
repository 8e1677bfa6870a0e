#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The pause popup's column, top-anchored and measured from the title's
// bottom: the countdown, the picture and the description at fixed steps;
// the title takes at least _minTitleHeight. Missing blocks are skipped.
class CrocoQuestPausePopupScaler final : public Core::CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestPausePopupScaler>& d);

    // The area the popup sits in; its width bounds the popup's.
    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::RectTransform> _titleRt, _contentRt, _descriptionRt, _timerRt;
    float _heightBeforeContent = 50;
    float _heightBeforeTimer = 20;
    float _heightBeforeDescription = 226;
    float _heightWithoutTexts = 384;
    float _minTitleHeight = 28;

    void ConfigureWidth() { CommonPopupScaler::ConfigureWidth(_root.Get()); }
    void ConfigureHeight(float title, float description);
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
