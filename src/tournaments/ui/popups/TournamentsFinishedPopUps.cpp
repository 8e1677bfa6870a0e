/*
 * Runs the popups that follow a finished tournament: paged ones that show won medals or avatars,
 * and plain ones with a single button. A paged popup reads its settings through Held(), fills its
 * slides with awards, asks the medal or avatar controller for the pictures, and then sizes its box
 * from the laid-out texts. Pictures are on loan, so they are listed when they arrive and handed
 * back on hiding, refilling or destruction. Both families report to analytics while the settings
 * are still held, and run the close callback only after the popup has hidden.
 */
#include "tournaments/ui/popups/TournamentsFinishedPopUps.h"

#include "avatars/ui/AvatarsContent.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/core/RoutineManager.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/text/TextInfo.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/TextComponentExt.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAvatarTicket.h"
#include "tournaments/rewards/TournamentsAwardsController.h"
#include "tournaments/ui/screens/TournamentsScreenParts.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace A = TournamentsAnalytics;

namespace {

using Ext = ::Corvane::Extensions::GamehostEngineComponentExt;

constexpr float AdditionalHeightForEveryLine = 20;
constexpr float ScrollViewDefaultOffsetTop = 60;
constexpr float PreferredWidth = 327;
constexpr float MinWidth = 288;
constexpr float PaddingLeftRight = 16;

struct Measures {
    float PaginatorY;
    float DescriptionWithPaginator;
    float DescriptionWithoutPaginator;
    float HeightWithPaginator;
    float HeightWithoutPaginator;
};
// Without the paginator the box loses 28 of height for both kinds, while the description drops by
// 28 for medals and by 36 for avatars.
constexpr Measures Medals{98, 84, 56, 458, 430};
constexpr Measures Avatars{150, 84, 48, 482, 454};

// The language's text of `key` (the key itself when it has none), shaped
// and laid out now, its lines turned for Arabic when `lines`.
void SetKeyedText(Engine::TextComponent* text, const Localization::LocalizationControllerBase& texts,
                  const char* key, bool lines) {
    if (!text) {
        return;
    }
    std::string value = texts.GetValueByKey(key);
    if (value.empty()) {
        value = key;
    }
    // Shaped as the module's other composed texts are.
    text->SetText(ShapedText::ForLanguage(texts, value));
    // LineCount() reads the built mesh, so it has to be rebuilt before UpdateLayout() runs in the
    // same frame.
    text->ForceMeshUpdate();
    if (lines) {
        Localization::TextComponentExt::FixArabicLines(*text, texts.IsArabic());
    }
}

int LineCount(Engine::TextComponent* text) {
    return text ? std::max(1, text->textInfo().lineCount) : 1;
}

} // namespace

// For avatars with a paginator, a root 360 wide, buttons 100 high, two title lines and one
// description line: 360 - 32 = 328 allows the full width 327, the height is 482 + 20 = 502, the
// description sits at 84 + 100 = 184 and the scroll view's top is -(60 + 20) = -80. A root 310
// wide leaves 278, so the width stops at 288.
FinishedPopUpLayout FinishedPopUpLayout::For(bool avatars, float rootWidth, float buttonsHeight,
                                             bool hasPaginator, int titleLines, int descriptionLines) {
    const Measures& m = avatars ? Avatars : Medals;
    const float available = rootWidth - 2 * PaddingLeftRight;
    const float extraTitle = AdditionalHeightForEveryLine * static_cast<float>(std::max(1, titleLines) - 1);
    const float extraDescription =
        AdditionalHeightForEveryLine * static_cast<float>(std::max(1, descriptionLines) - 1);
    FinishedPopUpLayout layout;
    layout.Width = available >= PreferredWidth ? PreferredWidth : std::max(available, MinWidth);
    layout.Height =
        (hasPaginator ? m.HeightWithPaginator : m.HeightWithoutPaginator) + extraDescription + extraTitle;
    layout.DescriptionY =
        (hasPaginator ? m.DescriptionWithPaginator : m.DescriptionWithoutPaginator) + buttonsHeight;
    layout.PaginatorY = m.PaginatorY;
    layout.ScrollViewTop = -(ScrollViewDefaultOffsetTop + extraTitle);
    return layout;
}

void TournamentsAwardPageView::DescribeCopy(Engine::CopyDescription<TournamentsAwardPageView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&TournamentsAwardPageView::_award)
        .Reference(&TournamentsAwardPageView::_awardImage)
        .Reference(&TournamentsAwardPageView::_loader)
        .Reference(&TournamentsAwardPageView::_starsContainer)
        .Field(&TournamentsAwardPageView::AwardId);
}

void TournamentsAwardPageView::SetLoaderState(bool isEnabled) {
    if (Engine::GameObject* loader = _loader.Get()) {
        loader->SetActive(isEnabled);
    }
    if (Engine::GameObject* stars = _starsContainer.Get()) {
        stars->SetActive(!isEnabled);
    }
    if (Engine::GameObject* award = _award.Get()) {
        award->SetActive(!isEnabled);
    }
}

// A null sprite means the template's own drawing. The call ends with the loader off, so a caller
// that wants it on must switch it on afterwards.
void TournamentsAwardPageView::ShowPicture(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* image = _awardImage.Get()) {
        // The template's sprite and colour are saved once, before the first change; saved later,
        // they would be those of an award picture.
        if (!_templateSpriteKept) {
            _templateSprite = image->sharedSprite();
            _templateColor = image->color();
            _templateSpriteKept = true;
        }
        // A picture draws in its own colours.
        image->SetColor(sprite ? Engine::Color::white() : _templateColor);
        image->SetSprite(sprite ? std::move(sprite) : _templateSprite);
    }
    SetLoaderState(false);
}

TournamentsFinishedWithAwardsBase::TournamentsFinishedWithAwardsBase()
    : _ticket(std::make_shared<TournamentsAvatarTicket>()) {}
TournamentsFinishedWithAwardsBase::~TournamentsFinishedWithAwardsBase() = default;

void TournamentsFinishedWithAwardsBase::DescribeCopy(
    Engine::CopyDescription<TournamentsFinishedWithAwardsBase>& d) {
    d.Base<UiElements::SlidedPopUpBase>()
        .Reference(&TournamentsFinishedWithAwardsBase::_rootRt)
        .Reference(&TournamentsFinishedWithAwardsBase::_contentRt)
        .Reference(&TournamentsFinishedWithAwardsBase::_buttonsContainer)
        .Reference(&TournamentsFinishedWithAwardsBase::_descriptionRt)
        .Reference(&TournamentsFinishedWithAwardsBase::_paginatorRt)
        .Reference(&TournamentsFinishedWithAwardsBase::_scrollViewRt)
        .Reference(&TournamentsFinishedWithAwardsBase::_titleText)
        .Reference(&TournamentsFinishedWithAwardsBase::_descriptionText);
}

// An index outside the list and a slide without an award both give null. Indices match the slides
// because FillPages() adds an empty entry for every slide it skips.
TournamentsAwardPageView* TournamentsFinishedWithAwardsBase::PageView(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _pageViews.size()
               ? _pageViews[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

// The guard for the rest of the class: when true, the tournament, the services and a non-empty id
// list are there to be dereferenced. Without settings Held() gives null pointers, so the answer is
// false.
bool TournamentsFinishedWithAwardsBase::HasAwards() const {
    const Common held = Held();
    return held.Tournament && held.Services && held.Ids && !held.Ids->empty();
}

void TournamentsFinishedWithAwardsBase::SendOpen() const {
    if (HasAwards()) {
        const Common held = Held();
        A::TournamentScreen(held.Tournament->Name, PopupType(), held.Placement->value_or(""), -1);
    }
}

void TournamentsFinishedWithAwardsBase::SendAction(A::CloseAction action) const {
    if (HasAwards()) {
        A::TournamentScreenAction(Held().Tournament->Name, PopupType(), action);
    }
}

void TournamentsFinishedWithAwardsBase::ShowLogic(std::function<void()> onComplete) {
    SlidedPopUpBase::ShowLogic(std::move(onComplete));
    const Common held = Held();
    if (held.Tournament) {
        TournamentsScreenParts::ApplyPopUpSorting(*this, held.OverrideSorting, held.SortingOrder);
    }
    if (!HasAwards()) {
        return;
    }
    // Pages first, since the layout counts them; then the texts, since it also needs their line
    // counts.
    FillPages();
    ConfigureTexts();
    UpdateLayout();
}

void TournamentsFinishedWithAwardsBase::FillPages() {
    // Old pictures go back and the counter moves on before new loads start, so an answer to an
    // earlier filling no longer matches.
    ReleasePictures();
    ++_opening;
    _pageViews.clear();
    const std::vector<std::uint32_t>& ids = *Held().Ids;
    // Every slide gets an entry, filled or not, to keep the two lists parallel. With three slides
    // and two ids the entries are two pages and one empty handle; ids beyond the last slide are
    // not shown.
    for (std::size_t i = 0; i < Slides().size(); ++i) {
        auto* page = Slides()[i] ? Slides()[i]->GetComponent<TournamentsAwardPageView>() : nullptr;
        if (!page || i >= ids.size()) {
            _pageViews.emplace_back();
            continue;
        }
        page->AwardId = ids[i];
        _pageViews.emplace_back(page);
        LoadPicture(*page);
    }
    if (_dragListener.Get()) {
        const auto filled =
            std::count_if(_pageViews.begin(), _pageViews.end(), [](const auto& p) { return p.Get(); });
        _dragListener.Get()->SetHorizontal(filled > 1);
    }
}

// The loader shows until the picture comes. Without a controller, or when
// the picture cannot be had, the page keeps the template's drawing.
void TournamentsFinishedWithAwardsBase::LoadPicture(TournamentsAwardPageView& page) {
    const TournamentsScreenServices* services = Held().Services;
    const TournamentsController* root = services ? services->Root : nullptr;
    TournamentsAvatarController* avatars = root && IsAvatars() ? root->AvatarController() : nullptr;
    TournamentsAwardsController* awards = root && !IsAvatars() ? root->AwardsController() : nullptr;
    if (!avatars && !awards) {
        page.ShowPicture(nullptr);
        return;
    }
    page.SetLoaderState(true);
    const Engine::Handle<TournamentsFinishedWithAwardsBase> self = this;
    const Engine::Handle<TournamentsAwardPageView> held = &page;
    const int opening = _opening;
    const std::uint32_t id = page.AwardId;
    auto failed = [held] {
        if (TournamentsAwardPageView* view = held.Get()) {
            view->ShowPicture(nullptr);
        }
    };
    if (avatars) {
        avatars->LoadAvatar(
            id,
            [self, held, opening, id, avatars,
             ticket = _ticket](const Corvane::Avatars::AvatarSpritePtr& sprite) {
                ShownPicture picture{id, sprite, nullptr, avatars, nullptr};
                if (TournamentsFinishedWithAwardsBase* popup = self.Get()) {
                    popup->OnPicture(held, opening, std::move(picture));
                } else {
                    // With the popup gone there is no OnPicture() to decide, so the callback
                    // returns the picture itself; the captured ticket keeps the pointer valid for
                    // that call.
                    avatars->UnloadAvatarSprite(id, ticket.get(), sprite);
                }
            },
            _ticket.get(), failed);
        return;
    }
    awards->LoadMedalSprite(
        id,
        [self, held, opening, id, awards](const std::shared_ptr<Engine::Sprite>& sprite) {
            if (TournamentsFinishedWithAwardsBase* popup = self.Get()) {
                popup->OnPicture(held, opening, ShownPicture{id, nullptr, sprite, nullptr, awards});
            } else {
                awards->UnloadMedalSprite(sprite);
            }
        },
        failed);
}

// The picture is kept only if its page still exists, the popup is shown and no refill has happened
// since the request. A request made at counter 5 is refused once FillPages() has moved it to 6.
void TournamentsFinishedWithAwardsBase::OnPicture(const Engine::Handle<TournamentsAwardPageView>& page,
                                                  int opening, ShownPicture picture) {
    TournamentsAwardPageView* view = page.Get();
    if (!view || !IsShown() || opening != _opening) {
        GiveBack(picture);
        return;
    }
    view->ShowPicture(picture.Medal ? picture.Medal : Corvane::Avatars::EngineSprite(picture.Avatar));
    // Listed even if the avatar gave no engine sprite and the template is drawn, since the loan
    // has to be returned either way.
    _pictures.push_back(std::move(picture));
}

// A record carries either a medal or an avatar with its own controller, so one branch runs at
// most; an empty answer returns nothing.
void TournamentsFinishedWithAwardsBase::GiveBack(const ShownPicture& picture) const {
    if (picture.Avatar && picture.Avatars) {
        picture.Avatars->UnloadAvatarSprite(picture.Id, _ticket.get(), picture.Avatar);
    }
    if (picture.Medal && picture.Awards) {
        picture.Awards->UnloadMedalSprite(picture.Medal);
    }
}

void TournamentsFinishedWithAwardsBase::ReleasePictures() {
    // The list is emptied before the first return, so a second call, or one made from inside an
    // unload, finds nothing to return twice.
    for (const ShownPicture& picture : std::exchange(_pictures, {})) {
        GiveBack(picture);
    }
}

void TournamentsFinishedWithAwardsBase::OnDestroy() {
    ReleasePictures();
    _ticket->Destroyed = true;
    SlidedPopUpBase::OnDestroy();
}

void TournamentsFinishedWithAwardsBase::ConfigureTexts() {
    const Common held = Held();
    if (!held.Services || !held.Services->Localization) {
        return;
    }
    const Localization::LocalizationControllerBase& texts = *held.Services->Localization;
    SetKeyedText(_titleText.Get(), texts, TitleKey(), false);
    SetKeyedText(_descriptionText.Get(), texts, DescriptionKey(), true);
}

// Callers check HasAwards() first, which is what lets the title step below use the services
// directly. Nothing is laid out while the current slide has no award.
void TournamentsFinishedWithAwardsBase::UpdateLayout() {
    Engine::RectTransform* content = _contentRt.Get();
    Engine::RectTransform* root = _rootRt.Get();
    if (!content || !root || !PageView(CurrentSlideIndex())) {
        return;
    }
    const bool paginator =
        std::count_if(_pageViews.begin(), _pageViews.end(), [](const auto& p) { return p.Get(); }) > 1;
    Engine::RectTransform* buttons = _buttonsContainer.Get();
    // The avatar buttons get their height before it is read below, because the description stands
    // on top of it.
    if (buttons && IsAvatars()) {
        buttons->SetAnchoredPosition({buttons->anchoredPosition().x, 16});
        buttons->SetSizeDelta({buttons->sizeDelta().x, FinishedPopUpLayout::AvatarButtonsHeight});
    }
    const float buttonsHeight = buttons ? buttons->rect().height : 0;
    if (Engine::TextComponent* title = _titleText.Get(); title && Held().Services->Localization) {
        Localization::TextComponentExt::FixArabicLines(*title, Held().Services->Localization->IsArabic());
    }
    const FinishedPopUpLayout layout =
        FinishedPopUpLayout::For(IsAvatars(), root->rect().width, buttonsHeight, paginator,
                                 LineCount(_titleText.Get()), LineCount(_descriptionText.Get()));
    content->SetSizeDelta({layout.Width, layout.Height});
    if (Engine::RectTransform* description = _descriptionRt.Get()) {
        // Anchored and pivoted at the bottom centre, so DescriptionY counts up from the box's
        // lower edge and holds when the height changes.
        description->SetPivot({0.5f, 0});
        description->SetAnchorMin({0.5f, 0});
        description->SetAnchorMax({0.5f, 0});
        description->SetAnchoredPosition({description->anchoredPosition().x, layout.DescriptionY});
    }
    if (Engine::RectTransform* scroll = _scrollViewRt.Get()) {
        scroll->SetOffsetMax({scroll->offsetMax().x, layout.ScrollViewTop});
    }
    if (Engine::RectTransform* dots = _paginatorRt.Get(); dots && paginator) {
        dots->SetAnchoredPosition({dots->anchoredPosition().x, layout.PaginatorY});
    }
}

void TournamentsFinishedWithAwardsBase::RequestButtonSound() {
    TournamentsScreenParts::PlayClick(Held().Services);
}

void TournamentsFinishedWithAwardsBase::SendOnBoardingStep(int stepNumber, int fromStep) {
    // Going from step 0 to 1 reports continue_ with step 0, and from 1 to 0 reports back with step
    // 1. An unchanged step reports nothing but still renews the texts and layout.
    if (stepNumber != fromStep && HasAwards()) {
        A::TournamentScreenActionWithStep(
            Held().Tournament->Name, PopupType(),
            stepNumber > fromStep ? A::CloseAction::continue_ : A::CloseAction::back, fromStep);
    }
    if (HasAwards()) {
        ConfigureTexts();
        UpdateLayout();
    }
}

void TournamentsFinishedWithAwardsBase::AfterHide() {
    // The callback and the services are taken out before the base call, after which the settings
    // are not read again.
    std::function<void()> onClose = TakeOnClose();
    const TournamentsScreenServices* services = Held().Services;
    // Given back while the settings still name the controllers.
    ReleasePictures();
    SlidedPopUpBase::AfterHide();
    for (auto& page : _pageViews) {
        if (TournamentsAwardPageView* view = page.Get()) {
            // The template drawing replaces the returned picture, and the loader goes on second
            // because ShowPicture() ends by switching it off.
            view->ShowPicture(nullptr);
            view->SetLoaderState(true);
        }
    }
    _pageViews.clear();
    // With a routine runner the callback runs one frame later, outside this hide; otherwise it
    // runs here, after the pages have been reset and cleared.
    if (onClose && services && services->Routines) {
        Ext::DelayFrames(services->Routines, std::move(onClose), 1);
    } else if (onClose) {
        onClose();
    }
}

// The pointers lead into _settings, so a result must not be kept past a change of the settings. An
// empty result makes HasAwards() false.
TournamentsFinishedWithAwardsBase::Common TournamentsFinishedWithMedals::Held() const {
    if (!_settings) {
        return {};
    }
    const auto& settings = _settings->Settings;
    return {settings.Tournament, &settings.Placement,      &settings.Medals,
            _settings->Services, settings.OverrideSorting, settings.SortingOrder};
}

void TournamentsFinishedWithMedals::DescribeCopy(Engine::CopyDescription<TournamentsFinishedWithMedals>& d) {
    d.Base<TournamentsFinishedWithAwards<TournamentsMedalsArgs>>();
}

void TournamentsFinishedWithMedals::ClosePopUp() {
    SendAction(A::CloseAction::collect);
    TournamentsFinishedWithAwards::ClosePopUp();
}

TournamentsFinishedWithAwardsBase::Common TournamentsFinishedWithAvatars::Held() const {
    if (!_settings) {
        return {};
    }
    const auto& settings = _settings->Settings;
    return {settings.Tournament, &settings.Placement,      &settings.Avatars,
            _settings->Services, settings.OverrideSorting, settings.SortingOrder};
}

void TournamentsFinishedWithAvatars::DescribeCopy(
    Engine::CopyDescription<TournamentsFinishedWithAvatars>& d) {
    d.Base<TournamentsFinishedWithAwards<TournamentsAvatarsArgs>>().Reference(
        &TournamentsFinishedWithAvatars::_additionalButton);
}

// If the pager's handler ran first, OnApplyPressed() would read the next page's index and apply
// the wrong avatar.
void TournamentsFinishedWithAvatars::OnSubscribe() {
    // Before the pager's own handler, which moves the page on.
    if (Engine::Button* apply = _activeButton.Get()) {
        _apply = apply->onClick().Subscribe([this] { OnApplyPressed(); });
    }
    if (Engine::Button* later = _additionalButton.Get()) {
        _later = later->onClick().Subscribe([this] { OnLaterPressed(); });
    }
    TournamentsFinishedWithAwards::OnSubscribe();
}

void TournamentsFinishedWithAvatars::OnUnsubscribe() {
    TournamentsFinishedWithAwards::OnUnsubscribe();
    _apply.Reset();
    _later.Reset();
}

// Only the choice is passed on here; moving on is left to the pager's handler on the same button.
// The action is reported even when no callback is set.
void TournamentsFinishedWithAvatars::OnApplyPressed() {
    TournamentsAwardPageView* page = PageView(CurrentSlideIndex());
    if (!page || !_settings) {
        return;
    }
    if (_settings->Settings.OnAvatarApply) {
        _settings->Settings.OnAvatarApply(page->AwardId);
    }
    SendAction(A::CloseAction::apply_avatar);
}

void TournamentsFinishedWithAvatars::OnLaterPressed() {
    SendAction(A::CloseAction::later_avatar);
    // With three slides, index 1 gives 2 < 3 and moves on; index 2 gives 3 < 3, which fails, so
    // the last page closes the popup.
    if (CurrentSlideIndex() + 1 < SlidesCount()) {
        MoveToNextSlide();
        return;
    }
    RequestButtonSound();
    ClosePopUp();
}

void FinishPopUpBase::DescribeCopy(Engine::CopyDescription<FinishPopUpBase>& d) {
    d.Base<VaneUI::AbstractWindowViewController>().Reference(&FinishPopUpBase::_actionButton);
}

void TournamentsNextTimePopUpVc::DescribeCopy(Engine::CopyDescription<TournamentsNextTimePopUpVc>& d) {
    d.Base<FinishPopUpBase>();
}

void TournamentsCalibrationFinishedPopUpVc::DescribeCopy(
    Engine::CopyDescription<TournamentsCalibrationFinishedPopUpVc>& d) {
    d.Base<FinishPopUpBase>().Reference(&TournamentsCalibrationFinishedPopUpVc::_description);
}

void FinishPopUpBase::Open(const TournamentsScreenArgs& value) {
    _settings = value;
    if (IsSettingsValid()) {
        A::TournamentScreen(_settings->Settings.Tournament->Name, AnalyticsPopUpType(),
                            _settings->Settings.Placement.value_or(""), -1);
    }
}

void FinishPopUpBase::ShowLogic(std::function<void()> onComplete) {
    if (_settings) {
        TournamentsScreenParts::ApplyPopUpSorting(*this, _settings->Settings.OverrideSorting,
                                                  _settings->Settings.SortingOrder);
    }
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void FinishPopUpBase::OnSubscribe() {
    AbstractWindowViewController::OnSubscribe();
    if (Engine::Button* button = _actionButton.Get()) {
        _click = button->onClick().Subscribe([this] { OnButtonPressed(); });
    }
    Manager()->SetOnEscape([this] { OnButtonPressed(); });
}

void FinishPopUpBase::OnUnsubscribe() {
    AbstractWindowViewController::OnUnsubscribe();
    _click.Reset();
}

void FinishPopUpBase::OnButtonPressed() {
    // Report and sound come before Back(), because hiding ends in AfterHide(), which clears the
    // settings. Back() is called in any case, so the button closes a popup with invalid settings
    // too.
    if (IsSettingsValid()) {
        A::TournamentScreenAction(_settings->Settings.Tournament->Name, AnalyticsPopUpType(),
                                  A::CloseAction::ok);
        TournamentsScreenParts::PlayClick(_settings->Services);
    }
    Manager()->Back();
}

void FinishPopUpBase::AfterHide() {
    AbstractWindowViewController::AfterHide();
    if (!_settings) {
        return;
    }
    // Callback and services are taken out before the reset destroys the record that holds them. A
    // second hide then finds no settings, so the callback runs at most once per Open().
    std::function<void()> onClose = std::exchange(_settings->Settings.OnClose, nullptr);
    const TournamentsScreenServices* services = _settings->Services;
    // Cleared before the callback runs, so a callback that opens the popup again does not lose its
    // new settings.
    _settings.reset();
    if (onClose && services && services->Routines) {
        Ext::DelayFrames(services->Routines, std::move(onClose), 1);
    } else if (onClose) {
        onClose();
    }
}

void TournamentsCalibrationFinishedPopUpVc::ShowLogic(std::function<void()> onComplete) {
    const auto& held = HeldSettings();
    // Any missing link leaves this null, and the description then keeps its template key, as it
    // does for an empty finish key.
    const TournamentsSettings* settings =
        held && held->Services && held->Services->Root ? held->Services->Root->Settings() : nullptr;
    Localization::LocalizedTextTextField* description = _description.Get();
    if (description && settings && !settings->CalibrationFinishKey.empty()) {
        description->SetKeyProperty(settings->CalibrationFinishKey);
    }
    FinishPopUpBase::ShowLogic(std::move(onComplete));
}

} // namespace Corvane::Tallyrun::Tournaments
