#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::Core {

// The avatar promotion popup's column under the title (which keeps its place): the avatar (centre-pivoted),
// the countdown, the text and the button's space. Missing blocks are skipped.
class CommonAvatarPromotionPopupScaler : public CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonAvatarPromotionPopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _avatarRt, _titleRt, _textRt, _timerRt;
    float _heightBeforeTitle = 32;
    float _heightBeforeAvatar = 24;
    float _heightAvatar = 160;
    float _heightBeforeTimer = 24;
    float _heightOfTimer = 30;
    float _heightBeforeText = 24;
    float _heightAfterText = 106;

    void ConfigureHeight(float title, float text);
};

// The avatar reward popup's column under the title (which keeps its place): the avatar (top-pivoted), the
// text and the two buttons' space.
class CommonAvatarRewardPopupScaler : public CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonAvatarRewardPopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _avatarRt, _titleRt, _textRt;
    float _heightBeforeTitle = 32;
    float _heightBeforeAvatar = 42;
    float _heightBeforeText = 24;
    float _heightAvatar = 160;
    float _heightAfterText = 150;

    void ConfigureHeight(float title, float text);
};

} // namespace Corvane::Tallyrun::Events::Core
