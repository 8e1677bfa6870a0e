#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "ui/windows/IWindowView.h"

#include <functional>
#include <optional>

namespace Corvane::Engine {
class CanvasGroup;
class Image;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

// The tutorial popup's show (the back fades in over 0.3 s, the content
// grows from 0.785 with a fade over 0.4 s) and hide (both out in 0.2 s).
class DailyChallengePopupVcAnimation final : public Engine::Behaviour,
                                             public VaneUI::IShowAnimation,
                                             public VaneUI::IHideAnimation {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengePopupVcAnimation>& d);
    static constexpr float StartScale = 0.785f;
    static constexpr float BackAnimationDuration = 0.3f;
    static constexpr float ShowAnimationDuration = 0.4f;
    static constexpr float HideAnimationDuration = 0.2f;

    Engine::Handle<Engine::Image> _back;
    Engine::Handle<Engine::CanvasGroup> _content;

    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;
    void OnDestroy() override;

private:
    std::optional<Engine::Sequence> _sequence;
};

} // namespace Corvane::Tallyrun::DailyChallenge
