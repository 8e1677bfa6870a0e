/*
 * Shows one reward tile with its amount and ad badge, and builds the tweens that bring it in,
 * double it and fly it to a wallet chip. Initialize supplies the data, formatter and click action;
 * UpdateLayout picks the settings that DoubleAmountSequence uses again for its width. The sequence
 * methods hand their tweens to the caller, and their kill handlers hold a handle instead of a raw
 * pointer, since the badge may be gone by then. Missing data or parts are skipped, not treated as
 * errors.
 */
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"

#include "core/api/ILocalizationController.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextComponent.h"
#include "ui/elements/IAmountFormatter.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/widgets/FragmentsSlicer.h"
#include "ui/windows/widgets/WidgetConstants.h"

#include <algorithm>
#include <string>

namespace Corvane::VaneUI::Wallet {

namespace {

using Engine::Vector2;
using Engine::Vector3;
namespace Animations = Widgets::Constants::Animations;

bool IsRightToLeft(const VaneWalletData* data) {
    return data && data->Localization && data->Localization->IsArabic();
}

void SetScale(Engine::RectTransform* rect, float scale) {
    if (rect) {
        rect->SetLocalScale({scale, scale, 1});
    }
}

void SetAlpha(Engine::CanvasGroup* group, float alpha) {
    if (group) {
        group->SetAlpha(alpha);
    }
}

Vector2 SizeOf(const Engine::RectTransform* rect) {
    return rect ? Vector2{rect->rect().width, rect->rect().height} : Vector2{};
}

} // namespace

void VaneRewardBadgeBehaviour::DescribeCopy(Engine::CopyDescription<VaneRewardBadgeBehaviour>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&VaneRewardBadgeBehaviour::LayoutSettingsList)
        .Field(&VaneRewardBadgeBehaviour::Animation)
        .Reference(&VaneRewardBadgeBehaviour::RootRect)
        .Reference(&VaneRewardBadgeBehaviour::ContentRect)
        .Reference(&VaneRewardBadgeBehaviour::AmountRect)
        .Reference(&VaneRewardBadgeBehaviour::AdBadgeRect)
        .Reference(&VaneRewardBadgeBehaviour::CanvasGroup)
        .Reference(&VaneRewardBadgeBehaviour::AmountCanvasGroup)
        .Reference(&VaneRewardBadgeBehaviour::AdBadgeCanvasGroup)
        .Reference(&VaneRewardBadgeBehaviour::BackgroundCanvasGroup)
        .Reference(&VaneRewardBadgeBehaviour::ShadowCanvasGroup)
        .Reference(&VaneRewardBadgeBehaviour::Icon)
        .Reference(&VaneRewardBadgeBehaviour::Shadow)
        .Reference(&VaneRewardBadgeBehaviour::AmountBackground)
        .Reference(&VaneRewardBadgeBehaviour::AmountText)
        .Reference(&VaneRewardBadgeBehaviour::AmountFont)
        .Reference(&VaneRewardBadgeBehaviour::Button);
}

void VaneRewardBadgeBehaviour::Initialize(std::shared_ptr<VaneWalletData> data, ClickAction onClick,
                                          std::shared_ptr<UiElements::IAmountFormatter> formatter, int index,
                                          bool adsEnable) {
    _data = std::move(data);
    _formatter = std::move(formatter);
    _onClick = std::move(onClick);
    _index = index;
    if (auto* icon = Icon.Get(); icon && _data) {
        icon->SetSprite(_data->Icon);
    }
    // The shadow stays hidden until MoveUpSequence fades it in.
    SetAlpha(ShadowCanvasGroup.Get(), 0);
    // The handler reads _onClick at the time of the click, so initializing again swaps the action
    // without a second subscription, which would run it twice per click.
    if (auto* button = Button.Get(); button && !_click.Active()) {
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
    SetButtonInteractable(adsEnable);
}

void VaneRewardBadgeBehaviour::SetButtonInteractable(bool adsEnable) {
    if (auto* button = Button.Get()) {
        // The data conditions are those of ShowsAdBadge; keep the two in step, so that the badge
        // and a usable button go together.
        button->SetInteractable(adsEnable && _data && _data->RewardedEnable && !_data->IsRewardedClosed);
    }
}

void VaneRewardBadgeBehaviour::OnClick() {
    if (_data && _onClick) {
        _onClick(*this);
    }
}

// After UpdateLayout this is the layout's SafeArea, not the size of the visible tile: RootSize
// goes to the content rectangle.
Vector2 VaneRewardBadgeBehaviour::GetSize() const {
    return SizeOf(RootRect.Get());
}

// Text width plus padding on both sides, held between two limits. With paddings of 8, a minimum of
// 50 and a maximum of 100, a text 30 wide gives 46 and so 50, and one 90 wide gives 106 and so
// 100. The maximum is applied last and wins if the limits cross.
float VaneRewardBadgeBehaviour::GetAmountWidth(const LayoutSettings& settings, Vector2 textSize) {
    const float w = textSize.x + 2.0f * static_cast<float>(settings.AmountBadgePaddings);
    return std::min(std::max(w, static_cast<float>(settings.AmountMinWidth)),
                    static_cast<float>(settings.AmountMaxWidth));
}

// The first entry for the current layout wins, and null means there is none. The pointer leads
// into LayoutSettingsList, so it must not be kept across a change of that list.
const VaneRewardBadgeBehaviour::LayoutSettings* VaneRewardBadgeBehaviour::Settings() const {
    const auto it = std::ranges::find(LayoutSettingsList, _actualLayout, &LayoutSettings::LayoutType);
    return it == LayoutSettingsList.end() ? nullptr : &*it;
}

// Works in two stages: the tile needs settings and both rectangles, the amount also needs its
// text, the data and the formatter. Before Initialize a call thus sizes the tile but leaves the
// amount alone. The layout type is remembered even when no settings match.
void VaneRewardBadgeBehaviour::UpdateLayout(VaneWalletLayoutType layoutType) {
    using Axis = Engine::RectTransform::Axis;
    _actualLayout = layoutType;
    const LayoutSettings* s = Settings();
    Engine::RectTransform* root = RootRect.Get();
    Engine::RectTransform* content = ContentRect.Get();
    if (!s || !root || !content) {
        return;
    }
    root->SetSizeWithCurrentAnchors(Axis::Horizontal, s->SafeArea.x);
    root->SetSizeWithCurrentAnchors(Axis::Vertical, s->SafeArea.y);
    content->SetSizeWithCurrentAnchors(Axis::Horizontal, s->RootSize.x);
    content->SetSizeWithCurrentAnchors(Axis::Vertical, s->RootSize.y);
    if (auto* shadow = Shadow.Get()) {
        shadow->rectTransform()->SetOffsetMin(s->MainShadowOffsetMin);
        shadow->rectTransform()->SetOffsetMax(s->MainShadowOffsetMax);
    }
    if (auto* icon = Icon.Get()) {
        icon->rectTransform()->SetSizeWithCurrentAnchors(Axis::Horizontal, s->IconSize.x);
        icon->rectTransform()->SetSizeWithCurrentAnchors(Axis::Vertical, s->IconSize.y);
    }
    // Moves the content up by half the spare height: a SafeArea 120 high and a RootSize of 100
    // give 10. MoveToTargetSequence takes this offset back to zero.
    content->SetAnchoredPosition({0, (s->SafeArea.y - s->RootSize.y) / 2});
    Engine::TextComponent* text = AmountText.Get();
    if (!text || !_data || !_formatter) {
        return;
    }
    text->SetText(_formatter->GetAmountLocalized(_data->Amount, true));
    // The font has to be in place before the text is measured below, as the preferred width
    // depends on it.
    if (auto* font = AmountFont.Get()) {
        font->SetProjectFontStyle(s->AmountFontStyle);
        font->UpdateFonts();
    }
    if (Engine::RectTransform* plate = AmountRect.Get()) {
        const float w = GetAmountWidth(*s, text->GetPreferredValues(text->text()));
        plate->SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Bottom, 0,
                                             static_cast<float>(s->AmountHeight));
        plate->SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    }
    if (auto* background = AmountBackground.Get()) {
        background->SetPixelsPerUnitMultiplier(s->AmountPixelsPerUnitMultiplier);
    }
    text->SetEnableAutoSizing(true);
}

bool VaneRewardBadgeBehaviour::ShowsAdBadge(bool showAdBadge) const {
    return showAdBadge && _data && _data->RewardedEnable && !_data->IsRewardedClosed;
}

// Sets the start values while building, so the tile is invisible from this call until the sequence
// runs. Tile fade and growth begin together at 0; the ad badge follows after AdBadgeShowDelay.
Engine::Sequence VaneRewardBadgeBehaviour::ShowItemSequence(bool showAdBadge) {
    namespace T = Engine::Tweens;
    const AnimationParams& a = Animation;
    SetScale(RootRect.Get(), a.ShowScaleMin);
    SetScale(AdBadgeRect.Get(), a.ShowScaleMin);
    SetAlpha(CanvasGroup.Get(), 0);
    SetAlpha(AdBadgeCanvasGroup.Get(), 0);
    Engine::Sequence sequence = T::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    if (auto* group = CanvasGroup.Get()) {
        sequence.Insert(0, T::Alpha(group, 1, a.FadeInDuration).SetEase(Animations::DefaultCurve()));
    }
    if (auto* root = RootRect.Get()) {
        Engine::Tween scale = T::LocalScale(root, 1.0f, a.ScaleDuration);
        scale.SetEase(a.ScaleAnimationCurve ? *a.ScaleAnimationCurve : Animations::DefaultCurve());
        sequence.Insert(0, scale);
    }
    const bool adBadge = ShowsAdBadge(showAdBadge);
    if (adBadge && AdBadgeRect.Get() && AdBadgeCanvasGroup.Get()) {
        sequence.Insert(a.AdBadgeShowDelay, T::LocalScale(AdBadgeRect.Get(), 1.0f, a.AdBadgeShowDuration)
                                                .SetEase(Animations::AdBadgeScaleCurve()));
        sequence.Insert(
            a.AdBadgeShowDelay,
            T::Alpha(AdBadgeCanvasGroup.Get(), 1, a.AdBadgeShowDuration).SetEase(Animations::DefaultCurve()));
    }
    const bool withAdBadge = showAdBadge && _data && _data->RewardedEnable;
    // Lets the kill handler find out whether the badge still exists. If it does, a kill midway
    // still leaves the tile at full alpha and scale 1.
    const Engine::Handle<VaneRewardBadgeBehaviour> self(this);
    sequence.OnKill([self, withAdBadge] {
        auto* badge = self.Get();
        if (!badge) {
            return;
        }
        SetAlpha(badge->CanvasGroup.Get(), 1);
        SetScale(badge->RootRect.Get(), 1);
        if (withAdBadge) {
            SetScale(badge->AdBadgeRect.Get(), 1);
            SetAlpha(badge->AdBadgeCanvasGroup.Get(), 1);
        }
    });
    return sequence;
}

// Prepares the tile for its flight: amount and ad badge shrink and fade while the root grows and
// the shadow appears, all over the same time. Unlike ShowItemSequence, it sets no end state when
// killed.
Engine::Sequence VaneRewardBadgeBehaviour::MoveUpSequence() {
    namespace T = Engine::Tweens;
    const AnimationParams& a = Animation;
    const float d = a.MoveUpScaleFadeDuration;
    const auto& curve = Animations::DefaultCurve();
    Engine::Sequence sequence = T::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    if (auto* plate = AmountRect.Get()) {
        sequence.Insert(0, T::LocalScale(plate, a.MoveUpAmountScaleMin, d).SetEase(curve));
    }
    if (auto* group = AmountCanvasGroup.Get()) {
        sequence.Insert(0, T::Alpha(group, 0, d).SetEase(curve));
    }
    if (auto* ad = AdBadgeRect.Get()) {
        sequence.Insert(0, T::LocalScale(ad, a.MoveUpAmountScaleMin, d).SetEase(curve));
    }
    if (auto* group = AdBadgeCanvasGroup.Get()) {
        sequence.Insert(0, T::Alpha(group, 0, d).SetEase(curve));
    }
    if (auto* root = RootRect.Get()) {
        sequence.Insert(0, T::LocalScale(root, a.MoveUpScaleMax, d).SetEase(curve));
    }
    if (auto* group = ShadowCanvasGroup.Get()) {
        sequence.Insert(0, T::Alpha(group, 1, d).SetEase(curve));
    }
    return sequence;
}

// Returns two groups of three points, each led by the point to reach: first c, then t. The other
// two in a group bend the path and are offset by half the distances between the ends. With s (0,
// 0), c (4, 2) and t (0, 10) the first group is (4, 2), (0, 2), (3, 2) and the second (0, 10), (2,
// 2), (-2, 6).
std::array<Vector3, 6> VaneRewardBadgeBehaviour::CreatePoints(Vector3 s, Vector3 c, Vector3 t) {
    const Vector3 up{0, 1, 0};
    const Vector3 left{-1, 0, 0};
    return {c, s + up * ((c.x - s.x) / 2),   c + left * ((c.y - s.y) / 2),
            t, c + left * ((c.x - t.x) / 2), t + up * ((c.y - t.y) / 2) + left * ((c.x - t.x) / 2)};
}

Engine::Sequence VaneRewardBadgeBehaviour::MoveToTargetSequence(VaneWalletChipsBehaviour& chip) {
    namespace T = Engine::Tweens;
    const AnimationParams& a = Animation;
    Engine::Sequence sequence = T::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    Engine::RectTransform* root = RootRect.Get();
    Engine::RectTransform* content = ContentRect.Get();
    Engine::Image* chipIcon = chip.Icon.Get();
    // Without the chip's icon or one of the rectangles the tile stays where it is and only the
    // fades below run.
    if (root && content && chipIcon) {
        const auto corners = content->GetWorldCorners();
        // The path turns at a corner of the content, a different one for Arabic.
        const Vector3 c = IsRightToLeft(_data.get()) ? corners[1] : corners[2];
        const auto points = CreatePoints(root->position(), c, chipIcon->transform()->position());
        const float d = a.MoveToChipsDuration;
        sequence.Insert(
            0, T::PathPosition(root, {points.begin(), points.end()}, d, 10).SetEase(Engine::Ease::InSine));
        // Undoes the offset from UpdateLayout during the flight, so that the content does not
        // arrive beside the root's target.
        sequence.Insert(0, T::AnchoredPosition(content, {0, 0}, d).SetEase(Animations::DefaultCurve()));
        const Vector2 mine = Icon.Get() ? SizeOf(Icon.Get()->rectTransform()) : Vector2{1, 1};
        const Vector2 theirs = SizeOf(chipIcon->rectTransform());
        // Brings the badge's icon to the size of the chip's: 24 against 96 gives 0.25. A side of
        // zero length keeps scale 1 on that axis instead of dividing by zero.
        const Vector3 scale{mine.x > 0 ? theirs.x / mine.x : 1, mine.y > 0 ? theirs.y / mine.y : 1, 1};
        sequence.Insert(0, T::LocalScale(root, scale, d).SetEase(Animations::RewardBadgeMoveCurve()));
    }
    for (Engine::CanvasGroup* group : {BackgroundCanvasGroup.Get(), ShadowCanvasGroup.Get()}) {
        if (group) {
            sequence.Insert(a.MoveToChipsFadeDelay,
                            T::Alpha(group, 0, a.MoveToChipsFadeDuration).SetEase(Engine::Ease::InSine));
        }
    }
    const Engine::Handle<VaneRewardBadgeBehaviour> self(this);
    // The fades above leave the icon visible, so the kill hides the whole tile through its main
    // group.
    sequence.OnKill([self] {
        if (auto* badge = self.Get()) {
            SetAlpha(badge->CanvasGroup.Get(), 0);
        }
    });
    return sequence;
}

// Counts the amount up to its double while the tile swells and settles back. The callback runs
// once, either on completion or on an earlier kill, so a caller waiting for it is not left
// hanging. Without data it counts from 0 to 0.
Engine::Sequence VaneRewardBadgeBehaviour::DoubleAmountSequence(std::function<void()> onComplete) {
    namespace T = Engine::Tweens;
    const AnimationParams& a = Animation;
    const auto& curve = Animations::DefaultCurve();
    Engine::Sequence sequence = T::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    const int to = _data ? 2 * _data->Amount : 0;
    const std::vector<int> fragments =
        Widgets::FragmentsSlicer::GetFragments(_data ? _data->Amount : 0, to, a.FragmentsLimit);
    Engine::RectTransform* plate = AmountRect.Get();
    Engine::TextComponent* text = AmountText.Get();
    Vector2 target = plate ? plate->sizeDelta() : Vector2{};
    // The width is worked out from the doubled text before that is shown. The plate's tween lasts
    // DoubleDelay, so the plate has its new width when the scaling starts. If no tween is needed,
    // target stays the present size.
    if (const LayoutSettings* s = Settings(); s && plate && text && _formatter) {
        const float w =
            GetAmountWidth(*s, text->GetPreferredValues(_formatter->GetAmountLocalized(to, true)));
        if (w > text->rectTransform()->rect().width) {
            target.x = w;
            text->SetEnableAutoSizing(true);
            sequence.Insert(0, T::SizeDelta(plate, target, a.DoubleDelay));
        }
    }
    for (Engine::RectTransform* rect : {ContentRect.Get(), RootRect.Get()}) {
        if (rect) {
            sequence.Insert(a.DoubleDelay,
                            T::LocalScale(rect, a.DoubleMaxScale, a.DoubleDuration).SetEase(curve));
        }
    }
    const float back = a.DoubleDelay + a.DoubleDuration + a.DoubleBackDelay;
    if (auto* content = ContentRect.Get()) {
        // The tile's return lasts DoubleBackDelay, as the kit always had it.
        sequence.Insert(back, T::LocalScale(content, 1.0f, a.DoubleBackDelay).SetEase(curve));
    }
    if (auto* root = RootRect.Get()) {
        sequence.Insert(back, T::LocalScale(root, 1.0f, a.DoubleBackDuration).SetEase(curve));
    }
    const Engine::Handle<VaneRewardBadgeBehaviour> self(this);
    const auto show = [self](int value) {
        auto* badge = self.Get();
        if (badge && badge->AmountText.Get() && badge->_formatter) {
            badge->AmountText.Get()->SetText(badge->_formatter->GetAmountLocalized(value, true));
        }
    };
    const float n = static_cast<float>(fragments.size());
    for (std::size_t k = 0; k < fragments.size(); ++k) {
        const int value = fragments[k];
        // Steps are counted back from DoubleDuration: with 0.5, five fragments and an interval of
        // 0.05 they fall at 0.25, 0.3, 0.35, 0.4 and 0.45. The fragments times the interval must
        // fit into DoubleDuration, or the first times would be negative.
        sequence.InsertCallback(a.DoubleDuration - n * a.FragmentsChangeInterval +
                                    static_cast<float>(k) * a.FragmentsChangeInterval,
                                [show, value] { show(value); });
    }
    // Both handlers below copy these pointers and so share one flag and one callback; a kill that
    // follows completion sees the flag and does nothing.
    auto completed = std::make_shared<bool>(false);
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    sequence.OnComplete([completed, done] {
        *completed = true;
        if (*done) {
            (*done)();
        }
    });
    // An early kill jumps to the end state: scales of 1, the target plate size and the doubled
    // amount. The callback runs even if the badge is gone.
    sequence.OnKill([self, completed, done, target, to, show] {
        if (*completed) {
            return;
        }
        *completed = true;
        if (auto* badge = self.Get()) {
            SetScale(badge->RootRect.Get(), 1);
            SetScale(badge->ContentRect.Get(), 1);
            if (auto* p = badge->AmountRect.Get()) {
                p->SetSizeDelta(target);
            }
            show(to);
        }
        if (*done) {
            (*done)();
        }
    });
    return sequence;
}

// Gives nothing while an earlier hide is still active, so that two do not run on the same badge;
// the caller has to handle the empty result.
std::optional<Engine::Sequence> VaneRewardBadgeBehaviour::GetHideAdsBadgeSequence() {
    namespace T = Engine::Tweens;
    if (_hideAdsBadgeSequence && _hideAdsBadgeSequence->IsActive()) {
        return std::nullopt;
    }
    Engine::Sequence sequence = T::NewSequence();
    if (auto* ad = AdBadgeRect.Get()) {
        sequence.Insert(0, T::LocalScale(ad, Animation.ShowScaleMin, Animation.AdBadgeShowDuration)
                               .SetEase(Animations::AdBadgeScaleCurve()));
    }
    if (auto* group = AdBadgeCanvasGroup.Get()) {
        sequence.Insert(
            0, T::Alpha(group, 0, Animation.AdBadgeShowDuration).SetEase(Animations::DefaultCurve()));
    }
    const Engine::Handle<VaneRewardBadgeBehaviour> self(this);
    // A kill midway ends with the ad badge invisible, not half faded.
    sequence.OnKill([self] {
        if (auto* badge = self.Get()) {
            badge->HideAdsBadgeImmediately();
        }
    });
    _hideAdsBadgeSequence = sequence;
    return sequence;
}

// Changes the alpha only; ShowItemSequence sets the scale anew before the next showing.
void VaneRewardBadgeBehaviour::HideAdsBadgeImmediately() {
    SetAlpha(AdBadgeCanvasGroup.Get(), 0);
}

} // namespace Corvane::VaneUI::Wallet
