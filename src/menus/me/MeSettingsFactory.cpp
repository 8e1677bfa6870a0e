/*
 * Builds the rows of the Me window from the configured list: Create walks the entries in order,
 * and FillSettings writes conditions and press actions into the settings object that each entry
 * already points to. ContentTemplate picks the page for the device kind, and FillSupportSettings
 * takes over the support and privacy rows. The closures capture copies of the services they need
 * and never the factory itself, so they do not depend on its lifetime.
 */
#include "menus/me/MeSettingsFactory.h"

#include "core/api/IVaneAppController.h"
#include "core/log/EngineConsole.h"
#include "engine/core/ScreenUtils.h"
#include "platform/api/IVaneZendesk.h"
#include "session/api/platform/IGameAnalyticsSender.h"

#include <string>

namespace Corvane::Tallyrun::ModulesImplementation {

namespace {

using Type = MeSettingsElementType;
using Model = UiElements::MeWindowElementModel;

// An enum variable can hold a number that has no enumerator, so the raw value is checked: 5 passes
// by the range, while 11 passes only if Divider or Avatars has that value. The switch in
// FillSettings has no default, so a new type needs a place both here and there.
bool IsKnown(Type type) {
    const auto value = static_cast<std::int32_t>(type);
    return (value >= 0 && value <= 10) || type == Type::Divider || type == Type::Avatars;
}

// Shown while the function answers true; never without one.
std::function<bool(Model&)> ShownWhile(const std::function<bool()>& condition) {
    // The function is copied and asked again at every query, so a flag that changes later shows or
    // hides the row without another Create.
    return [condition](Model&) { return condition && condition(); };
}

// Shown exactly while its module is there.
std::function<bool(Model&)> ShownWhileBound(bool bound) {
    // The answer is fixed when the closure is made. The services do not change after construction,
    // so a later Create on the same factory gives the same answer.
    return [bound](Model&) { return bound; };
}

// The rows that open the support desk or the privacy pages.
void FillSupportSettings(UiElements::MeWindowElementSettingsBase& settings, Type type,
                         const MeSettingsServices& s) {
    // Ends each of the four press actions below, whether or not the desk or app was there to be
    // called. The callback is copied because `s` is a reference good for this call, while the
    // actions live on in the settings.
    const auto tell = [unavailable = s.ShowScreenUnavailable] {
        if (unavailable)
            unavailable();
    };
    switch (type) {
    case Type::Help:
        settings.PressActionDefault = [desk = s.SupportDesk, analytics = s.Analytics, tell](Model&) {
            if (desk)
                desk->ShowHelpCenter(0);
            if (analytics)
                analytics->SendSettingHelpButtonClicked();
            tell();
        };
        break;
    case Type::Tickets:
        // The other three rows have no condition and keep the null that FillSettings put there.
        settings.GetControlAvailabilityFunc = ShownWhile(s.HasReceivedZendeskMessages);
        settings.PressActionDefault = [desk = s.SupportDesk, analytics = s.Analytics, tell](Model&) {
            if (analytics)
                analytics->SendSettingHelpButtonClicked();
            if (desk)
                desk->ShowUserTickets(0);
            tell();
        };
        break;
    case Type::PrivacyRights:
        settings.PressActionDefault = [app = s.App, analytics = s.Analytics, tell](Model&) {
            if (analytics)
                analytics->SendSettingHelpButtonClicked();
            if (app)
                app->ShowPrivacyRights();
            tell();
        };
        break;
    case Type::PrivacyPreferences:
        // The title is chosen at Create and not at the press, so a change of region shows only
        // after the next Create. Without an App the && stops before GetRegion and the general
        // privacy title is used.
        settings.LocalizationKeyTitle = s.App && s.App->GetRegion() == Platform::VaneRegion::US_CA
                                            ? "common_do_not_sell"
                                            : "common_privacy_preferences";
        settings.PressActionDefault = [app = s.App, analytics = s.Analytics, tell](Model&) {
            if (analytics)
                analytics->SendSettingHelpButtonClicked();
            if (app)
                app->ShowPrivacyPreferences();
            tell();
        };
        break;
    default:
        break;
    }
}

} // namespace

MeSettingsFactory::MeSettingsFactory(MeSettings settings, MeSettingsServices services)
    : _settings(std::move(settings)), _services(std::move(services)) {}

// A further call fills the same settings objects again, so elements handed out by an earlier call
// change with it.
UiElements::MeWindowElementsSettings MeSettingsFactory::Create(UiElements::MeWindowController* controller) {
    _controller = controller;
    UiElements::MeWindowElementsSettings result;
    UiElements::MeWindowElementSettingsPtr defaultElement;
    // A skipped entry still counts in the index: if entry 1 is unknown, entry 2 is still filled as
    // index 2, though it comes second in the result.
    for (std::size_t index = 0; index < _settings.Elements.size(); ++index) {
        MeSettingsElement& element = _settings.Elements[index];
        if (!FillSettings(element, index))
            continue;
        result.ElementsList.push_back(element.Settings);
        // If the list holds several entries of this type, the last one wins.
        if (element.Type == DefaultElement)
            defaultElement = element.Settings;
    }
    if (Utils::ScreenUtils::IsTablet())
        result.DefaultElement = defaultElement;
    return result;
}

// The first entry for the type wins and later duplicates are not reached. An unset reference comes
// back both for a type without an entry and for one whose template for this device kind is unset;
// FillSettings treats the two alike.
Engine::TemplateReference MeSettingsFactory::ContentTemplate(Type type) const {
    for (const MeTemplateSetting& entry : _settings.Templates) {
        if (entry.Type == type)
            return Utils::ScreenUtils::IsTablet() ? entry.ContentTablet : entry.ContentPhone;
    }
    return {};
}

// Expects element.Settings to point to an object, since it is dereferenced without a test. The
// index matters only to the log line and to the EmptySpace rows.
bool MeSettingsFactory::FillSettings(MeSettingsElement& element, std::size_t index) {
    if (!IsKnown(element.Type)) {
        Log::EngineConsole::LogError("Me list entry " + std::to_string(index) + ": type " +
                                     std::to_string(static_cast<std::int32_t>(element.Type)) +
                                     " is out of range");
        return false;
    }
    UiElements::MeWindowElementSettingsBase& settings = *element.Settings;
    // A type without a page template opens no page: its press action alone runs.
    const Engine::TemplateReference page = ContentTemplate(element.Type);
    // The object is reused by every Create, so what an earlier run set has to go first: Awards,
    // for one, sets a press action only on a phone and relies on this null on a tablet. Height,
    // title key, ContentSettings and header separator are not reset and keep their value unless a
    // case below writes them.
    settings.GetContentTemplateFunc = nullptr;
    if (page.IsSet())
        settings.GetContentTemplateFunc = [page](Model&) { return page; };
    settings.GetControlAvailabilityFunc = nullptr;
    settings.PressActionDefault = nullptr;
    settings.PressActionContentBack = nullptr;
    // Leaving a page shows the Me window again, for the screen analytics.
    const auto sendBackAction = [report = _services.ReportWindowOpen](Model&) {
        if (report)
            report("MeWindowControllerExtended", false);
    };
    const bool tablet = Utils::ScreenUtils::IsTablet();
    const MeSettingsServices& s = _services;
    switch (element.Type) {
    case Type::EmptySpace:
        // EmptySpace rows are told apart only by their place in the list: 0 gets a fixed height, 2
        // comes and goes with the avatars, 4 with the store. Putting one entry at the front of the
        // list would move the gap at 2 to 3, where it would have no condition.
        if (index == 0)
            settings.Height = tablet ? 24 : 32;
        if (index == 2)
            settings.GetControlAvailabilityFunc = ShownWhile(s.IsAvatarsEnabled);
        if (index == 4)
            settings.GetControlAvailabilityFunc = ShownWhile(s.IsStoreReady);
        break;
    case Type::ThemeStore:
        settings.PressActionContentBack = sendBackAction;
        settings.GetControlAvailabilityFunc = ShownWhile(s.IsStoreReady);
        settings.ShowContentHeaderSeparator = tablet;
        break;
    case Type::Awards:
        settings.PressActionContentBack = sendBackAction;
        // Shown once the awards screen is bound: a phone opens the screen, a
        // tablet its page beside the list.
        settings.GetControlAvailabilityFunc = ShownWhileBound(static_cast<bool>(s.OpenAwards));
        if (!tablet) {
            settings.PressActionDefault = [open = s.OpenAwards](Model&) {
                if (open)
                    open();
            };
        }
        settings.ShowContentHeaderSeparator = tablet;
        break;
    case Type::Settings:
        settings.PressActionContentBack = sendBackAction;
        // MeSettingsWindowContent::OnInit accepts only a shared_ptr<MePageServices> as its data,
        // so the type of Pages matters as well as its value.
        settings.ContentSettings = s.Pages;
        // Pairs with the back action above: opening reports the settings window, leaving reports
        // the Me window.
        settings.PressActionDefault = [report = s.ReportWindowOpen](Model&) {
            if (report)
                report("SettingsWindowController", false);
        };
        break;
    case Type::AboutGame:
        settings.ContentSettings = s.Pages;
        break;
    case Type::Divider:
        break;
    case Type::HowToPlay:
        settings.GetControlAvailabilityFunc = ShownWhileBound(static_cast<bool>(s.OpenHowToPlay));
        settings.PressActionDefault = [open = s.OpenHowToPlay](Model&) {
            if (open)
                open();
        };
        break;
    case Type::Help:
    case Type::Tickets:
    case Type::PrivacyRights:
    case Type::PrivacyPreferences:
        FillSupportSettings(settings, element.Type, s);
        break;
    case Type::MiniGame:
        settings.GetControlAvailabilityFunc = ShownWhileBound(static_cast<bool>(s.StartMiniGame));
        settings.PressActionDefault = [start = s.StartMiniGame, analytics = s.Analytics](Model&) {
            if (analytics)
                analytics->SendSettingMiniGameButtonClicked();
            if (start)
                start();
        };
        break;
    case Type::Avatars:
        // Wraps the shared back action instead of replacing it: the avatars hook runs first, then
        // the Me window is reported, even when the hook is empty.
        settings.PressActionContentBack = [sendBackAction, back = s.OnAvatarsBack](Model& model) {
            if (back)
                back();
            sendBackAction(model);
        };
        settings.GetControlAvailabilityFunc = ShownWhile(s.IsAvatarsEnabled);
        settings.ShowContentHeaderSeparator = tablet;
        break;
    }
    return true;
}

} // namespace Corvane::Tallyrun::ModulesImplementation
