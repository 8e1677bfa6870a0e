/*
 * Opens sample popups for a gallery page. OpenPopup picks one opener, which fills a settings
 * struct with the page's texts and with callbacks that print, opens it through the page's window
 * manager and passes the new window to TurnOver. What shows inside a promo or finish popup comes
 * from a named template, whose component Prototype looks up. The slider and screen samples are
 * delegated to OpenSampleSlider and OpenSampleScreen, which share SampleMeta, Printer and TurnOver
 * with the openers here.
 */
#include "events/postcard/ui/gallery/PostcardGalleryPopups.h"

#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/framework/ui/gallery/EventsPopupSamples.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/postcard/ui/PostcardAwardView.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "l10n/ArabicFixers.h"
#include "ui/gallery/PageParts.h"
#include "ui/windows/IWindowsManager.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Postcard::Gallery {

namespace {

using Engine::Color;

// The component of a content template's prototype.
template <class T> const T* Prototype(const char* name) {
    // A template without a prototype gives null here, and the openers store the result in
    // PopupContentTemplate without checking it.
    Engine::GameObject* prototype =
        Engine::TemplateReference::ByName(name).Prototype(Engine::TemplateTarget{});
    return prototype ? prototype->GetComponent<T>() : nullptr;
}

// Passes a null popup through as null, which is why ShowAwards tests its argument. The returned
// pointer owns nothing: the callers hand in a temporary shared_ptr, so something else has to keep
// the popup alive.
template <class Popup> Popup* Turned(const std::shared_ptr<Popup>& popup) {
    if (popup) {
        TurnOver(popup->gameObject());
    }
    return popup.get();
}

// `cross` changes NeedCloseButton and nothing else; the close callback is set in both forms.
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
    s.PopupContentTemplate =
        Prototype<Core::CommonPromoPopupContent>(SubControllerUi::PromoContentTemplateName);
    s.AnalyticsEventMeta = SampleMeta();
    s.OpenPlacement = "gallery";
    // 2 * 24 + 5 is 53 hours, and 600 seconds more make 191400 seconds: 2 days, 5 hours and 10
    // minutes. It is counted from the moment of opening, so a reopened popup starts from the full
    // time again.
    s.FinishDateTime = Corvane::Core::CTime::Now().AddSeconds((2 * 24 + 5) * 3600 + 600);
    // These four are handed over as keys, not as texts read through page.Text, so they carry the
    // page's own "gallery_" names already.
    s.LocDKey = "gallery_events_widgets_d";
    s.LocHKey = "gallery_events_widgets_h";
    s.LocMKey = "gallery_events_widgets_m";
    s.LocSKey = "gallery_events_widgets_s";
    s.NeedCloseButton = cross;
    Turned(page.Windows.Open<Core::CommonPromoPopupVc, Core::CommonPromoPopupSettings>(s, true));
}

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
    // The component type has to be the gradient one: the lookup is by type, and this settings
    // struct goes with a different content class than the plain promo.
    s.PopupContentTemplate = Prototype<Core::CommonPromoPopupWithGradientContent>(
        SubControllerUi::PromoWithGradientContentTemplateName);
    s.AnalyticsEventMeta = SampleMeta();
    s.OpenPlacement = "gallery";
    Turned(
        page.Windows.Open<Core::CommonPromoPopupWithGradientVc, Core::CommonPromoPopupWithGradientSettings>(
            s, true));
}

// The won popup's award views ask the sample awards once the popup made
// them: the first postcard's award is the cup, which arrives after two
// seconds; the second is unknown and fails then.
void ShowAwards(Core::CommonFinishPopupVc* popup, std::weak_ptr<Core::SubControllerAwards> awards) {
    if (!popup) {
        return;
    }
    // The callback sits in a component on the popup's own object, the same object it searches for
    // the content. It captures the awards weakly, so a waiting popup does not prolong their life.
    popup->gameObject()->AddComponent<Corvane::Gallery::AfterLayout>()->Run = [popup, awards] {
        auto* content = popup->gameObject()->GetComponentInChildren<PostcardFinishPopupContentWin>();
        if (!content) {
            return;
        }
        const std::uint32_t ids[] = {Core::Gallery::SampleAwards::CupId, 999};
        // The bound of 2 is the size of `ids`, so further views are left alone. An empty view is
        // skipped without shifting the ids: if view 0 is empty, view 1 still asks for 999.
        for (std::size_t view = 0; view < content->_awardViews.size() && view < 2; ++view) {
            if (PostcardAwardView* shown = content->_awardViews[view].Get()) {
                shown->TryShowAward(ids[view], awards);
            }
        }
    };
}

// Both finishes share this path. The prefix completes the text keys, so a win reads
// "um_postcard_finish_win_title" and a loss "um_postcard_finish_lose_title"; a new ending needs
// its key in both sets.
void OpenFinish(const PostcardGalleryPopups& page, bool isWin) {
    const std::string prefix = isWin ? "um_postcard_finish_win_" : "um_postcard_finish_lose_";
    Core::CommonFinishPopupSettings s;
    s.LocalizedTitle = page.Text(prefix + "title");
    s.LocalizedText = page.Text(prefix + "text");
    s.LocalizedButton = page.Text(prefix + "button_ok");
    // The elapsed timer and its text go together: a loss sets both, while a win leaves
    // LocalizedTimer at its default.
    s.AddTimerElapsed = !isWin;
    if (!isWin) {
        s.LocalizedTimer = page.Text("um_postcard_finish_lose_timer");
    }
    s.OnButtonPressed = Printer(page, isWin ? "finish win: ok" : "finish lose: ok");
    s.OnClosed = Printer(page, isWin ? "finish win: closed" : "finish lose: closed");
    s.PopupContentTemplate =
        Prototype<Core::CommonFinishPopupContent>(isWin ? SubControllerUi::FinishWinContentTemplateName
                                                        : SubControllerUi::FinishLoseContentTemplateName);
    s.AnalyticsEventMeta = SampleMeta();
    s.OpenPlacement = "gallery";
    Core::CommonFinishPopupVc* popup =
        Turned(page.Windows.Open<Core::CommonFinishPopupVc, Core::CommonFinishPopupSettings>(s, true));
    // ShowAwards looks for the win content component, so the lose popup has no use for it.
    if (isWin) {
        ShowAwards(popup, page.Awards);
    }
}

} // namespace

// The values are matched to the fields by position, so their order has to follow the struct. The
// 8001 in the first string is written by hand and does not follow a change of SampleEventId.
Core::Analytics::AnalyticsEventMeta SampleMeta() {
    return {"postcard_8001", SampleEventId, "postcard", "1.4.2"};
}

// Copies the page's Print function and takes over the line, so the action still works after the
// page struct is gone. An empty Print would throw only when the action runs, not here.
std::function<void()> Printer(const PostcardGalleryPopups& page, std::string line) {
    return [print = page.Print, line = std::move(line)] { print(line); };
}

// The game's windows turn over in a right-to-left language and their labels
// turn back; the page's manager does not, so each window turns itself.
void TurnOver(Engine::GameObject* window) {
    // Accepts null, and a window that already has the fixer keeps just that one, so a repeated
    // call changes nothing.
    if (window && !window->GetComponent<Localization::TransformArabicFixer>()) {
        window->AddComponent<Localization::TransformArabicFixer>();
    }
}

// There is no default case: a value outside the enumerators opens nothing.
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
    // Paired enumerators share an opener and the comparison becomes its flag: Rewards passes true,
    // Tutorial false. The two screen cases below work the same way.
    case PostcardGalleryPopup::Rewards:
    case PostcardGalleryPopup::Tutorial:
        OpenSampleSlider(page, popup == PostcardGalleryPopup::Rewards);
        break;
    case PostcardGalleryPopup::Screen:
    case PostcardGalleryPopup::ScreenWin:
        OpenSampleScreen(page, popup == PostcardGalleryPopup::ScreenWin);
        break;
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard::Gallery
