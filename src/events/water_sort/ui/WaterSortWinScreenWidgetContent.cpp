/*
 * Shows an event's stage as a text and a filled bar on the result screen. BuildContent makes the
 * template and wires its blocks; OnInit takes the data and draws once; ShowLogic subscribes to the
 * event's end and asks for another drawing, which Update carries out. The event is looked up anew
 * through Event each time, so one that has ended or vanished makes the next show hide the widget.
 */
#include "events/water_sort/ui/WaterSortWinScreenWidgetContent.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/ui/WaterSortStageFill.h"
#include "ui/helpers/TemplateParts.h"

#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Engine::Color;
using Engine::GameObject;
using namespace UI::TemplateParts;

constexpr Color Track = Color::FromBytes(0xD6, 0xEC, 0xFA);
constexpr Color Water = Color::FromBytes(0x3E, 0xA8, 0xE6);

// The stage text over the bar; the fill grows from the bar's left end.
GameObject* BuildContent(Engine::Transform* parent) {
    GameObject* root = Node("WaterSortWinScreenWidget", parent, {0, 1}, {1, 1}, {0, 56});
    root->rectTransform()->SetPivot({0.5f, 1});
    auto* content = root->AddComponent<WaterSortWinScreenWidgetContent>();
    // Mirrored back in the result window that mirrors itself for Arabic.
    content->_text = UI::TemplateParts::MirroredBack(
        Label(Node("Progress", root->transform(), {0, 1}, {1, 1}, {-24, 24}, {0, -14}), 15, Color::white(),
              Engine::TextAlignmentOptions::Center));
    // The bar is stretched across the root less 48, so a root 348 wide gives a bar of 300. Its
    // length is therefore read from the laid-out rect when the fill is drawn.
    GameObject* bar = Node("ProgressBar", root->transform(), {0, 0}, {1, 0}, {-48, 12}, {0, 14});
    Fill(bar, Track);
    content->_progressBarRect = bar->rectTransform();
    GameObject* fill = Node("Fill", bar->transform(), {0, 0}, {0, 1}, {0, 0});
    // With the pivot on the left edge, setting the width moves only the right edge; a centred
    // pivot would make the fill grow both ways.
    fill->rectTransform()->SetPivot({0, 0.5f});
    Fill(fill, Water);
    content->_progressBar = fill->rectTransform();
    return root;
}

} // namespace

void WaterSortWinScreenWidgetContent::DescribeCopy(
    Engine::CopyDescription<WaterSortWinScreenWidgetContent>& d) {
    using Content = WaterSortWinScreenWidgetContent;
    // Only what the template itself sets up is listed. The event's data, the subscription and the
    // flags are left out, as a copy gains them through its own OnInit and ShowLogic.
    d.Base<Engine::Behaviour>()
        .Field(&Content::_contentHeight)
        .Reference(&Content::_text)
        .Reference(&Content::_progressBarRect)
        .Reference(&Content::_progressBar)
        .Field(&Content::_radius);
}

// Gives null without data, when the event no longer exists and when it is terminated. The returned
// pointer keeps the event alive while the caller uses it.
std::shared_ptr<IWaterSortEvent> WaterSortWinScreenWidgetContent::Event() const {
    auto ev = _data ? _data->Ev.lock() : nullptr;
    return ev && !ev->IsTerminated() ? ev : nullptr;
}

bool WaterSortWinScreenWidgetContent::OnInit(
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> data) {
    // Data of another type casts to null, which Event then treats like a missing event, so the
    // widget hides and initialisation fails.
    _data = std::dynamic_pointer_cast<WaterSortWinScreenWidgetContentData>(std::move(data));
    if (!Event()) {
        HideLogic();
        OnHide();
        return false;
    }
    UpdateState();
    _isInitialized = true;
    return true;
}

void WaterSortWinScreenWidgetContent::ShowLogic() {
    const auto ev = _isTerminated ? nullptr : Event();
    if (!ev) {
        HideLogic();
        OnHide();
        return;
    }
    // A widget shown several times keeps its one active subscription, so the event's end is not
    // handled once per show.
    if (Base::Event<>* terminated = ev->Terminated(); terminated && !_terminated.Active()) {
        _terminated = terminated->Subscribe([this] { OnEventTerminated(); });
    }
    // The bar's width is read while drawing, so drawing again in the next Update uses the size the
    // bar has by then.
    _redrawNextFrame = true;
}

void WaterSortWinScreenWidgetContent::Update() {
    if (std::exchange(_redrawNextFrame, false)) {
        UpdateState();
    }
}

void WaterSortWinScreenWidgetContent::OnEventTerminated() {
    // The flag makes a second call do nothing, and it stays set, so a later ShowLogic hides the
    // widget without asking for the event.
    if (std::exchange(_isTerminated, true)) {
        return;
    }
    _redrawNextFrame = false;
    gameObject()->SetActive(false);
    OnUnload();
    OnHide();
}

void WaterSortWinScreenWidgetContent::UpdateState() {
    const auto ev = Event();
    const WaterSortEventProgressController* progress = ev ? ev->Progress() : nullptr;
    // Without an event or its progress the last text and fill stay as they are.
    if (!progress) {
        return;
    }
    const std::uint32_t stage = progress->CurrentStage();
    const auto stages = static_cast<std::uint32_t>(progress->StagesByLevels().size());
    if (Engine::TextComponent* text = _text.Get()) {
        // `_data` cannot be null here, since Event returned an event from it. Without a text
        // function, stage 2 of 5 reads "2/5".
        text->SetText(_data->ProgressText ? _data->ProgressText(stage, stages)
                                          : std::to_string(stage) + "/" + std::to_string(stages));
    }
    Engine::RectTransform* bar = _progressBarRect.Get();
    Engine::RectTransform* fill = _progressBar.Get();
    if (!bar || !fill) {
        return;
    }
    // With a radius of 3, a bar of 200 and 100 stages, stage 2 works out at 2 and is raised to 3.
    const auto width = WaterSortStageFillWidth(stage, stages, bar->rect().width, _radius);
    fill->gameObject()->SetActive(width.has_value());
    if (width) {
        fill->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, *width);
    }
}

void RegisterWinScreenWidget() {
    Engine::TemplateRegistry::Register<WaterSortWinScreenWidgetContent>(
        WaterSortWinScreenWidgetContent::TemplateName, BuildContent);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
