/*
 * Shows the avatar that a tournament prize offers, with a text on how to win it and a countdown to
 * the tournament's end. Open() stores the settings and asks for the picture, and ShowLogic() later
 * fills the timer and the description before the layout configurator measures them. Update() then
 * refreshes the countdown about once a second until it reaches zero. The picture is on loan from
 * the avatar controller, so hiding, reopening and destroying hand it back, and an opening counter
 * tells late answers from current ones.
 */
#include "tournaments/ui/popups/TournamentsAvatarsPromotionPopup.h"

#include "avatars/ui/AvatarsContent.h"
#include "engine/Canvas.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/text/TextInfo.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/TextComponentExt.h"
#include "tournaments/content/FormatterUtils.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAvatarTicket.h"
#include "tournaments/stats/TournamentsAnalytics.h"
#include "tournaments/ui/screens/TournamentsCalibrationTexts.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace A = TournamentsAnalytics;
using Popup = TournamentsAvatarsPromotionPopup;
using Configurator = TournamentsAvatarsPromotionPopupLayoutConfigurator;

namespace {

constexpr float PromotionPreferredWidth = 327;
constexpr float PromotionMinWidth = 288;
constexpr float PromotionPaddingLeftRight = 16;
constexpr float BaseHeight = 448;
constexpr float OneLineHeight = 20;

// The count comes from the last built mesh, so LayOut() must have run on the text first. An empty
// text still takes one line's room.
int PromotionLineCount(const Engine::TextComponent* text) {
    return text ? std::max(1, text->textInfo().lineCount) : 1;
}

// The mesh is rebuilt at once because UpdateLayout() reads the line counts in the same call and
// cannot wait for a later frame.
void LayOut(Engine::TextComponent* text, bool arabic) {
    if (text) {
        text->ForceMeshUpdate();
        Localization::TextComponentExt::FixArabicLines(*text, arabic);
    }
}

} // namespace

// A root 360 wide leaves 328 and gets the full 327; a root 340 wide leaves 308 and gets 308; a
// root 300 wide leaves 268 but still gets the minimum 288. With two title lines and three
// description lines the raise is 40 and the height is 448 + 40 + 20 = 508.
PromotionPopupLayout PromotionPopupLayout::For(float rootWidth, int titleLines, int descriptionLines) {
    const float available = rootWidth - 2 * PromotionPaddingLeftRight;
    PromotionPopupLayout layout;
    layout.Width = available >= PromotionPreferredWidth ? PromotionPreferredWidth
                                                        : std::max(available, PromotionMinWidth);
    layout.Raise = OneLineHeight * static_cast<float>(std::max(1, descriptionLines) - 1);
    // Extra title lines make the box taller but do not raise the main content; extra description
    // lines do both.
    layout.Height =
        BaseHeight + layout.Raise + OneLineHeight * static_cast<float>(std::max(1, titleLines) - 1);
    return layout;
}

// With no custom key, a give type other than the two handled here leaves the text empty.
std::string PromotionDescription(const Events::TournamentsAvatarInfo& prize, const std::string& customKey,
                                 const Localization::LocalizationControllerBase& texts) {
    std::string text;
    if (!customKey.empty()) {
        text = texts.GetValueByKey(customKey);
    } else if (prize.GiveType == TournamentsAvatarGiveType::PrizePlace) {
        text = TournamentsCalibrationTexts::FormatTolerant(
            texts.GetValueByKey("tournaments_promo_description_prize"), prize.MaxPlace);
    } else if (prize.GiveType == TournamentsAvatarGiveType::FirstPlace) {
        text = texts.GetValueByKey("tournaments_promo_description_first");
    }
    return ShapedText::ForLanguage(texts, std::move(text));
}

void Configurator::DescribeCopy(Engine::CopyDescription<Configurator>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&Configurator::_rootRt)
        .Reference(&Configurator::_contentRt)
        .Reference(&Configurator::_mainContentRt)
        .Reference(&Configurator::_descriptionText)
        .Reference(&Configurator::_titleText)
        .Reference(&Configurator::_timerText);
}

void Configurator::Initialize(std::shared_ptr<Localization::LocalizationControllerBase> localization) {
    _localization = std::move(localization);
}

void Configurator::UpdateLayout() {
    Engine::RectTransform* root = _rootRt.Get();
    Engine::RectTransform* content = _contentRt.Get();
    if (!root || !content) {
        return;
    }
    // The width first: the texts' lines depend on it.
    const float width = PromotionPopupLayout::For(root->rect().width, 1, 1).Width;
    content->SetSizeDelta({width, content->sizeDelta().y});
    const bool arabic = _localization && _localization->IsArabic();
    LayOut(_titleText.Get(), arabic);
    LayOut(_descriptionText.Get(), arabic);
    if (Engine::TextComponent* timer = _timerText.Get()) {
        timer->ForceMeshUpdate();
        Engine::RectTransform* rect = timer->rectTransform();
        rect->SetSizeDelta({timer->preferredWidth(), rect->sizeDelta().y});
    }
    const PromotionPopupLayout layout = PromotionPopupLayout::For(
        root->rect().width, PromotionLineCount(_titleText.Get()), PromotionLineCount(_descriptionText.Get()));
    content->SetSizeDelta({layout.Width, layout.Height});
    if (Engine::RectTransform* main = _mainContentRt.Get()) {
        if (!_mainContentTemplateY) {
            _mainContentTemplateY = main->anchoredPosition().y;
        }
        main->SetAnchoredPosition({main->anchoredPosition().x, *_mainContentTemplateY + layout.Raise});
    }
}

void Popup::DescribeCopy(Engine::CopyDescription<Popup>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&Popup::_windowCanvas)
        .Reference(&Popup::_okButton)
        .Reference(&Popup::_descriptionText)
        .Reference(&Popup::_loader)
        .Reference(&Popup::_avatarContainer)
        .Reference(&Popup::_avatarImage)
        .Reference(&Popup::_timerText)
        .Reference(&Popup::_layoutConfigurator);
}

Popup::TournamentsAvatarsPromotionPopup() : _ticket(std::make_shared<TournamentsAvatarTicket>()) {}
Popup::~TournamentsAvatarsPromotionPopup() = default;

void Popup::Open(const TournamentsPromotionArgs& args) {
    // The old picture goes back first, while _settings still names the controller that lent it.
    ReleasePicture();
    _settings = args;
    LoadPicture();
    const Events::TournamentEvent* tournament = _settings->Settings.CurrentTournament;
    if (tournament) {
        A::TournamentScreen(tournament->Name, A::PopupType::tr_avatar_prom, _settings->Settings.Placement,
                            -1);
    }
}

void Popup::LoadPicture() {
    // The answer may come at once, while this opening is not shown yet (a
    // picture the screen's gifts hold already): it belongs to the opening,
    // not to the shown state.
    const int opening = ++_opening;
    // These states are set before the request because an answer that comes at once runs
    // ShowPicture() inside LoadAvatar(), and its states must be the last.
    if (Engine::GameObject* loader = _loader.Get()) {
        loader->SetActive(true);
    }
    if (Engine::GameObject* container = _avatarContainer.Get()) {
        container->SetActive(false);
    }
    TournamentsAvatarController* avatars = _settings->Settings.AvatarController;
    if (!avatars) {
        return;
    }
    const std::uint32_t id = _settings->Settings.AvatarInfo.Id;
    Engine::Handle<Popup> self = this;
    // The ticket rides with the answer, so the controller may ask it about
    // a popup long gone.
    avatars->LoadAvatar(
        id,
        [self, id, avatars, opening, ticket = _ticket](const Corvane::Avatars::AvatarSpritePtr& sprite) {
            Popup* popup = self.Get();
            // If opening 3 asked and the popup hid meanwhile, the counter stands at 4 and the
            // picture is returned. A second answer to the same opening is returned too, so a held
            // picture is not overwritten without being given back.
            if (!popup || popup->_opening != opening || popup->_picture) {
                avatars->UnloadAvatarSprite(id, ticket.get(), sprite);
                return;
            }
            popup->_pictureId = id;
            popup->ShowPicture(sprite);
        },
        _ticket.get(), {});
}

// An answer without an engine sprite leaves the loader on and the container hidden, but the answer
// is still held for ReleasePicture().
void Popup::ShowPicture(const Corvane::Avatars::AvatarSpritePtr& sprite) {
    _picture = sprite;
    const auto engine = Corvane::Avatars::EngineSprite(sprite);
    if (Engine::Image* image = _avatarImage.Get()) {
        image->SetSprite(engine);
    }
    if (Engine::GameObject* container = _avatarContainer.Get()) {
        container->SetActive(engine != nullptr);
    }
    if (Engine::GameObject* loader = _loader.Get()) {
        loader->SetActive(engine == nullptr);
    }
}

// Hide and destroy may both come here; the second call finds no picture and does nothing, so a
// picture is returned once.
void Popup::ReleasePicture() {
    if (!_picture) {
        return;
    }
    if (TournamentsAvatarController* avatars = _settings ? _settings->Settings.AvatarController : nullptr) {
        avatars->UnloadAvatarSprite(_pictureId, _ticket.get(), _picture);
    }
    if (Engine::Image* image = _avatarImage.Get()) {
        image->SetSprite(nullptr);
    }
    _picture.reset();
}

void Popup::OnInit() {
    AbstractWindowViewController::OnInit();
}

void Popup::OnSubscribe() {
    AbstractWindowViewController::OnSubscribe();
    if (Engine::Button* button = _okButton.Get()) {
        _click = button->onClick().Subscribe([this] { OnCloseClicked(); });
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape([this] { OnCloseClicked(); });
    }
}

void Popup::OnUnsubscribe() {
    AbstractWindowViewController::OnUnsubscribe();
    _click.Reset();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape({});
    }
}

void Popup::ShowLogic(std::function<void()> onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    if (!_settings) {
        return;
    }
    if (Engine::Canvas* canvas = _windowCanvas.Get()) {
        canvas->SetOverrideSorting(_settings->Settings.OverrideSorting);
        canvas->SetSortingOrder(_settings->Settings.SortingOrder);
    }
    const TournamentsScreenServices* services = _settings->Services;
    if (!_formatter && services) {
        _formatter = std::make_unique<FormatterUtils>(services->Localization);
    }
    // Set before the first refresh, which clears it again when the tournament is already over.
    _timerRunning = true;
    RefreshTimer();
    ConfigureTexts();
    // The layout comes last because it measures the timer and description strings set just above.
    if (TournamentsAvatarsPromotionPopupLayoutConfigurator* layout = _layoutConfigurator.Get()) {
        layout->Initialize(services ? services->Localization : nullptr);
        layout->UpdateLayout();
    }
}

void Popup::ConfigureTexts() {
    const TournamentsScreenServices* services = _settings->Services;
    Engine::TextComponent* description = _descriptionText.Get();
    if (!description || !services || !services->Localization) {
        return;
    }
    description->SetText(PromotionDescription(
        _settings->Settings.AvatarInfo, _settings->Settings.CustomDescriptionKey, *services->Localization));
}

void Popup::Update() {
    if (!_timerRunning) {
        return;
    }
    // Unscaled time keeps the countdown going at its real pace when game time is slowed or paused.
    _timerLeft -= Engine::Time::unscaledDeltaTime();
    if (_timerLeft <= 0) {
        RefreshTimer();
    }
}

void Popup::RefreshTimer() {
    // The wait is reset before the checks, so a refresh that lacks something is tried again after
    // a second and not on every frame.
    _timerLeft = 1;
    const Events::TournamentEvent* tournament = _settings ? _settings->Settings.CurrentTournament : nullptr;
    Engine::TextComponent* text = _timerText.Get();
    if (!tournament || !text || !_formatter || !_settings->Settings.ServerNow) {
        return;
    }
    const std::int64_t now = _settings->Settings.ServerNow();
    // The rest is taken anew from the server clock each time, so frame timing adds no drift. With
    // a finish at 1000, a clock of 940 gives 60 seconds and a clock of 1010 gives 0, which stops
    // the countdown.
    const std::int64_t remaining = std::max<std::int64_t>(0, tournament->FinishDate - now);
    _formatter->Update();
    text->gameObject()->SetActive(true);
    text->SetText(_formatter->FormatTime(std::chrono::seconds(remaining)));
    if (remaining == 0) {
        _timerRunning = false;
    }
}

void Popup::HideLogic(std::function<void()> onComplete) {
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    _timerRunning = false;
    // A picture that comes after the hide is given back at once.
    ++_opening;
    ReleasePicture();
}

void Popup::OnCloseClicked() {
    // The callback is copied out before Back(), so it can still run if closing changes the
    // settings or the popup.
    std::function<void()> onClose = _settings ? _settings->Settings.OnCloseClicked : nullptr;
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Back();
    }
    if (onClose) {
        onClose();
    }
}

void Popup::OnDestroy() {
    // The picture goes back before the ticket is marked; answers still on their way carry a ticket
    // that then says the popup is gone.
    ReleasePicture();
    _ticket->Destroyed = true;
    AbstractWindowViewController::OnDestroy();
}

} // namespace Corvane::Tallyrun::Tournaments
