/*
 * Fills the no-dice popup from its settings, sizes it and answers its two buttons. Open stores the
 * settings, which ShowLogic and the click handlers then read, so it has to run before either. Both
 * ways out report an action, play the click and close the popup; only the Get path goes on to run
 * a further action.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupVc.h"

#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupScaler.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {
namespace {

constexpr auto NoDiceScreen = SnakesAndLaddersAnalytics::ScreenType::ge_no_dice;

} // namespace

void SnakesAndLaddersNoDicePopupVc::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersNoDicePopupVc>& d) {
    // The settings are not listed here: they come from Open.
    d.Base<SnakesAndLaddersPopupVcBase>()
        .Reference(&SnakesAndLaddersNoDicePopupVc::_root)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_buttonGet)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_buttonCancel)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_textTitle)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_textDescription)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_textButtonGet)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_imageContent)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_imageAppIcon)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_scaler);
}

void SnakesAndLaddersNoDicePopupVc::Open(const SnakesAndLaddersNoDicePopupSettings& settings) {
    _settings = settings;
    _soundsClick = _settings.SoundsClick;
}

void SnakesAndLaddersNoDicePopupVc::ShowLogic(std::function<void()> onComplete) {
    // Reports may be an empty function, which would throw if called, or may return null once the
    // event is gone; either way the popup still shows, without a report.
    if (const SnakesAndLaddersAnalyticsSource* ev = _settings.Reports ? _settings.Reports() : nullptr) {
        SnakesAndLaddersAnalytics::OnScreenShow(*ev, NoDiceScreen, "ge_screen");
    }
    ShowTexts({{_textTitle.Get(), &_settings.Title},
               {_textDescription.Get(), &_settings.Text},
               {_textButtonGet.Get(), &_settings.Button}});
    ShowPictures();
    SnakesAndLaddersPopupVcBase::ShowLogic(std::move(onComplete));
    // Fitting comes after ShowTexts because the height depends on the title and description now in
    // those components.
    Fit(_scaler.Get(), _root.Get(), _textTitle.Get(), _textDescription.Get());
}

void SnakesAndLaddersNoDicePopupVc::ShowPictures() {
    // Without a sprite the image is left alone, colour included, so the template's picture stays.
    if (Engine::Image* content = _imageContent.Get(); content && _settings.ContentSprite) {
        content->SetSprite(_settings.ContentSprite);
        content->SetColor(Engine::Color::white());
    }
    if (Engine::Image* icon = _imageAppIcon.Get()) {
        // The icon's object is switched both ways, so an opening without an icon hides one left by
        // an earlier opening.
        icon->gameObject()->SetActive(_settings.AppIconSprite != nullptr);
        icon->SetSprite(_settings.AppIconSprite);
    }
}

void SnakesAndLaddersNoDicePopupVc::OnSubscribe() {
    // The last callback, for the back key, is the cancel handler, so that key also reports "back"
    // and never runs OnGetClick.
    BindButtons(
        {{_buttonGet.Get(), [this] { OnClickGet(); }}, {_buttonCancel.Get(), [this] { OnClickCancel(); }}},
        [this] { OnClickCancel(); });
}

void SnakesAndLaddersNoDicePopupVc::OnClickGet() {
    // A copy: closing may hand this window another opening's settings.
    const auto onGet = _settings.OnGetClick;
    // Reported before closing, since Report reads the settings, which closing may replace.
    Report("play");
    PlayClick();
    ClosePopup(::Corvane::Core::TypeKey::Of<SnakesAndLaddersNoDicePopupVc>());
    if (onGet) {
        onGet();
    }
}

void SnakesAndLaddersNoDicePopupVc::OnClickCancel() {
    Report("back");
    PlayClick();
    ClosePopup(::Corvane::Core::TypeKey::Of<SnakesAndLaddersNoDicePopupVc>());
}

void SnakesAndLaddersNoDicePopupVc::Report(std::string_view action) const {
    if (const SnakesAndLaddersAnalyticsSource* ev = _settings.Reports ? _settings.Reports() : nullptr) {
        SnakesAndLaddersAnalytics::OnScreenAction(*ev, NoDiceScreen, action);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
