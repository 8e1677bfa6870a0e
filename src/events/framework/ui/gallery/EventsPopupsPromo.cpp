/*
 * Opens the plain promo popup, with or without its close button, and the promo on a gradient. The
 * openers fill settings with sample texts, colours and printers, build the popup's picture and,
 * for the gradient, a background under the page's templates object, then pass the settings to the
 * windows manager. Pressing a button and the popup having closed are reported through separate
 * callbacks, so the printed lines tell the two apart.
 */
#include "core/runtime/CTime.h"
#include "events/framework/ui/gallery/EventsPopupSamples.h"
#include "events/framework/ui/gallery/SampleEvent.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonPromoPopupTemplates.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core::Gallery {

namespace {

// The two plain entries share this opener; cross decides NeedCloseButton and nothing else. The
// close callback is set in both cases.
void OpenPromo(EventsPopupsContext& c, bool cross) {
    CommonPromoPopupSettings s;
    s.EventType = SampleEvent::Type;
    s.LocalizedTitle = c.Text("gallery_events_promo_title");
    s.LocalizedText = c.Text("gallery_events_promo_text");
    s.LocalizedPlayButton = c.Text("gallery_events_play");
    s.LocalizedOkButton = c.Text("gallery_events_ok");
    s.OnPlayPressed = c.Printer("action play");
    s.OnOkPressed = c.Printer("action ok");
    s.OnClosePressed = c.Printer("action close");
    s.OnClosed = c.Printer("closed");
    s.PopupContentTemplate = MakeSampleBlock<CommonPromoPopupContent>(c, 160, SampleOrange);
    s.AnalyticsEventMeta = c.Meta;
    s.OpenPlacement = "gallery";
    // Counts from now, so each opening starts with the same time left: 53 hours and 10.5 minutes,
    // or 2 days, 5 hours, 10 minutes and 30 seconds.
    s.FinishDateTime =
        Corvane::Core::CTime::Now() + Corvane::Core::TimeSpan::FromMinutes((2 * 24 + 5) * 60 + 10.5);
    // Keys rather than translated texts, unlike the Localized fields above.
    s.LocDKey = "gallery_events_widgets_d";
    s.LocHKey = "gallery_events_widgets_h";
    s.LocMKey = "gallery_events_widgets_m";
    s.LocSKey = "gallery_events_widgets_s";
    s.NeedCloseButton = cross;
    c.Windows.Open<CommonPromoPopupVc, CommonPromoPopupSettings>(s, true);
}

// The module's background of the gradient promo: a pale panel behind the
// picture.
class SampleBackground final : public CommonPromoPopupWithGradientBackground {
public:
    static void DescribeCopy(Engine::CopyDescription<SampleBackground>& d) {
        d.Base<CommonPromoPopupWithGradientBackground>();
    }
};

// Builds the background as a template and returns a pointer to its component. The object stays
// owned by the templates object, so the caller has nothing to free, and a new one is made at each
// opening.
const CommonPromoPopupWithGradientBackground* MakeBackground(const EventsPopupsContext& c) {
    auto* object = Engine::GameObject::Create("SampleBackground", c.Templates);
    object->rectTransform()->SetSizeDelta({327, 0});
    auto* background = object->AddComponent<SampleBackground>();
    // The component is made in code, so its rect reference has to be set by hand here.
    background->_rt = object->rectTransform();
    Engine::RectTransform* glow = Engine::GameObject::Create("Glow", object->transform())->rectTransform();
    // The anchors cover the part from 45% of the height to the top, and the offsets pull the left,
    // right and top edges in by 12. On a background 327 wide and 200 high the panel is 303 wide
    // and runs from 90 to 188.
    glow->SetAnchorMin({0, 0.45f});
    glow->SetAnchorMax({1, 1});
    glow->SetOffsetMin({12, 0});
    glow->SetOffsetMax({-12, -12});
    CommonPopupTemplateParts::Rounded(glow, Engine::Color(1, 1, 1, 0.18f));
    return background;
}

void OpenGradient(EventsPopupsContext& c) {
    CommonPromoPopupWithGradientSettings s;
    s.LocalizedTitle = c.Text("gallery_events_gradient_title");
    s.LocalizedText = c.Text("gallery_events_gradient_text");
    s.LocalizedPlayButton = c.Text("gallery_events_play");
    s.GradientColorTop = SampleBlue;
    s.GradientColorBottom = SampleGreen;
    s.ButtonShadowColor = Engine::Color::FromBytes(0x1B, 0x4F, 0x9A);
    // Three stops in rising order from 0 to 1, with the blue halfway.
    s.GradientPoints = {
        {0, SampleGreen}, {0.5f, SampleBlue}, {1, Engine::Color::FromBytes(0x9B, 0x51, 0xE0)}};
    s.GradientAngle = 90;
    s.OnPlayPressed = c.Printer("action play");
    s.OnClosePressed = c.Printer("action close");
    s.OnClosed = c.Printer("closed");
    s.PopupContentTemplate = MakeSampleBlock<CommonPromoPopupWithGradientContent>(c, 140, SampleOrange);
    s.PopupBackgroundTemplate = MakeBackground(c);
    s.AnalyticsEventMeta = c.Meta;
    s.OpenPlacement = "gallery";
    c.Windows.Open<CommonPromoPopupWithGradientVc, CommonPromoPopupWithGradientSettings>(s, true);
}

} // namespace

namespace EventsPopupEntries {
// The lambdas fix the cross argument, because an entry's opener takes the context alone;
// OpenGradient already has that form and is passed directly.
const EventsPopupEntry Promo{"promo", CommonPromoPopupTemplates::AddTo,
                             [](EventsPopupsContext& c) { OpenPromo(c, false); }};
const EventsPopupEntry PromoCross{"promo-cross", CommonPromoPopupTemplates::AddTo,
                                  [](EventsPopupsContext& c) { OpenPromo(c, true); }};
const EventsPopupEntry PromoGradient{"promo-gradient", CommonPromoPopupTemplates::AddTo, OpenGradient};
} // namespace EventsPopupEntries

} // namespace Corvane::Tallyrun::Events::Core::Gallery
