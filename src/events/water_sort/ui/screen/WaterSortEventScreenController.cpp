#include "events/water_sort/ui/screen/WaterSortEventScreenController.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/onboarding/WaterSortEventOnboardingController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/records/WaterSortEventLevelProgressDataModel.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

constexpr Color Sky = Color::FromBytes(0xE8, 0xF4, 0xFC);
constexpr Color Deep = Color::FromBytes(0x1F, 0x5F, 0xB8);
constexpr Color Glass = Color(1, 1, 1, 0.55f);
constexpr float FlaskWidth = 44;
constexpr float FlaskSpace = 16;
constexpr float LayerHeight = 34;

Color OfRgb(std::uint32_t rgb) {
    return Color::FromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                            static_cast<std::uint8_t>(rgb));
}

GameObject* BuildScreen(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("WaterSortEventScreen", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* screen = root->AddComponent<WaterSortEventScreenController>();
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Sky, true);
    GameObject* header = Node("Header", root->transform(), {0, 1}, {1, 1}, {0, 96}, {0, -48});
    Fill(header, Deep);
    screen->_title = ShrinksToFit(Label(Node("Title", header->transform(), {0, 0}, {1, 1}, {-120, 0}), 24,
                                        Color::white(), TextAlignmentOptions::Center),
                                  24);
    GameObject* moves = Node("Moves", root->transform(), {0.5f, 1}, {0.5f, 1}, {200, 32}, {0, -124});
    screen->_moves = Label(moves, 20, Palette::Ink, TextAlignmentOptions::Center);
    screen->_field = Node("Field", root->transform(), {0, 0.5f}, {1, 0.5f}, {0, 240})->rectTransform();
    GameObject* back = Node("BackButton", header->transform(), {0, 0.5f}, {0, 0.5f}, {48, 48}, {36, 0});
    Fill(back, Color(1, 1, 1, 0.15f), true);
    Label(Node("Glyph", back->transform(), {0, 0}, {1, 1}), 28, Color::white(), TextAlignmentOptions::Center,
          "\u2039");
    auto* backButton = back->AddComponent<Engine::Button>();
    backButton->SetTransition(Engine::Selectable::Transition::ColorTint);
    screen->_backButton = backButton;
    return root;
}

} // namespace

void WaterSortEventScreenController::DescribeCopy(Engine::CopyDescription<WaterSortEventScreenController>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&WaterSortEventScreenController::_title)
        .Reference(&WaterSortEventScreenController::_moves)
        .Reference(&WaterSortEventScreenController::_field)
        .Reference(&WaterSortEventScreenController::_backButton);
}

void WaterSortEventScreenController::Open(const WaterSortEventScreenData& data) { _data = data; }

void WaterSortEventScreenController::ShowLogic(std::function<void()> onComplete) {
    IWaterSortEvent* ev = _data && _data->Ui ? _data->Ui->FindEvent(_data->EventId) : nullptr;
    if (ev) {
        if (Engine::TextComponent* title = _title.Get()) {
            title->SetText(_data->Ui->Text(_data->EventId, "um_sort_title"));
        }
        if (Engine::TextComponent* moves = _moves.Get(); moves && ev->Progress()) {
            moves->SetText(_data->Ui->GetFormattedValue(_data->EventId, ev->Progress()->Currency(), false));
        }
        DrawField();
        if (const WaterSortAnalyticsSource* reports = ev->Reports()) {
            WaterSortAnalytics::OnScreenShow(*reports, WaterSortAnalytics::ScreenType::g_event_screen,
                                             _data->Placement);
        }
        if (WaterSortEventOnboardingController* onboarding = ev->Onboarding()) {
            onboarding->OpenEventScreen();
        }
    }
    VaneUI::AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void WaterSortEventScreenController::DrawField() {
    RectTransform* field = _field.Get();
    const WaterSortEventLevelProgressDataModel* level = _data ? _data->Level.get() : nullptr;
    if (!field || !level) {
        return;
    }
    for (int i = field->childCount() - 1; i >= 0; --i) {
        Engine::Object::Destroy(field->GetChild(i)->gameObject());
    }
    const auto& palette = _data->ScriptableData.FlaskColors.Colors;
    const auto count = static_cast<float>(level->Flasks.size());
    const float capacity = static_cast<float>(std::max<std::uint32_t>(level->FlasksCapacity, 1));
    float x = -(count * FlaskWidth + (count - 1) * FlaskSpace) / 2 + FlaskWidth / 2;
    for (const auto& flask : level->Flasks) {
        GameObject* glass = Node("Flask", field, {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {FlaskWidth, capacity * LayerHeight + 8}, {x, 0});
        Fill(glass, Glass, true);
        float y = 4;
        for (const std::uint32_t colour : flask.Colors) {
            GameObject* layer = Node("Layer", glass->transform(), {0, 0}, {1, 0}, {-8, LayerHeight}, {0, y});
            layer->rectTransform()->SetPivot({0.5f, 0});
            Fill(layer, colour < palette.size() ? OfRgb(palette[colour]) : Color::FromBytes(0x99, 0x99, 0x99));
            y += LayerHeight;
        }
        x += FlaskWidth + FlaskSpace;
    }
}

void WaterSortEventScreenController::OnSubscribe() {
    if (Engine::Button* back = _backButton.Get()) {
        _back = back->onClick().Subscribe([this] { Back(); });
    }
    if (Manager()) {
        Manager()->SetOnEscape([this] { Back(); });
    }
}

void WaterSortEventScreenController::OnUnsubscribe() {
    _back.Reset();
    if (Manager()) {
        Manager()->SetOnEscape({});
    }
}

void WaterSortEventScreenController::Back() {
    SubControllerUi* ui = _data ? _data->Ui : nullptr;
    const bool toWinScreen = _data && _data->IsFromWinScreen;
    if (ui) {
        ui->PlayClick();
    }
    if (Manager()) {
        Manager()->Close(Corvane::Core::TypeKey::OfObject(*this), true);
    }
    if (ui && toWinScreen) {
        ui->ReturnToWinScreen();
    }
}

void RegisterEventScreen() {
    Engine::TemplateRegistry::Register<WaterSortEventScreenController>(WaterSortEventScreenController::TemplateName,
                                                                       BuildScreen);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
