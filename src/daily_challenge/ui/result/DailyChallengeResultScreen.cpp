#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"

#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreenMath.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

std::shared_ptr<Localization::ILocalizationController> Texts() {
    return DailyChallengeContext::GetInstance<Localization::ILocalizationController>();
}

std::string Text(const std::string& key) {
    const auto texts = Texts();
    return texts ? texts->GetValueByKey(key) : key;
}

} // namespace

void DailyChallengeResultScreen::DescribeCopy(Engine::CopyDescription<DailyChallengeResultScreen>& d) {
    using S = DailyChallengeResultScreen;
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&S::_title)
        .Reference(&S::_continueButton)
        .Reference(&S::_retryButton)
        .Reference(&S::_backButton);
}

void DailyChallengeResultScreen::Open(const DailyChallengeResultScreenSettings& value) {
    _settings = value;
    _left = false;
    if (Engine::TextComponent* title = _title.Get())
        title->SetText(TitleText());
}

std::string DailyChallengeResultScreen::TitleText() const {
    const std::string title =
        IsWin() ? Text("dc_win_screen_title")
                : Base::Format(Text("dc_lose_screen_title"),
                               DailyChallengeResultScreenMath::LosePercent(_settings.Progress));
    // A text made here, not through a keyed label, is shaped for Arabic here.
    const auto texts = Texts();
    return texts ? UI::StringExtensions::FixArabic(*texts, title, false) : title;
}

void DailyChallengeResultScreen::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    if (Engine::TextComponent* title = _title.Get())
        title->SetText(TitleText());
}

void DailyChallengeResultScreen::Leave(const std::function<void()>& action,
                                       std::optional<LoseScreenAction> report) {
    if (_left || !action)
        return;
    _left = true;
    // The screen has no cards yet.
    if (report && !IsWin())
        DailyChallengeAnalytics::LoseScreenClose(false, *report);
    action();
}

void DailyChallengeResultScreen::PressContinue() {
    Leave(_settings.OnContinue, std::nullopt);
}
void DailyChallengeResultScreen::PressRetry() {
    Leave(_settings.OnRetry, LoseScreenAction::restart);
}
void DailyChallengeResultScreen::PressBack() {
    Leave(_settings.OnBack, LoseScreenAction::calendar);
}

void DailyChallengeResultScreen::OnBack() {
    if (IsWin()) {
        PressContinue();
    } else {
        Leave(_settings.OnBack, LoseScreenAction::back);
    }
}

void DailyChallengeResultScreen::OnSubscribe() {
    const auto bind = [this](const Engine::Handle<Engine::Button>& button,
                             void (DailyChallengeResultScreen::*press)()) {
        Engine::Button* b = button.Get();
        return b ? b->onClick().Subscribe([this, press] { (this->*press)(); }) : Base::Subscription{};
    };
    _continueClick = bind(_continueButton, &DailyChallengeResultScreen::PressContinue);
    _retryClick = bind(_retryButton, &DailyChallengeResultScreen::PressRetry);
    _backClick = bind(_backButton, &DailyChallengeResultScreen::PressBack);
    if (Manager())
        Manager()->SetOnEscape([this] { OnBack(); });
}

void DailyChallengeResultScreen::OnUnsubscribe() {
    _continueClick = {};
    _retryClick = {};
    _backClick = {};
    if (Manager())
        Manager()->SetOnEscape({});
}

} // namespace Corvane::Tallyrun::DailyChallenge
