#pragma once

#include "economy/extra_challenge/IExtraChallengeViews.h"
#include "economy/ui/views/extra_challenge/ExtraChallengePopupController.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/elements/popups/VanePopupView.h"

#include <string_view>

namespace Corvane::Tallyrun::ExtraChallenge {

// The no-moves restart offer's view: the kit's message popup (restart, go to
// results) with the bet's stage line: one stage, or the first and the last
// with the line between them.
class ExtraChallengeRestartPopupView final : public UiElements::VanePopupView {
public:
    static constexpr const char* TemplateName = "economy.extra_challenge_restart_popup";

    static void DescribeCopy(Engine::CopyDescription<ExtraChallengeRestartPopupView>& d);

    Engine::Handle<Engine::GameObject> SingleStageGroup;
    Engine::Handle<Engine::TextComponent> SingleRewardText;
    Engine::Handle<Engine::GameObject> MultiStageGroup;
    Engine::Handle<Engine::TextComponent> MultiRewardText;
    Engine::Handle<Engine::TextComponent> Stage1Text;
    Engine::Handle<Engine::TextComponent> Stage1CompletedText;
    Engine::Handle<Engine::TextComponent> Stage2Text;
    Engine::Handle<Engine::GameObject> Stage1Circle;
    Engine::Handle<Engine::GameObject> Stage1CompletedCircle;
    Engine::Handle<Engine::GameObject> Stage1Line;
    Engine::Handle<Engine::GameObject> Stage1CompletedLine;
    // Given by the template: the popup's texts.
    std::shared_ptr<Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();

    // `stage` is the field clears reached plus one.
    void Setup(std::int32_t stage, std::int32_t target, std::int32_t reward);
};

// Offers a restart of the stage when no moves are left. Restart runs Accept
// and stays open (the advert decides); go to results closes the popup when
// on top, then runs Deny. It sets no back-key action of its own.
class ExtraChallengeRestartPopupController final
    : public ExtraChallengePopupController<ExtraChallengeRestartPopupController,
                                           ExtraChallengeRestartPopupView, ExtraChallengeRestartPopupData> {
public:
    static constexpr std::string_view ScreenID = "extra_challenge_restart_popup";

    void Open(const ExtraChallengeRestartPopupData& data) override;

protected:
    void OnSubscribe() override;

private:
};

} // namespace Corvane::Tallyrun::ExtraChallenge
