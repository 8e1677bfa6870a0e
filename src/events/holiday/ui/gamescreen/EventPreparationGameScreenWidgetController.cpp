#include "events/holiday/ui/gamescreen/EventPreparationGameScreenWidgetController.h"

#include "base/Format.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "l10n/ArabicSupport.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace Tweens = Engine::Tweens;
namespace Stages = EventPreparationGameScreenWidgetStages;

constexpr float CardHeight = 96;
constexpr float CardDrop = 130;
constexpr float BarWidth = 180;

RectTransform* Box(const char* name, Engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                   Vector2 position, Vector2 size) {
    RectTransform* rt = GameObject::Create(name, parent)->rectTransform();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

void Fill(RectTransform* rt, Engine::Color color) {
    rt->gameObject()->AddComponent<Engine::Image>()->SetColor(color);
}

Engine::TextComponent* Label(RectTransform* rt, float size) {
    auto* text = rt->gameObject()->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(size);
    text->SetColor({1, 1, 1, 1});
    text->SetAlignment(Engine::TextAlignmentOptions::MidlineLeft);
    // Set in code: mirrored back in the game window mirrored for Arabic.
    return Corvane::Tallyrun::UI::TemplateParts::MirroredBack(text);
}

void Destroy(GameObject*& object) {
    if (object) {
        Engine::Object::Destroy(object);
        object = nullptr;
    }
}

} // namespace

EventPreparationGameScreenWidgetController::EventPreparationGameScreenWidgetController(
    Services services, RectTransform& contentParent)
    : _services(std::move(services)), _contentParent(contentParent) {}

EventPreparationGameScreenWidgetController::~EventPreparationGameScreenWidgetController() {
    StopAnimation();
}

void EventPreparationGameScreenWidgetController::Initialize(RectTransform& messageParent,
                                                            std::array<float, 3> messageStartPosition) {
    _messageParent = &messageParent;
    _messageStart = messageStartPosition;
}

float EventPreparationGameScreenWidgetController::MessageWidth(float preferred, float maxWidth) {
    return std::min(std::max(MessageMinWidth, preferred), maxWidth);
}

std::string EventPreparationGameScreenWidgetController::Text(IHolidayEventParts& event,
                                                             const char* key) const {
    return _services.Text ? _services.Text(event, key) : std::string();
}

bool EventPreparationGameScreenWidgetController::IsArabic() const {
    return _services.IsArabic && _services.IsArabic();
}

std::string EventPreparationGameScreenWidgetController::Shaped(const std::string& text) const {
    return IsArabic()
               ? Localization::ArabicSupport::Fix(text, false, _services.UseHindu && _services.UseHindu())
               : text;
}

std::string EventPreparationGameScreenWidgetController::GetMessageProgressText(IHolidayEventParts& event,
                                                                               std::int32_t points) {
    const std::string text = Text(event, "um_holiday_widget_message_text");
    if (text.empty()) {
        return {};
    }
    const std::string number = MessageNumberTag + std::to_string(points) + MessageTextTag;
    if (!IsArabic()) {
        return MessageTextTag + Base::Format(text, number);
    }
    // Shaped around a stand-in, so the number keeps its Western digits.
    std::string shaped = Shaped(Base::Format(text, "*"));
    if (const auto star = shaped.find('*'); star != std::string::npos) {
        shaped.replace(star, 1, number);
    }
    return shaped;
}

std::string EventPreparationGameScreenWidgetController::GetContentProgressText(IHolidayEventParts& event,
                                                                               std::int32_t points,
                                                                               std::int32_t target) {
    const std::string text = Text(event, "um_holiday_widget_subtitle_score_points");
    return text.empty() ? text : Shaped(Base::Format(text, std::min(points, target), target));
}

std::string EventPreparationGameScreenWidgetController::GetContentItemsText(IHolidayEventParts& event,
                                                                            std::int32_t count,
                                                                            std::int32_t target) {
    const std::string text = Text(event, "um_holiday_widget_description_score_points");
    return text.empty() ? text : Shaped(Base::Format(text, std::min(count, target), target));
}

bool EventPreparationGameScreenWidgetController::TryStartAnimation(std::function<void()> onComplete) {
    if (!_active || !_messageParent || !_services.Events) {
        return false;
    }
    const std::vector<IHolidayEventParts*> events = _services.Events();
    IHolidayEventParts* event = Stages::GetEventForAnimation(events);
    if (!event || (_services.PrepareSettings && !_services.PrepareSettings(*event))) {
        return false;
    }
    DestroyViews();
    const Stages::StageData stage = Stages::GetDataForAnimation(*event, Stages::GetNewStages(*event).front());
    MakeViews(*event, stage);
    if (_services.ReportShow) {
        _services.ReportShow(*event);
    }
    _sequence1.Kill();
    _sequence2.Kill();
    _sequence1 = ShowSequence();
    const std::uint32_t eventId = event->EventId();
    _sequence1.OnComplete([this, eventId, stage, onComplete = std::move(onComplete)]() mutable {
        IHolidayEventParts* current = nullptr;
        for (IHolidayEventParts* e : _services.Events()) {
            if (e && e->EventId() == eventId) {
                current = e;
            }
        }
        if (!current) {
            DestroyViews();
            if (!TryStartAnimation(onComplete) && onComplete) {
                onComplete();
            }
            return;
        }
        _sequence2 = EndSequence(*current, stage);
        _sequence2.OnComplete([this, onComplete = std::move(onComplete)] {
            DestroyViews();
            if (!TryStartAnimation(onComplete) && onComplete) {
                onComplete();
            }
        });
    });
    return true;
}

void EventPreparationGameScreenWidgetController::StopAnimation() {
    _sequence1.Kill();
    _sequence2.Kill();
    _sequence1 = {};
    _sequence2 = {};
    DestroyViews();
}

void EventPreparationGameScreenWidgetController::MakeViews(IHolidayEventParts& event,
                                                           const Stages::StageData& stage) {
    RectTransform* card = Box("HolidayGameScreenCard", &_contentParent, {0, 1}, {0, 1}, {0, 0},
                              {_contentParent.rect().width, CardHeight});
    card->SetPivot({0, 1});
    Fill(card, {0.16f, 0.2f, 0.36f, 0.95f});
    _card.Root = card->gameObject();
    _card.Group = _card.Root->AddComponent<Engine::CanvasGroup>();
    _card.Icon = Box("Icon", card, {0, 0.5f}, {0, 0.5f}, {48, 0}, {56, 56});
    Fill(_card.Icon, {0.9f, 0.3f, 0.35f, 1});
    _card.Title = Label(Box("Title", card, {0, 1}, {1, 1}, {44, -24}, {-108, 24}), 16);
    _card.Text = Label(Box("Text", card, {0, 1}, {1, 1}, {44, -50}, {-108, 22}), 14);
    RectTransform* bar = Box("Bar", card, {0, 0}, {0, 0}, {96 + BarWidth / 2, 20}, {BarWidth, 12});
    Fill(bar, {1, 1, 1, 0.25f});
    _card.Fill = Box("Fill", bar, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    _card.Fill->SetPivot({0, 0.5f});
    Fill(_card.Fill, {0.45f, 0.85f, 0.4f, 1});
    _card.Shine = Box("Shine", card, {0, 0}, {0, 1}, {-30, 0}, {30, 0});
    Fill(_card.Shine, {1, 1, 1, 0.18f});
    SetBar(stage.ItemTarget, stage.ItemTarget);
    _card.Title->SetText(GetContentProgressText(event, stage.ItemTarget, stage.ItemTarget));
    _card.Text->SetText(GetContentItemsText(event, stage.ItemIndex, stage.ItemsCount));

    const float maxWidth = _messageParent->rect().width - 2 * MessagePadding;
    RectTransform* message =
        Box("HolidayGameScreenMessage", _messageParent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {maxWidth, 64});
    // The start point is taken in the parent's own space: the window's zero
    // point is then the middle of the screen, where a player looks.
    message->SetLocalPosition({_messageStart[0], _messageStart[1], _messageStart[2]});
    Fill(message, {0.1f, 0.12f, 0.22f, 0.92f});
    _message.Root = message->gameObject();
    _message.Group = _message.Root->AddComponent<Engine::CanvasGroup>();
    _message.Icon = Box("Icon", message, {0, 0.5f}, {0, 0.5f}, {32, 0}, {44, 44});
    Fill(_message.Icon, {0.9f, 0.3f, 0.35f, 1});
    _message.Check = Box("Check", message, {0, 0.5f}, {0, 0.5f}, {32, 0}, {24, 24})->gameObject();
    Fill(_message.Check->rectTransform(), {0.45f, 0.85f, 0.4f, 1});
    _message.Check->SetActive(false);
    RectTransform* titleRect = Box("Title", message, {0, 0}, {1, 1}, {30, 0}, {-76, 0});
    _message.Title = Label(titleRect, 16);
    _message.Title->SetText(GetMessageProgressText(event, stage.ItemTarget));
    const float insets = -titleRect->sizeDelta().x;
    const float preferred = _message.Title->preferredWidth() + insets;
    const float width = MessageWidth(preferred, maxWidth);
    _message.Title->SetEnableAutoSizing(preferred > maxWidth);
    message->SetSizeDelta({width, 64});
    _card.Root->SetActive(false);
    _message.Root->SetActive(false);
}

void EventPreparationGameScreenWidgetController::SetBar(std::int32_t points, std::int32_t target) {
    // A next target of 0 (the last stage) leaves the bar empty.
    const float fill =
        target > 0 ? std::clamp(static_cast<float>(points) / static_cast<float>(target), 0.f, 1.f) : 0;
    _card.Fill->SetSizeDelta({fill * BarWidth, 0});
}

void EventPreparationGameScreenWidgetController::DestroyViews() {
    Destroy(_card.Root);
    Destroy(_message.Root);
    _card = {};
    _message = {};
}

Engine::Sequence EventPreparationGameScreenWidgetController::ShowSequence() {
    Engine::Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        _message.Root->SetActive(true);
        _message.Group->SetAlpha(0);
        _message.Root->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    });
    s.Append(Tweens::Alpha(_message.Group, 1, 0.3f));
    s.Join(Tweens::LocalScale(_message.Root->transform(), 1.f, 0.3f));
    s.AppendInterval(1.1f);
    s.AppendInterval(0.2f);
    RectTransform* card = _card.Root->rectTransform();
    s.AppendCallback([this, card] {
        _card.Root->SetActive(true);
        _card.Group->SetAlpha(0);
        card->SetAnchoredPosition({0, CardDrop});
    });
    s.Append(Tweens::AnchoredPositionY(card, 0, 0.5f));
    s.Join(Tweens::Alpha(_card.Group, 1, 0.5f));
    return s;
}

Engine::Sequence EventPreparationGameScreenWidgetController::EndSequence(IHolidayEventParts& event,
                                                                         Stages::StageData stage) {
    Engine::Sequence s = Tweens::NewSequence();
    // The bubble's icon flies into the card's.
    s.Append(Tweens::Value(
        0, 1, 0.45f,
        [icon = _message.Icon, from = _message.Icon->position(), to = _card.Icon->position()](float t) {
            icon->SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z});
        }));
    s.InsertCallback(0.2f, [check = _message.Check] { check->SetActive(true); });
    s.AppendCallback([icon = _message.Icon] { icon->gameObject()->SetActive(false); });
    s.Append(Tweens::LocalScale(_card.Root->transform(), 0.97f, 0.15f));
    s.Append(Tweens::LocalScale(_card.Root->transform(), 1.f, 0.1f));
    s.AppendInterval(0.2f);
    const float shineTravel = _card.Root->rectTransform()->rect().width + 30;
    s.Append(Tweens::AnchoredPositionX(_card.Shine, -30 + shineTravel, 0.7f));
    s.Join(Tweens::Alpha(_message.Group, 0, 0.3f));
    const std::uint32_t eventId = event.EventId();
    s.AppendCallback([this, eventId, stage] {
        for (IHolidayEventParts* e : _services.Events()) {
            if (e && e->EventId() == eventId) {
                _card.Title->SetText(GetContentProgressText(*e, 0, stage.NextItemTarget));
                _card.Text->SetText(GetContentItemsText(*e, stage.ItemIndex + 1, stage.ItemsCount));
            }
        }
        SetBar(0, stage.NextItemTarget);
    });
    s.AppendInterval(0.6f);
    s.Append(Tweens::AnchoredPositionY(_card.Root->rectTransform(), CardDrop, 0.5f));
    s.Append(Tweens::Alpha(_card.Group, 0, 0.5f));
    return s;
}

} // namespace Corvane::Tallyrun::Events::Preparation
