#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"
#include "l10n/themes/ThemedColorBase.h"
#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Corvane::Avatars {

class AvatarsController;
class AvatarsResourceController;
struct AvatarModel;

// How a picture request ended, as the views report it.
enum class AvatarRequestResult : std::int32_t { Sprite = 0, Default = 1, NoInternet = 2 };

enum class AvatarsStubCellState : std::int32_t { None = -1, Off = 0, Loading = 1, NoInternet = 2 };

// The placeholder of a picture: a shimmering look while it loads, a
// no-internet sign after it failed, hidden otherwise.
class AvatarSkeleton final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarSkeleton>& d);
    void SetState(AvatarsStubCellState state);
    AvatarsStubCellState State() const { return _currentState; }

    Engine::Handle<Engine::GameObject> _noWiFi;
    Engine::Handle<Engine::GameObject> _loadings;

private:
    AvatarsStubCellState _currentState = AvatarsStubCellState::None;
};

// The shimmer of the loading look: from `_fromX` to `_toX` over `_duration`,
// again from `_fromX`, while enabled.
class AvatarSkeletonLoading final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarSkeletonLoading>& d);
    float _fromX = -60;
    float _toX = 60;
    float _duration = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Tween _animation;
};

// A horizontal fill bar: the fill spans `Progress` of its parent's width.
class AvatarsProgressBar final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsProgressBar>& d);
    // Values above 1 are 1, below 0 are 0.
    void SetProgress(float progress);
    float Progress() const { return _progress; }

    Engine::Handle<Engine::RectTransform> _parent;
    Engine::Handle<Engine::Image> _progressLine;

private:
    float _progress = 0;
};

// One avatar's picture from its kind's sprite cache, with the default
// picture for no avatar and the skeleton while it loads or after it failed.
// It holds at most one picture of the cache and gives it back when it is
// replaced or the container goes. The root must outlive the container.
class AvatarsSpriteContainer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsSpriteContainer>& d);
    void Init(AvatarsController& root, std::shared_ptr<Engine::Sprite> defaultAvatar);
    // Null shows the default picture and raises Default at once.
    void RequestAvatar(const AvatarModel* model);
    void ReleaseGraphic();
    void Hide();
    // The background's colour: enabled or disabled look.
    void SetBackground(bool isEnabled);
    // The picture drawn faded toward grey (an avatar still being earned).
    void SetGray(bool isGray);
    bool IsGray() const;
    bool IsLoading() const { return _isLoading; }
    // The picture shown now, or null.
    AvatarSpritePtr Shown() const { return _shown; }

    Base::Event<AvatarRequestResult>& AvatarLoaded() { return _avatarLoaded; }

    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::Image> _default;
    Engine::Handle<Engine::Image> _background;
    // Colours the background by its key, again on every theme change.
    Engine::Handle<Localization::ThemedColorBase> _backgroundThemedColor;
    Engine::Handle<AvatarSkeleton> _skeleton;

protected:
    void OnDestroy() override;

private:
    void SetAvatar(AvatarSpritePtr sprite);
    void SetSkeleton(AvatarsStubCellState state);
    void ReleaseEverywhere(const AvatarSpritePtr& sprite) const;

    std::shared_ptr<std::map<AvatarType, AvatarsResourceController*>> _resourceControllers =
        std::make_shared<std::map<AvatarType, AvatarsResourceController*>>();
    AvatarsController* _root = nullptr;
    AvatarSpritePtr _shown;
    // Made on the first grey picture; the renderer tints by its colour.
    std::shared_ptr<Engine::Material> _grayMaterial;
    bool _isLoading = false;
    std::uint64_t _request = 0;
    Base::Event<AvatarRequestResult> _avatarLoaded;
};

} // namespace Corvane::Avatars
