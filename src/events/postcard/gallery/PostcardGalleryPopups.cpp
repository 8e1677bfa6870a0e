/*
 * Opens the postcard event's popups and screen with sample data for a gallery page, without a live
 * event behind them. OpenPopup picks an opener, which fills a settings or data object with the
 * page's texts, fixed sample values and callbacks that print a line to the page. The content comes
 * from the prototypes of named templates. What the page's window manager opens is then passed
 * through Turned for right-to-left languages.
 */
#include "events/postcard/gallery/PostcardGalleryPopups.h"

#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/framework/gallery/EventsPopupSamples.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/postcard/ui/PostcardAwardView.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"
#include "l10n/ArabicFixers.h"
#include "ui/gallery/PageParts.h"
#include "ui/windows/IWindowsManager.h"

#include <any>
#include <cstdint>

namespace Corvane::Tallyrun::Events::Postcard::Gallery {

namespace {

using Engine::Color;
// The analytics id in SampleMeta spells this number out again, so the two have to change together.
constexpr std::uint32_t SampleEventId = 8001;
Core::Analytics::AnalyticsEventMeta SampleMeta() { return {"postcard_8001", SampleEventId, "postcard", "1.4.2"}; }

// The component of a content template's prototype.
template <class T>
const T* Prototype(const char* name) {
    // Gives null when the template has no prototype or the prototype lacks a T. The component
    // belongs to the prototype and not to the caller.
    Engine::GameObject* prototype = Engine::TemplateReference::ByName(name).Prototype(Engine::TemplateTarget{});
    return prototype ? prototype->GetComponent<T>() : nullptr;
}

// The game's windows turn over in a right-to-left language and the popups'
// labels turn back; the page's manager does not, so each popup turns itself.
template <class Popup>
Popup* Turned(const std::shared_ptr<Popup>& popup) {
    // The check keeps a popup from getting a second fixer, which would be added on top of the
    // first. A null popup passes through as null, and the returned pointer is only borrowed.
    if (popup && !popup->gameObject()->template GetComponent<Localization::TransformArabicFixer>()) {
        popup->gameObject()->template AddComponent<Localization::TransformArabicFixer>();
    }
    return popup.get();
}

// Copies the page's print function into the callback, so the callback does not refer to the page
// after the opener has returned.
std::function<void()> Printer(const PostcardGalleryPopups& page, std::string line) {
    return [print = page.Print, line = std::move(line)] { print(line); };
}

// Both promo samples come from here; `cross` decides only whether the close button is there.
void OpenPromo(const PostcardGalleryPopups& page, bool cross) {
    Core::CommonPromoPopupSettings s;
    s.EventType = 107;
    s.LocalizedTitle = page.Text("um_postcard_title");
    s.LocalizedText = page.Text("um_postcard_promo_popup_text");
    s.LocalizedPlayButton = page.Text("um_postcard_play_now");
    s.LocalizedOkButton = page.Text("um_postcard_ok");
    s.OnPlayPressed = Printer(page, "promo: play");
    s.OnOkPressed = Printer(page, "promo: ok");
    s.OnClosePressed = Printer(page, "promo: close");
    s.OnClosed = Printer(page, "promo: closed");
    // The template has to be looked up as the content type this popup's settings take; the
    // gradient promo below uses another one.
    s.PopupContentTemplate = Prototype<Core::CommonPromoPopupContent>(SubControllerUi::PromoContentTemplateName);
    s.AnalyticsEventMeta = SampleMeta();
    s.OpenPlacement = "gallery";
    // 53 hours and 10 minutes ahead, 191,400 seconds. The ten minutes on top keep the time left
    // above 2 days 5 hours for the first ten minutes of viewing.
    s.FinishDateTime = Corvane::Core::CTime::Now().AddSeconds((2 * 24 + 5) * 3600 + 600);
    s.LocDKey = "gallery_events_widgets_d";
    s.LocHKey = "gallery_events_widgets_h";
    s.LocMKey = "gallery_events_widgets_m";
    s.LocSKey = "gallery_events_widgets_s";
    s.NeedCloseButton = cross;
    Turned(page.Windows.Open<Core::CommonPromoPopupVc, Core::CommonPromoPopupSettings>(s, true));
}

// Shares its texts with the plain promo, but sets colours of its own and neither an ok button nor
// a finish time.
void OpenGradientPromo(const PostcardGalleryPopups& page) {
    Core::CommonPromoPopupWithGradientSettings s;
    s.LocalizedTitle = page.Text("um_postcard_title");
    s.LocalizedText = page.Text("um_postcard_promo_popup_text");
    s.LocalizedPlayButton = page.Text("um_postcard_play_now");
    s.GradientColorTop = Color::FromBytes(0xE8, 0x6F, 0x97);
    s.GradientColorBottom = Color::FromBytes(0x9C, 0x2F, 0x58);
    s.ButtonShadowColor = Color::FromBytes(0x6E, 0x1B, 0x3B);
    s.OnPlayPressed = Printer(page, "gradient promo: play");
    s.OnClosePressed = Printer(page, "gradient promo: close");
    s.OnClosed = Printer(page, "gradient promo: closed");
    s.PopupContentTemplate =
        Prototype<Core::CommonPromoPopupWithGradientContent>(SubControllerUi::PromoWithGradientContentTemplateName);
    s.AnalyticsEventMeta = SampleMeta();
    s.OpenPlacement = "gallery";
    Turned(page.Windows.Open<Core::CommonPromoPopupWithGradientVc, Core::CommonPromoPopupWithGradientSettings>(s, true));
}

// The won popup's award views ask the sample awards once the popup made
// them: the first postcard's award is the cup, which arrives after two
// seconds; the second is unknown and fails then.
void ShowAwards(Core::CommonFinishPopupVc* popup, std::weak_ptr<Core::SubControllerAwards> awards) {
    // There is nothing to fill when the window did not open.
    if (!popup) {
        return;
    }
    // The content is looked up when Run is called and not here, since the popup's views need not
    // exist yet. The callback is kept by a component on the popup's own object, which is why it
    // holds the popup as a raw pointer, while the awards are held weakly.
    popup->gameObject()->AddComponent<Corvane::Gallery::AfterLayout>()->Run = [popup, awards] {
        auto* content = popup->gameObject()->GetComponentInChildren<PostcardFinishPopupContentWin>();
        if (!content) {
            return;
        }
        const std::uint32_t ids[] = {Core::Gallery::SampleAwards::CupId, 999};
        // Bounded both by the views the content has and by the two sample ids, so a content with
        // one view shows just the cup.
        for (std::size_t view = 0; view < content->_awardViews.size() && view < 2; ++view) {
            if (PostcardAwardView* shown = content->_awardViews[view].Get()) {
                shown->TryShowAward(ids[view], awards);
            }
        }
    };
}

// Serves both endings from one set of settings; `isWin` picks the texts, the content template and
// the printed lines.
void OpenFinish(const PostcardGalleryPopups& page, bool isWin) {
    // The text keys are built from this prefix: a win's title is "um_postcard_finish_win_title".
    const std::string prefix = isWin ? "um_postcard_finish_win_" : "um_postcard_finish_lose_";
    Core::CommonFinishPopupSettings s;
    s.LocalizedTitle = page.Text(prefix + "title");
    s.LocalizedText = page.Text(prefix + "text");
    s.LocalizedButton = page.Text(prefix + "button_ok");
    // Only the losing popup shows the elapsed timer, so only it gets a timer label.
    s.AddTimerElapsed = !isWin;
    if (!isWin) {
        s.LocalizedTimer = page.Text("um_postcard_finish_lose_timer");
    }
    s.OnButtonPressed = Printer(page, isWin ? "finish win: ok" : "finish lose: ok");
    s.OnClosed = Printer(page, isWin ? "finish win: closed" : "finish lose: closed");
    s.PopupContentTemplate = Prototype<Core::CommonFinishPopupContent>(
        isWin ? SubControllerUi::FinishWinContentTemplateName : SubControllerUi::FinishLoseContentTemplateName);
    s.AnalyticsEventMeta = SampleMeta();
    s.OpenPlacement = "gallery";
    Core::CommonFinishPopupVc* popup =
        Turned(page.Windows.Open<Core::CommonFinishPopupVc, Core::CommonFinishPopupSettings>(s, true));
    // The award views are looked up in the winning content, so a lost event has none to fill.
    if (isWin) {
        ShowAwards(popup, page.Awards);
    }
}

// Fills what the rewards and tutorial sliders have in common, for any settings type with these
// members. A caller that wants other values has to set them after this call, or they are
// overwritten here.
template <class Settings>
void FillSlider(Settings& s, const PostcardGalleryPopups& page, const char* title, const char* line) {
    s.LocalizedTitle = page.Text(title);
    s.LocalizedButtonNext = page.Text("um_postcard_reward_button_next");
    s.LocalizedButtonDone = page.Text("um_postcard_reward_button_ok");
    // Holds copies of the page's text function and Arabic flag, so a later change of the page's
    // flag does not reach a popup that is already open.
    s.Translator = [text = page.Text, arabic = page.IsArabic](const std::string& key) {
        return std::pair{text(key), arabic};
    };
    s.AnalyticsEventMeta = SampleMeta();
    // Pages are counted from 0 but printed from 1: index 0 of the rewards slider prints "rewards:
    // page 1".
    s.OnPageChanged = [print = page.Print, said = std::string(line)](int index) {
        print(said + ": page " + std::to_string(index + 1));
    };
    s.OnClosed = Printer(page, std::string(line) + ": closed");
}

void OpenRewards(const PostcardGalleryPopups& page) {
    Engine::GameObject* prototype = Engine::TemplateReference::ByName(SubControllerUi::RewardPagesTemplateName)
                                        .Prototype(Engine::TemplateTarget{});
    const auto pages = PostcardRewardPages::Of(prototype);
    Core::CommonRewardPopupSettings s;
    FillSlider(s, page, "um_postcard_reward_title", "rewards");
    // This list and the next run in parallel: the award page gets the cup's id and the coins page
    // gets "50". A change to one needs the same change to the other.
    s.PagesTemplates = {pages.AwardPageAdditional, pages.GetRewardPage(Core::EventsRewardType::Coins)};
    // std::any keeps the exact type it was given, so the amount is wrapped as a std::string; a
    // bare literal would be held as a const char* and fail a cast to string.
    s.SpecificPagesObjects = {std::any(Core::Gallery::SampleAwards::CupId), std::any(std::string("50"))};
    Turned(page.Windows.Open<Core::CommonRewardPopupVc, Core::CommonRewardPopupSettings>(s, true));
}

void OpenTutorial(const PostcardGalleryPopups& page) {
    Engine::GameObject* prototype = Engine::TemplateReference::ByName(SubControllerUi::TutorialPagesTemplateName)
                                        .Prototype(Engine::TemplateTarget{});
    Core::CommonTutorialPopupSettings s;
    FillSlider(s, page, "um_postcard_tutorial_title", "tutorial");
    // Replaces the reward button labels that FillSlider has just set, so these two lines must stay
    // after it.
    s.LocalizedButtonNext = page.Text("um_postcard_tutorial_button_next");
    s.LocalizedButtonDone = page.Text("um_postcard_tutorial_button_ok");
    s.PagesTemplates = Core::CommonSliderPageTemplates::TutorialPagesOf(prototype);
    Turned(page.Windows.Open<Core::CommonTutorialPopupVc, Core::CommonTutorialPopupSettings>(s, true));
}

// Two postcards of nine cells in the sample's three difficulties: the first
// with `solved` cells won and the next one half played.
std::vector<std::vector<PostcardEventScreenData::Cell>> SampleStages(const std::vector<std::uint32_t>& solved) {
    std::vector<std::vector<PostcardEventScreenData::Cell>> stages;
    for (std::uint32_t stage = 0; stage < solved.size(); ++stage) {
        auto& cells = stages.emplace_back();
        for (std::uint32_t cell = 0; cell < 9; ++cell) {
            // With {3, 0}, the first postcard has cells 0 to 2 complete and cell 3 at 0.5, and the
            // second has cell 0 at 0.5. With {9, 0}, no cell of the first postcard equals 9, so it
            // is complete with nothing half played.
            const auto state = cell < solved[stage] ? PostcardLevelState::Complete : PostcardLevelState::Unlocked;
            const float progress = cell == solved[stage] ? 0.5F : 0.0F;
            // The first number counts cells across all postcards: cell 4 of the second one is 13.
            // The last is the difficulty, which repeats 1, 2, 3 along the cells.
            cells.push_back({stage * 9 + cell, stage, cell, state, progress, 1 + cell % 3});
        }
    }
    return stages;
}

// The winning sample stands just after the first postcard was completed: all nine cells are won,
// the second postcard is current and the award is presented. The plain one has three cells won and
// stays on the first.
void OpenScreen(const PostcardGalleryPopups& page, bool win) {
    using Colours = PostcardViewerRules::CellColours;
    const auto colour = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Color::FromBytes(r, g, b); };
    PostcardEventScreenData data;
    data.EventId = SampleEventId;
    data.Title = page.Text("um_postcard_title");
    data.FinishTime = Corvane::Core::CTime::Now().AddSeconds((2 * 24 + 5) * 3600 + 600);
    data.Stages = win ? SampleStages({9, 0}) : SampleStages({3, 0});
    data.CurrentStage = win ? 1 : 0;
    data.Present = win ? PostcardEventScreenData::Presentation::Award : PostcardEventScreenData::Presentation::None;
    data.Difficulties = {
        {9, Colours{colour(0xFF, 0xE3, 0xC2), colour(0xF0, 0x6A, 0x10), colour(0xF2, 0xD3, 0xA0)}},
        {1, Colours{colour(0xFF, 0xE3, 0xC2), colour(0xFF, 0xB3, 0x2E), colour(0xF2, 0xD3, 0xA0)}},
        {2, Colours{colour(0xD9, 0xEE, 0xF9), colour(0x3A, 0x9A, 0xD9), colour(0xB5, 0xDA, 0xF0)}},
        {3, Colours{colour(0xFF, 0xD6, 0xE2), colour(0xE8, 0x57, 0x7F), colour(0xF4, 0xB7, 0xC8)}}};
    // Must match a key in the list above. Sample cells have difficulties 1 to 3, so 9 gives the
    // selected cell colours of its own without clashing with them.
    data.SelectedItemDifficult = 9;
    data.LabelGoNext = page.Text("um_postcard_button_next");
    data.LabelCurrent = page.Text("um_postcard_play_now");
    data.LabelGoBack = page.Text("um_postcard_button_back");
    data.OnPlay = [print = page.Print](const PostcardEventScreenData::Cell& cell) {
        print("screen: play cell " + std::to_string(cell.GlobalIndex + 1));
    };
    data.OnWin = Printer(page, "screen: win");
    // Opens no rewards popup: it prints and calls `after` at once, so the screen goes on as if the
    // rewards had been shown.
    data.ShowRewards = [print = page.Print](std::function<void(bool)> after) {
        print("screen: rewards");
        after(true);
    };
    data.OnBack = [print = page.Print](bool) { print("screen: back"); };
    Turned(page.Windows.Open<PostcardEventScreenVc>(data, false));
}

} // namespace

// The one entry point to the openers above. Each value opens one sample, and a value outside the
// list opens nothing.
void OpenPopup(const PostcardGalleryPopups& page, PostcardGalleryPopup popup) {
    switch (popup) {
    case PostcardGalleryPopup::Promo:
        OpenPromo(page, false);
        break;
    case PostcardGalleryPopup::PromoWithCross:
        OpenPromo(page, true);
        break;
    case PostcardGalleryPopup::PromoWithGradient:
        OpenGradientPromo(page);
        break;
    case PostcardGalleryPopup::FinishWin:
        OpenFinish(page, true);
        break;
    case PostcardGalleryPopup::FinishLose:
        OpenFinish(page, false);
        break;
    case PostcardGalleryPopup::Rewards:
        OpenRewards(page);
        break;
    case PostcardGalleryPopup::Tutorial:
        OpenTutorial(page);
        break;
    case PostcardGalleryPopup::Screen:
    case PostcardGalleryPopup::ScreenWin:
        // Both screen samples share this call, and the value itself tells which of the two is
        // wanted.
        OpenScreen(page, popup == PostcardGalleryPopup::ScreenWin);
        break;
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard::Gallery
