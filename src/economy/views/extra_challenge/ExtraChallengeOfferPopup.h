#pragma once

#include "economy/extra_challenge/IExtraChallengeViews.h"
#include "economy/views/extra_challenge/ExtraChallengeCounterPopupView.h"
#include "engine/tween/Tween.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Coins {
class AnimatedCoinsValueProvider;
class ICoinsFacade;
} // namespace Corvane::Tallyrun::Coins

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
class ExtraChallengeOfferPopupController final : public VaneUI::AbstractWindowController<ExtraChallengeOfferPopup>,
                                                 public VaneUI::IOpen<ExtraChallengePopupData> {
public:
    static constexpr std::string_view ScreenID = "extra_challenge_offer_popup";
    static constexpr float AcceptCountSeconds = 0.5f;

    ~ExtraChallengeOfferPopupController() override;

    std::string ScreenId() const override { return std::string(ScreenID); }
    void Open(const ExtraChallengePopupData& data) override;
    // See ExtraChallengeCounterPopupView::PlaceCounterAt.
    void PlaceCounterAt(const Engine::RectTransform* parentCounter) {
        if (auto* view = View()) {
            view->PlaceCounterAt(parentCounter);
        }
    }
    // What the counter shows; 0 before OnInit.
    std::int32_t ShownCoins() const;

protected:
    // The coin bet's popups keep their layout in Arabic; their texts are
    // shaped where they are set.
    void ApplyLocalization(const std::string& languageCode) override { OnLanguageChanged(languageCode); }
    void OnInit() override;
    void OnSubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;

private:
    void Apply();
    void Accept();
    void Refuse();
    void Close();

    ExtraChallengePopupData _data;
    std::shared_ptr<Coins::AnimatedCoinsValueProvider> _coins;
    Engine::Tween _count;
    bool _answered = false;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
