#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "l10n/themes/ThemedComponent.h"

#include <optional>
#include <string>

namespace Corvane::Engine {
class RectTransform;
}
namespace Corvane::UiElements {
class UIGradient;
}

namespace Corvane::Tallyrun::DailyChallenge {

// Comes into its place as it starts: put `_offset` above it, then moved
// back over `_time` after `_delay`, on unscaled time. Disabled, the move
// pauses (it does not resume); destroyed, it is completed.
class DailyChallengeMovingObject final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeMovingObject>& d);

    float _delay = 0.3f;
    float _time = 1;
    float _offset = 300;
    Engine::Ease _curve = Engine::Ease::OutQuad;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Tween> _tween;
};

// Turns about the view axis at `_degreePerSecond` for as long as it is
// enabled, each second's turn going on from where the last ended; disabled,
// it pauses, and enabled again it resumes.
class DailyChallengeRotatingScript final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeRotatingScript>& d);

    float _degreePerSecond = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Tween> _tween;
};

// A two-colour gradient coloured by two theme keys, again at every theme
// change; keys the theme lacks leave its colours. The gradient is its own,
// the object's or the first among its children, inactive ones included.
class DailyThemedGradient final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyThemedGradient>& d);

    Engine::Handle<UiElements::UIGradient> _uiGradient;
    std::string _key1;
    std::string _key2;

    void Init();
    void Apply();

    void Awake() override;
    void OnDestroy() override;

private:
    void SelectItem();

    bool _isInited = false;
    Base::Subscription _themeChanged;
};

// The gradient ellipse inscribed in its graphic's rectangle, shaded from
// `BottomColor` at the bottom to `TopColor` at the top and cut flat at
// `VerticalMaximum` of the height; a `PointsCount` that is not a multiple
// of 4 leaves the graphic's own mesh.
class DailyChallengeCircleMeshEffect final : public Engine::Behaviour, public Engine::IMeshModifier {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeCircleMeshEffect>& d);

    Engine::Color TopColor{1, 1, 1, 1};
    Engine::Color BottomColor{1, 1, 1, 1};
    int PointsCount = 72;
    float VerticalMaximum = 1;

    void SetVerticesDirty();
    void ModifyMesh(Engine::VertexHelper& vh) override;
};

// The ellipse's two colours from two theme keys (both or neither).
class DailyThemedMeshEffectColor final : public Localization::ThemedComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyThemedMeshEffectColor>& d);

    Engine::Handle<DailyChallengeCircleMeshEffect> MeshEffect;
    std::string ColorKeyTop;
    std::string ColorKeyBottom;

protected:
    void OnInitialize() override;
    void OnApply() override;
};

// Keeps `_targetRect` laid out as `_currentRect`: pivot, anchors, position
// and size, at start and whenever its own rectangle changes size.
class DailyChallengeRectDuplication final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeRectDuplication>& d);

    Engine::Handle<Engine::RectTransform> _currentRect;
    Engine::Handle<Engine::RectTransform> _targetRect;

    void Start() override;
    void OnRectTransformDimensionsChange() override;

private:
    void Copy();
};

// Keeps its designed height in pixels whatever its canvas's scale: at start
// its height becomes its height divided by the canvas scaler's expand-mode
// scale.
class DailyChallengeResolutionDependedObject final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeResolutionDependedObject>& d);

    void Start() override;
};

} // namespace Corvane::Tallyrun::DailyChallenge
