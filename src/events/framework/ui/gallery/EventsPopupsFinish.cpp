/*
 * Opens the finish popup with sample texts and a sample picture for two entries that differ in one
 * flag. Each entry pairs the same template registration with a small lambda that calls OpenFinish.
 * The popup's button and its closing are wired to printers, so a press shows up as a printed line.
 */
#include "events/framework/ui/gallery/EventsPopupSamples.h"
#include "events/framework/ui/popups/CommonFinishPopupTemplates.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core::Gallery {

namespace {

void OpenFinish(EventsPopupsContext& c, bool timeOver) {
    CommonFinishPopupSettings s;
    s.LocalizedTitle = c.Text("gallery_events_finish_title");
    s.LocalizedText = c.Text("gallery_events_finish_text");
    s.LocalizedButton = c.Text("gallery_events_continue");
    // This flag alone separates the two entries: true for "finish", false for "finish-win". The
    // timer text below is filled in either way.
    s.AddTimerElapsed = timeOver;
    s.LocalizedTimer = c.Text("gallery_events_time_over");
    s.OnButtonPressed = c.Printer("action ok");
    s.OnClosed = c.Printer("closed");
    s.PopupContentTemplate = MakeSampleBlock<CommonFinishPopupContent>(c, 140, SampleGreen);
    s.AnalyticsEventMeta = c.Meta;
    s.OpenPlacement = "gallery";
    c.Windows.Open<CommonFinishPopupVc, CommonFinishPopupSettings>(s, true);
}

} // namespace

namespace EventsPopupEntries {
const EventsPopupEntry Finish{"finish", CommonFinishPopupTemplates::AddTo,
                              [](EventsPopupsContext& c) { OpenFinish(c, true); }};
const EventsPopupEntry FinishWin{"finish-win", CommonFinishPopupTemplates::AddTo,
                                 [](EventsPopupsContext& c) { OpenFinish(c, false); }};
} // namespace EventsPopupEntries

} // namespace Corvane::Tallyrun::Events::Core::Gallery
