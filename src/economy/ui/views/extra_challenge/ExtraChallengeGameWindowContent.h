#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "economy/extra_challenge/ExtraChallengeBetState.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vector4.h"
#include "engine/tween/Tween.h"
#include "game_ui/window/api/IWindowContentController.h"
#include "ui/windows/AbstractWindowContent.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::ExtraChallenge {

// What the content follows; handed to OnInit as std::any. The event must
// outlive the content's subscription (the bet's controller does).
struct ExtraChallengeGameWindowContentData {
    std::function<bool()> IsActive;
    std::function<ExtraChallengeBetState()> State;
    Base::Event<ExtraChallengeBetState>* StateChanged = nullptr;
};

// One stage bubble and the line that leads to the next.
struct BubbleData {
    Engine::Handle<Engine::Image> Shadow;
    Engine::Handle<Engine::Image> Back;
    Engine::Handle<Engine::TextComponent> Text;
    Engine::Handle<Engine::RectTransform> LineFillMask;

    bool operator==(const BubbleData&) const = default;
    std::string ToString() const;
};

// The bet's progress in the game window: a bubble per stage (at most four,
// "..." for the left-out ones), lines between them and the prize at the end.
// A new field clear fills its bubble and line; the last one plays the goal.
// Hidden unless the bet is active with a target.
class ExtraChallengeGameWindowContent final : public VaneUI::AbstractWindowContent,
                                              public GameUi::IWindowContentController {
public:
    static void DescribeCopy(Engine::CopyDescription<ExtraChallengeGameWindowContent>& d);

    // Made by the template; the first bubble and line are the templates.
    Engine::Handle<Engine::GameObject> BubbleTemplate;
    Engine::Handle<Engine::GameObject> LineTemplate;
    Engine::Handle<Engine::GameObject> RewardBubble;
    Engine::Handle<Engine::GameObject> RewardCoin;
    Engine::Handle<Engine::GameObject> RewardCompleted;
    Engine::Handle<Engine::GameObject> Particles;
    Engine::Color IncompleteBubbleColor;
    Engine::Color CompleteBubbleColor;
    Engine::Color IncompleteTextColor;
    Engine::Color CompleteTextColor;
    // Mirrors the row (first stage on the right) for right-to-left languages.
    bool RightToLeft = false;

    void OnInit(const std::any& data) override;
    void OnSubscribe() override { ShowLogic(); }
    void OnUnsubscribe() override {}
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override {}
    void OnOrientationChanged() override {}

    void OnStateUpdated(ExtraChallengeBetState state);
    void SetStateInstantly(ExtraChallengeBetState state);
    std::optional<std::int32_t> StageToBubbleIdx(ExtraChallengeBetState state) const;
    void CreateBubbles(std::int32_t count);
    // The mask's inset: `offset` on the line's far edge (its own right; the
    // mirrored row shows it on the left), as (left, bottom, right, top).
    Engine::Vector4 GetMaskPadding(float offset) const;

    const std::vector<BubbleData>& Bubbles() const { return _bubbles; }
    bool Active() const { return _active; }

protected:
    void OnDestroy() override;

private:
    void SetBubble(const BubbleData& bubble, bool reached);
    void SetMask(const BubbleData& bubble, float inset);
    void PlayParticles();

    ExtraChallengeGameWindowContentData _data;
    std::vector<BubbleData> _bubbles;
    float _maskWidth = 0;
    // The target the bubbles were made for.
    std::int32_t _shownTarget = 0;
    bool _active = false;
    Base::Subscription _stateChanged;
    std::optional<Engine::Sequence> _sequence;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
