#pragma once

#include "base/Subscription.h"
#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "game_ui/window/win/WinScreenBoardAnimation.h"
#include "game_ui/window/win/WinScreenLayoutElements.h"
#include "game_ui/window/win/WinScreenSettings.h"
#include "game_ui/window/win/WinScreenWidgets.h"
#include "l10n/LocalizedTextTextField.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/elements/ToastContent.h"
#include "ui/elements/UIGradient.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::UiElements {
class ParticleSystemScaleSetter;
}

namespace Corvane::Tallyrun::GameUi {

// The view of the result window: the result texts, the picture of the final
// board and the card list inside one vertical scroll view, over a coloured
// background with rays, and the two buttons below. The parts come from the
// template builder (BuildWinScreenView); the view sets texts, colours,
// visibility and effects. Main thread only.
class WinScreenView final : public VaneUI::AbstractWindowView, public VaneUI::IShowAnimation {
public:
    static void DescribeCopy(Engine::CopyDescription<WinScreenView>& d);

    static constexpr int _EventsTitleFontSize = 34;
    // The template's name in the registry.
    static constexpr std::string_view TemplateName = "game.win_screen";

    using Action = std::function<void()>;

    Engine::Handle<UI::VaneButton> _opaqueButton;
    Engine::Handle<UI::VaneButton> _transparentButton;
    Engine::Handle<Localization::LocalizedTextTextField> _opaqueButtonTextField;
    Engine::Handle<Localization::LocalizedTextTextField> _transparentButtonTextField;
    Engine::Handle<Engine::CanvasGroup> _canvasGroupButtons;
    Engine::Handle<Engine::Image> _shadowImage;
    Engine::Handle<Localization::LocalizedTextTextField> _winTitleLocalized;
    Engine::Handle<Engine::TextComponent> _winTitleText;
    Engine::Handle<Engine::TextComponent> _highScoreTitleText;
    // Its parent object is the best-score line, with the cup.
    Engine::Handle<Engine::TextComponent> _highscoreText;
    Engine::Handle<Engine::TextComponent> _userScoreText;
    Engine::Handle<Engine::Graphic> _highScoreCup;
    Engine::Handle<Engine::TextComponent> _tutorialText;
    Engine::Handle<Engine::RectTransform> _raysParent;
    Engine::Handle<Engine::CanvasGroup> _raysCanvasGroup;
    Engine::Handle<Engine::RectTransform> positionForBoard;
    Engine::Handle<Engine::CanvasGroup> positionForBoardCanvasGroup;
    // The celebration effect for each orientation: makes it under `parent`
    // (null: the scene root) and returns its scaler. Either may be empty.
    using ParticlesTemplate =
        std::function<UiElements::ParticleSystemScaleSetter*(Engine::Transform* parent)>;
    ParticlesTemplate particlesPortraitTemplate;
    ParticlesTemplate particlesLandscapeTemplate;
    // Made on first use, at the scene root; destroyed with the view.
    Engine::Handle<UiElements::ParticleSystemScaleSetter> _particles;
    Engine::Handle<Engine::GameObject> _buttons;
    Engine::Handle<UiElements::UIGradient> _backgroundGradientTop;
    Engine::Handle<UiElements::UIGradient> _backgroundGradientBottom;
    Engine::Handle<UiElements::UIGradient> _backgroundGradientFull;
    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Handle<WinScreenLayoutElements> _winScreenLayoutElements;
    Engine::Handle<WinScreenWidgets> _winScreenWidgets;
    Engine::Handle<UiElements::UIGradient> _overlayGradientTop;
    Engine::Handle<UiElements::UIGradient> _overlayGradientBottom;
    Engine::Handle<Engine::Image> _overlayTopImage;
    Engine::Handle<Engine::Image> _overlayBottomImage;
    Engine::Handle<Engine::Image> _overlayBottomBoarderImage;
    Engine::Handle<Engine::Image> _previewBoardImage;
    Engine::Handle<WinScreenBoardAnimation> _winScreenBoardAnimation;
    // The toasts the cards ask for (an avatar card tapped offline), over
    // everything else.
    Engine::Handle<UiElements::ToastContent> _toastContent;

    // Asked when the view shows for the first time: the current game mode
    // shows the finished board for this result.
    std::function<bool(bool isWin)> IsBoardPreviewEnabled;
    // Asked on the first show: the game ended with the new end-of-game
    // animation, which offered the "game_win" advert already. Empty: off.
    std::function<bool()> UseNewEndGameAnimation;
    // Given by the controller: the best-score title's text.
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();

    void Init() override;
    void SetSettings(std::shared_ptr<const WinScreenSettings> settings);
    const std::shared_ptr<const WinScreenSettings>& Settings() const { return _settings; }
    using VaneUI::AbstractWindowView::Subscribe;
    void Subscribe(Action restart, Action main, std::function<void(Engine::Vector2)> onScroll);

    bool ButtonsInteractable() const;
    void SetButtonsInteractable(bool interactable);
    void SetScrollEnabled(bool isEnabled);

    void ShowTutorial();
    void ShowEvent(bool isWin);
    void ShowGameMode();
    void ShowDefaultHighScores(const std::string& highScoreLocalizationKey, std::int32_t userScore,
                               bool showParticles);
    void ShowModulesHighScoresTitle(bool isNewHighScore, std::int32_t userScore);
    void SetBoardSprite(std::shared_ptr<Engine::Sprite> boardSprite, const IBoardStyle* style);
    void SetElementsDirty();
    void ShowBackground(bool isEvent);

    // The colour's red, green and blue; the shadow keeps its own alpha.
    void SetShadowColor(Engine::Color color);
    void SetBackgroundColors(Engine::Color colorTop, Engine::Color colorBottom);
    void SetOverlayColors(Engine::Color color);

    void SetNoBoardLayout();
    void SetLiveOpsLayout();
    void SetDefaultLayout();
    void FitCardsAboveButtons();

    // On: plays the effect again, or makes it for the current orientation,
    // fitted to the main camera and placed at the view's top edge. Off:
    // switches an existing effect off.
    void ShowParticles(bool showParticles);
    bool ParticlesShown() const;
    UiElements::ParticleSystemScaleSetter* Particles() const { return _particles.Get(); }
    void ShowRaysOnTop();
    void SetTitleAlpha(float alpha);
    void ShowButtons();

    WinScreenWidgets* Widgets() const { return _winScreenWidgets.Get(); }
    WinScreenBoardAnimation* BoardAnimation() const { return _winScreenBoardAnimation.Get(); }
    UiElements::ToastContent* Toasts() const { return _toastContent.Get(); }
    Engine::RectTransform* Viewport() const;
    // The transparent button for a tutorial result, else the opaque one.
    UI::VaneButton* RestartButton() const;

    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;

protected:
    void OnUnsubscribe() override;
    void OnUnload() override;
    void OnDestroy() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;

private:
    bool IsBoardPreviewShown() const;
    void ShowHighScoresTitle(bool isHighScore, const std::string& key, std::int32_t userScore,
                             bool showParticles);
    void ShowEventOrSecretTitle(const std::string& key);
    void OnScroll(Engine::Vector2 position);
    void SetOverlayAlpha(float alpha);
    void StartRays();

    std::shared_ptr<const WinScreenSettings> _settings;
    bool _wasShownBefore = false;
    std::vector<Base::Subscription> _scrollSubscriptions;
    Engine::Tween _buttonsFade;
    Engine::Tween _raysTween;
};

namespace WinScreenViewTemplate {

// Registers the view's builder under WinScreenView::TemplateName (once);
// `trophy` is the best score's picture (white, tinted gold), a plain square
// without one; `sounds` plays the click of a tap on the toast, silent when
// null.
void Register(std::shared_ptr<Engine::Sprite> trophy = nullptr,
              std::shared_ptr<Sound::IPlaybackController> sounds = nullptr);
// Builds the view's object tree under `parent`.
Engine::GameObject* Build(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& trophy = nullptr,
                          std::shared_ptr<Sound::IPlaybackController> sounds = nullptr);

} // namespace WinScreenViewTemplate

} // namespace Corvane::Tallyrun::GameUi
