#pragma once

#include "economy/extra_challenge/IExtraChallengeViews.h"
#include "ui/elements/popups/VanePopupView.h"
#include "ui/windows/WindowControllerBase.h"

#include <string>
#include <string_view>

namespace Corvane::Tallyrun::ExtraChallenge {

// The lost bet's view: the kit's message popup with one button.
class ExtraChallengeMissedPopup final : public UiElements::VanePopupView {
public:
    static constexpr const char* TemplateName = "economy.extra_challenge_missed_popup";
    static void DescribeCopy(Engine::CopyDescription<ExtraChallengeMissedPopup>& d) {
        d.Base<UiElements::VanePopupView>();
    }
};

// Tells the player the bet's target was missed. Continue runs Agreed, then
// closes. The back key does nothing.
class ExtraChallengeMissedPopupController final : public VaneUI::AbstractWindowController<ExtraChallengeMissedPopup>,
                                                  public VaneUI::IOpen<ExtraChallengePopupData> {
public:
    static constexpr std::string_view ScreenID = "extra_challenge_missed_popup";

    std::string ScreenId() const override { return std::string(ScreenID); }
    void Open(const ExtraChallengePopupData& data) override;

protected:
    // The coin bet's popups keep their layout in Arabic; their texts are
    // shaped where they are set.
    void ApplyLocalization(const std::string& languageCode) override { OnLanguageChanged(languageCode); }
    void OnSubscribe() override;

private:
    ExtraChallengePopupData _data;
    bool _answered = false;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
