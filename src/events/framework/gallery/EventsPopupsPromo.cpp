/*
 * Opens a sample promo popup filled with gallery texts, a sample content block and callbacks that
 * print their names. The two entries share one template function and one opener, and differ in the
 * flag that asks for a close button.
 */
#include "core/runtime/CTime.h"
#include "events/framework/gallery/EventsPopupSamples.h"
#include "events/framework/gallery/SampleEvent.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPromoPopupTemplates.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core::Gallery {

namespace {

void OpenPromo(EventsPopupsContext& c, bool cross) {
    CommonPromoPopupSettings s;
    s.EventType = SampleEvent::Type;
    s.LocalizedTitle = c.Text("gallery_events_promo_title");
    s.LocalizedText = c.Text("gallery_events_promo_text");
    s.LocalizedPlayButton = c.Text("gallery_events_play");
    s.LocalizedOkButton = c.Text("gallery_events_ok");
    s.OnPlayPressed = c.Printer("action play");
    s.OnOkPressed = c.Printer("action ok");
    // Pressing close and the popup having closed are printed as separate lines, so the log shows
    // which callback ran and in what order.
    s.OnClosePressed = c.Printer("action close");
    s.OnClosed = c.Printer("closed");
    s.PopupContentTemplate = MakeSampleBlock<CommonPromoPopupContent>(c, 160, SampleOrange);
    s.AnalyticsEventMeta = c.Meta;
    s.OpenPlacement = "gallery";
    // Counted from the moment of opening: (2 * 24 + 5) * 60 + 10.5 is 3190.5 minutes, or 2 days, 5
    // hours, 10 minutes and 30 seconds.
    s.FinishDateTime = Corvane::Core::CTime::Now() + Corvane::Core::TimeSpan::FromMinutes((2 * 24 + 5) * 60 + 10.5);
    // These four fields take localization keys, unlike the title and button fields above, which
    // take text already looked up.
    s.LocDKey = "gallery_events_widgets_d";
    s.LocHKey = "gallery_events_widgets_h";
    s.LocMKey = "gallery_events_widgets_m";
    s.LocSKey = "gallery_events_widgets_s";
    s.NeedCloseButton = cross;
    c.Windows.Open<CommonPromoPopupVc, CommonPromoPopupSettings>(s, true);
}

} // namespace

namespace EventsPopupEntries {
const EventsPopupEntry Promo{"promo", CommonPromoPopupTemplates::AddTo, [](EventsPopupsContext& c) { OpenPromo(c, false); }};
const EventsPopupEntry PromoCross{"promo-cross", CommonPromoPopupTemplates::AddTo, [](EventsPopupsContext& c) { OpenPromo(c, true); }};
} // namespace EventsPopupEntries

} // namespace Corvane::Tallyrun::Events::Core::Gallery
