/*
 * Shows a finished game's result: titles, score, board picture, cards and buttons, with the fades
 * and effects around them. SetSettings has to come before Subscribe and PlayShow, which read the
 * settings to choose the button actions and whether the board animation plays. ShowLogic sets
 * _wasShownBefore, and from then on the board animation is skipped and the event and score titles
 * leave the particles alone. Work that needs finished layout sizes is put off by one frame and
 * goes through a handle, since the view may be gone by then. Parts are held by handles too, and an
 * empty one is passed over.
 */
#include "game_ui/window/win/WinScreenView.h"

#include "core/api/ILocalizationController.h"
#include "engine/Canvas.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/style/IBoardStyle.h"
#include "l10n/ArabicSupport.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/helpers/TextureHelper.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::GameUi {

// Run-time state, such as _settings, _particles, _wasShownBefore and the tweens, is left out of
// this list, so the list does not carry it over to a copy.
void WinScreenView::DescribeCopy(Engine::CopyDescription<WinScreenView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&WinScreenView::_opaqueButton)
        .Reference(&WinScreenView::_transparentButton)
        .Reference(&WinScreenView::_opaqueButtonTextField)
        .Reference(&WinScreenView::_transparentButtonTextField)
        .Reference(&WinScreenView::_canvasGroupButtons)
        .Reference(&WinScreenView::_shadowImage)
        .Reference(&WinScreenView::_winTitleLocalized)
        .Reference(&WinScreenView::_winTitleText)
        .Reference(&WinScreenView::_highScoreTitleText)
        .Reference(&WinScreenView::_highscoreText)
        .Reference(&WinScreenView::_userScoreText)
        .Reference(&WinScreenView::_highScoreCup)
        .Reference(&WinScreenView::_tutorialText)
        .Reference(&WinScreenView::_raysParent)
        .Reference(&WinScreenView::_raysCanvasGroup)
        .Reference(&WinScreenView::positionForBoard)
        .Reference(&WinScreenView::positionForBoardCanvasGroup)
        .Field(&WinScreenView::particlesPortraitTemplate)
        .Field(&WinScreenView::particlesLandscapeTemplate)
        .Reference(&WinScreenView::_buttons)
        .Reference(&WinScreenView::_backgroundGradientTop)
        .Reference(&WinScreenView::_backgroundGradientBottom)
        .Reference(&WinScreenView::_backgroundGradientFull)
        .Reference(&WinScreenView::_scrollRect)
        .Reference(&WinScreenView::_winScreenLayoutElements)
        .Reference(&WinScreenView::_winScreenWidgets)
        .Reference(&WinScreenView::_overlayGradientTop)
        .Reference(&WinScreenView::_overlayGradientBottom)
        .Reference(&WinScreenView::_overlayTopImage)
        .Reference(&WinScreenView::_overlayBottomImage)
        .Reference(&WinScreenView::_overlayBottomBoarderImage)
        .Reference(&WinScreenView::_previewBoardImage)
        .Reference(&WinScreenView::_winScreenBoardAnimation)
        .Reference(&WinScreenView::_toastContent);
}

namespace {

constexpr float ButtonsFadeDuration = 0.15f;

void SetActive(Engine::Component* part, bool active) {
    if (part && part->gameObject())
        part->gameObject()->SetActive(active);
}

template <typename T> void SetActive(const Engine::Handle<T>& part, bool active) {
    SetActive(part.Get(), active);
}

void SetActive(const Engine::Handle<Engine::GameObject>& part, bool active) {
    if (Engine::GameObject* object = part.Get())
        object->SetActive(active);
}

// Reads the object's own switch only: it stays true for a part whose parent is switched off.
bool IsActive(Engine::Component* part) {
    return part && part->gameObject() && part->gameObject()->activeSelf();
}

void SetKey(const Engine::Handle<Localization::LocalizedTextTextField>& field, std::string key) {
    if (Localization::LocalizedTextTextField* text = field.Get())
        text->SetKeyProperty(std::move(key));
}

void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic)
        return;
    Engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

void Paint(const Engine::Handle<UiElements::UIGradient>& gradient, Engine::Color first,
           Engine::Color second) {
    if (UiElements::UIGradient* effect = gradient.Get()) {
        effect->SetColors(first, second);
        effect->ManualUpdate();
    }
}

} // namespace

// The cards get the top gradient's present colours, or none when there is no such gradient.
// SetBackgroundColors calls OnInit on them again with the colours it is given, so OnInit has to
// stand being called more than once.
void WinScreenView::Init() {
    if (WinScreenBoardAnimation* animation = _winScreenBoardAnimation.Get())
        animation->Initialize(positionForBoard.Get());
    if (WinScreenWidgets* widgets = _winScreenWidgets.Get()) {
        if (UiElements::UIGradient* top = _backgroundGradientTop.Get()) {
            widgets->OnInit(WinScreenWidgets::Data{top->m_color1, top->m_color2});
        } else {
            widgets->OnInit(std::nullopt);
        }
    }
    VaneUI::AbstractWindowView::Init();
}

// Calls AllWidgets once per call, which builds new card controllers. Null settings, or settings
// without that function, give the cards an empty list.
void WinScreenView::SetSettings(std::shared_ptr<const WinScreenSettings> settings) {
    _settings = std::move(settings);
    if (WinScreenWidgets* widgets = _winScreenWidgets.Get()) {
        widgets->SetWidgetsToShow(_settings && _settings->AllWidgets ? _settings->AllWidgets()
                                                                     : WidgetEntries{});
    }
}

// Adds scroll listeners without dropping earlier ones, so each call has to be matched by
// OnUnsubscribe before the next, or a scroll would be handled twice.
void WinScreenView::Subscribe(Action restart, Action main, std::function<void(Engine::Vector2)> onScroll) {
    if (Engine::CanvasGroup* group = _canvasGroupButtons.Get()) {
        // A fade-out started by OnUnsubscribe may still be running; left alive, it would pull the
        // same alpha the other way.
        _buttonsFade.Kill();
        _buttonsFade = Engine::Tweens::Alpha(group, 1, ButtonsFadeDuration);
        _buttonsFade.SetLink(gameObject());
    }
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
        if (onScroll)
            _scrollSubscriptions.push_back(scroll->onValueChanged().Subscribe(std::move(onScroll)));
        // The listener captures this, so it must not outlive the view; OnUnsubscribe drops it with
        // the rest of the list.
        _scrollSubscriptions.push_back(
            scroll->onValueChanged().Subscribe([this](Engine::Vector2 position) { OnScroll(position); }));
    }
    auto bind = [](const Engine::Handle<UI::VaneButton>& button, const Action& action) {
        if (UI::VaneButton* target = button.Get(); target && action)
            target->Subscribe(action);
    };
    // Without settings the view acts as a default game that was not won, which leads to the last
    // branch.
    const Gameplay::GameType type = _settings ? _settings->GameType : Gameplay::GameType::Default;
    const bool isWin = _settings && _settings->IsWin;
    // The tutorial swaps the roles: its opaque button leaves and its transparent one restarts.
    // RestartButton and the texts set in ShowTutorial follow the same swap, so change them
    // together.
    if (type == Gameplay::GameType::Tutorial) {
        bind(_opaqueButton, main);
        bind(_transparentButton, restart);
    } else if (isWin && Gameplay::GameTypeExtensions::IsEvent(type)) {
        // The transparent button gets no action, as ShowEvent switches it off after a win.
        bind(_opaqueButton, main);
    } else if (!isWin && type == Gameplay::GameType::CrocoQuest) {
        // Neither button calls restart here; both run main.
        bind(_opaqueButton, main);
        bind(_transparentButton, main);
    } else {
        bind(_opaqueButton, restart);
        bind(_transparentButton, main);
    }
    if (WinScreenWidgets* widgets = _winScreenWidgets.Get())
        widgets->OnSubscribe();
    if (UiElements::ToastContent* toasts = _toastContent.Get())
        toasts->OnSubscribe();
}

void WinScreenView::OnUnsubscribe() {
    if (Engine::CanvasGroup* group = _canvasGroupButtons.Get()) {
        _buttonsFade.Kill();
        _buttonsFade = Engine::Tweens::Alpha(group, 0, ButtonsFadeDuration);
        _buttonsFade.SetLink(gameObject());
    }
    if (UI::VaneButton* button = _opaqueButton.Get())
        button->UnsubscribeAll();
    if (UI::VaneButton* button = _transparentButton.Get())
        button->UnsubscribeAll();
    _scrollSubscriptions.clear();
    if (WinScreenWidgets* widgets = _winScreenWidgets.Get())
        widgets->OnUnsubscribe();
    if (UiElements::ToastContent* toasts = _toastContent.Get())
        toasts->OnUnsubscribe();
}

// Only the opaque button is asked, which is enough while both are switched through
// SetButtonsInteractable. Without that button the answer is false.
bool WinScreenView::ButtonsInteractable() const {
    UI::VaneButton* button = _opaqueButton.Get();
    return button && button->Interactable();
}

void WinScreenView::SetButtonsInteractable(bool interactable) {
    if (UI::VaneButton* button = _opaqueButton.Get())
        button->SetInteractable(interactable);
    if (UI::VaneButton* button = _transparentButton.Get())
        button->SetInteractable(interactable);
    // The cards are locked together with the buttons, so a tap on a card cannot get through while
    // the buttons are off.
    if (WinScreenWidgets* widgets = _winScreenWidgets.Get()) {
        if (Engine::CanvasGroup* group = widgets->CanvasGroup())
            group->SetInteractable(interactable);
    }
}

// Turning the scroll on is provisional: a frame later it is turned off again if the content fits.
// With a viewport of 1200, content of 900 or exactly 1200 stops scrolling and content of 1300
// keeps it. The delayed check never turns scrolling on, so a call with false in between still
// holds.
void WinScreenView::SetScrollEnabled(bool isEnabled) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll)
        return;
    scroll->SetVertical(isEnabled);
    // On an inactive object the fit check is not scheduled, so scrolling stays on until a later
    // call measures it.
    if (!isEnabled || !gameObject()->activeInHierarchy())
        return;
    Engine::Handle<Engine::ScrollRect> handle(scroll);
    Extensions::GamehostEngineComponentExt::DelayFrames(
        this,
        [handle] {
            Engine::ScrollRect* target = handle.Get();
            if (!target || !target->content())
                return;
            Engine::RectTransform* viewport =
                target->viewport() ? target->viewport() : target->rectTransform();
            if (viewport->rect().height >= target->content()->rect().height) {
                // The position is reset before scrolling stops, or content left part-way would
                // stay there with no way for the player to move it.
                target->SetNormalizedPosition({0, 0});
                target->SetVertical(false);
            }
        },
        1);
}

void WinScreenView::ShowTutorial() {
    ShowRaysOnTop();
    ShowParticles(true);
    SetActive(_winTitleText, false);
    SetActive(_userScoreText, false);
    SetActive(_highScoreTitleText, false);
    // The number's parent is switched rather than the number, so whatever shares that row goes
    // with it.
    if (Engine::TextComponent* best = _highscoreText.Get())
        SetActive(best->transform()->parent(), false);
    SetKey(_opaqueButtonTextField, "tutorial_complete_button_text");
    SetKey(_transparentButtonTextField, "tutorial_complete_restart");
    SetActive(_tutorialText, true);
    // Shown only now, its row still has the template's width: laid out
    // first, so that a right-to-left text cuts its lines at the row's width.
    if (Engine::TextComponent* text = _tutorialText.Get()) {
        if (auto* rows = dynamic_cast<Engine::RectTransform*>(text->transform()->parent())) {
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rows);
        }
        if (auto* field = text->GetComponent<Localization::LocalizedTextTextField>()) {
            field->UpdateTextValue();
        }
    }
    SetActive(_overlayGradientTop, false);
    SetActive(_overlayTopImage, false);
}

// These texts match the last branch of Subscribe, where the opaque button restarts and the
// transparent one goes to the main screen.
void WinScreenView::ShowGameMode() {
    SetKey(_opaqueButtonTextField, "win_newgame");
    SetKey(_transparentButtonTextField, "win_home");
}

void WinScreenView::ShowEventOrSecretTitle(const std::string& key) {
    SetKey(_winTitleLocalized, key);
    if (Engine::TextComponent* title = _winTitleText.Get())
        title->SetFontSize(_EventsTitleFontSize);
}

// The score's text is emptied, yet its object is switched on at the end, so it still takes part in
// the layout and SetNoBoardLayout still subtracts its height. Both title objects of a record are
// switched off first, as an event result has no best score.
void WinScreenView::ShowEvent(bool isWin) {
    SetActive(_highScoreTitleText, false);
    if (Engine::TextComponent* best = _highscoreText.Get())
        SetActive(best->transform()->parent(), false);
    if (Engine::TextComponent* score = _userScoreText.Get())
        score->SetText("");
    if (isWin) {
        // On a repeated show the particles are left as they are; a lost level below switches them
        // off whether or not it was shown before.
        if (!_wasShownBefore)
            ShowParticles(true);
        ShowEventOrSecretTitle("win_screen_title_event_level_completed");
        // Its one button goes back to the event.
        SetKey(_opaqueButtonTextField, "win_screen_button_event");
        SetActive(_transparentButton, false);
    } else {
        if (_settings && _settings->HideWinRays)
            _settings->HideWinRays();
        ShowParticles(false);
        ShowEventOrSecretTitle("win_screen_title_try_again");
        SetKey(_opaqueButtonTextField, "tutorial_complete_restart");
        SetKey(_transparentButtonTextField, "win_screen_button_event");
    }
    SetActive(_winTitleText, true);
    SetActive(_userScoreText, true);
}

// An empty key means no record was beaten; showParticles is then ignored and the particles are
// switched off on the first show.
void WinScreenView::ShowDefaultHighScores(const std::string& key, std::int32_t userScore,
                                          bool showParticles) {
    if (key.empty()) {
        ShowHighScoresTitle(false, {}, userScore, false);
    } else {
        ShowHighScoresTitle(true, key, userScore, showParticles);
    }
}

void WinScreenView::ShowModulesHighScoresTitle(bool isNewHighScore, std::int32_t userScore) {
    ShowHighScoresTitle(isNewHighScore, "win_newrecord", userScore, isNewHighScore);
}

// Switches between two sets that exclude each other: the win title with the user's score, or the
// record title with the best-score row. OnScroll relies on this when it picks the heading to
// measure.
void WinScreenView::ShowHighScoresTitle(bool isHighScore, const std::string& key, std::int32_t userScore,
                                        bool showParticles) {
    if (!_wasShownBefore)
        ShowParticles(showParticles);
    SetActive(_winTitleText, !isHighScore);
    SetActive(_userScoreText, !isHighScore);
    SetActive(_highScoreTitleText, isHighScore);
    if (Engine::TextComponent* best = _highscoreText.Get())
        SetActive(best->transform()->parent(), isHighScore);
    const std::string score = SeedsUtils::ScoreFormat(userScore);
    // Without a record only the plain score is written, so Localization is not touched; with one,
    // it must already be set.
    if (!isHighScore) {
        if (Engine::TextComponent* text = _userScoreText.Get())
            text->SetText(score);
        return;
    }
    if (Engine::TextComponent* text = _highscoreText.Get())
        text->SetText(score);
    if (Engine::TextComponent* title = _highScoreTitleText.Get()) {
        std::string value = Localization->GetValueByKey(key);
        // The value goes straight into a plain text component, so Arabic text has to be put
        // through Fix here first.
        if (Localization->IsArabic()) {
            value = Localization::ArabicSupport::Fix(value, false, Localization->UseHindu());
        }
        title->SetText(value);
    }
}

// Without a style the picture is fitted with no grid colour and the borders keep the colours they
// have.
void WinScreenView::SetBoardSprite(std::shared_ptr<Engine::Sprite> boardSprite, const IBoardStyle* style) {
    Engine::Image* picture = _previewBoardImage.Get();
    if (!picture)
        return;
    // The board's grid lines stay one pixel each at one strength.
    const std::optional<Engine::Color> grid =
        style ? std::optional(style->GetColor(BoardStyleColorKey::GridColor)) : std::nullopt;
    picture->SetSprite(
        UI::TextureHelper::FittedTo(std::move(boardSprite), positionForBoard.Get(), picture->canvas(), grid));
    if (!style)
        return;
    const Engine::Color borders = style->GetColor(BoardStyleColorKey::BordersColor);
    Engine::Transform* transform = picture->transform();
    // The picture's direct children are taken to be its borders: an Image added right under it
    // would be recoloured as well, one nested deeper would not.
    for (int i = 0; i < transform->childCount(); ++i) {
        if (auto* image = transform->GetChild(i)->GetComponent<Engine::Image>())
            image->SetColor(borders);
    }
}

void WinScreenView::SetElementsDirty() {
    for (Engine::TextComponent* text : {_highscoreText.Get(), _userScoreText.Get()}) {
        if (text)
            text->SetLayoutDirty();
    }
}

// The preview counts as shown unless the settings are there and the hook says no for this result;
// a view without settings or without the hook shows it.
bool WinScreenView::IsBoardPreviewShown() const {
    return !_settings || !IsBoardPreviewEnabled || IsBoardPreviewEnabled(_settings->IsWin);
}

// A single full gradient serves the screens without a board picture, and the top and bottom pair
// serves the others. An event without a preview also loses the top overlay.
void WinScreenView::ShowBackground(bool isEvent) {
    if (isEvent && !IsBoardPreviewShown()) {
        SetActive(_backgroundGradientFull, true);
        SetActive(_overlayTopImage, false);
        SetActive(_overlayGradientTop, false);
    } else if (_settings && _settings->IsTutorial()) {
        SetActive(_backgroundGradientFull, true);
    } else {
        SetActive(_backgroundGradientTop, true);
        SetActive(_backgroundGradientBottom, true);
    }
    // OnScroll may have faded the heading earlier, so its alpha is put back to full.
    SetTitleAlpha(1);
    ShowButtons();
}

// Only the colour's red, green and blue are used; the shadow keeps the alpha it already has.
void WinScreenView::SetShadowColor(Engine::Color color) {
    if (Engine::Image* shadow = _shadowImage.Get())
        shadow->SetColor(WithAlpha(color, shadow->color().a));
}

// The top gradient takes the two colours in the opposite order to the bottom and full ones. The
// board animation has gradients of its own, painted the same way so that its background matches
// the view's.
void WinScreenView::SetBackgroundColors(Engine::Color colorTop, Engine::Color colorBottom) {
    Paint(_backgroundGradientTop, colorBottom, colorTop);
    Paint(_backgroundGradientBottom, colorTop, colorBottom);
    Paint(_backgroundGradientFull, colorTop, colorBottom);
    if (WinScreenBoardAnimation* animation = _winScreenBoardAnimation.Get()) {
        Paint(animation->_gradientTop, colorBottom, colorTop);
        Paint(animation->_gradientBottom, colorTop, colorBottom);
    }
    if (WinScreenWidgets* widgets = _winScreenWidgets.Get()) {
        // Same order as the top gradient above, which is also the order Init reads from it.
        widgets->OnInit(WinScreenWidgets::Data{colorBottom, colorTop});
    }
    SetOverlayColors(colorBottom);
}

// The top overlay starts fully clear and SetOverlayAlpha brings it in as the list scrolls. The
// bottom one is set in full at once, its gradient running from clear to the solid colour.
void WinScreenView::SetOverlayColors(Engine::Color color) {
    const Engine::Color clear = WithAlpha(color, 0);
    Paint(_overlayGradientTop, clear, clear);
    if (Engine::Image* image = _overlayBottomImage.Get())
        image->SetColor(color);
    if (Engine::Image* image = _overlayBottomBoarderImage.Get())
        image->SetColor(color);
    // Although invisible for now, the image also stores the overlay's colour: SetOverlayAlpha
    // reads it back from here and changes only the alpha.
    if (Engine::Image* image = _overlayTopImage.Get())
        image->SetColor(clear);
    Paint(_overlayGradientBottom, clear, color);
}

// Works out the height left for the spacers once the titles and cards are taken off the viewport.
// A viewport of 1600 with a title of 100, a score of 80 and cards of 700 leaves 720 for
// SetNoBoard. It measures a frame later, when texts and cards set during this frame can have their
// sizes.
void WinScreenView::SetNoBoardLayout() {
    ShowRaysOnTop();
    Engine::Handle<WinScreenView> self(this);
    Extensions::GamehostEngineComponentExt::DelayFrames(
        this,
        [self] {
            WinScreenView* view = self.Get();
            if (!view)
                return;
            // Without a viewport this starts at zero and can only fall, so the spacers get no
            // extra height.
            float free = view->Viewport() ? view->Viewport()->rect().height : 0;
            auto height = [](Engine::Component* part) {
                return part ? part->rectTransform()->rect().height : 0.0f;
            };
            if (IsActive(view->_winTitleText.Get()))
                free -= height(view->_winTitleText.Get());
            if (IsActive(view->_userScoreText.Get()))
                free -= height(view->_userScoreText.Get());
            if (Engine::TextComponent* title = view->_highScoreTitleText.Get();
                title && title->gameObject()->activeInHierarchy()) {
                free -= height(title);
            }
            if (Engine::TextComponent* best = view->_highscoreText.Get();
                best && best->transform()->parent() &&
                best->transform()->parent()->gameObject()->activeInHierarchy()) {
                // The whole row is subtracted, not just the number, because the row is what stands
                // in the content.
                free -= static_cast<Engine::RectTransform*>(best->transform()->parent())->rect().height;
            }
            if (WinScreenWidgets* widgets = view->Widgets())
                free -= widgets->rectTransform()->rect().height;
            if (WinScreenLayoutElements* layout = view->_winScreenLayoutElements.Get())
                layout->SetNoBoard(free);
        },
        1);
}

// Writes the spacers' heights afresh, as SetDefaultLayout does, so anything FitCardsAboveButtons
// took from them is given back until the next ShowLogic.
void WinScreenView::SetLiveOpsLayout() {
    if (WinScreenLayoutElements* layout = _winScreenLayoutElements.Get())
        layout->SetLiveOps();
}

void WinScreenView::SetDefaultLayout() {
    if (WinScreenLayoutElements* layout = _winScreenLayoutElements.Get())
        layout->SetDefault();
}

// The effect is made on first use, from the template for the orientation at that moment, then
// kept: hiding only switches it off, and showing it again restarts the same one.
void WinScreenView::ShowParticles(bool showParticles) {
    UiElements::ParticleSystemScaleSetter* particles = _particles.Get();
    if (!showParticles) {
        if (particles)
            particles->gameObject()->SetActive(false);
        return;
    }
    if (particles) {
        particles->gameObject()->SetActive(true);
        particles->PlayParticles(false);
        return;
    }
    const bool landscape = Engine::Screen::width() > Engine::Screen::height();
    const ParticlesTemplate& make = landscape ? particlesLandscapeTemplate : particlesPortraitTemplate;
    // With no template, or one that makes nothing, _particles stays empty and the next call tries
    // again.
    if (!make || !(particles = make(nullptr)))
        return;
    _particles = particles;
    // The engine's cameras show screen pixels: the orthographic size is half
    // the height they show.
    const Engine::Camera* camera = Engine::Camera::main();
    // Without a main camera the screen's height is used instead; 2400 pixels give 1200.
    particles->Setup(static_cast<float>(camera ? camera->pixelHeight() : Engine::Screen::height()) / 2);
    // To the view's top edge, keeping the other coordinates.
    const float top = gameObject()->rectTransform()->GetWorldCorners()[1].y;
    Engine::Transform* effect = particles->transform();
    const Engine::Vector3 at = effect->position();
    effect->SetPosition({at.x, top, at.z});
    particles->PlayParticles(false);
}

// Tells whether the effect is switched on, not whether it is still emitting.
bool WinScreenView::ParticlesShown() const {
    const UiElements::ParticleSystemScaleSetter* particles = _particles.Get();
    return particles && particles->gameObject()->activeSelf();
}

void WinScreenView::StartRays() {
    if (Engine::RectTransform* rays = _raysParent.Get()) {
        // The running turn is ended first, or two tweens would drive the same rays.
        _raysTween.Kill();
        _raysTween = TurnRays(rays, gameObject());
    }
}

void WinScreenView::ShowRaysOnTop() {
    SetActive(_raysParent, true);
    StartRays();
}

// Fades both the plain and the record heading, so the caller need not know which one is on screen.
void WinScreenView::SetTitleAlpha(float alpha) {
    SetAlpha(_winTitleText.Get(), alpha);
    SetAlpha(_userScoreText.Get(), alpha);
    SetAlpha(_highScoreTitleText.Get(), alpha);
    SetAlpha(_highscoreText.Get(), alpha);
    SetAlpha(_highScoreCup.Get(), alpha);
}

void WinScreenView::ShowButtons() {
    SetActive(_buttons, true);
}

// A scroll rect without a viewport of its own is measured by its own rectangle; null means there
// is no scroll rect at all.
Engine::RectTransform* WinScreenView::Viewport() const {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll)
        return nullptr;
    return scroll->viewport() ? scroll->viewport() : scroll->rectTransform();
}

UI::VaneButton* WinScreenView::RestartButton() const {
    return _settings && _settings->IsTutorial() ? _transparentButton.Get() : _opaqueButton.Get();
}

// Runs showLogic and then onComplete, either at once or by handing both to the board animation.
// The animation plays only on the first show of a game other than the tutorial, with the preview
// on; in the other cases both callbacks have run by the time this returns.
void WinScreenView::PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) {
    auto show = [showLogic = std::move(showLogic), onComplete = std::move(onComplete)] {
        if (showLogic)
            showLogic();
        if (onComplete)
            onComplete();
    };
    WinScreenBoardAnimation* animation = _winScreenBoardAnimation.Get();
    if (_wasShownBefore || !animation || !_settings || _settings->IsTutorial() || !IsBoardPreviewShown()) {
        show();
        return;
    }
    // Without the hook withAd is true; only a hook that answers true makes it false.
    const bool withAd = !(UseNewEndGameAnimation && UseNewEndGameAnimation());
    animation->PlayAnimation(withAd, _settings->FadeColor, std::move(show));
}

void WinScreenView::ShowLogic(std::function<void()> onComplete) {
    VaneUI::AbstractWindowView::ShowLogic(std::move(onComplete));
    if (WinScreenWidgets* widgets = _winScreenWidgets.Get())
        widgets->ShowLogic();
    // Set after the calls above, so code they run directly still sees whether this is the first
    // show.
    _wasShownBefore = true;
    FitCardsAboveButtons();
}

// On a short screen the cards would start under the buttons and their fade:
// the spacers give up what the content is taller than the list, down to
// their compact heights, once the cards have been laid out.
void WinScreenView::FitCardsAboveButtons() {
    Engine::Handle<WinScreenView> self(this);
    Extensions::GamehostEngineComponentExt::DelayFrames(
        this,
        [self] {
            WinScreenView* view = self.Get();
            WinScreenWidgets* widgets = view ? view->Widgets() : nullptr;
            Engine::ScrollRect* scroll = view ? view->_scrollRect.Get() : nullptr;
            WinScreenLayoutElements* layout = view ? view->_winScreenLayoutElements.Get() : nullptr;
            // With no cards laid out their height is 0 and nothing can end up under the buttons,
            // so the spacers keep their heights.
            if (!widgets || !scroll || !scroll->content() || !view->Viewport() || !layout ||
                widgets->rectTransform()->rect().height <= 0)
                return;
            // Content of 1500 in a viewport of 1400 asks the spacers for 100. If their compact
            // heights do not allow that much, the content stays taller and scrolls.
            const float overflow = scroll->content()->rect().height - view->Viewport()->rect().height;
            if (overflow > 0)
                layout->Compact(overflow);
        },
        1);
}

// _wasShownBefore stays set, so on a later show the event and score titles do not start the
// particles again.
void WinScreenView::HideLogic(std::function<void()> onComplete) {
    ShowParticles(false);
    if (WinScreenWidgets* widgets = _winScreenWidgets.Get())
        widgets->HideLogic();
    if (UiElements::ToastContent* toasts = _toastContent.Get())
        toasts->HideLogic();
    VaneUI::AbstractWindowView::HideLogic(std::move(onComplete));
}

// Scrolling may have been turned off because the content fitted the old shape; turning it on again
// has the fit measured anew a frame later.
void WinScreenView::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    ShowParticles(false);
    SetScrollEnabled(true);
    if (UiElements::ToastContent* toasts = _toastContent.Get())
        toasts->OnOrientationChanged();
    VaneUI::AbstractWindowView::OnOrientationChanged(orientation);
}

void WinScreenView::OnUnload() {
    if (WinScreenWidgets* widgets = _winScreenWidgets.Get())
        widgets->OnUnload();
    if (UiElements::ToastContent* toasts = _toastContent.Get())
        toasts->OnUnload();
}

// The particles are destroyed by hand, since the view made them itself at run time. The tweens are
// killed before the base cleanup so they stop driving parts of a view that is going away.
void WinScreenView::OnDestroy() {
    if (UiElements::ParticleSystemScaleSetter* particles = _particles.Get())
        Engine::Object::Destroy(particles->gameObject());
    _raysTween.Kill();
    _buttonsFade.Kill();
    VaneUI::AbstractWindowView::OnDestroy();
}

void WinScreenView::SetOverlayAlpha(float alpha) {
    Engine::Image* top = _overlayTopImage.Get();
    const Engine::Color base = top ? top->color() : Engine::Color{1, 1, 1, 1};
    const Engine::Color color = WithAlpha(base, alpha);
    if (UiElements::UIGradient* gradient = _overlayGradientTop.Get()) {
        // Only the second colour changes; the first stays clear from SetOverlayColors, so the
        // overlay keeps a soft edge at any alpha.
        gradient->m_color2 = color;
        gradient->ManualUpdate();
    }
    if (top)
        top->SetColor(color);
}

// Ties the board, rays, overlay and heading to the scroll position. It reads current positions
// instead of adding up movements, so a skipped event leaves no drift. Nothing is updated, the
// overlay and heading included, until the board place has a child.
void WinScreenView::OnScroll(Engine::Vector2 /*position*/) {
    Engine::RectTransform* place = positionForBoard.Get();
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!place || place->childCount() == 0 || !scroll || !scroll->content())
        return;
    Engine::RectTransform* view = rectTransform();
    // The top edge in the view's local coordinates, where the pivot is zero: a height of 1000 with
    // the pivot in the middle gives 500.
    const float top = view->rect().height * (1 - view->pivot().y);
    auto localY = [view](Engine::Transform* target) {
        return view->InverseTransformPoint(target->position()).y;
    };
    const float boardDistance = top - localY(place);
    // k runs from 0, with the board place 165 or more below the top, to 1 at 65 or less. At 115 it
    // is 0.5, which gives a scale of 0.825 and an alpha of 0.625; the board ends at 0.65 and 0.25,
    // so it never disappears entirely.
    const float k = std::clamp((165 - boardDistance) / 100, 0.0f, 1.0f);
    place->GetChild(0)->SetLocalScale(Engine::Vector3{1, 1, 1} * (1 - 0.35f * k));
    if (Engine::CanvasGroup* group = positionForBoardCanvasGroup.Get())
        group->SetAlpha(1 - 0.75f * k);
    // The overlay is half visible once the content has moved 25 and full from 50 on; a pull the
    // other way is held at 0.
    SetOverlayAlpha(std::clamp(scroll->content()->anchoredPosition().y / 50, 0.0f, 1.0f));
    // The rays fade five times as fast as the board shrinks: they are gone at k = 0.2, with the
    // board place still 145 below the top.
    if (Engine::CanvasGroup* rays = _raysCanvasGroup.Get())
        rays->SetAlpha(1 - std::clamp(5 * k, 0.0f, 1.0f));
    // With the win title off, the best-score number is the one measured.
    Engine::Component* heading = IsActive(_winTitleText.Get())
                                     ? static_cast<Engine::Component*>(_winTitleText.Get())
                                     : _highscoreText.Get();
    if (!heading)
        return;
    const float headingDistance = top - localY(heading->transform());
    // The heading is fully visible at 80 or more below the top and gone at 40; at 60 it is at half
    // strength.
    const float u = std::clamp((80 - headingDistance) / 40, 0.0f, 1.0f);
    SetTitleAlpha(1 - u);
}

} // namespace Corvane::Tallyrun::GameUi
