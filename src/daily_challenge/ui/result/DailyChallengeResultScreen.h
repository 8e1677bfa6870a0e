#pragma once

#include "base/Subscription.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "ui/windows/AbstractWindowViewController.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

// What the game hands a daily result screen. Each action may be empty (its
// button then does nothing); each runs at most once per showing, since the
// game leaves the scene through them.
struct DailyChallengeResultScreenSettings {
    // The day's progress when it ended, 0 .. 1; the lose title reads it.
    float Progress = 0;
    std::function<void()> OnContinue;
    std::function<void()> OnRetry;
    std::function<void()> OnBack;
};

// The screen after a daily game: the won day's continue, or the lost day's
// reached percentage with retry and back. The back key acts as the screen's
// way out (continue on a win, back on a loss).
class DailyChallengeResultScreen : public VaneUI::AbstractWindowViewController,
                                   public VaneUI::IOpen<DailyChallengeResultScreenSettings> {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeResultScreen>& d);
    void Open(const DailyChallengeResultScreenSettings& value) override;
    void OnBack();
    void PressContinue();
    void PressRetry();
    void PressBack();

    virtual bool IsWin() const = 0;
    // The title's text as shown, for a lost day with its percentage.
    std::string TitleText() const;

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::Button> _continueButton;
    Engine::Handle<Engine::Button> _retryButton;
    Engine::Handle<Engine::Button> _backButton;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ApplyLocalization(const std::string& languageCode) override;

private:
    // Runs `action` once: the first press leaves, later ones do nothing. A
    // lost day's screen reports how it was left.
    void Leave(const std::function<void()>& action, std::optional<LoseScreenAction> report);

    DailyChallengeResultScreenSettings _settings;
    Base::Subscription _continueClick;
    Base::Subscription _retryClick;
    Base::Subscription _backClick;
    bool _left = false;
};

class DailyChallengeWinScreenTallyrun final : public DailyChallengeResultScreen {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeWinScreenTallyrun>& d) {
        d.Base<DailyChallengeResultScreen>();
    }
    static constexpr const char* TemplateName = "DailyChallengeWinScreenTallyrun";
    std::string ScreenId() const override { return "DailyChallengeWinScreenTallyrun"; }
    bool IsWin() const override { return true; }
};

class DailyChallengeLoseScreenTallyrun final : public DailyChallengeResultScreen {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeLoseScreenTallyrun>& d) {
        d.Base<DailyChallengeResultScreen>();
    }
    static constexpr const char* TemplateName = "DailyChallengeLoseScreenTallyrun";
    std::string ScreenId() const override { return "DailyChallengeLoseScreenTallyrun"; }
    bool IsWin() const override { return false; }
};

} // namespace Corvane::Tallyrun::DailyChallenge
