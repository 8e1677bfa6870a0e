#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "platform/rewarded/RewardedItem.h"

#include <vector>

namespace Corvane::Engine {
class GameObject;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Platform {

class RewardedManager;

// What the popup shows between its title and its buttons. Setup keeps the
// item and the manager (which outlives the popup) and configures; the
// height is known afterwards.
class RewardedPopupContentBase : public Engine::Behaviour {
public:
    virtual void Setup(const RewardedItem& rewardedItem, RewardedManager& rewardedManager);
    virtual void ConfigureUi() = 0;
    virtual float GetHeight() const = 0;
    // Full width of its parent, that height.
    virtual void SetRtHeight(float height);

    Engine::RectTransform* Rt() const;

protected:
    RewardedItem _rewardedItem;
    RewardedManager* _rewardedManager = nullptr;
};

// A part of the composed content: a picture or a description.
class RewardedPopupContentPart : public Engine::Behaviour {
public:
    virtual void Setup(const RewardedItem& rewardedItem, RewardedManager& rewardedManager);
    virtual void ConfigureUi() = 0;
    virtual float GetHeight() const = 0;
    virtual float GetOffsetTop() const { return 0; }
    virtual float GetOffsetBottom() const { return 0; }
    virtual void SetRtHeight(float height);

    Engine::RectTransform* Rt() const;

protected:
    RewardedItem _rewardedItem;
    RewardedManager* _rewardedManager = nullptr;
};

// "No advert": the icon, and in a bottom sheet the message line under it.
class RewardedPopupContentNoAds final : public RewardedPopupContentBase {
public:
    void SetIsBottom(bool isBottom) { _isBottomPopup = isBottom; }
    void ConfigureUi() override;
    float GetHeight() const override { return _height; }

    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Engine::RectTransform> _iconContainer;
    float _iconHeight = 70;
    float _minTextHeight = 20;
    float _defaultIconOffsets = 32;
    float _bottomContentIconTopOffset = 38;
    float _bottomContentTextOffsets = 24;

private:
    bool _isBottomPopup = false;
    float _height = 0;
};

// The offer's content: its parts stacked from the top.
class RewardedPopupContentComposite final : public RewardedPopupContentBase {
public:
    using RewardedPopupContentBase::Setup;
    void Setup(const RewardedItem& rewardedItem, RewardedManager& rewardedManager,
               std::vector<RewardedPopupContentPart*> parts);
    void ConfigureUi() override;
    float GetHeight() const override { return _height; }

    float _innerOffset = 24;
    float _innerOffsetBottomContent = 16;

private:
    std::vector<Engine::Handle<RewardedPopupContentPart>> _parts;
    float _height = 0;
};

// The reward's picture at its native size.
class RewardedPopupContentSprite : public RewardedPopupContentBase {
public:
    void ConfigureUi() override;
    float GetHeight() const override { return _height; }

    Engine::Handle<Engine::Image> _icon;
    float _height = 189;
};

// The picture with a count badge (always its own count text).
class RewardedPopupContentSpriteCounted final : public RewardedPopupContentSprite {
public:
    void ConfigureUi() override;

    Engine::Handle<Engine::RectTransform> _counterRoot;
    Engine::Handle<Engine::TextComponent> _counterText;
    float _minWidth = 38;
    float _offsets = 16;
};

// The description alone.
class RewardedPopupContentText final : public RewardedPopupContentBase {
public:
    void ConfigureUi() override;
    float GetHeight() const override;

    Engine::Handle<Engine::TextComponent> _text;
    float _offsetTop = 0;
    float _offsetBottom = 0;
};

// The picture part: the reward's picture, its background and count badge.
class RewardedPopupContentPartSprite final : public RewardedPopupContentPart {
public:
    void ConfigureUi() override;
    float GetHeight() const override { return _height; }
    float GetOffsetTop() const override { return _offsetTop; }
    float GetOffsetBottom() const override { return _offsetBottom; }

    Engine::Handle<Engine::Image> _icon;
    float _iconPositionYBottomContent = -4.4f;
    float _offset = 32;
    float _offsetsBottomContent = 8;
    Engine::Handle<Engine::RectTransform> _counterRoot;
    Engine::Handle<Engine::RectTransform> _counterRootBottomContent;
    Engine::Handle<Engine::GameObject> _countedBackground;
    Engine::Handle<Engine::TextComponent> _counterText;
    Engine::Handle<Engine::TextComponent> _counterTextBottomContent;
    float _counterMinWidth = 38;
    float _counterOffsets = 16;
    float _countedHeight = 125;

private:
    float _height = 0;
    float _offsetTop = 0;
    float _offsetBottom = 0;
};

// The description part.
class RewardedPopupContentPartText final : public RewardedPopupContentPart {
public:
    void ConfigureUi() override;
    float GetHeight() const override { return _height; }
    float GetOffsetTop() const override { return _top; }
    float GetOffsetBottom() const override { return _bottom; }

    Engine::Handle<Engine::TextComponent> _text;
    float _offsetTop = 24;
    float _offsetBottom = 32;
    float _offsetsBottomContent = 16;

private:
    float _height = 0;
    float _top = 0;
    float _bottom = 0;
};

} // namespace Corvane::Platform
