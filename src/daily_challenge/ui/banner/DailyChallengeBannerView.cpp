/*
 * Refreshes the banner's card from the daily challenge's progress for today. UpdateView reads one
 * progress value and derives the star's colour, the ring, the button, the caption key and the date
 * from it. It then sets the caption's font before SetCaption measures the text, because the
 * caption box and the button are sized from that measurement. Engine objects are reached through
 * handles, and a part whose handle gives null is skipped while the rest is still drawn.
 */
#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/banner/DailyChallengeBannerController.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/TextFontsController.h"
#include "l10n/themes/ThemeManager.h"
#include "session/api/daily_challenge/IDailyChallengeAppStateSender.h"
#include "ui/helpers/StringExtensions.h"

#include <algorithm>
#include <cmath>
#include <string>

// How the banner's card draws today's state.
namespace Corvane::Tallyrun::DailyChallenge {

namespace {

// Without a localization controller the key itself becomes the text, so callers get a string to
// show either way.
std::string TextOf(const Localization::ILocalizationController* localization, const std::string& key) {
    return localization ? localization->GetValueByKey(key) : key;
}

std::string Shaped(const Localization::ILocalizationController* localization, const std::string& text) {
    return localization ? UI::StringExtensions::FixArabic(*localization, text, false) : text;
}

// The handle is resolved at the moment of use, so an object that no longer exists is passed over.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}

} // namespace

// Safe to call at any stage of the card's life: before initialisation, or without a root
// controller, it hides the card and reads no progress.
void DailyChallengeBannerController::UpdateView() {
    const auto root = Root();
    if (!_isInitialized || !root) {
        SetHidden();
        return;
    }
    const Core::DateTime today = DailyChallengeTimeManager::Today();
    const float progress = root->GetProgressForDay(today);
    // Progress is a float, so completion is tested within Epsilon of 1 instead of by equality.
    const bool completed = std::abs(1.0 - progress) < IDailyChallengeAppStateSender::Epsilon;
    if (Engine::Graphic* star = _imageStar.Get()) {
        const char* key = completed ? "banner_star_unlocked" : "banner_star_locked";
        // A theme without this colour leaves the star in the colour it already has.
        star->SetColor(Localization::ThemeManager::GetColorStatic(key).value_or(star->color()));
    }
    // Completion is tested first; of the rest, exactly 0 means not started, so even the smallest
    // progress gives the "continue" caption.
    const char* caption = completed       ? "dc_banner_completed"
                          : progress == 0 ? "dc_banner_play"
                                          : "dc_banner_continue";
    if (Engine::GameObject* ring = _progressImageRoot.Get()) {
        ring->SetActive(!completed);
    }
    if (Engine::Image* image = _buttonImage.Get()) {
        image->gameObject()->SetActive(!completed);
    }
    SetActive(_completedDayBackground, completed);
    // At zero progress the bar's graphics are disabled, so an unstarted day shows no stray fill or
    // marker.
    for (const auto& graphic : _progressBarGraphics) {
        if (Engine::Graphic* g = graphic.Get()) {
            g->SetEnabled(progress > 0);
        }
    }
    if (!completed) {
        // The upper bound caps how full an unfinished ring may look, however close the day is to
        // completion.
        const float fill = std::clamp(progress, 0.0f, BannerProgressBarMaxProgressValue);
        if (Engine::Image* image = _progressImage.Get()) {
            image->SetFillAmount(fill);
        }
        if (Engine::RectTransform* marker = _progressCircleDynamic.Get()) {
            // The marker turns by the same clamped value as the fill, so it stays at the fill's
            // end: 0.25 gives -90 degrees. The minus sign makes the turn clockwise.
            marker->SetLocalEulerAngles({0, 0, -360.0f * fill});
        }
    }
    const Localization::ILocalizationController* localization =
        root->InitializationData().LocalizationController.get();
    ApplyCaptionFont(*root);
    SetCaption(Shaped(localization, TextOf(localization, caption)),
               completed ? _buttonTextCompleted : _buttonTextDefault);
    if (Engine::TextComponent* date = _dateText.Get()) {
        // The month is padded to two digits for the key: March looks up "month_03_day", whose text
        // is then the format that takes the day number.
        const std::string format =
            TextOf(localization, Base::Format("month_{0}_day", Base::Format("{0:00}", today.Month())));
        std::string text;
        try {
            text = Base::Format(format, today.Day());
        } catch (const Base::FormatException&) {
            // A translation with a malformed placeholder is shown as it stands, and the exception
            // does not leave the refresh.
            text = format;
        }
        date->SetText(Shaped(localization, text));
    }
}

// Does nothing unless the caption, the style's font and its asset are all there, so the caption's
// present font stays in use.
void DailyChallengeBannerController::ApplyCaptionFont(const DailyChallengeController& root) {
    Engine::TextComponent* caption = _buttonText.Get();
    const auto& fonts = root.InitializationData().FontsController;
    const auto font = fonts ? fonts->GetFont(PlayButtonFontStyle) : std::nullopt;
    if (!caption || !font || !font->Asset) {
        return;
    }
    caption->SetFont(font->Asset);
    caption->SetCharacterSpacing(font->CharSpace);
    caption->SetLineSpacing(font->LineSpace);
    // A style size of 0 or less keeps the current size. Otherwise the maximum is set along with
    // the size, so auto-sizing can shrink the caption but not enlarge it beyond the style.
    if (font->FontSize > 0) {
        caption->SetFontSize(static_cast<float>(font->FontSize));
        caption->SetFontSizeMax(static_cast<float>(font->FontSize));
    }
}

// The caption's box and the button follow the caption's width inside the
// card: never narrower than the minimum, never wider than the card, the
// caption shrinking when it does not fit.
void DailyChallengeBannerController::SetCaption(const std::string& text, Engine::Color color) {
    Engine::TextComponent* caption = _buttonText.Get();
    if (!caption) {
        return;
    }
    caption->SetText(text);
    caption->SetColor(color);
    // Auto-sizing goes off before the width is measured, so a shrink left from an earlier caption
    // does not affect preferredWidth.
    caption->SetEnableAutoSizing(false);
    const Engine::RectTransform* content = _contentParent.Get();
    // Until the content has a laid-out width, the stored content width stands in for it.
    const float card = content && content->rect().width > 0 ? content->rect().width : _contentWidth;
    const float width = card - 2 * ContentOffset;
    const float pad = 2 * _buttonTextAndContentOffset;
    const float preferred = caption->preferredWidth();
    // With a usable width of 140 and a pad of 20, a caption of 150 needs 170, so its box becomes
    // 120 and auto-sizing goes on. A caption of 100 needs 120 and keeps its own width.
    const float box = preferred + pad > width ? width - pad : preferred;
    caption->rectTransform()->SetSizeDelta({box, _buttonTextHeight});
    caption->SetEnableAutoSizing(box < preferred);
    if (Engine::Image* image = _buttonImage.Get()) {
        Engine::RectTransform* rect = image->rectTransform();
        // The minimum is applied first and the card's width last, so on a very narrow card the
        // card's width wins. The height is left as it was.
        rect->SetSizeDelta(
            {std::min(width, std::max(_minimalButtonSize, preferred + pad)), rect->sizeDelta().y});
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge
