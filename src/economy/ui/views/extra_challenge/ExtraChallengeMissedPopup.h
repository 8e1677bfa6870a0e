#pragma once

#include "economy/extra_challenge/IExtraChallengeViews.h"
#include "economy/ui/views/extra_challenge/ExtraChallengePopupController.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/elements/popups/VanePopupView.h"

#include <string_view>

namespace Corvane::Tallyrun::ExtraChallenge {

// The lost bet's view: the kit's message popup with one button.
class ExtraChallengeMissedPopup final : public UiElements::VanePopupView {
public:
    static constexpr const char* TemplateName = "economy.extra_challenge_missed_popup";
    static void DescribeCopy(Engine::CopyDescription<ExtraChallengeMissedPopup>& d) {
        d.Base<UiElements::VanePopupView>().Field(&ExtraChallengeMissedPopup::Localization);
    }

    // Given by the template: the popup's texts.
    std::shared_ptr<Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();
};

// Tells the player the bet's target was missed. Continue runs Agreed, then
// closes. The back key does nothing.
class ExtraChallengeMissedPopupController final
    : public ExtraChallengePopupController<ExtraChallengeMissedPopupController, ExtraChallengeMissedPopup,
                                           ExtraChallengePopupData> {
public:
    static constexpr std::string_view ScreenID = "extra_challenge_missed_popup";

    void Open(const ExtraChallengePopupData& data) override;

protected:
    void OnSubscribe() override;

private:
    bool _answered = false;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
