#pragma once

#include "economy/extra_challenge/IExtraChallengeViews.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeCounterPopupView.h"
#include "economy/ui/views/extra_challenge/ExtraChallengePopupController.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace Corvane::Tallyrun::ExtraChallenge {

// The offer's view: the kit's message popup (accept, refuse) with the bet's
// target, its prize and a coins counter that counts the price away.
class ExtraChallengeOfferPopup final : public ExtraChallengeCounterPopupView {
public:
    static constexpr const char* TemplateName = "economy.extra_challenge_offer_popup";

    static void DescribeCopy(Engine::CopyDescription<ExtraChallengeOfferPopup>& d);

    Engine::Handle<Engine::TextComponent> StageText;
    Engine::Handle<Engine::TextComponent> PrizeText;

    void SetButtonsInteractable(bool value);
};

// Shows one offered bet. Accept runs the data's Agreed (which pays the
// price), counts the shown coins down to what is left over 0.5 s and then
// closes; refuse runs Denied and closes. The back key does nothing.
class ExtraChallengeOfferPopupController final
    : public ExtraChallengeCounterPopupController<ExtraChallengeOfferPopupController,
                                                  ExtraChallengeOfferPopup> {
public:
    static constexpr std::string_view ScreenID = "extra_challenge_offer_popup";
    static constexpr float AcceptCountSeconds = 0.5f;

    void Open(const ExtraChallengePopupData& data) override;
    // What the counter shows; 0 before OnInit.
    std::int32_t ShownCoins() const;

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;

private:
    void Apply();
    void Accept();
    void Refuse();
    void Close();

    Engine::Tween _count;
    bool _answered = false;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
