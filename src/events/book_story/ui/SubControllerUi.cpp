/*
 * Decides whether an event's book screen may open, gathers what it needs and opens it, or shows an
 * alert after a failed banner tap. The ways in meet in OpenEventScreenInternal, which finds the
 * event by id, loads its Resources objects, checks the view, the balance and the story texts in
 * turn, and hands filled settings to OpenScreen. Theme and localization settings added on the way
 * are taken off again when a later step fails, and the screen receives the same clean-up as its
 * OnUnload. Events and framework parts are reached through `_controller`, so before Bind the
 * lookups give null or empty results.
 */
#include "events/book_story/ui/SubControllerUi.h"

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/TextureLoader.h"
#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/balance/BookStoryBalance.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/packages/PackagesController.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenController.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

#include <string>
#include <tuple>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using PackageType = Core::Records::EventPackageType;

using Reason = Core::PackageCallbackReason;
// Without a package there is nothing to file the report under, so the error is dropped and the
// caller just returns false.
void ReportInvalid(const std::optional<Core::Records::MasterConfigEventPackage>& package,
                   std::uint32_t eventId, std::string_view subject, const std::string& error) {
    const std::string message = "event_id:" + std::to_string(eventId) + " error:" + error;
    if (package) {
        EventsBookStoryAnalytics::GameHandledException(
            *package, Core::Analytics::ExceptionReason::invalid_value, subject, message);
    }
}

// The config's package of a type, none when it lists none.
std::optional<Core::Records::MasterConfigEventPackage> ConfigPackage(const BookStoryEvent& event,
                                                                     PackageType type) {
    // The first package of the type wins when the config lists several.
    for (const auto& package : event.Config().Packages) {
        if (package.PackageType == static_cast<std::uint32_t>(type)) {
            return package;
        }
    }
    return std::nullopt;
}

} // namespace

SubControllerUi::SubControllerUi(std::function<VaneUI::IWindowsManager*()> windows)
    : _windows(std::move(windows)) {}

SubControllerUi::~SubControllerUi() = default;

// Read from the controller on each call and not kept, so a framework part that appears after Bind
// is picked up. Callers must be ready for null.
Core::SubControllerUi* SubControllerUi::FrameworkUi() const {
    return _controller ? _controller->Framework().Ui : nullptr;
}

Core::SubControllerLocalization* SubControllerUi::Texts() const {
    return _controller ? _controller->Framework().Localization : nullptr;
}

// A weak handle, so holding it does not keep the themes alive; it has to be locked for each use.
std::weak_ptr<Core::SubControllerThemes> SubControllerUi::ThemesHandle() const {
    return _controller ? _controller->Framework().ThemesHandle : std::weak_ptr<Core::SubControllerThemes>();
}

VaneUI::IWindowsManager* SubControllerUi::Windows() const {
    // A given `_windows` function has the last word: when it returns null, the framework's manager
    // is not tried instead.
    if (_windows) {
        return _windows();
    }
    Core::SubControllerUi* ui = FrameworkUi();
    return ui ? ui->GetWindowsManager() : nullptr;
}

BookStoryEvent* SubControllerUi::Event(std::uint32_t eventId) const {
    return _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
}

// A missing text and a missing localization both come back as an empty string, which
// IsValidLocalization relies on to spot a gap.
std::string SubControllerUi::Text(std::uint32_t eventId, const std::string& key) const {
    Core::SubControllerLocalization* texts = Texts();
    return texts ? texts->GetTranslation(key, Constants::EventTypeId, eventId, true, true).value_or("")
                 : std::string();
}

void SubControllerUi::PlayClickSound() {
    if (_controller) {
        _controller->Sounds().PlayClickSound();
    }
}

std::shared_ptr<Engine::Sprite> SubControllerUi::ResourcesPicture(PackagesController& packages,
                                                                  const std::string& name) {
    // An empty name is a normal case, a chapter with no picture, and is answered without asking
    // the package.
    const auto bytes = name.empty() ? std::nullopt : packages.GetAssetBytes(PackageType::Resources, name);
    return bytes ? Engine::TextureLoader::SpriteFromPngBytes(*bytes) : nullptr;
}

std::optional<std::string> SubControllerUi::GetEventTitle(std::uint32_t eventId) {
    // The texts must be added before the lookup below. This is done on each call because the book
    // screen's clean-up removes the same settings.
    if (BookStoryEvent* event = Event(eventId)) {
        event->Packages().TryAddLocalizationSettings(PackageType::Resources);
    }
    return Text(eventId, "um_book_title");
}

std::optional<Engine::Color> SubControllerUi::ThemeColor(std::uint32_t eventId, std::string_view key) const {
    Core::SubControllerThemes* themes = _controller ? _controller->Framework().Themes : nullptr;
    return themes ? themes->GetColor(Constants::EventTypeId, eventId,
                                     static_cast<std::uint32_t>(PackageType::Resources), key, false, true)
                  : std::nullopt;
}

namespace {

using Rgba = EventWinScreenData::Rgba;

// Ties each theme key to the record field it fills, so ReadRecordColours can serve different
// records with one loop. A new colour needs a field in the record and a row here.
constexpr std::pair<const char*, Rgba EventWinScreenData::*> WinScreenColours[] = {
    {"um_event_bookstory_win_screen_gradient_top", &EventWinScreenData::GradientTop},
    {"um_event_bookstory_win_screen_gradient_center", &EventWinScreenData::GradientCenter},
    {"um_event_bookstory_win_screen_gradient_bottom", &EventWinScreenData::GradientBottom},
    {"um_event_bookstory_win_screen_overlay_top", &EventWinScreenData::OverlayTop},
    {"um_event_bookstory_win_screen_overlay_bottom", &EventWinScreenData::OverlayBottom},
    {"um_event_bookstory_win_screen_button", &EventWinScreenData::ButtonFill},
    {"um_event_bookstory_win_screen_shadow", &EventWinScreenData::Shadow},
};

// The same kind of table for the action sheet, with fields of the framework's record.
constexpr std::pair<const char*, Rgba Core::EventActionSheetData::*> ActionSheetColours[] = {
    {"um_event_bookstory_action_sheet_text_default", &Core::EventActionSheetData::TextDefault},
    {"um_event_bookstory_action_sheet_text_disabled", &Core::EventActionSheetData::TextDisabled},
    {"um_event_bookstory_action_sheet_background", &Core::EventActionSheetData::SheetBackground},
    {"um_event_bookstory_action_sheet_background_pressed", &Core::EventActionSheetData::BackgroundPressed},
    {"um_event_bookstory_action_sheet_separator", &Core::EventActionSheetData::Separator},
};

} // namespace

// Data and N are deduced from the table passed in. The body can stay in this source file because
// the member is private and used only by the two getters below.
template <class Data, std::size_t N>
std::optional<Data>
SubControllerUi::ReadRecordColours(std::uint32_t eventId,
                                   const std::pair<const char*, Rgba Data::*> (&colours)[N]) const {
    BookStoryEvent* event = Event(eventId);
    // The theme has to be in place before the first ThemeColor call; without it the answer is
    // none, not a record full of defaults.
    if (!event || !event->Packages().TryAddThemesSettings(PackageType::Resources)) {
        return std::nullopt;
    }
    Data data;
    for (const auto& [key, field] : colours) {
        // A key the theme lacks skips the write, so the field keeps the value Data was built with.
        if (const auto color = ThemeColor(eventId, key)) {
            data.*field = Rgba{color->r, color->g, color->b, color->a};
        }
    }
    return data;
}

std::optional<EventWinScreenData> SubControllerUi::GetWinScreenData(std::uint32_t eventId) {
    return ReadRecordColours(eventId, WinScreenColours);
}

std::shared_ptr<const Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    auto data = ReadRecordColours(eventId, ActionSheetColours);
    return data ? std::make_shared<const Core::EventActionSheetData>(*data) : nullptr;
}

bool SubControllerUi::TryShowPopup(std::function<void()> onPopupClosed) {
    return _popups.TryShowPopup(std::move(onPopupClosed));
}

std::vector<BookStoryEvent*> SubControllerUi::Events() const {
    return _controller ? _controller->Processor().EventList() : std::vector<BookStoryEvent*>{};
}

// Counts as neither a banner nor a widget opening; only the placement tells where it came from.
bool SubControllerUi::TryOpenEventScreenFromPromoPopup(BookStoryEvent& event) {
    return OpenEventScreenInternal(event.EventId(), PromoPlacement, false, false);
}

// The order of steps matters. Checks that change nothing come first, then the first level is set,
// then the theme and text settings are added, and from there on each failing path has to remove
// those settings again. The event is marked as shown and the onboarding told only once the window
// is really open.
bool SubControllerUi::OpenEventScreenInternal(std::uint32_t eventId, const std::string& placement,
                                              bool isOpenedFromBanner, bool isOpenedFromWidget) {
    BookStoryEvent* event = Event(eventId);
    const auto data = event ? event->Packages().GetResourcesData() : nullptr;
    // `data` can be set only when the event was found, so testing it first also guards the use of
    // `event` after it.
    if (!data || event->Progress().State() == BookStoryEventState::Disappeared) {
        return false;
    }
    const SegmentBalance* segment = event->Balance().Segment();
    const EventBalance* balance = event->Balance().Balance();
    if (!segment || !balance) {
        return false;
    }
    // The mode chooses which tutorials file must be present and is also passed to the balance
    // check.
    const bool anyLevel = balance->LevelsMode == LevelsMode::AnyLevel;
    PackagesController& packages = event->Packages();
    const auto scene = packages.GetObject<JsonAsset>(PackageType::Resources, data->UiSceneSettingsPath);
    const auto pictures =
        packages.GetObject<EventsBookStorySprites>(PackageType::Resources, data->StoryPicturesPath);
    const auto tutorials = packages.GetObject<JsonAsset>(
        PackageType::Resources, anyLevel ? data->TutorialsAnyLevelsPath : data->TutorialsPath);
    const auto texts = packages.GetObject<JsonAsset>(PackageType::Resources, data->LocalizationTextFilesPath);
    const auto themes = packages.GetObject<JsonAsset>(PackageType::Resources, data->ThemesProviderPath);
    const auto pages = packages.GetObjectWithValidation<EventsBookStoryRewardsSliderPages>(
        PackageType::Resources, data->RewardsPagesPath);
    // Only the pictures are read further down. The other five are fetched so that the screen does
    // not open for a book that lacks one of them.
    if (!scene.Object || !pictures.Object || !tutorials.Object || !texts.Object || !themes.Object ||
        !pages.Object) {
        return false;
    }
    // The view first: a broken screen keeps the progress untouched.
    if (const auto error = ScreenViewError()) {
        ReportInvalid(ConfigPackage(*event, PackageType::Resources), eventId, "events", *error);
        return false;
    }
    // The number of pictures is the number of chapters: the balance and the story texts are both
    // checked against it, so a picture added to the package needs a text as well.
    const int chapters = static_cast<int>(pictures.Object->Sprites.size());
    if (const auto error = BookStoryBalance::IsDataValid(*segment, true, chapters, anyLevel)) {
        ReportInvalid(ConfigPackage(*event, PackageType::Levels), eventId, "balance", *error);
        return false;
    }
    // Only a book with no current level is put on the first one, so reopening the screen never
    // resets a player's progress.
    if (event->Progress().CurrentLevelId().empty() && !segment->Levels.empty() && segment->Levels[0]) {
        event->Progress().SetCurrentLevel(0, segment->Levels[0]->LevelId, 0);
    }
    // Both are added before the check below, because it reads the story texts through the
    // localization settings.
    packages.TryAddThemesSettings(PackageType::Resources);
    packages.TryAddLocalizationSettings(PackageType::Resources);
    if (!IsValidLocalization(*event, chapters)) {
        // OpenScreen has not run yet, so its clean-up does not cover this failure and the settings
        // are removed here.
        event->RemoveSettings(BookSettingsKind::Themes, PackageType::Resources);
        event->RemoveSettings(BookSettingsKind::Localization, PackageType::Resources);
        return false;
    }
    EventsBookStoryScreenUiSettings screen;
    screen.Ui = this;
    screen.EventId = eventId;
    screen.StoryPictures = pictures.Object->Sprites;
    // Each name adds one entry, null included, so a sprite and its name share the same index.
    for (const std::string& name : screen.StoryPictures) {
        // A book without a chapter's picture shows the chapter's name on a
        // plain panel instead.
        screen.StoryPictureSprites.push_back(ResourcesPicture(packages, name));
    }
    screen.Placement = placement;
    screen.IsOpenedFromBanner = isOpenedFromBanner;
    screen.IsOpenedFromWidget = isOpenedFromWidget;
    // The event was found through `_controller`, so it cannot be null here.
    screen.IsPageFlipBySwipeEnabled = _controller->Settings().IsPageFlipBySwipeEnabled;
    // Without the framework the two sorting fields keep their defaults.
    if (Core::SubControllerUi* framework = FrameworkUi()) {
        std::tie(screen.IsOverrideSortingOrder, screen.SortingOrder) = framework->GetOverrideSettings();
    }
    if (!OpenScreen(*event, std::move(screen))) {
        return false;
    }
    event->SetEventScreenShown();
    event->Onboarding().OpenEventScreen();
    return true;
}

// Makes a throwaway copy of the view to ask it whether it is complete. A missing template and a
// template without the screen component give the same error text.
std::optional<std::string> SubControllerUi::ScreenViewError() const {
    const auto view = Engine::TemplateRegistry::Find(EventsBookStoryScreenController::TemplateName);
    if (!view) {
        return "event_screen_null";
    }
    // The view as the windows would make it, under a holder that is off so
    // that nothing of it wakes, looked over and let go.
    Engine::GameObject* holder = Engine::GameObject::Create("BookScreenCheck");
    // Must come before Instantiate: under an active holder the copy would wake as soon as it is
    // made.
    holder->SetActive(false);
    Engine::GameObject* made = Engine::Instantiate(*view, holder->transform(), {});
    const auto* screen = made ? made->GetComponent<EventsBookStoryScreenController>() : nullptr;
    std::optional<std::string> error =
        screen ? screen->IsDataValid() : std::optional<std::string>("event_screen_null");
    // The error is worked out before this line because `screen` goes away together with the
    // holder.
    Engine::Object::DestroyImmediate(holder);
    return error;
}

bool SubControllerUi::OpenScreen(BookStoryEvent& event, EventsBookStoryScreenUiSettings screen) {
    VaneUI::IWindowsManager* windows = Windows();
    Core::SubControllerUi* ui = FrameworkUi();
    const std::uint32_t id = event.EventId();
    // Keeps the id and not the event, since the screen may run this much later, when the event has
    // already left the list; then there is nothing to remove. It also uses `this`, which must
    // outlive the screen.
    const auto unload = [this, id] {
        if (BookStoryEvent* found = Event(id)) {
            found->RemoveSettings(BookSettingsKind::Themes, PackageType::Resources);
            found->RemoveSettings(BookSettingsKind::Localization, PackageType::Resources);
        }
    };
    // The caller has already added the settings, so even this early way out has to take them off.
    if (!windows) {
        unload();
        return false;
    }
    if (ui) {
        // The scene settings are built and added to the framework on the first opening only and
        // reused by later ones, while the current event is set each time. Phone and tablet share
        // one view.
        if (!_screens) {
            const auto view =
                Engine::TemplateReference::ByName(EventsBookStoryScreenController::TemplateName);
            _screens = std::make_shared<VaneUI::UiSceneSettings>();
            _screens->Phone().AddViewController(view);
            _screens->Tablet().AddViewController(view);
            ui->AddSceneSettingsSub(Constants::EventTypeId, _screens);
        }
        ui->SetCurrent(Constants::EventTypeId, id);
    }
    // Set before Open, which takes the settings. Once the window is open the clean-up belongs to
    // the screen; if it fails to open, it is run here.
    screen.OnUnload = unload;
    if (!windows->Open<EventsBookStoryScreenController>(screen, false)) {
        unload();
        return false;
    }
    return true;
}

bool SubControllerUi::IsValidLocalization(BookStoryEvent& event, int storyPicturesCount) {
    bool valid = true;
    const auto resources = event.Packages().GetDownloadedPackage(PackageType::Resources);
    // Pages count from 1, so three pictures need um_book_story_text_1 to um_book_story_text_3. The
    // loop goes on after a gap so that one pass reports them all.
    for (int page = 1; page <= storyPicturesCount; ++page) {
        const std::string key = "um_book_story_text_" + std::to_string(page);
        if (Text(event.EventId(), key).empty()) {
            // Package id 0 stands in when the package is not downloaded.
            EventsBookStoryAnalytics::InvalidLocalizationInPackage(
                PackageType::Resources, resources ? resources->PackageId : 0, event.EventId(), key);
            valid = false;
        }
    }
    return valid;
}

void SubControllerUi::TryOpenEventScreenFromBanner(Reason reason, std::uint32_t eventId) {
    // The loading screen a tap opened goes before the screen or the alert.
    CloseLoadingScreen();
    if (reason == Reason::Success) {
        // A finished download does not mean the screen can open: a book that fails a check lands
        // on the start screen with the general alert.
        if (!OpenEventScreenInternal(eventId, BannerPlacement, true, false)) {
            OpenStartScreen();
            OpenAlertPopup(Alert::SomethingWrong, BannerPlacement, eventId);
        }
        return;
    }
    // Opened for each failure, also for one that gets no alert, so the player is not left without
    // a screen once the loading screen has closed.
    OpenStartScreen();
    switch (reason) {
    case Reason::Error:
        OpenAlertPopup(Alert::SomethingWrong, BannerPlacement, eventId);
        break;
    case Reason::NoSpace:
        OpenAlertPopup(Alert::NoDiskSpace, BannerPlacement, eventId);
        break;
    case Reason::NoInternet:
        OpenAlertPopup(Alert::NoInternet, BannerPlacement, eventId);
        break;
    default:
        // A bad file has nothing the player can do about it.
        break;
    }
}

bool SubControllerUi::OpenAlertPopup(Alert type, const std::string&, std::uint32_t eventId) {
    Core::SubControllerUi* ui = FrameworkUi();
    BookStoryEvent* event = Event(eventId);
    // An event that left the list has no analytics identity to show an alert with.
    if (!ui || !event) {
        return false;
    }
    VaneUI::IWindowsManager* windows = Windows();
    // Without a windows manager there is no top window to look at, and the framework is still
    // asked to show the alert.
    if (const VaneUI::WindowControllerPtr top = windows ? windows->GetTop() : nullptr;
        top && SubControllerUiPopups::IsEventPopup(top.get())) {
        return false;
    }
    const auto [overrideSorting, sortingIndex] = _popups.GetPopupsOverrideSettings();
    // One handler serves both buttons. It holds `this`, so the alert must not outlive this object.
    const auto onClick = [this] {
        PlayClickSound();
        OpenStartScreen();
    };
    return ui->ShowAlertPopup(type, onClick, onClick, Core::Analytics::OpenPlacement::g_event_banner_active,
                              event->AnalyticsMeta(), event->Progress().ContentSegment(), {}, overrideSorting,
                              sortingIndex, true);
}

// Without the framework this returns false and `onClosed` is dropped without being called, so the
// caller must not wait for it.
bool SubControllerUi::OpenLoadingScreen(BookStoryEvent& event, std::function<void()> onClosed) {
    Core::SubControllerUi* ui = FrameworkUi();
    return ui && ui->ShowLoadingScreen(std::move(onClosed), event.AnalyticsMeta());
}

// Does nothing without the framework, so TryOpenEventScreenFromBanner can call it first without
// checking.
void SubControllerUi::CloseLoadingScreen() {
    if (Core::SubControllerUi* ui = FrameworkUi()) {
        ui->CloseLoadingScreen();
    }
}

void SubControllerUi::OpenStartScreen() {
    if (Core::SubControllerUi* ui = FrameworkUi()) {
        ui->OpenStartScreen();
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
