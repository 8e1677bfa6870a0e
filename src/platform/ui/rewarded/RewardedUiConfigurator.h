#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Platform {

class RewardedPopupContentBase;

// The popup's sizes: the panel's width from the root's, its height from the
// title, the content and the buttons stacked under it.
class RewardedUiConfigurator final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<RewardedUiConfigurator>& d);

    void ConfigureWidth(bool isBottomPopup);
    void ConfigureHeight(RewardedPopupContentBase* content, bool hasSpecial, float preferredTitleHeight,
                         bool isTitleEnabled, bool isBottomPopup);

    Engine::Handle<Engine::RectTransform> _rootRectTransform;
    Engine::Handle<Engine::RectTransform> _contentRectTransform;
    Engine::Handle<Engine::RectTransform> _innerContentRectTransform;
    float _minBounds = 16;
    float _minBoundsBottom = 5;
    float _maxWidth = 327;
    float _maxWidthBottomContent = 365;
    float _defaultInnerContentOffset = 24;
    float _bottomInnerContentOffset = 35;
    float _spaceBeforeTitle = 32;
    float _minTitleHeight = 28;
    Engine::Handle<Engine::RectTransform> _titleRectTransform;
    float _spaceBetweenButtons = 10;
    float _buttonSize = 50;
    // Top to bottom; slot 0 is used only with a special button.
    std::vector<Engine::Handle<Engine::RectTransform>> _buttonsRectTransforms;
    float _spaceAfterAll = 16;
    float _spaceAfterAllBottomContent = 30;
};

} // namespace Corvane::Platform
