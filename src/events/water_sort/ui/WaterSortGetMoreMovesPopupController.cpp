/*
 * Builds the get-more-moves popup's templates and runs an open window of it. Open stores the data
 * and makes the body, and ShowLogic then fills in the icon, texts and layout and reports the show.
 * The two buttons lead to Play and Back. The window keeps only the event's id and looks the event
 * up again at each use, so an event that has gone is met as a null pointer and not as a stale one.
 * The template names have to be registered before a window can be built from them.
 */
#include "events/water_sort/ui/WaterSortGetMoreMovesPopupController.h"

#include "engine/Canvas.h"
#include "engine/CanvasSystem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/EventKitPopupParts.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortGetMoreMovesPopupScaler.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
namespace P = Core::CommonPopupTemplateParts;

constexpr Color IconColor = Color::FromBytes(0x3E, 0xA8, 0xE6);

// The play button's rectangle in screen units, the game's start animation
// starts from.
ScreenRect RectOf(const RectTransform& rt) {
    const Engine::Rect box = Engine::CanvasSystem::WorldBounds(&rt);
    return {box.x, box.y, box.width, box.height};
}

// Template of the default body. The root stretches over the parent it is given, while the icon has
// a fixed size of 140 by 140 around the centre, so a resized content block moves the icon without
// scaling it.
GameObject* BuildBody(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("GetMoreMovesBody", parent);
    RectTransform* rt = root->rectTransform();
    rt->Stretch();
    auto* content = root->AddComponent<WaterSortGetMoreMovesPopupContent>();
    RectTransform* icon = GameObject::Create("AppIcon", root->transform())->rectTransform();
    icon->SetAnchorMin({0.5f, 0.5f});
    icon->SetAnchorMax({0.5f, 0.5f});
    icon->SetSizeDelta({140, 140});
    // This picture stays when SetImages finds no event or no sprite.
    content->AppIconImage = P::Rounded(icon, P::Themed("um_sort_more_moves_icon", IconColor));
    return root;
}

// Title, body (the picture), text, then play over cancel; the scaler
// places them from the title's and the text's heights.
GameObject* BuildPopup(Engine::Transform* parent) {
    GameObject* root = P::Root("WaterSortGetMoreMovesPopup", parent);
    auto* popup = root->AddComponent<WaterSortGetMoreMovesPopupController>();
    const P::Frame frame = P::MakeFrame(root, *popup);
    // The handles filled from here on are the ones DescribeCopy lists; the code below reaches the
    // children through them and not by name.
    popup->_canvas = frame.Canvas;
    const auto [title, titleText] = Core::EventKit::PopupTitle(frame.Body, 28);
    popup->_title = titleText;
    RectTransform* content = P::TopBlock("Content", frame.Body, 172, 0);
    content->SetAnchoredPosition({0, -84});
    popup->_contentParent = content;
    const auto [text, textText] = Core::EventKit::PopupText("Text", frame.Body, 20);
    text->SetAnchoredPosition({0, -272});
    popup->_text = textText;
    const auto play = Core::EventKit::MainButton("PlayButton", frame.Body, 86);
    popup->_playButton = play.Button;
    popup->_playText = play.Label;
    const auto cancel = Core::EventKit::SecondButton("CancelButton", frame.Body);
    popup->_cancelButton = cancel.Button;
    popup->_cancelText = cancel.Label;
    auto* scaler = root->AddComponent<WaterSortGetMoreMovesPopupScaler>();
    // The scaler gets the same rectangles whose handles or texts the popup holds, so the positions
    // set above are only starting values until UpdateView runs it.
    scaler->_popupRt = frame.Body;
    scaler->_titleRect = title;
    scaler->_contentRect = content;
    scaler->_textRect = text;
    popup->_scaler = scaler;
    return root;
}

} // namespace

void WaterSortGetMoreMovesPopupContent::DescribeCopy(
    Engine::CopyDescription<WaterSortGetMoreMovesPopupContent>& d) {
    d.Base<Engine::Behaviour>().Reference(&WaterSortGetMoreMovesPopupContent::AppIconImage);
}

// Lists each handle that BuildPopup fills; a new one has to be added here as well. The data, the
// body and the subscriptions are left out because they belong to one opened window and not to the
// template.
void WaterSortGetMoreMovesPopupController::DescribeCopy(
    Engine::CopyDescription<WaterSortGetMoreMovesPopupController>& d) {
    d.Base<Core::CommonEventCorePopupVcBase>()
        .Reference(&WaterSortGetMoreMovesPopupController::_scaler)
        .Reference(&WaterSortGetMoreMovesPopupController::_canvas)
        .Reference(&WaterSortGetMoreMovesPopupController::_title)
        .Reference(&WaterSortGetMoreMovesPopupController::_text)
        .Reference(&WaterSortGetMoreMovesPopupController::_playButton)
        .Reference(&WaterSortGetMoreMovesPopupController::_playText)
        .Reference(&WaterSortGetMoreMovesPopupController::_cancelButton)
        .Reference(&WaterSortGetMoreMovesPopupController::_cancelText)
        .Reference(&WaterSortGetMoreMovesPopupController::_contentParent);
}

// The data is copied on each call, so a later Open can change the event or the sorting. The body
// is not replaced: once it exists, another ContentView has no effect. If the name was empty or not
// registered, no body is made, and a later Open tries again.
void WaterSortGetMoreMovesPopupController::Open(const WaterSortGetMoreMovesPopupData& data) {
    _data = data;
    if (data.Ui) {
        SetUi(data.Ui->FrameworkUi());
    }
    if (_content.Get() || data.ContentView.empty() || !Engine::TemplateRegistry::Find(data.ContentView)) {
        return;
    }
    if (GameObject* body =
            Engine::TemplateReference::ByName(data.ContentView).Instantiate(_contentParent.Get(), {})) {
        // Stays null when the template's root has no content component; SetImages then has no icon
        // to fill.
        _content = body->GetComponent<WaterSortGetMoreMovesPopupContent>();
    }
}

// The callbacks capture this window, so their subscriptions are kept in members and dropped in
// OnUnsubscribe.
void WaterSortGetMoreMovesPopupController::OnSubscribe() {
    if (Engine::Button* play = _playButton.Get()) {
        _play = play->onClick().Subscribe([this] { Play(); });
    }
    if (Engine::Button* cancel = _cancelButton.Get()) {
        _cancel = cancel->onClick().Subscribe([this] { Back(); });
    }
}

void WaterSortGetMoreMovesPopupController::OnUnsubscribe() {
    _play.Reset();
    _cancel.Reset();
}

// Runs after Open, since the images, texts and report all depend on the stored data. The callback
// is moved into the base call and must not be used after it.
void WaterSortGetMoreMovesPopupController::ShowLogic(std::function<void()> onComplete) {
    Core::CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    SetImages();
    UpdateView();
    IWaterSortEvent* ev = _data && _data->Ui ? _data->Ui->FindEvent(_data->EventId) : nullptr;
    if (const WaterSortAnalyticsSource* reports = ev ? ev->Reports() : nullptr) {
        WaterSortAnalytics::OnScreenShow(*reports, WaterSortAnalytics::ScreenType::g_get_more_moves,
                                         "g_event_screen");
    }
}

void WaterSortGetMoreMovesPopupController::SetImages() {
    IWaterSortEvent* ev = _data && _data->Ui ? _data->Ui->FindEvent(_data->EventId) : nullptr;
    WaterSortGetMoreMovesPopupContent* content = _content.Get();
    Engine::Image* icon = content ? content->AppIconImage.Get() : nullptr;
    if (!ev || !icon) {
        return;
    }
    // Without the bundle's or the module's icon the body keeps its template's.
    if (auto sprite = _data->Ui->GetPopupIcon(*ev)) {
        icon->SetSprite(std::move(sprite));
        // The template's picture was made with IconColor; white keeps that colour from tinting the
        // event's own sprite.
        icon->SetColor(Color::white());
    }
}

// The order matters: width first, then the texts, then the height. A text's preferred height
// depends on the width it wraps in and on the words it holds, so measuring earlier would give the
// scaler heights of the old layout.
void WaterSortGetMoreMovesPopupController::UpdateView() {
    if (!_data) {
        return;
    }
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetOverrideSorting(_data->IsOverrideSorting);
        canvas->SetSortingOrder(_data->SortingIndex);
    }
    WaterSortGetMoreMovesPopupScaler* scaler = _scaler.Get();
    if (scaler) {
        // The cast gives null when the parent is missing or is not a RectTransform, and the scaler
        // is handed that null.
        scaler->ConfigureWidth(dynamic_cast<RectTransform*>(transform()->parent()));
    }
    // Sets a text and returns its height. Without the module's UI the template's text stays and is
    // still measured; a missing field counts as 0 high. The button labels need no measuring, so
    // their results are dropped.
    const auto show = [this](Engine::TextComponent* field, const char* key) {
        if (field && _data->Ui) {
            field->SetText(_data->Ui->Text(_data->EventId, key));
        }
        return field ? field->preferredHeight() : 0.0f;
    };
    const float title = show(_title.Get(), "um_sort_more_moves_title");
    const float text = show(_text.Get(), "um_sort_more_moves_text");
    show(_playText.Get(), "um_sort_more_moves_play");
    show(_cancelText.Get(), "um_sort_more_moves_cancel");
    if (scaler) {
        scaler->ConfigureHeight(title, text);
    }
}

// Without the event nothing happens at all, not even the click sound or the report. Otherwise the
// press is reported and sounded first, before the window flow changes.
void WaterSortGetMoreMovesPopupController::Play() {
    SubControllerUi* ui = _data ? _data->Ui : nullptr;
    IWaterSortEvent* ev = ui ? ui->FindEvent(_data->EventId) : nullptr;
    if (!ev) {
        return;
    }
    if (const WaterSortAnalyticsSource* reports = ev->Reports()) {
        WaterSortAnalytics::OnScreenAction(*reports, WaterSortAnalytics::ScreenType::g_get_more_moves,
                                           WaterSortAnalytics::ScreenAction::play);
    }
    ui->PlayClick();
    // A finished event has no level left to start, so this case must return before the request
    // below.
    if (ev->GeneralState() == WaterSortGeneralState::Finished) {
        ui->OpenStartScreen();
        return;
    }
    // The start request also works without a rectangle: it gets nullopt when the button's handle
    // is empty.
    const RectTransform* play = _playButton ? _playButton->gameObject()->rectTransform() : nullptr;
    ui->RequestLevelStart(*ev, play ? std::optional(RectOf(*play)) : std::nullopt);
}

// Unlike Play, this goes on without the event: only the report is skipped, so the player can still
// leave the popup after the event has gone. The sound needs the module's UI and the step back
// needs the window manager, and each is checked on its own.
void WaterSortGetMoreMovesPopupController::Back() {
    SubControllerUi* ui = _data ? _data->Ui : nullptr;
    IWaterSortEvent* ev = ui ? ui->FindEvent(_data->EventId) : nullptr;
    if (const WaterSortAnalyticsSource* reports = ev ? ev->Reports() : nullptr) {
        WaterSortAnalytics::OnScreenAction(*reports, WaterSortAnalytics::ScreenType::g_get_more_moves,
                                           WaterSortAnalytics::ScreenAction::cancel);
    }
    if (ui) {
        ui->PlayClick();
    }
    if (Manager()) {
        Manager()->Back();
    }
}

// Has to run before the first Open that names the default body, because Open looks the name up in
// the registry and otherwise leaves the popup without a body.
void RegisterGetMoreMovesPopup() {
    Engine::TemplateRegistry::Register<WaterSortGetMoreMovesPopupContent>(GetMoreMovesBodyView, BuildBody);
    Engine::TemplateRegistry::Register<WaterSortGetMoreMovesPopupController>(
        WaterSortGetMoreMovesPopupController::TemplateName, BuildPopup);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
