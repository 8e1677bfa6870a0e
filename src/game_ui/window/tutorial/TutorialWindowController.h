#pragma once

#include "base/Subscription.h"
#include "board/model/CellId.h"
#include "game_ui/window/tutorial/TutorialWindowSettings.h"
#include "game_ui/window/tutorial/TutorialWindowView.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

class TutorialWindowServices;
class WinScreenSettings;

// The screen around the board during the intro tutorial ("tutorial_screen"),
// in place of the game window. It follows the tutorial's view signals: the
// step texts, the hand over the pair or the add button, the add button for
// its one step; it sends the one add, offers the skip popup (the skip
// button and the back key), and opens the result window when the tutorial
// game is won. Opened by the game scene with a TutorialWindowSettings; its
// services are the TutorialWindowServices bound for the scene.
class TutorialWindowController final : public VaneUI::AbstractWindowController<TutorialWindowView>,
                                       public VaneUI::IOpen<TutorialWindowSettings> {
public:
    static constexpr float TutorialShowHandAtAddDelay = 1.25f;
    static constexpr const char* _DoneKey = "common_done";
    // The skip popup belongs to the menus, which build on this library.
    static constexpr const char* SkipTutorialWindowType =
        "Corvane.Tallyrun.Menus.SkipTutorialWindowController";
    // Seconds after the window is subscribed again before a hand resumes.
    static constexpr float HandResumeDelay = 0.5f;

    TutorialWindowController();
    ~TutorialWindowController() override;

    std::string ScreenId() const override { return "tutorial_screen"; }
    void Open(const TutorialWindowSettings& value) override;

    // The tutorial game was won: the scene's canvas goes, the result window
    // opens over this one and the board fades out.
    void OpenWinScreen(const WinScreenSettings& settings);

    // What the window shows now: the pair a hand points at, and whether a
    // hand points (or is due to point) at the add button.
    std::optional<Gameplay::CellId> HandCell1() const { return _cellForHand1; }
    std::optional<Gameplay::CellId> HandCell2() const { return _cellForHand2; }
    bool IsShowingAddButtonHint() const { return _isShowingAddButtonHint; }
    bool IsAddUsed() const { return _addUsed; }
    TutorialWindowView* WindowView() const { return View(); }

    // The buttons' actions (the back key runs Skip).
    void Add();
    void Skip();

protected:
    void OnUnload() override;
    // The window lies over the board, which keeps its layout in every
    // language: it does not mirror itself (its texts do not either).
    void ApplyLocalization(const std::string& languageCode) override { OnLanguageChanged(languageCode); }
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void OnViewChange(VaneUI::IWindowView* oldView, VaneUI::IWindowView* newView) override;

private:
    // `action` on this window, skipped once the window has gone.
    std::function<void()> Guarded(void (TutorialWindowController::*action)());
    void SubscribeView();
    void OnShowHandsAtCells(Gameplay::CellId a, Gameplay::CellId b);
    void OnStopHandsAnimations();
    void OnShowHintTooltip(float delay);
    void BlockUi(bool isBlocking);
    void OnShowBottomText(const std::string& title, const std::string& description, const std::string& step);
    void OnHideBottomText();
    void OnBoardInitialized();
    void OnEndGameAnimation(float delay);
    void ResumeHandAtCells();
    void ResumeHandAtAdd();
    bool IsDragSelectEnabled() const;

    std::shared_ptr<const TutorialWindowServices> _services;
    std::optional<TutorialWindowSettings> _settings;
    std::string _titleText;
    std::string _descriptionText;
    std::string _stepText;
    std::optional<Gameplay::CellId> _cellForHand1;
    std::optional<Gameplay::CellId> _cellForHand2;
    bool _isShowingAddButtonHint = false;
    bool _addUsed = false;
    // Subscribed with the window and dropped when it is hidden.
    std::vector<Base::Subscription> _viewSignals;
    // Subscribed once and kept while the window is hidden, until it unloads.
    std::vector<Base::Subscription> _textSignals;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::GameUi
