/*
 * Plays the in-game animation for a newly completed holiday stage: a message with a filling ring,
 * then a card at the top whose progress turns to the next stage. TryStartAnimation picks an event,
 * builds both views and runs two sequences one after the other; when they end, it destroys the
 * views and tries again, until no event is left and the caller's callback runs. _card and _message
 * hold the views of the current run, and the tweens work on these very objects, so StopAnimation
 * kills the sequences before destroying them. Small functions each build one part of the motion,
 * and ShowSequence and EndSequence string them together.
 */
#include "events/holiday/ui/gamescreen/EventPreparationGameScreenWidgetController.h"

#include "base/Format.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "events/framework/ui/popups/CommonLockedAvatarPopupTemplates.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/ui/EventPreparationCurves.h"
#include "events/holiday/ui/steps/EventPreparationCheckmarkAnimation.h"
#include "events/holiday/ui/steps/EventPreparationRadialProgressBar.h"
#include "l10n/ArabicSupport.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::Vector2;
namespace Tweens = Engine::Tweens;
namespace Stages = EventPreparationGameScreenWidgetStages;
namespace Curves = EventPreparationCurves;
using Engine::Ease;

constexpr float CardMargin = 12;
constexpr float CardHeight = 84;
// How far above its resting place the card starts and ends. It has to exceed the card's full
// height of 84 + 12 = 96: at 130 the card's bottom edge is 34 above the parent's top.
constexpr float CardDrop = 130;
// The width of a full bar; SetBar scales the fill from it.
constexpr float BarWidth = 180;
constexpr float CardIconSize = 48;
constexpr float MessageHeight = 64;
constexpr float RingSize = 48;
constexpr float MessageIconSize = 32;
constexpr float ShineWidth = 36;
constexpr float CheckStroke1 = 10;
constexpr std::uint32_t ConfettiSeed = 101;
constexpr float CheckStroke2 = 20;
// The progress block's texts and bar slide this far as they fade.
constexpr float BlockShift = 8;
constexpr float BlockFade = 0.3f;

// The views' own colours, under the event's theme.
constexpr Color CardColor{0.16f, 0.2f, 0.36f, 0.96f};
constexpr Color MessageColor{0.1f, 0.12f, 0.22f, 0.94f};
constexpr Color TextColor{1, 1, 1, 1};
constexpr Color BarColor{1, 1, 1, 0.22f};
constexpr Color FillColor{0.45f, 0.85f, 0.4f, 1};
constexpr Color RingColor{1, 0.82f, 0.3f, 1};
constexpr Color IconDiscColor{0.9f, 0.3f, 0.35f, 1};
constexpr Color ConfettiColor{1, 0.85f, 0.35f, 1};

// On an axis where the two anchors differ, the size is added to the stretched length, so a
// negative value is an inset: -24 makes a child 24 narrower than its parent. The pivot is left
// alone, and callers that need another one set it afterwards.
RectTransform* Box(const char* name, Engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                   Vector2 position, Vector2 size) {
    RectTransform* rt = GameObject::Create(name, parent)->rectTransform();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

Image* Fill(RectTransform* rt, Color color, const std::shared_ptr<Engine::Sprite>& sprite = nullptr) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    // The views only inform, so they leave touches to the game under them.
    image->SetRaycastTarget(false);
    if (sprite) {
        image->SetSprite(sprite);
    }
    return image;
}

// A rounded panel: the disc cut in nine, its corners drawn at a quarter.
Image* Rounded(RectTransform* rt, Color color) {
    Image* image = Fill(rt, color, Core::CommonLockedAvatarPopupTemplates::DiscSprite(96, true));
    image->SetType(Image::Type::Sliced);
    image->SetPixelsPerUnitMultiplier(3);
    return image;
}

void Themed(Core::CommonEventsThemedColorList& looks, Engine::Graphic* graphic, const char* key) {
    looks.Add(
        std::make_shared<Localization::ThemedColorData>(Localization::ThemedColorData{graphic, false, key}));
}

// The alpha given here is more than a look: MakeProgress reads it back as the level to which a
// faded text returns.
Engine::TextComponent* Label(RectTransform* rt, float size, float alpha) {
    auto* text = rt->gameObject()->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(size);
    text->SetColor({1, 1, 1, alpha});
    text->SetAlignment(Engine::TextAlignmentOptions::MidlineLeft);
    text->SetRaycastTarget(false);
    // Set in code: mirrored back in the game window mirrored for Arabic.
    return Corvane::Tallyrun::UI::TemplateParts::MirroredBack(text);
}

// The stage's icon: the event's picture, or the views' own disc.
Image* Icon(RectTransform* rt, const std::shared_ptr<Engine::Sprite>& icon) {
    if (icon) {
        Image* image = Fill(rt, Color::white(), icon);
        image->SetPreserveAspect(true);
        return image;
    }
    return Fill(rt, IconDiscColor, Core::CommonLockedAvatarPopupTemplates::DiscSprite());
}

// Takes the pointer by reference and clears it, so a second call, or one before anything was
// built, does nothing.
void Destroy(GameObject*& object) {
    if (object) {
        Engine::Object::Destroy(object);
        object = nullptr;
    }
}

// Makes the end value a distance from wherever the target is when the tween starts, as needed for
// the slides, the shine and the card's exit.
Engine::Tween Relative(Engine::Tween tween, const Curves::Curve& curve) {
    tween.SetRelative();
    tween.SetEase(curve);
    return tween;
}

} // namespace

EventPreparationGameScreenWidgetController::EventPreparationGameScreenWidgetController(
    Services services, RectTransform& contentParent)
    : _services(std::move(services)), _contentParent(contentParent) {}

// The sequences' callbacks capture `this`, so they must not outlive the controller.
EventPreparationGameScreenWidgetController::~EventPreparationGameScreenWidgetController() {
    StopAnimation();
}

// Has to be called before the first animation: without a message parent TryStartAnimation returns
// false. The parent is kept by address and must outlive its use here.
void EventPreparationGameScreenWidgetController::Initialize(RectTransform& messageParent,
                                                            std::array<float, 3> messageStartPosition) {
    _messageParent = &messageParent;
    _messageStart = messageStartPosition;
}

// The upper limit is applied last and so wins even when it is below the minimum: a preferred width
// of 260 with a maxWidth of 200 gives 200.
float EventPreparationGameScreenWidgetController::MessageWidth(float preferred, float maxWidth) {
    return std::min(std::max(MessageMinWidth, preferred), maxWidth);
}

// An empty result stands for "no text". The functions below return it as it is and do not format
// it.
std::string EventPreparationGameScreenWidgetController::Text(IHolidayEventParts& event,
                                                             const char* key) const {
    return _services.Text ? _services.Text(event, key) : std::string();
}

bool EventPreparationGameScreenWidgetController::IsArabic() const {
    return _services.IsArabic && _services.IsArabic();
}

// Takes a finished text, with the numbers already in it, because shaping puts the characters into
// display order. Other languages pass through unchanged.
std::string EventPreparationGameScreenWidgetController::Shaped(const std::string& text) const {
    return IsArabic()
               ? Localization::ArabicSupport::Fix(text, false, _services.UseHindu && _services.UseHindu())
               : text;
}

// The number gets its own style: MessageNumberTag opens it and MessageTextTag returns to the style
// of the rest. In Arabic the tags are put in after shaping, which would otherwise reorder their
// characters too.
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
    // Only the first '*' is replaced, so a translation must not have one of its own before the
    // number. If the text has no place for the number, it is returned as shaped.
    if (const auto star = shaped.find('*'); star != std::string::npos) {
        shaped.replace(star, 1, number);
    }
    return shaped;
}

// Points are capped at the target, so a player who overshoots, say 12 of 10, reads 10 of 10.
std::string EventPreparationGameScreenWidgetController::GetContentProgressText(IHolidayEventParts& event,
                                                                               std::int32_t points,
                                                                               std::int32_t target) {
    const std::string text = Text(event, "um_holiday_widget_subtitle_score_points");
    return text.empty() ? text : Shaped(Base::Format(text, std::min(points, target), target));
}

// The count is capped like the points, which matters after the last stage, where the caller passes
// the index plus one.
std::string EventPreparationGameScreenWidgetController::GetContentItemsText(IHolidayEventParts& event,
                                                                            std::int32_t count,
                                                                            std::int32_t target) {
    const std::string text = Text(event, "um_holiday_widget_description_score_points");
    return text.empty() ? text : Shaped(Base::Format(text, std::min(count, target), target));
}

// A result of false means that nothing was started and `onComplete` was not called, so the caller
// has to go on by itself. After true, the callback is passed along from event to event and runs
// when no further event starts. An empty callback is allowed.
bool EventPreparationGameScreenWidgetController::TryStartAnimation(std::function<void()> onComplete) {
    if (!_active || !_messageParent || !_services.Events) {
        return false;
    }
    const std::vector<IHolidayEventParts*> events = _services.Events();
    IHolidayEventParts* event = Stages::GetEventForAnimation(events);
    // PrepareSettings can also refuse the event, which ends the attempt; no other event is tried
    // in its place.
    if (!event || (_services.PrepareSettings && !_services.PrepareSettings(*event))) {
        return false;
    }
    DestroyViews();
    // front() needs at least one new stage, so this line relies on GetEventForAnimation choosing
    // only an event that has one.
    const Stages::StageData stage = Stages::GetDataForAnimation(*event, Stages::GetNewStages(*event).front());
    MakeViews(*event, stage);
    if (_services.ReportShow) {
        _services.ReportShow(*event);
    }
    _sequence1.Kill();
    _sequence2.Kill();
    _sequence1 = ShowSequence();
    // The id is kept instead of the pointer: the show sequence takes a while, and the event may
    // have left the list by its end. It is therefore looked up afresh before it is used again.
    const std::uint32_t eventId = event->EventId();
    // `mutable` lets the callback be moved on into the second sequence. After that this copy is
    // empty, which is fine as the handler serves a single run.
    _sequence1.OnComplete([this, eventId, stage, onComplete = std::move(onComplete)]() mutable {
        IHolidayEventParts* current = nullptr;
        for (IHolidayEventParts* e : _services.Events()) {
            if (e && e->EventId() == eventId) {
                current = e;
            }
        }
        if (!current) {
            DestroyViews();
            // The callback is passed as a copy, so it is still there to be called when no further
            // event starts. When one does start, that run takes over the duty to call it.
            if (!TryStartAnimation(onComplete) && onComplete) {
                onComplete();
            }
            return;
        }
        // Built only now, not together with the first sequence, because it reads positions and
        // sizes from the views, and the card is in its resting place only after ShowSequence has
        // ended.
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

// Sequences go first, views second: a tween still running would otherwise write to destroyed
// objects. Nothing here calls the caller's completion callback.
void EventPreparationGameScreenWidgetController::StopAnimation() {
    _sequence1.Kill();
    _sequence2.Kill();
    _sequence1 = {};
    _sequence2 = {};
    DestroyViews();
}

void EventPreparationGameScreenWidgetController::MakeViews(IHolidayEventParts& event,
                                                           const Stages::StageData& stage) {
    const std::shared_ptr<Engine::Sprite> icon = _services.Icon ? _services.Icon(event) : nullptr;
    MakeCard(event, stage, icon);
    MakeMessage(event, stage, icon);
    // Both views are hidden as soon as they are built. Each is switched on by the first callback
    // of its own show sequence, so the card does not appear while the message is still playing.
    _card.Root->SetActive(false);
    _message.Root->SetActive(false);
}

// Makes a title, a text and a bar as one block. It is called twice for a card: once when the card
// is built and once for the copy used in the cross-fade.
EventPreparationGameScreenWidgetController::Progress EventPreparationGameScreenWidgetController::MakeProgress(
    RectTransform& body, Core::CommonEventsThemedColorList& looks, const char* name) {
    Progress block;
    constexpr float left = 2 * CardMargin + CardIconSize;
    // The block leaves 72 free on the left for the icon (2 * 12 + 48) and 12 on the right.
    // Stretched over the body, that is a size of -84 and a shift of (72 - 12) / 2 = 30.
    block.Root = Box(name, &body, {0, 0}, {1, 1}, {left / 2 - CardMargin / 2, 0}, {-(left + CardMargin), 0});
    block.Title = Label(Box("Title", block.Root, {0, 1}, {1, 1}, {0, -20}, {0, 22}), 16, 1);
    block.Text = Label(Box("Text", block.Root, {0, 1}, {1, 1}, {0, -42}, {0, 20}), 13, 0.8f);
    // Kept as the levels ProgressShowSequence fades back to: 1 for the title and 0.8 for the text.
    block.TitleAlpha = block.Title->color().a;
    block.TextAlpha = block.Text->color().a;
    // The position is that of the bar's middle, so half its width puts the left end at the block's
    // left edge.
    block.Bar = Box("Bar", block.Root, {0, 0}, {0, 0}, {BarWidth / 2, 18}, {BarWidth, 10});
    block.BarGroup = block.Bar->gameObject()->AddComponent<Engine::CanvasGroup>();
    const auto disc = Core::CommonLockedAvatarPopupTemplates::DiscSprite(96, true);
    Image* track = Fill(block.Bar, BarColor, disc);
    track->SetType(Image::Type::Sliced);
    // 96, the size passed for the disc, divided by 9.6 gives 10, the bar's height, so the rounded
    // ends fit it. The fill uses the same value to match the track.
    track->SetPixelsPerUnitMultiplier(9.6f);
    // Starts with no width and a pivot on the left, so it grows to the right when SetBar sets its
    // width.
    block.Fill = Box("Fill", block.Bar, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    block.Fill->SetPivot({0, 0.5f});
    Image* fill = Fill(block.Fill, FillColor, disc);
    fill->SetType(Image::Type::Sliced);
    fill->SetPixelsPerUnitMultiplier(9.6f);
    Themed(looks, block.Title, CardTextKey);
    Themed(looks, block.Text, CardTextKey);
    Themed(looks, track, BarBackgroundKey);
    Themed(looks, fill, BarFillKey);
    return block;
}

void EventPreparationGameScreenWidgetController::MakeCard(IHolidayEventParts& event,
                                                          const Stages::StageData& stage,
                                                          const std::shared_ptr<Engine::Sprite>& icon) {
    // The width is taken from the parent once, at this point; with both anchors in the top left
    // corner the card does not follow a later change of the parent's size.
    RectTransform* card = Box("HolidayGameScreenCard", &_contentParent, {0, 1}, {0, 1}, {0, 0},
                              {_contentParent.rect().width, CardHeight + CardMargin});
    card->SetPivot({0, 1});
    _card.Root = card->gameObject();
    _card.Group = _card.Root->AddComponent<Engine::CanvasGroup>();
    _card.Looks = _card.Root->AddComponent<Core::CommonEventsThemedColorList>();
    // Height is 96 - 12 = 84 and the centre is lowered by 6, which leaves a margin of 12 above the
    // body and at both sides, and none below.
    _card.Body = Box("Body", card, {0, 0}, {1, 1}, {0, -CardMargin / 2}, {-2 * CardMargin, -CardMargin});
    Themed(*_card.Looks, Rounded(_card.Body, CardColor), CardBackgroundKey);
    // The shine runs over the body and no further.
    _card.Body->gameObject()->AddComponent<Engine::RectMask2D>();
    RectTransform* iconBack = Box("IconBack", _card.Body, {0, 0.5f}, {0, 0.5f},
                                  {CardMargin + CardIconSize / 2, 0}, {CardIconSize + 8, CardIconSize + 8});
    Fill(iconBack, {1, 1, 1, 0.12f}, Core::CommonLockedAvatarPopupTemplates::DiscSprite());
    _card.Icon = Box("Icon", _card.Body, {0, 0.5f}, {0, 0.5f}, {CardMargin + CardIconSize / 2, 0},
                     {CardIconSize, CardIconSize});
    Icon(_card.Icon, icon);
    // The block and its copy for the cross-fade: the copy holds the stage
    // just completed while the block turns to the next one.
    _card.Block = MakeProgress(*_card.Body, *_card.Looks, "Progress");
    // Its right edge at the body's left edge: out of sight before it runs
    // and, one card and one stripe further, after.
    _card.Shine = Box("Shine", _card.Body, {0, 0}, {0, 1}, {0, 0}, {ShineWidth, 0});
    _card.Shine->SetPivot({1, 0.5f});
    Fill(_card.Shine, {1, 1, 1, 0.2f});
    // The card opens on the stage just completed, with a full bar and the target reached.
    // CardHideSequence later turns it to the next stage.
    SetBar(_card.Block, stage.ItemTarget, stage.ItemTarget);
    _card.Block.Title->SetText(GetContentProgressText(event, stage.ItemTarget, stage.ItemTarget));
    _card.Block.Text->SetText(GetContentItemsText(event, stage.ItemIndex, stage.ItemsCount));
    // Started once the card's graphics are in the list. Without a theme source it gets an empty
    // weak pointer.
    _card.Looks->Initialize(_services.Themes ? _services.Themes()
                                             : std::weak_ptr<Core::SubControllerThemes>(),
                            PreparationEvent::EventTypeId, event.EventId());
    _card.Looks->SetEnabled(true);
}

void EventPreparationGameScreenWidgetController::MakeMessage(IHolidayEventParts& event,
                                                             const Stages::StageData& stage,
                                                             const std::shared_ptr<Engine::Sprite>& icon) {
    // The bubble is built at the greatest width allowed and cut down to its text further below,
    // when the title can be measured.
    const float maxWidth = _messageParent->rect().width - 2 * MessagePadding;
    RectTransform* message = Box("HolidayGameScreenMessage", _messageParent, {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0, 0}, {maxWidth, MessageHeight});
    // The start point is taken in the parent's own space: the window's zero
    // point is then the middle of the screen, where a player looks.
    message->SetLocalPosition({_messageStart[0], _messageStart[1], _messageStart[2]});
    _message.Root = message->gameObject();
    _message.Group = _message.Root->AddComponent<Engine::CanvasGroup>();
    _message.Looks = _message.Root->AddComponent<Core::CommonEventsThemedColorList>();
    Themed(*_message.Looks, Rounded(message, MessageColor), MessageBackgroundKey);

    // Confetti bursts from behind the bubble and falls.
    RectTransform* confetti = Box("Confetti", message, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* particles = confetti->gameObject()->AddComponent<Engine::ParticleSystem>();
    // Neither waking up nor looping may start the burst: MessageShowSequence plays it at a set
    // moment.
    particles->main().playOnAwake = false;
    particles->main().loop = false;
    particles->main().duration = 1.2f;
    // The same burst every time, as reviewed.
    particles->SetUseAutoRandomSeed(false);
    particles->SetRandomSeed(ConfettiSeed);
    particles->main().startLifetime = {0.7f, 1.2f};
    particles->main().startSpeed = {140, 300};
    particles->main().startSize = {4, 9};
    particles->main().startColor = ConfettiColor;
    particles->main().gravityModifier = 40;
    // No steady stream, so the particles come from the explicit Emit call alone.
    particles->emission().rateOverTime = 0;
    particles->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
    particles->shape().radius = 24;
    particles->colorOverLifetime().enabled = true;
    // The colour shifts over the whole lifetime, while the alpha stays full for the first 70
    // percent and fades out in the rest.
    particles->colorOverLifetime().color.SetKeys({{ConfettiColor, 0}, {{1, 0.45f, 0.5f, 1}, 1}},
                                                 {{1, 0}, {1, 0.7f}, {0, 1}});
    _message.Confetti = particles;

    // The ring's centre, 12 + 24 = 36 from the bubble's left edge. The stage icon and the
    // checkmark use the same x, so all three share one centre.
    constexpr float ringX = 12 + RingSize / 2;
    const auto disc = Core::CommonLockedAvatarPopupTemplates::DiscSprite();
    RectTransform* ringRoot = Box("Ring", message, {0, 0.5f}, {0, 0.5f}, {ringX, 0}, {RingSize, RingSize});
    _message.RingGroup = ringRoot->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* ring = ringRoot->gameObject()->AddComponent<EventPreparationRadialProgressBar>();
    ring->_background =
        Fill(Box("Background", ringRoot, {0, 0}, {1, 1}, {0, 0}, {0, 0}), {1, 1, 1, 0.18f}, disc);
    Image* loading = Fill(Box("Fill", ringRoot, {0, 0}, {1, 1}, {0, 0}, {0, 0}), RingColor, disc);
    loading->SetType(Image::Type::Filled);
    loading->SetFillMethod(Image::FillMethod::Radial360);
    loading->SetFillOrigin(2);
    loading->SetFillAmount(0);
    ring->_loadingBar = loading;
    Themed(*_message.Looks, loading, RingKey);
    // The bubble's own colour inside the fill leaves a ring.
    Themed(*_message.Looks,
           Fill(Box("Inner", ringRoot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {RingSize - 8, RingSize - 8}),
                MessageColor, disc),
           MessageBackgroundKey);
    // Each dot turns about the ring's centre; its disc sits on the ring.
    const auto dot = [&](const char* name) {
        RectTransform* pivot = Box(name, ringRoot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The disc sits 24 - 2 = 22 from the centre, in the middle of the visible band, which runs
        // from 20 to 24.
        Image* mark = Fill(Box("Disc", pivot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, RingSize / 2 - 2}, {7, 7}),
                           RingColor, disc);
        Themed(*_message.Looks, mark, RingKey);
        return pivot;
    };
    ring->_dotStatic = dot("DotStatic");
    ring->_dotDynamic = dot("DotDynamic");
    _message.Ring = ring;

    _message.Icon =
        Box("Icon", message, {0, 0.5f}, {0, 0.5f}, {ringX, 0}, {MessageIconSize, MessageIconSize});
    Icon(_message.Icon, icon);
    // Made inactive so the strokes' heights are read once they are set.
    GameObject* check = GameObject::Create("Checkmark", message);
    check->SetActive(false);
    RectTransform* checkRt = check->rectTransform();
    checkRt->SetAnchorMin({0, 0.5f});
    checkRt->SetAnchorMax({0, 0.5f});
    checkRt->SetAnchoredPosition({ringX, 0});
    checkRt->SetSizeDelta({24, 24});
    auto* mark = check->AddComponent<EventPreparationCheckmarkAnimation>();
    // Both strokes grow from one joint: a short one up to the left, a long
    // one up to the right.
    for (int i = 0; i < 2; ++i) {
        RectTransform* part = Box(i == 0 ? "Part1" : "Part2", checkRt, {0, 0}, {0, 0}, {9, 3},
                                  {5, i == 0 ? CheckStroke1 : CheckStroke2});
        part->SetPivot({0.5f, 0});
        part->SetLocalEulerAngles({0, 0, i == 0 ? 45.0f : -35.0f});
        Image* stroke = Fill(part, FillColor);
        // Hidden until the checkmark's own show sequence runs.
        stroke->gameObject()->SetActive(false);
        (i == 0 ? mark->_part1 : mark->_part2) = stroke;
    }
    check->SetActive(true);
    _message.Check = mark;

    // From beside the ring to 16 units short of the right edge.
    constexpr float titleLeft = 2 * ringX + 8;
    constexpr float titleRight = 16;
    RectTransform* titleRect = Box("Title", message, {0, 0}, {1, 1}, {(titleLeft - titleRight) / 2, 0},
                                   {-(titleLeft + titleRight), 0});
    _message.Title = Label(titleRect, 16, 1);
    Themed(*_message.Looks, _message.Title, CardTextKey);
    // The text has to be set before the width is measured below.
    _message.Title->SetText(GetMessageProgressText(event, stage.ItemTarget));
    const float insets = -titleRect->sizeDelta().x;
    // Turns the text's width into that of the whole bubble. A text of 150 needs 150 + 96 = 246. A
    // text of 300 needs 396: with a maxWidth of 350 the bubble stops at 350, and auto sizing is
    // switched on to fit the text into the 254 left.
    const float preferred = _message.Title->preferredWidth() + insets;
    const float width = MessageWidth(preferred, maxWidth);
    _message.Title->SetEnableAutoSizing(preferred > maxWidth);
    message->SetSizeDelta({width, MessageHeight});
    // The ring is set up after its images and dots have been assigned, and then starts empty.
    ring->Setup();
    ring->SetProgress(0);
    _message.Looks->Initialize(_services.Themes ? _services.Themes()
                                                : std::weak_ptr<Core::SubControllerThemes>(),
                               PreparationEvent::EventTypeId, event.EventId());
    _message.Looks->SetEnabled(true);
}

// The width is the clamped share of BarWidth: 3 of 8 gives 0.375 * 180 = 67.5, and anything above
// the target stays at 180. The casts keep the division from being done in whole numbers, which
// would give 0 for every unfinished stage.
void EventPreparationGameScreenWidgetController::SetBar(const Progress& block, std::int32_t points,
                                                        std::int32_t target) {
    // A next target of 0 (the last stage) leaves the bar empty.
    const float fill =
        target > 0 ? std::clamp(static_cast<float>(points) / static_cast<float>(target), 0.f, 1.f) : 0;
    block.Fill->SetSizeDelta({fill * BarWidth, 0});
}

// Destroying the two roots takes their children along. The structs are then reset, so no pointer
// to a destroyed part is left in the controller. It does no harm when there are no views.
void EventPreparationGameScreenWidgetController::DestroyViews() {
    Destroy(_card.Root);
    Destroy(_message.Root);
    _card = {};
    _message = {};
}

// The message comes first and is complete, ring included, before the card drops in 0.2 seconds
// later.
Engine::Sequence EventPreparationGameScreenWidgetController::ShowSequence() {
    Engine::Sequence s = Tweens::NewSequence();
    s.Append(MessageShowSequence());
    s.AppendInterval(0.2f);
    s.Append(CardShowSequence());
    return s;
}

// The icon flies to the card, the card gives way a little, and after a pause the shine runs while
// the message fades. All parts are built at once, so a value read while building is the one before
// any of them has moved something.
Engine::Sequence EventPreparationGameScreenWidgetController::EndSequence(IHolidayEventParts& event,
                                                                         Stages::StageData stage) {
    Engine::Sequence s = Tweens::NewSequence();
    s.Append(MessageMoveIconSequence());
    s.Append(CardBounceSequence());
    s.AppendInterval(0.2f);
    s.Append(CardShineSequence());
    // Joined to the shine, so both start together apart from the 0.1 delay. The message is gone
    // after 0.4 seconds, before the shine ends at 0.7, and so does not hold up the card's exit.
    s.Join(MessageHideSequence().SetDelay(0.1f));
    s.Append(CardHideSequence(event, stage));
    return s;
}

Engine::Sequence EventPreparationGameScreenWidgetController::MessageShowSequence() {
    Engine::Sequence s = Tweens::NewSequence();
    Engine::Transform* root = _message.Root->transform();
    // The starting look is set when the sequence begins, in the same step that makes the message
    // visible, so it is not seen at full size first.
    s.AppendCallback([this, root] {
        _message.Root->SetActive(true);
        _message.Group->SetAlpha(0);
        root->SetLocalScale({0.5f, 0.5f, 0.5f});
    });
    s.Append(Tweens::Alpha(_message.Group, 1, 0.3f).SetEase(Curves::CustomCurve2()));
    s.Join(Tweens::LocalScale(root, 1.f, 0.3f).SetEase(Curves::CustomCurve2()));
    // Placed at a fixed time, in the middle of the 0.3 seconds of growing, and adds nothing to the
    // length. The ring starts at 0.3 + 0.1 = 0.4 and is full at 1.4 seconds.
    s.InsertCallback(0.1f, [particles = _message.Confetti] {
        if (particles) {
            particles->Play();
            particles->Emit(ConfettiCount);
        }
    });
    s.AppendInterval(0.1f);
    s.Append(Tweens::Value(0, 1, 1, [ring = _message.Ring](float v) {
                 ring->SetProgress(v);
             }).SetEase(Ease::Linear));
    return s;
}

Engine::Sequence EventPreparationGameScreenWidgetController::MessageMoveIconSequence() {
    RectTransform* icon = _message.Icon;
    RectTransform* target = _card.Icon;
    // The icon grows to the size of the one on the card: 48 / 32 = 1.5.
    const float scale = target->rect().width / icon->rect().width;
    Engine::Sequence s = Tweens::NewSequence();
    // Horizontal and vertical motion are separate tweens with different curves, which bends the
    // path. Each setter reads the other axis afresh, so neither overwrites the other's progress.
    // The end point is read while building, when the card must already be at rest.
    s.Append(Tweens::Value([icon] { return icon->position().x; },
                           [icon](float x) {
                               icon->SetPosition({x, icon->position().y, icon->position().z});
                           },
                           target->position().x, 0.45f)
                 .SetEase(Curves::CustomCurve4()));
    s.Join(Tweens::Value([icon] { return icon->position().y; },
                         [icon](float y) {
                             icon->SetPosition({icon->position().x, y, icon->position().z});
                         },
                         target->position().y, 0.45f)
               .SetEase(Curves::CustomCurve5()));
    s.Join(Tweens::LocalScale(icon, scale, 0.45f));
    // Halfway through the flight the ring gives way to the checkmark: dots off, strokes growing
    // and the ring fading, all from 0.2 seconds on.
    s.InsertCallback(0.2f, [ring = _message.Ring] { ring->SetActiveDots(false); });
    s.Insert(0.2f, _message.Check->GetShowSequence());
    s.Insert(0.2f, Tweens::Alpha(_message.RingGroup, 0, 0.2f));
    // By now the flying icon lies over the card's own, so switching it off is not noticed.
    s.OnComplete([icon] { icon->gameObject()->SetActive(false); });
    return s;
}

Engine::Sequence EventPreparationGameScreenWidgetController::MessageHideSequence() {
    Engine::Sequence s = Tweens::NewSequence();
    Engine::Transform* root = _message.Root->transform();
    // Sets the full look first, so the fade and the shrinking start from known values whatever the
    // show sequence left behind.
    s.AppendCallback([group = _message.Group, root] {
        group->SetAlpha(1);
        root->SetLocalScale({1, 1, 1});
    });
    s.Append(Tweens::Alpha(_message.Group, 0, 0.3f).SetEase(Curves::CustomCurve3()));
    s.Join(Tweens::LocalScale(root, 0.5f, 0.3f).SetEase(Curves::CustomCurve3()));
    return s;
}

Engine::Sequence EventPreparationGameScreenWidgetController::CardShowSequence() {
    RectTransform* card = _card.Root->rectTransform();
    Engine::Sequence s = Tweens::NewSequence();
    // Read while building, before the callback below lifts the card. Read after that, it would
    // include the 130 and the card would come to rest too high.
    const float rest = card->anchoredPosition().y;
    s.AppendCallback([this, card, rest] {
        _card.Root->SetActive(true);
        _card.Group->SetAlpha(0);
        card->SetAnchoredPosition({card->anchoredPosition().x, rest + CardDrop});
    });
    s.Append(Tweens::AnchoredPositionY(card, rest, 0.5f).SetEase(Curves::JumpCurve2()));
    s.Join(Tweens::Alpha(_card.Group, 1, 0.5f).SetEase(Curves::JumpCurve2()));
    return s;
}

// A short press of the whole card, down to 97 percent and back to exactly 1 within a quarter of a
// second, as if the arriving icon had hit it.
Engine::Sequence EventPreparationGameScreenWidgetController::CardBounceSequence() {
    Engine::Transform* card = _card.Root->transform();
    Engine::Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalScale(card, 0.97f, 0.15f).SetEase(Ease::InSine));
    s.Append(Tweens::LocalScale(card, 1.f, 0.1f).SetEase(Ease::OutSine));
    return s;
}

Engine::Sequence EventPreparationGameScreenWidgetController::CardShineSequence() {
    // The stripe's right edge starts at the body's left edge. With a body 336 wide it travels 336
    // + 36 = 372, so its left edge ends at the body's right edge and the mask hides it again.
    const float travel = _card.Body->rect().width + _card.Shine->rect().width;
    Engine::Sequence s = Tweens::NewSequence();
    s.Append(Relative(Tweens::AnchoredPositionX(_card.Shine, travel, 0.7f), Curves::DefaultCurve()));
    return s;
}

// Cross-fades the progress from the completed stage to the next, waits, then lifts the card away
// and fades it. Here `stage` still describes the completed stage; the values of the next one are
// NextItemTarget and ItemIndex + 1.
Engine::Sequence
EventPreparationGameScreenWidgetController::CardHideSequence(IHolidayEventParts& event,
                                                             const Stages::StageData& stage) {
    // The copy takes the completed stage's texts and full bar and fades
    // out, while the block turns to the next stage and fades in.
    const Progress copy = MakeProgress(*_card.Body, *_card.Looks, "Progress(Clone)");
    // The copy is made while the sequence is being built, well before its turn, so it stays hidden
    // until then; otherwise it would lie over the block during the bounce and the shine.
    copy.Root->gameObject()->SetActive(false);
    copy.Title->SetText(_card.Block.Title->text());
    copy.Text->SetText(_card.Block.Text->text());
    const Progress block = _card.Block;
    const std::string title = GetContentProgressText(event, 0, stage.NextItemTarget);
    const std::string text = GetContentItemsText(event, stage.ItemIndex + 1, stage.ItemsCount);
    Engine::Sequence s = Tweens::NewSequence();
    // One callback does the whole exchange: the copy appears with the same texts and full bar at
    // the moment the block disappears, so the change is not seen. The block gets its new contents
    // while it is hidden.
    s.InsertCallback(0, [copy, block, stage, title, text] {
        SetBar(copy, stage.ItemTarget, stage.ItemTarget);
        copy.Root->gameObject()->SetActive(true);
        block.Root->gameObject()->SetActive(false);
        block.Title->SetText(title);
        block.Text->SetText(text);
        SetBar(block, 0, stage.NextItemTarget);
    });
    // The copy is needed for this one fade and is removed as soon as it is over.
    s.Append(ProgressHideSequence(copy).OnComplete(
        [root = copy.Root->gameObject()] { Engine::Object::Destroy(root); }));
    // The copy's fade takes 0.4 seconds, so starting the block at 0.25 makes the two overlap. The
    // block is fully there at 0.65, and the interval then leaves it readable for another 0.6.
    s.InsertCallback(0.25f, [block] { block.Root->gameObject()->SetActive(true); });
    s.Insert(0.25f, ProgressShowSequence(block));
    s.AppendInterval(0.6f);
    RectTransform* card = _card.Root->rectTransform();
    // Moves up by the distance it came down. The fade is appended, not joined, so it begins when
    // the card is already above the parent's top edge.
    s.Append(Relative(Tweens::AnchoredPositionY(card, CardDrop, 0.5f), Curves::CustomCurve1()));
    s.Append(Tweens::Alpha(_card.Group, 0, 0.5f).SetEase(Ease::InOutSine));
    return s;
}

// Title, bar and text leave one after another, 0.05 seconds apart, each sliding 8 to the right as
// it fades. The whole takes 0.1 + 0.3 = 0.4 seconds.
Engine::Sequence EventPreparationGameScreenWidgetController::ProgressHideSequence(const Progress& block) {
    const auto shift = [](RectTransform* rt) {
        return Relative(Tweens::AnchoredPositionX(rt, BlockShift, BlockFade), Curves::DefaultCurve());
    };
    Engine::Sequence s = Tweens::NewSequence();
    s.Insert(0, Tweens::Alpha(block.Title, 0, BlockFade).SetEase(Curves::DefaultCurve()));
    s.Insert(0, shift(block.Title->rectTransform()));
    s.Insert(0.05f, Tweens::Alpha(block.BarGroup, 0, BlockFade).SetEase(Curves::DefaultCurve()));
    s.Insert(0.05f, shift(block.Bar));
    s.Insert(0.1f, Tweens::Alpha(block.Text, 0, BlockFade).SetEase(Curves::DefaultCurve()));
    s.Insert(0.1f, shift(block.Text->rectTransform()));
    return s;
}

Engine::Sequence EventPreparationGameScreenWidgetController::ProgressShowSequence(const Progress& block) {
    const auto shift = [](RectTransform* rt) {
        return Relative(Tweens::AnchoredPositionX(rt, BlockShift, BlockFade), Curves::DefaultCurve());
    };
    Engine::Sequence s = Tweens::NewSequence();
    // Prepares the block for fading in: everything transparent and 8 to the left. The slides are
    // relative and add 8, so the parts end exactly where they were laid out; without this step
    // they would end 8 too far right. It is inserted ahead of the title's tweens, which start at
    // the same moment.
    s.InsertCallback(0, [block] {
        for (Engine::Graphic* g :
             {static_cast<Engine::Graphic*>(block.Title), static_cast<Engine::Graphic*>(block.Text)}) {
            Color c = g->color();
            c.a = 0;
            g->SetColor(c);
        }
        block.BarGroup->SetAlpha(0);
        for (RectTransform* rt : {block.Title->rectTransform(), block.Text->rectTransform(), block.Bar}) {
            rt->SetAnchoredPosition({rt->anchoredPosition().x - BlockShift, rt->anchoredPosition().y});
        }
    });
    // Fades to the stored alpha, not to 1, because the smaller text is meant to stay at 0.8. The
    // bar's group has no level of its own and goes to 1.
    s.Insert(0, Tweens::Alpha(block.Title, block.TitleAlpha, BlockFade).SetEase(Curves::DefaultCurve()));
    s.Insert(0, shift(block.Title->rectTransform()));
    s.Insert(0.05f, Tweens::Alpha(block.BarGroup, 1, BlockFade).SetEase(Curves::DefaultCurve()));
    s.Insert(0.05f, shift(block.Bar));
    s.Insert(0.1f, Tweens::Alpha(block.Text, block.TextAlpha, BlockFade).SetEase(Curves::DefaultCurve()));
    s.Insert(0.1f, shift(block.Text->rectTransform()));
    return s;
}

} // namespace Corvane::Tallyrun::Events::Preparation
