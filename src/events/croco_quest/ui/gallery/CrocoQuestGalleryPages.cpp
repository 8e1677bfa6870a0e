#include "events/croco_quest/ui/gallery/CrocoQuestGalleryPages.h"

#include "base/Subscription.h"
#include "core/runtime/CTime.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/ui/CrocoQuestBannerTemplate.h"
#include "events/croco_quest/ui/CrocoQuestEventBanner.h"
#include "events/croco_quest/ui/CrocoQuestPausePopupScaler.h"
#include "events/croco_quest/ui/CrocoQuestPausePopupVc.h"
#include "events/croco_quest/ui/CrocoQuestPopupTemplates.h"
#include "events/croco_quest/ui/CrocoQuestWelcomePopupScaler.h"
#include "events/croco_quest/ui/CrocoQuestWelcomePopupVc.h"
#include "events/croco_quest/ui/gallery/CrocoQuestGalleryCards.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenDebug.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenTemplate.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenVc.h"
#include "events/framework/ui/banners/SimpleBannerHolder.h"
#include "events/framework/ui/gallery/EventKitBannerPage.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/TextComponentExt.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;

constexpr const char* PageTemplateName = "gallery.croco.Page";

// What the page's window opens and where it reports, alive while it shows.
struct CrocoPageServices {
    VaneUI::WindowsManager* Manager = nullptr;
    std::function<void(const std::string&)> Print;
    // The sample texts in the page's language, shaped for display.
    std::function<std::string(const char*)> Text;
    bool IsArabic = false;
    // The developer panel over the race screen last opened, which nothing
    // in the game builds.
    std::unique_ptr<CrocoQuestEventScreenDebug> Debug;
};
struct CrocoPageSlot {
    std::weak_ptr<CrocoPageServices> Services;
};
std::weak_ptr<CrocoPageServices>& Services() {
    return Corvane::Core::Runtime::Current().GetOrCreate<CrocoPageSlot>().Services;
}

void Report(const std::string& line) {
    if (const auto services = Services().lock()) {
        services->Print(line);
    }
}

Corvane::Core::DateTime InTwoDays() {
    return Corvane::Core::CTime::Now().AddSeconds((2 * 24 + 5) * 3600 + 600);
}

// The retry of a lost game, 14 minutes from now.
Corvane::Core::DateTime RetryEnd() {
    return Corvane::Core::CTime::Now().AddSeconds(14 * 60);
}

// The sample text of `key` in the page's language, shaped for display;
// the key itself without the page.
std::string Sample(const char* key) {
    const auto services = Services().lock();
    return services && services->Text ? services->Text(key) : std::string(key);
}

void Write(TextComponent* text, const char* key) {
    if (text) {
        text->SetText(Sample(key));
        // Shaped in display order: a wrapped text's lines back in reading
        // order, as the popups do with the event's texts.
        const auto services = Services().lock();
        Localization::TextComponentExt::FixArabicLines(*text, services && services->IsArabic);
    }
}

void Write(const Handle<Core::CommonEventsLocalizedTextText>& field, const char* key) {
    if (Core::CommonEventsLocalizedTextText* localized = field.Get()) {
        Write(localized->_textField.Get(), key);
    }
}

// The popups have no event behind them here, so their texts are empty until
// the page writes samples once they are laid out, then sizes them again.
void FillWelcome(CrocoQuestWelcomePopupVc& popup) {
    Write(popup._title.Get(), "gallery_croco_welcome_title");
    Write(popup._text.Get(), "gallery_croco_welcome_text");
    Write(popup._toEventLabel.Get(), "gallery_croco_to_event");
    Write(popup._continueLabel.Get(), "gallery_croco_continue");
    if (CrocoQuestWelcomePopupScaler* scaler = popup._scaler.Get()) {
        scaler->ConfigureHeight(popup._crocoSpriteRt.Get(), popup._wavesRootRt.Get(),
                                popup._title ? popup._title->preferredHeight() : 0,
                                popup._text ? popup._text->preferredHeight() : 0);
    }
}

void FillPause(CrocoQuestPausePopupVc& popup) {
    Write(popup._textTitle.Get(), "gallery_croco_pause_title");
    Write(popup._textDescription.Get(), "gallery_croco_pause_text");
    Write(popup._textButtonOk.Get(), "gallery_croco_ok");
    if (CrocoQuestPausePopupScaler* scaler = popup._scaler.Get()) {
        scaler->ConfigureHeight(popup._textTitle ? popup._textTitle->preferredHeight() : 0,
                                popup._textDescription ? popup._textDescription->preferredHeight() : 0);
    }
}

template <class Popup> void AfterShown(Popup* popup, void (*fill)(Popup&)) {
    if (!popup) {
        return;
    }
    // The game's windows turn over in a right-to-left language, and the
    // popups' labels turn back; this page's manager does not, so the popup
    // turns itself.
    if (!popup->gameObject()->template GetComponent<Localization::TransformArabicFixer>()) {
        popup->gameObject()->template AddComponent<Localization::TransformArabicFixer>();
    }
    popup->gameObject()->template AddComponent<AfterLayout>()->Run = [popup, fill] { fill(*popup); };
}

// The welcome popup's buttons leave closing to their handlers, as the
// module's do.
void CloseWelcome(const char* line) {
    Report(line);
    if (const auto services = Services().lock()) {
        services->Manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestWelcomePopupVc>(), true);
    }
}

void OpenWelcome() {
    const auto services = Services().lock();
    if (!services) {
        return;
    }
    CrocoQuestWelcomePopupSettings settings;
    settings.FinishDateTime = InTwoDays();
    settings.OnToEventButtonClick = [] { CloseWelcome("welcome: to event"); };
    settings.OnContinueButtonClick = [] { CloseWelcome("welcome: continue"); };
    settings.OnClosed = [] { Report("welcome: closed"); };
    const auto popup = services->Manager->Open<CrocoQuestWelcomePopupVc>(settings, true);
    AfterShown<CrocoQuestWelcomePopupVc>(popup.get(), &FillWelcome);
}

constexpr std::uint32_t RaceLevels = 7;

// The levels' sample text ("3/7 levels") with `won` levels.
std::string LevelsText(std::uint32_t won) {
    std::string text = Sample("gallery_croco_card_levels");
    if (const auto at = text.find("3/7"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(won) + "/" + std::to_string(RaceLevels));
    }
    return text;
}

// The race's sample standing at `won` levels: the rivals A to F shown but
// those out by then (one a level from the second on), and the unshown ones
// in the count (nine, two fewer a level).
CrocoQuestRacePicture::Standing RaceStanding(std::uint32_t won) {
    CrocoQuestRacePicture::Standing standing{RaceLevels, won, 0, {}};
    const std::uint32_t out = won > 1 ? won - 1 : 0;
    for (std::uint32_t key = 1 + out; key <= 6; ++key) {
        standing.Shown.emplace_back(key, std::string(1, static_cast<char>('A' + key - 1)));
    }
    standing.Rivals = static_cast<std::uint32_t>(standing.Shown.size()) + (won < 5 ? 9 - 2 * won : 0);
    return standing;
}

// The players still racing of the sample's (the player and the rivals).
std::string PlayersText(const CrocoQuestRacePicture::Standing& standing, bool playerIn) {
    const std::uint32_t total = 1 + RaceStanding(0).Rivals;
    return std::to_string(standing.Rivals + (playerIn ? 1 : 0)) + "/" + std::to_string(total);
}

void OpenRaceAt(std::uint32_t from, bool lost);

// Opens the race once the screen before it has gone: a window of its kind
// still hiding would take the opening itself.
void OpenRaceOnceClosed(std::uint32_t from, bool lost, Handle<GameObject> before) {
    if (const GameObject* hiding = before.Get(); hiding && hiding->activeInHierarchy()) {
        Engine::Tweens::DelayedCall(0.05f, [from, lost, before] { OpenRaceOnceClosed(from, lost, before); });
        return;
    }
    OpenRaceAt(from, lost);
}

// The developer panel's moves, each the step from the standing now shown:
// one level won, every level but the last two (then the last but one won)
// or but the last (then the last won), or a lost level.
void MoveRace(std::uint32_t from, bool lost) {
    const auto services = Services().lock();
    if (!services) {
        return;
    }
    services->Debug.reset();
    const auto shown = std::dynamic_pointer_cast<CrocoQuestEventScreenVc>(services->Manager->GetTop());
    const Handle<GameObject> before = shown ? shown->gameObject() : nullptr;
    services->Manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), false);
    OpenRaceOnceClosed(std::min(from, RaceLevels - 1), lost, before);
}

void AddDebugPanel(CrocoQuestEventScreenVc& screen, std::uint32_t from, bool lost) {
    const auto services = Services().lock();
    if (!services) {
        return;
    }
    // A screen opened again keeps its object, and the panel of its last opening.
    if (Engine::Transform* old = screen.transform()->Find("Debug")) {
        Engine::Object::DestroyImmediate(old->gameObject());
    }
    Engine::RectTransform* root =
        // Pivoted at its middle, so a mirrored screen keeps it on the edge.
        Placed("Debug", screen.transform(), {0, 0.5f}, {0.5f, 0.5f}, {36, 40}, {64, 260});
    // Where the shown step leaves the race.
    const std::uint32_t now = lost ? from : from + 1;
    const auto move = [](const char* what, std::uint32_t at, bool lose) {
        return [what, at, lose] {
            Report(std::string("debug: ") + what);
            // Not from within the press: the move drops the panel whose
            // button runs this.
            Engine::Tweens::DelayedCall(0, [at, lose] { MoveRace(at, lose); });
        };
    };
    services->Debug = std::make_unique<CrocoQuestEventScreenDebug>(
        root, 7001, move("go +1", now, false), move("go all", RaceLevels - 1, false),
        move("go all-1", RaceLevels - 2, false), move("go lose", now, true));
    services->Debug->Subscribe();
}

// The race stepping from `from` levels won: a win drops the next shown
// rival and unshown bots, a loss drops the player.
void OpenRaceAt(std::uint32_t from, bool lost) {
    const auto services = Services().lock();
    if (!services) {
        return;
    }
    CrocoQuestEventScreenSettings settings;
    settings.Title = Sample("gallery_croco_card_title");
    settings.Progress = LevelsText(from);
    settings.LevelsLabel = Sample("gallery_croco_levels");
    settings.PlayersLabel = Sample("gallery_croco_players");
    settings.WithFade = true;
    settings.PlayText = Sample("gallery_croco_play");
    settings.Standing = RaceStanding(from);
    settings.Markers.UserName = Sample("gallery_croco_me");
    CrocoQuestScreenStep step;
    step.UserFailed = lost;
    const std::uint32_t to = lost ? from : from + 1;
    const CrocoQuestRacePicture::Standing after = RaceStanding(to);
    step.ProgressAfter = LevelsText(to);
    step.PlayersAfter = PlayersText(after, !lost);
    step.RivalsAfter = after.Rivals;
    step.FailedKeys = std::vector<std::uint32_t>{};
    for (const auto& [key, letter] : settings.Standing.Shown) {
        if (std::ranges::find(after.Shown, std::pair{key, letter}) == after.Shown.end()) {
            step.FailedKeys->push_back(key);
        }
    }
    step.RealFailed = settings.Standing.Rivals - after.Rivals;
    settings.Players = PlayersText(settings.Standing, true);
    settings.Step = step;
    settings.OnPlay = [] { Report("race: play"); };
    const auto screen = services->Manager->Open<CrocoQuestEventScreenVc>(settings, true);
    // Turned over in a right-to-left language as the game's windows turn.
    if (screen && !screen->gameObject()->GetComponent<Localization::TransformArabicFixer>()) {
        screen->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    }
    if (screen) {
        AddDebugPanel(*screen, from, lost);
    }
}

// The race at fixed standings: the group jumping on from the second
// crocodile to the third of seven, or at the last win from the last
// crocodile to the finish, which pulses.
void OpenRace(bool finish) {
    OpenRaceAt(finish ? RaceLevels - 1 : 2, false);
}

void OpenPause() {
    const auto services = Services().lock();
    if (!services) {
        return;
    }
    CrocoQuestPausePopupSettings settings;
    settings.OnClosed = [] { Report("pause: ok"); };
    const auto popup = services->Manager->Open<CrocoQuestPausePopupVc>(settings, true);
    if (popup) {
        if (Core::CommonUiTimer* timer = popup->_timer.Get()) {
            timer->StartTimer(RetryEnd(), false);
        }
    }
    AfterShown<CrocoQuestPausePopupVc>(popup.get(), &FillPause);
}

class CrocoPageView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<CrocoPageView>& d) {
        d.Base<VaneUI::AbstractWindowView>()
            .Reference(&CrocoPageView::ActiveBanner)
            .Reference(&CrocoPageView::PauseBanner)
            .Reference(&CrocoPageView::Welcome)
            .Reference(&CrocoPageView::Pause)
            .Reference(&CrocoPageView::Race)
            .Reference(&CrocoPageView::RaceFinish)
            .Reference(&CrocoPageView::CardsOpen)
            .Reference(&CrocoPageView::Cards)
            .Reference(&CrocoPageView::CardsBack);
    }
    Handle<CrocoQuestEventBanner> ActiveBanner;
    Handle<CrocoQuestEventBanner> PauseBanner;
    Handle<Button> Welcome;
    Handle<Button> Pause;
    Handle<Button> Race;
    Handle<Button> RaceFinish;
    // The result screen's cards, over the page while shown.
    Handle<Button> CardsOpen;
    Handle<GameObject> Cards;
    Handle<Button> CardsBack;

protected:
    void OnUnsubscribe() override {}
};

CrocoQuestEventBanner* PlaceBanner(RectTransform* strip) {
    return Core::EventKit::PlaceBanner<CrocoQuestEventBanner>(strip, BannerTemplateName);
}

// A banner with no event behind it, shown in the view asked for, with
// sample texts and a running countdown.
void ShowBanner(CrocoQuestEventBanner* banner, bool pause) {
    auto* holder = banner ? banner->GetComponentInParent<Core::SimpleBannerHolder>() : nullptr;
    if (!holder) {
        return;
    }
    banner->Configure(*holder, 7001);
    Write(banner->_localizedTitle, "gallery_croco_banner_title");
    Write(banner->_localizedPauseTitle, "gallery_croco_banner_pause");
    Write(banner->_localizedButton, "gallery_croco_play");
    if (GameObject* active = banner->_stateActive.Get()) {
        active->SetActive(!pause);
    }
    if (GameObject* paused = banner->_statePause.Get()) {
        paused->SetActive(pause);
    }
    const auto& timer = pause ? banner->_pauseTimer : banner->_timer;
    if (Core::CommonUiTimer* countdown = timer.Get()) {
        countdown->StartTimer(pause ? RetryEnd() : InTwoDays(), false);
    }
    // With no event the banner leaves its holder hidden: the page shows it.
    banner->Show({});
    holder->DoAnimationShow(false, {});
}

// The menu's strip of banners and the buttons that open the popups; the
// banners' play buttons report their presses.
class CrocoPageWindow final : public VaneUI::AbstractWindowController<CrocoPageView> {
public:
    std::string ScreenId() const override { return "CrocoGallery"; }

protected:
    void OnSubscribe() override {
        CrocoPageView* view = View();
        ShowBanner(view->ActiveBanner.Get(), false);
        ShowBanner(view->PauseBanner.Get(), true);
        const std::pair<Handle<CrocoQuestEventBanner>, const char*> banners[] = {
            {view->ActiveBanner, "active banner: play"}, {view->PauseBanner, "pause banner: play"}};
        for (const auto& [banner, line] : banners) {
            if (Button* play = banner ? banner->_button.Get() : nullptr) {
                _presses.push_back(play->onClick().Subscribe([said = line] { Report(said); }));
            }
        }
        if (Button* welcome = view->Welcome.Get()) {
            _presses.push_back(welcome->onClick().Subscribe([] { OpenWelcome(); }));
        }
        if (Button* race = view->Race.Get()) {
            _presses.push_back(race->onClick().Subscribe([] { OpenRace(false); }));
        }
        if (Button* finish = view->RaceFinish.Get()) {
            _presses.push_back(finish->onClick().Subscribe([] { OpenRace(true); }));
        }
        if (Button* pause = view->Pause.Get()) {
            _presses.push_back(pause->onClick().Subscribe([] { OpenPause(); }));
        }
        const Handle<GameObject> cards = view->Cards;
        for (const auto& [button, shown] :
             {std::pair{view->CardsOpen, true}, std::pair{view->CardsBack, false}}) {
            if (Button* press = button.Get()) {
                _presses.push_back(press->onClick().Subscribe([cards, show = shown] {
                    Report(show ? "cards: open" : "cards: back");
                    if (GameObject* shownCards = cards.Get()) {
                        shownCards->SetActive(show);
                    }
                }));
            }
        }
    }
    void OnUnsubscribe() override { _presses.clear(); }

private:
    std::vector<Base::Subscription> _presses;
};

// The page's own buttons, in English: the page is not mirrored, so their
// labels must not mirror themselves in a right-to-left language.
Button* PageButton(Transform* parent, const char* text, Vector2 at, Vector2 size) {
    Button* button = PlainButton(parent, text, at, size, Color::FromBytes(0x27, 0xAE, 0x60));
    for (auto* fixer : button->gameObject()->GetComponentsInChildren<Localization::TextArabicFixer>(true)) {
        Object::DestroyImmediate(fixer);
    }
    return button;
}

GameObject* BuildWindow(Transform* parent, const Localization::LocalizationControllerBase& texts) {
    auto* view = ViewRootObject("CrocoPage", parent)->AddComponent<CrocoPageView>();
    Fill(Stretched("Background", view->transform()), Color::FromBytes(0xF4, 0xF6, 0xFA));
    view->ActiveBanner =
        PlaceBanner(Placed("Active", view->transform(), {0.5f, 1}, {0.5f, 1}, {0, -60}, {335, 110}));
    view->PauseBanner =
        PlaceBanner(Placed("Pause", view->transform(), {0.5f, 1}, {0.5f, 1}, {0, -190}, {335, 110}));
    view->Welcome = PageButton(view->transform(), "Welcome popup", {0, -330}, {260, 52});
    view->Pause = PageButton(view->transform(), "Pause popup", {0, -400}, {260, 52});
    view->CardsOpen = PageButton(view->transform(), "Result cards", {0, -470}, {260, 52});
    view->Race = PageButton(view->transform(), "Race screen", {0, -540}, {260, 52});
    view->RaceFinish = PageButton(view->transform(), "Race finish", {0, -605}, {260, 52});
    GameObject* cards = BuildSampleCards(
        view->transform(), [&texts](const char* key) { return PageText(texts, key); }, texts.IsArabic());
    view->CardsBack = PageButton(cards->transform(), "Back", {0, -610}, {200, 44});
    cards->SetActive(false);
    view->Cards = cards;
    return view->gameObject();
}

std::shared_ptr<CrocoPageServices> BuildPage(const GalleryPageRun& run) {
    RegisterBanner();
    RegisterPopups([]() -> CrocoQuestController* { return nullptr; });
    RegisterEventScreen({}, run.Assets);
    const std::shared_ptr<const Localization::LocalizationControllerBase> texts = run.Texts;
    TemplateRegistry::Register<CrocoPageView>(
        PageTemplateName, [texts](Transform* parent) { return BuildWindow(parent, *texts); });
    auto services = std::make_shared<CrocoPageServices>();
    services->Print = run.Printer();
    services->Text = [texts](const char* key) { return PageText(*texts, key); };
    services->IsArabic = texts->IsArabic();
    services->Manager = StartWindowsManager("CrocoQuestPage", {PageTemplateName});
    auto popups = std::make_shared<VaneUI::UiSceneSettings>();
    for (const char* name : {WelcomePopupTemplateName, PausePopupTemplateName, EventScreenTemplateName}) {
        popups->Phone().AddViewController(TemplateReference::ByName(name));
    }
    services->Manager->AddUiSceneSettings(popups);
    Services() = services;
    services->Manager->Open<CrocoPageWindow>();
    return services;
}

} // namespace

void RegisterCrocoQuestGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    pages.Register(MakeGalleryPage(
        "croco", [](const GalleryPageRun& run) -> GalleryPageState { return BuildPage(run); },
        "--headless --script tests/data/croco_gallery.script"));
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Gallery
