#pragma once

#include "base/Subscription.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "economy/api/BoosterType.h"
#include "game_ui/window/AbstractWindowControllerWithContent.h"
#include "game_ui/window/GameWindowSettings.h"
#include "game_ui/window/GameWindowView.h"
#include "session/api/AddScoreData.h"
#include "session/api/GameEventData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

class BoardScrollButtonsController;
class GameWindowHandAnimations;
class GameWindowServices;
class ScoreController;

// The screen around the board while a game is played ("game_screen"). It
// owns no rules: it follows the game's events and view signals, forwards
// button taps, reports its focus to the game, shows the banner, the stage
// titles and the end-of-game overlay, and leaves for the menu on back.
// Opened by the game scene with a GameWindowSettings; its services are the
// GameWindowServices bound for the scene, found when it is made.
class GameWindowController final : public AbstractWindowControllerWithContent<GameWindowView>,
                                   public VaneUI::IOpen<GameWindowSettings> {
public:
    static constexpr const char* AnalyticsPlacement = "game_screen";
    static constexpr const char* StageLocalizationKey = "game_screen_stage_title_left";
    static constexpr const char* StageCenterLocalizationKey = "game_screen_stage_title_center";
    // Frames before a banner request, soon after the window opened and later.
    static constexpr int BannerFramesEarly = 20;
    static constexpr int BannerFramesLate = 2;
    static constexpr float BannerLateAfterSeconds = 0.5f;

    GameWindowController();
    ~GameWindowController() override;

    std::string ScreenId() const override { return "game_screen"; }
    void Open(const GameWindowSettings& value) override;

    // The stage number from the profile's clears.
    void UpdateMultiplier();
    // No settings window exists yet: its button stays hidden and this does
    // nothing.
    void OpenSettingsWindow(bool instantly = false);
    void Back();

    GameWindowHandAnimations* HandAnimations() const;
    // The view in use; null before the window is made or after its view went.
    GameWindowView* WindowView() const { return View(); }
    ScoreController* Score() const { return _scoreController.get(); }
    bool IsRewardedProcessing() const { return _isRewardedProcessing; }
    bool IsEndGameAnimationStarted() const;
    // When set, the next unsubscribe keeps the banner and clears the flag.
    bool DontHideBanner = false;

    const std::vector<std::shared_ptr<IWindowContentController>>& ContentControllers() const override {
        return _contentControllers;
    }
    void SetContentControllers(std::vector<std::shared_ptr<IWindowContentController>> controllers) override {
        _contentControllers = std::move(controllers);
    }

protected:
    void OnUnload() override;
    void OnSubscribe() override;
    void OnInit() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void OnViewChange(VaneUI::IWindowView* oldView, VaneUI::IWindowView* newView) override;
    void OnHide(bool playAnimation, std::function<void()> onComplete) override;
    // The window lies over the board, which keeps its layout in every
    // language: it does not mirror itself (its texts do not either).
    void ApplyLocalization(const std::string& languageCode) override { OnLanguageChanged(languageCode); }

private:
    struct EndGameAnimationData {
        float StartTime = 0;
        bool IsWin = false;
        float Delay = 0;
    };

    void ShowStore(GameWindowView& view);
    void OpenStoreWindow();
    void SubscribeView();
    void BlockUi(bool isBlocking);
    void SubscribeViewSignals();
    // The emoji popups listen while the window does.
    void SubscribeEmojiPopups(bool subscribe);
    // One play of the module widget on its queue, when it is on.
    void QueueGameScreenWidget();
    void TryToShowBanner();
    void ShowBannerIfTop();
    void HideBanner();
    bool IsTop() const;
    void OnBoosterRewardedRequest(Boosters::BoosterType type, const std::string& key);
    void OnRewardedState(Boosters::BoosterType type, int state);
    void OnAddScoreEffect(const Gameplay::AddScoreData& data);
    void UpdateProgressForDefaultMode(std::int32_t score);
    void UpdateTargetScore();
    void SetStageIndex(std::int32_t clears);
    void OnShowHintTooltip(const std::optional<std::string>& key, float delay);
    // The board's scroll buttons over the view's page, in place of those of
    // an earlier view.
    void MakeScrollButtons(GameWindowView& view);
    void ShowAddHandWithScroll(const std::string& key, float delay);
    void OnEndGameAnimation(float delay, bool isWin);
    Core::Tasks::Task<> OnFieldCleaned(Core::Tasks::CancellationToken ct,
                                       const Gameplay::FieldCleanedData& data);
    std::string Localized(const std::string& key) const;
    Gameplay::GameType CurrentGameType() const;
    std::int32_t Clears() const;
    std::int32_t UserScore() const;

    std::shared_ptr<const GameWindowServices> _services;
    std::optional<GameWindowSettings> _settings;
    std::shared_ptr<ScoreController> _scoreController;
    std::vector<std::shared_ptr<IWindowContentController>> _contentControllers;
    bool _isHintSuggestionAllowed = true;
    bool _isRewardedProcessing = false;
    EndGameAnimationData _endGameAnimationData;
    float _openTime = 0;
    std::vector<Base::Subscription> _viewSignals;
    std::vector<Base::Subscription> _gameEvents;
    std::vector<Base::Subscription> _addClicks;
    Base::Subscription _endGameAnimation;
    Base::Subscription _scrolling;
    std::unique_ptr<BoardScrollButtonsController> _boardScrollButtonsController;
    Base::Subscription _unreadMessages;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::GameUi
