#pragma once

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/text/TextComponent.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::GameUi {

// A points marker ("+12") of the score display.
class PointsViewBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<PointsViewBase>& d) { d.Base<Engine::Behaviour>(); }

    // Shows `point` starting at anchored position `from` (in the marker
    // parent's space) and calls `onComplete` once when done.
    virtual void Init(std::int32_t point, Engine::Vector2 from, Engine::Vector2 to,
                      std::function<void()> onComplete) = 0;
};

// The new style: pops up over the match, then flies into the score.
class PointsView final : public PointsViewBase {
public:
    static void DescribeCopy(Engine::CopyDescription<PointsView>& d) {
        d.Base<PointsViewBase>().Reference(&PointsView::_pointsText).Reference(&PointsView::_backgroundRect);
    }

    static constexpr float BounceTime = 0.3f;
    static constexpr float DelayTime = 0.25f;
    static constexpr float FlyTime = 0.3f;
    static constexpr float BounceScale = 1.3f;
    static constexpr float BackgroundDeltaY = 42;
    static constexpr float FontSizeOver100 = 18;

    void SetParts(Engine::TextComponent* text, Engine::RectTransform* background) {
        _pointsText = text;
        _backgroundRect = background;
    }
    // 18 above 99 points, else the size of the runtime's first template.
    static float GetFontSize(std::int32_t point);

    void Init(std::int32_t point, Engine::Vector2 from, Engine::Vector2 to,
              std::function<void()> onComplete) override;

private:
    Engine::TextComponent* _pointsText = nullptr;
    Engine::RectTransform* _backgroundRect = nullptr;
};

// The old style: rises from the match and fades.
class PointsViewOld final : public PointsViewBase {
public:
    static void DescribeCopy(Engine::CopyDescription<PointsViewOld>& d) {
        d.Base<PointsViewBase>().Reference(&PointsViewOld::_pointsText);
    }

    static constexpr float ScaleTime = 0.1f;
    static constexpr float MoveTime = 0.5f;
    static constexpr float FadeTime = 0.3f;
    static constexpr float MoveY = 24;

    void SetText(Engine::TextComponent* text) { _pointsText = text; }

    void Init(std::int32_t point, Engine::Vector2 from, Engine::Vector2 to,
              std::function<void()> onComplete) override;

private:
    Engine::TextComponent* _pointsText = nullptr;
};

} // namespace Corvane::Tallyrun::GameUi
