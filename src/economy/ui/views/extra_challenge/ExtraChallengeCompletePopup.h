#pragma once

#include "economy/extra_challenge/IExtraChallengeViews.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeCounterPopupView.h"
#include "economy/ui/views/extra_challenge/ExtraChallengePopupController.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::UI::Components {
class CoinsFlyAnimation;
}

namespace Corvane::Tallyrun::ExtraChallenge {

// The won bet's view: the kit's message popup (collect) with the prize, a
// coins counter, the coins that fly into it and the confetti that opens it.
class ExtraChallengeCompletePopup final : public ExtraChallengeCounterPopupView {
public:
    static constexpr const char* TemplateName = "economy.extra_challenge_complete_popup";
    // The confetti starts at this share of its size.
    static constexpr float ConfettiStartScale = 0.2f;

    static void DescribeCopy(Engine::CopyDescription<ExtraChallengeCompletePopup>& d);

    Engine::Handle<Engine::TextComponent> PrizeText;
    Engine::Handle<Engine::RectTransform> Confetti;
    // The coins that fly from the prize into the counter.
    Engine::Handle<UI::Components::CoinsFlyAnimation> CoinsFly;

    void SetButtonInteractable(bool value);
    // The confetti from 0.2 of its size to 1.2 (0.2 s, out-cubic), then to
    // 1 (0.2 s, in-cubic); the counter grows in beside it when asked.
    void PlayOpening(bool animateCounter);
};

// Shows a won bet. Collect flies the prize's coins into the counter, which
// counts up to the balance after the prize, closes when on top and then runs
// Agreed. The back key does nothing.
class ExtraChallengeCompletePopupController final
    : public ExtraChallengeCounterPopupController<ExtraChallengeCompletePopupController,
                                                  ExtraChallengeCompletePopup> {
public:
    static constexpr std::string_view ScreenID = "extra_challenge_complete_popup";
    static constexpr float CompleteDelaySeconds = 0.5f;

    void Open(const ExtraChallengePopupData& data) override;

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;

private:
    void Apply();
    void Collect();

    std::int32_t _before = 0;
    std::vector<std::int32_t> _steps;
    bool _collected = false;
    // The flight's callbacks outlive nothing: the controller may go first.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::ExtraChallenge
