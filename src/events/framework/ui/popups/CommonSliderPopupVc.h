/*
 * Runs a paged popup from the settings it is opened with. Open keeps a copy of them; ShowLogic
 * then makes the pages, sets the title and passes the measured heights to the subclass's
 * ConfigureHeight. The paging base calls back through the small overrides for the button's state,
 * the page callback, the click sound and analytics. Hooks that read the settings do nothing until
 * Open has stored them.
 */
#pragma once

#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/ui/popups/CommonPagedPopupVcBase.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/widgets/CommonTextTextFontPair.h"
#include "ui/windows/IWindowController.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// The tutorial and reward popups: a title over a row of pages, the dots
// and the next-or-done button (paging: CommonPagedPopupVcBase). The pages
// are made when the popup shows and destroyed when it closes. A subclass
// names its family entry and lays its body out with its scaler.
template <typename Page, typename Slider, typename NextDoneButton, typename States, typename Scaler>
class CommonSliderPopupVc : public CommonPagedPopupVcBase,
                            public VaneUI::IOpen<CommonSliderPopupSettings<Page>> {
public:
    using Settings = CommonSliderPopupSettings<Page>;

    // `_settings` is not described here, as it belongs to one opening and is filled by Open.
    static void DescribeCopy(Engine::CopyDescription<CommonSliderPopupVc>& d) {
        d.template Base<CommonPagedPopupVcBase>()
            .Mapped(&CommonSliderPopupVc::_title, CommonPopupSteps::RemapText)
            .Reference(&CommonSliderPopupVc::_slider)
            .Reference(&CommonSliderPopupVc::_button)
            .Reference(&CommonSliderPopupVc::_scaler);
    }

    CommonTextTextFontPair _title;
    Engine::Handle<Slider> _slider;
    Engine::Handle<NextDoneButton> _button;
    Engine::Handle<Scaler> _scaler;

    std::string ScreenId() const override {
        // Works before Open too: with no settings the family gets nullopt, just as with settings
        // that name no ScreenId.
        return CommonPopupFamily::WindowId(Identity(), _settings ? _settings->ScreenId : std::nullopt);
    }

    void Open(const Settings& settings) override {
        // Stored first because ScreenId(), called for BeginOpening below, reads `_settings`; in
        // the other order it would miss this opening's id.
        _settings = settings;
        CommonPopupSteps::BeginOpening(*this->transform(), _canvas.Get(), _scaler.Get(), settings, ScreenId(),
                                       settings.OpenPlacement.value_or("ge_screen"));
        if (auto* button = _button.Get())
            button->Setup(
                {{States::Next, settings.LocalizedButtonNext}, {States::Done, settings.LocalizedButtonDone}});
        if (settings.OnOpen)
            settings.OnOpen();
    }

protected:
    virtual const CommonPopupIdentity& Identity() const = 0;
    virtual void ConfigureHeight(Scaler& scaler, float title, float viewer) = 0;
    // Gives 0 without a scaler; ShowLogic passes this width on to the slider.
    float PageWidth() const override { return _scaler ? _scaler->Width() : 0.0f; }

    void ShowLogic(std::function<void()> onComplete) override {
        // The base gets an empty callback so that `onComplete` waits until the pages and heights
        // are set. It is called at the end even when there are no settings.
        CommonEventCorePopupVcBase::ShowLogic({});
        if (_settings) {
            const Settings& s = *_settings;
            float viewer = 0;
            if (auto* slider = _slider.Get())
                viewer = slider->ShowPages(s.PagesTemplates, s.Translator, s.AnalyticsEventMeta.EventId,
                                           PageWidth(), s.SpecificPagesObjects);
            // The slider has made its pages by now; the paging gets their count and the page to
            // start on.
            ShowPages(static_cast<int>(s.PagesTemplates.size()), s.StartIndex);
            const float title = CommonPopupSteps::ShowText(_title, s.LocalizedTitle);
            if (auto* scaler = _scaler.Get())
                ConfigureHeight(*scaler, title, viewer);
            CommonPopupSteps::FixArabic(this->Localization().get(), {_title});
        }
        if (onComplete)
            onComplete();
    }

    void OnSubscribe() override { SubscribePaging(_button ? _button->Button() : nullptr); }
    void OnUnsubscribe() override { UnsubscribePaging(); }

    void OnRealClose() override {
        // OnClosed comes last, so the module's callback runs when the pages are cleared and the
        // page move is stopped.
        if (auto* slider = _slider.Get())
            slider->ClearPages();
        StopPageMove();
        if (_settings && _settings->OnClosed)
            _settings->OnClosed();
    }

    void SetButtonDone(bool done) override {
        // The base knows only done or not done; these are the same two states that Open gave
        // labels to.
        if (auto* button = _button.Get())
            button->Set(done ? States::Done : States::Next);
    }
    void PageChanged(int index) override {
        if (_settings && _settings->OnPageChanged)
            _settings->OnPageChanged(index);
    }
    void Click() override {
        if (_settings && _settings->SoundClick)
            _settings->SoundClick();
    }
    void SendAction(std::string_view action) override {
        if (_settings)
            Analytics::EventsCoreAnalytics::ScreenAction(_settings->AnalyticsEventMeta, ScreenId(), action,
                                                         _settings->Segment, _settings->Additions);
    }

    std::optional<Settings> _settings;
};

} // namespace Corvane::Tallyrun::Events::Core
