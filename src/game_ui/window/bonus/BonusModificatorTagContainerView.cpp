/*
 * Runs the row of bonus tags by cycling a fixed set of tag and slot objects through two parallel
 * lists instead of creating new ones. Setup fills the row at once, while AddNewTag and
 * HideTagsTween return tweens that collapse slots, refill the freed tags and widen them again.
 * These three also settle the counter through CheckShowCountTag. They share _tagCount, the number
 * of counted bonuses including those without a tag; it must be up to date before CheckShowCountTag
 * runs, because DigitWidth reads the member and not the argument. Objects on their way out are
 * parked under _swapTagRectTransform so the row can close up without them.
 */
#include "game_ui/window/bonus/BonusModificatorTagContainerView.h"

#include "base/Format.h"
#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Input.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/bonus/BonusEases.h"
#include "game_ui/window/bonus/BonusModificatorTagTooltipView.h"
#include "game_ui/window/bonus/BonusModificatorTagView.h"
#include "session/api/BonusModificator.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

constexpr float WidthSeconds = 0.3f;
constexpr float CounterHideSeconds = 0.1f;
// Half of WidthSeconds: in AddNewTag the old tag starts to hide when its slot has been closing for
// 0.15 of its 0.3 seconds.
constexpr float TagHideAt = 0.15f;
constexpr float RevealDelay = 0.15f;
constexpr float RemoveStart = 0.01f;
// Has to match the number of slots the template provides. GetTagRectTransform depends on the same
// number through its literal 2, the index of the last of three slots.
constexpr int ShownTags = 3;

// The item is copied out first because erase shifts its neighbours over it. `index` must be below
// the list's size.
template <class T> void MoveToEnd(std::vector<T>& list, std::size_t index) {
    T item = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    list.push_back(item);
}
// `to` counts positions after the removal and is capped at the end: in [A, B, C], from 2 to 0
// gives [C, A, B] and from 0 to 1 gives [B, A, C]. A move in the tag list needs the same move in
// the slot list, or tags lose their slots.
template <class T> void MoveTo(std::vector<T>& list, std::size_t from, std::size_t to) {
    T item = list[from];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(to, list.size())), item);
}

// Rewrites the pointers in place, so length and order stay as they were and entry k of both lists
// still belongs together in the copy.
template <class T> void MapAll(std::vector<T*>& list, const Engine::CloneMap& map) {
    for (T*& item : list) {
        item = map.Map(item);
    }
}

} // namespace

void BonusModificatorTagContainerView::DescribeCopy(
    Engine::CopyDescription<BonusModificatorTagContainerView>& d) {
    using Bar = BonusModificatorTagContainerView;
    // What Bind stores and _tagCount are not listed here, so a copy has to be given its own Bind
    // and Setup.
    d.Base<Engine::Behaviour>()
        .Mapped(&Bar::_bonusModificatorTags, &MapAll<BonusModificatorTagView>)
        .Mapped(&Bar::_tagPosRectTransforms, &MapAll<Engine::RectTransform>)
        .Reference(&Bar::_textPosRectTransform)
        .Reference(&Bar::_tagCountText)
        .Reference(&Bar::_textCanvasGroup)
        .Reference(&Bar::_swapTagRectTransform)
        .Reference(&Bar::_layoutGroupRectTransform)
        .Reference(&Bar::_horizontalLayoutGroup)
        .Reference(&Bar::_containerRectTransform);
}

void BonusModificatorTagContainerView::Bind(const BonusModificatorVisuals& visuals,
                                            std::shared_ptr<const BonusModificatorCatalog> catalog,
                                            const Localization::ILocalizationController& l10n,
                                            std::function<bool()> isCommonTagShown) {
    _visuals = &visuals;
    _bonusModificatorCatalog = std::move(catalog);
    _l10n = &l10n;
    _isCommonTagShown = std::move(isCommonTagShown);
}

// Collapsed slots get the negative of this as their width, which cancels the gap the layout group
// puts beside them. Without a layout group there is no gap and they collapse to 0.
float BonusModificatorTagContainerView::Spacing() const {
    return _horizontalLayoutGroup ? _horizontalLayoutGroup->spacing() : 0;
}

// Depends on the number behind the plus sign: 12 bonuses show "+9" and take the narrow width, 13
// show "+10" and take the wide one. With no bonuses beyond the third the result is the narrow
// width too, which the hiding counter uses.
float BonusModificatorTagContainerView::DigitWidth() const {
    return _tagCount - ShownTags > 9 ? CountText2DigitsWidth : CountText1DigitsWidth;
}

void BonusModificatorTagContainerView::Rebuild() const {
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_layoutGroupRectTransform);
}

void BonusModificatorTagContainerView::SetWidth(Engine::RectTransform* slot, float width) const {
    slot->SetSizeDelta({width, slot->sizeDelta().y});
}

// The start width is read from the slot through the getter, so a tween can take over from whatever
// width the slot has. The layout is rebuilt on each step to make the neighbours follow at once.
// The link ties the tween to the slot's object because both lambdas hold a raw pointer to it.
Engine::Tween BonusModificatorTagContainerView::SlotWidth(Engine::RectTransform* slot, float width,
                                                          float duration) const {
    return Engine::Tweens::Value([slot] { return slot->sizeDelta().x; },
                                 [this, slot](float value) {
                                     SetWidth(slot, value);
                                     Rebuild();
                                 },
                                 width, duration)
        .SetLink(slot->gameObject());
}

void BonusModificatorTagContainerView::Setup(const std::vector<BonusModificatorData>& shown,
                                             std::int32_t totalCount) {
    // Must be set before the counter is checked, since the counter's width comes from this member.
    _tagCount = totalCount;
    (void)CheckShowCountTag(totalCount, true);
    SetupTag(shown);
}

// Fills the front tag and rotates it to the back, once per bonus. With tags [A, B, C] and two
// bonuses the lists end as [C, A, B]: the unused pair is in front and the newest bonus is last. A
// fourth bonus would come round to A again and replace the oldest one.
void BonusModificatorTagContainerView::SetupTag(const std::vector<BonusModificatorData>& lastBonuses) {
    for (const auto& bonus : lastBonuses) {
        if (_bonusModificatorTags.empty() || _tagPosRectTransforms.empty()) {
            return;
        }
        BonusModificatorTagView& tag = *_bonusModificatorTags.front();
        Engine::RectTransform* slot = _tagPosRectTransforms.front();
        SetupTag(tag, !bonus.IsPermanent, bonus);
        (void)tag.Show(true);
        SetWidth(slot, TagWidth);
        slot->gameObject()->SetActive(true);
        MoveToEnd(_bonusModificatorTags, 0);
        MoveToEnd(_tagPosRectTransforms, 0);
    }
    Rebuild();
}

// Leaves the tag untouched when Bind has not supplied visuals and catalog, or when the bonus is of
// a kind not handled below.
void BonusModificatorTagContainerView::SetupTag(BonusModificatorTagView& tag, bool isStage,
                                                const BonusModificatorData& bonus) {
    if (!_visuals || !_bonusModificatorCatalog) {
        return;
    }
    const BonusModificatorType kind = TypeOf(bonus);
    const std::int32_t variant = ActualSubType(bonus);
    const BonusModificatorCatalog& catalog = *_bonusModificatorCatalog;
    // A subtype outside the icon list gives a null icon instead of reading past the end.
    const auto at = [](const std::vector<BonusIcon>& icons, std::int32_t index) -> BonusIcon {
        return index >= 0 && static_cast<std::size_t>(index) < icons.size()
                   ? icons[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    // A catalog without a value for the subtype gives an empty label rather than a bare sign.
    const auto amount = [](const char* format, std::optional<std::int32_t> value) {
        return value ? Base::Format(format, *value) : std::string();
    };
    std::string text;
    BonusIcon icon;
    switch (kind) {
    case BonusModificatorType::Coins:
        text = amount("+{0}", catalog.Coins(variant));
        icon = _visuals->TagIconCoins;
        break;
    case BonusModificatorType::ExtraHint:
        text = amount("+{0}", catalog.Hints(variant));
        icon = _visuals->TagIconExtraHint;
        break;
    case BonusModificatorType::ExtraPlus:
        text = amount("+{0}", catalog.Plus(variant));
        icon = _visuals->TagIconExtraPlus;
        break;
    case BonusModificatorType::Score:
        text = amount("\u00D7{0}", catalog.Multiplier(variant));
        icon = at(_visuals->TagIconsScore, variant);
        break;
    // The last two kinds carry no amount, so their icon alone tells the variants apart and the
    // label stays empty.
    case BonusModificatorType::RemoveNumbers:
        icon = at(_visuals->TagIconsRemoveNumbers, variant);
        break;
    case BonusModificatorType::Field:
        icon = at(_visuals->TagIconsRow, variant);
        break;
    default:
        return;
    }
    // Position is handed over as callbacks, not as values, because a tag's index and its place at
    // the edge change whenever the lists rotate. The callbacks capture this bar, so they may be
    // called only while it lives.
    tag.Setup(
        icon, text, GetTooltipText(bonus, isStage),
        [this](const BonusModificatorTagView* t) { return IsLastTag(t); }, bonus,
        [this](const BonusModificatorTagView* t) { return GetTagIndex(t); });
}

std::string BonusModificatorTagContainerView::GetTooltipText(const BonusModificatorData& bonus,
                                                             bool isStage) const {
    if (!_visuals || !_bonusModificatorCatalog || !_l10n) {
        return {};
    }
    return _visuals->GetDescription(TypeOf(bonus), ActualSubType(bonus), *_bonusModificatorCatalog, isStage,
                                    *_l10n);
}

// Brings the counter in line with `tagCount`. The result holds a tween only if there is something
// to animate: it is empty after an instant change, when the counter is already collapsed, or when
// its slot or canvas group is missing. Some changes on the hiding path are made during the call
// itself, before the tween plays.
std::optional<Engine::Tween> BonusModificatorTagContainerView::CheckShowCountTag(std::int32_t tagCount,
                                                                                 bool instant) {
    Engine::RectTransform* slot = _textPosRectTransform;
    if (!slot || !_textCanvasGroup) {
        return std::nullopt;
    }
    const float digitWidth = DigitWidth();
    if (tagCount > ShownTags) {
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        const std::string text = Base::Format("+{0}", tagCount - ShownTags);
        if (instant) {
            if (_tagCountText) {
                _tagCountText->SetText(text);
            }
            SetWidth(slot, digitWidth);
            _textCanvasGroup->SetAlpha(1);
            Rebuild();
            return std::nullopt;
        }
        // The text changes when the sequence reaches this point, not when it is built, so a caller
        // can insert the tween later in its own sequence and the old number stays until then.
        sequence.AppendCallback([this, text] {
            if (_tagCountText) {
                _tagCountText->SetText(text);
            }
        });
        sequence.Append(SlotWidth(slot, digitWidth, WidthSeconds).SetEase(BonusEases::CurveDefault()));
        sequence.Join(
            Engine::Tweens::Alpha(_textCanvasGroup, 1, WidthSeconds).SetEase(BonusEases::CurveDefault()));
        sequence.SetLink(gameObject());
        return sequence;
    }
    // A collapsed counter is 0 or -spacing wide, so a width above 0 means it is still showing.
    if (slot->sizeDelta().x <= 0) {
        return std::nullopt;
    }
    if (instant) {
        SetWidth(slot, -Spacing());
        _textCanvasGroup->SetAlpha(0);
        Rebuild();
        return std::nullopt;
    }
    SetWidth(slot, digitWidth);
    _textCanvasGroup->SetAlpha(1);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Taking the slot out of the row first lets the tags close up while the number fades on top of
    // them.
    sequence.AppendCallback([this, slot] {
        slot->SetParent(_swapTagRectTransform, true);
        Rebuild();
    });
    // The slot was just set to this same width, so the tween holds it steady and the number is not
    // squeezed during the fade.
    sequence.Append(SlotWidth(slot, digitWidth, CounterHideSeconds).SetEase(BonusEases::CurveDefault()));
    sequence.Join(
        Engine::Tweens::Alpha(_textCanvasGroup, 0, CounterHideSeconds).SetEase(BonusEases::CurveDefault()));
    // The slot returns to the row already collapsed and empty, so it takes no room. It goes back
    // as first sibling because the counter stands in front of the tags.
    sequence.AppendCallback([this, slot] {
        SetWidth(slot, -Spacing());
        if (_tagCountText) {
            _tagCountText->SetText("");
        }
        slot->SetParent(_containerRectTransform, false);
        slot->SetAsFirstSibling();
        Rebuild();
    });
    sequence.SetLink(gameObject());
    return sequence;
}

// Takes the front pair, which is an unused one while the row has room and the oldest tag once it
// is full, and brings it back at the other end with the new bonus.
std::optional<Engine::Tween> BonusModificatorTagContainerView::AddNewTag(const BonusModificatorData& bonus) {
    if (_tagPosRectTransforms.empty() || _bonusModificatorTags.empty()) {
        return std::nullopt;
    }
    Engine::RectTransform* slot = _tagPosRectTransforms.front();
    BonusModificatorTagView* tag = _bonusModificatorTags.front();
    // Until the tween completes the pair is in neither list, so GetTagIndex answers -1 for this
    // tag and a second AddNewTag takes the next pair.
    _tagPosRectTransforms.erase(_tagPosRectTransforms.begin());
    _bonusModificatorTags.erase(_bonusModificatorTags.begin());
    // Moved out of its slot so that the slot can shrink while the tag hides on its own.
    tag->transform()->SetParent(_swapTagRectTransform, true);

    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0, SlotWidth(slot, -Spacing(), WidthSeconds));
    sequence.Insert(TagHideAt, tag->Hide(false));
    sequence.SetEase(BonusEases::CurveDefault());
    sequence.OnUpdate([this] { Rebuild(); });
    // `bonus` is captured by value because this runs long after the call has returned. The pair
    // rejoins both lists together, at the back as the newest, before the tag is set up and shown.
    sequence.OnComplete([this, slot, tag, bonus] {
        _tagPosRectTransforms.push_back(slot);
        _bonusModificatorTags.push_back(tag);
        slot->SetAsLastSibling();
        slot->gameObject()->SetActive(true);
        SetWidth(slot, TagWidth);
        tag->transform()->SetParent(slot, false);
        tag->transform()->SetLocalPosition({0, 0, 0});
        Rebuild();
        SetupTag(*tag, !bonus.IsPermanent, bonus);
        // Counted only now, so the counter keeps its old number while the row moves. Going from 3
        // to 4 makes it show "+1", after the new tag's own show tween if it has one.
        ++_tagCount;
        if (auto show = tag->Show(false)) {
            show->OnComplete([this] { (void)CheckShowCountTag(_tagCount, false); });
        } else {
            (void)CheckShowCountTag(_tagCount, false);
        }
    });
    sequence.SetLink(gameObject());
    return sequence;
}

// Works in two stages: the tags of dropped bonuses leave one after another, then bonuses from
// `remaining` that had no tag are revealed in the freed slots. Matching is done when the tween is
// built, the lists are reordered only at the reveal.
Engine::Tween
BonusModificatorTagContainerView::HideTagsTween(const std::vector<BonusModificatorData>& remaining,
                                                const std::vector<BonusModificatorData>& dropped) {
    const bool commonTags = _isCommonTagShown && _isCommonTagShown();
    // The count drops at once, before anything moves. A dropped stage bonus lowers it only if such
    // bonuses get tags; otherwise it was not part of the count.
    _tagCount -= static_cast<std::int32_t>(std::ranges::count_if(
        dropped, [commonTags](const auto& bonus) { return commonTags || bonus.IsPermanent; }));

    // Tags of dropped bonuses, each dropped bonus matching one tag at most.
    std::vector<BonusModificatorTagView*> removed;
    std::vector<BonusModificatorData> toMatch = dropped;
    for (BonusModificatorTagView* tag : _bonusModificatorTags) {
        if (!tag->HasBonus()) {
            continue;
        }
        const auto found = std::ranges::find(toMatch, tag->GetBonusModificatorData());
        if (found != toMatch.end()) {
            // Each match is used up, so with two equal bonuses shown and one dropped, only the
            // first of the two tags goes.
            toMatch.erase(found);
            removed.push_back(tag);
        }
    }
    std::vector<BonusModificatorData> newBonuses;
    std::vector<BonusModificatorData> kept;
    for (BonusModificatorTagView* tag : _bonusModificatorTags) {
        if (tag->HasBonus() && std::ranges::find(removed, tag) == removed.end()) {
            kept.push_back(tag->GetBonusModificatorData());
        }
    }
    // Pairs off `remaining` against the tags that stay, again one for one. With B, C, D shown, C
    // dropped and A, B, D remaining, B and D are matched and A is left to be revealed.
    for (const auto& bonus : remaining) {
        const auto found = std::ranges::find(kept, bonus);
        if (found != kept.end()) {
            kept.erase(found);
        } else {
            newBonuses.push_back(bonus);
        }
    }

    // Valid only for tags that are in the list, since a -1 from GetTagIndex would become a huge
    // index. The removed tags were taken from that list just above.
    const auto slotOf = [this](BonusModificatorTagView* tag) {
        const auto index = static_cast<std::size_t>(GetTagIndex(tag));
        return _tagPosRectTransforms[index];
    };
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(RemoveStart);
    for (BonusModificatorTagView* tag : removed) {
        Engine::RectTransform* slot = slotOf(tag);
        tag->transform()->SetParent(_swapTagRectTransform, true);
        Engine::Sequence one = Engine::Tweens::NewSequence();
        one.Join(tag->Hide(false));
        one.Join(SlotWidth(slot, -Spacing(), WidthSeconds));
        // Resets the pair for reuse: the tag is emptied and put back in its slot, and the slot
        // regains its full width but is switched off, so it takes no part in the row until a
        // reveal or refill.
        one.AppendCallback([this, tag, slot] {
            tag->Clear();
            tag->transform()->SetParent(slot, false);
            tag->transform()->SetLocalPosition({0, 0, 0});
            slot->SetAsLastSibling();
            SetWidth(slot, TagWidth);
            Rebuild();
            slot->gameObject()->SetActive(false);
        });
        sequence.Append(one);
    }
    if (!removed.empty()) {
        sequence.SetEase(BonusEases::CurveDefault());
        sequence.OnUpdate([this] { Rebuild(); });
    }
    // Read before the reveal and the counter are inserted, so it covers the removals alone. One
    // removal lasting 0.3 seconds gives 0.01 + 0.3 + 0.15 = 0.46; with none removed the reveal
    // comes at 0.15.
    const float revealAt = (removed.empty() ? 0 : sequence.Duration()) + RevealDelay;
    sequence.InsertCallback(revealAt, [this, removed, newBonuses] {
        for (BonusModificatorTagView* tag : removed) {
            const auto index = static_cast<std::size_t>(GetTagIndex(tag));
            MoveTo(_bonusModificatorTags, index, 0);
            MoveTo(_tagPosRectTransforms, index, 0);
        }
        std::size_t k = 0;
        while (k < _bonusModificatorTags.size() &&
               std::ranges::find(removed, _bonusModificatorTags[k]) != removed.end()) {
            ++k;
        }
        // Every shown tag went: the revealed ones go to the front.
        const std::size_t target = k == 0 ? 0 : k - 1;
        // Goes backwards because each slot is placed at the front of the row: for X, Y the slot of
        // Y is placed first and that of X then lands to its left.
        for (auto it = newBonuses.rbegin(); it != newBonuses.rend(); ++it) {
            BonusModificatorTagView* tag = _bonusModificatorTags.front();
            Engine::RectTransform* slot = _tagPosRectTransforms.front();
            SetWidth(slot, -Spacing());
            slot->gameObject()->SetActive(true);
            // Index 1 leaves the counter first while it shares the slot's parent. If the counter
            // is missing or parked elsewhere, the slot itself goes first.
            slot->SetSiblingIndex(
                _textPosRectTransform && _textPosRectTransform->parent() == slot->parent() ? 1 : 0);
            Rebuild();
            MoveTo(_bonusModificatorTags, 0, target);
            MoveTo(_tagPosRectTransforms, 0, target);
            SetupTag(*tag, !it->IsPermanent, *it);
            // The last slot handled is the leftmost one. When the counter is no longer needed,
            // this slot starts at the counter's width instead of collapsed, so it takes over that
            // room and the tags beside it do not jump.
            if (it == std::prev(newBonuses.rend()) && _tagCount <= ShownTags) {
                SetWidth(slot, CountText1DigitsWidth);
            }
            SlotWidth(slot, TagWidth, WidthSeconds).SetEase(BonusEases::CurveDefault());
            (void)tag->Show(false);
        }
    });
    // Called while building, with _tagCount already lowered, so whether the counter shows or hides
    // is decided now even though the tween plays at the reveal.
    if (auto counter = CheckShowCountTag(_tagCount, false)) {
        sequence.Insert(revealAt, *counter);
    }
    sequence.SetLink(gameObject());
    return sequence;
}

Engine::Tween BonusModificatorTagContainerView::HideAllTagsTween() {
    _tagCount = 0;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (BonusModificatorTagView* tag : _bonusModificatorTags) {
        // Inserted at 0 so that the tags hide together; the slots are switched off only after the
        // longest of these tweens.
        sequence.Insert(0, tag->Hide(true));
    }
    sequence.AppendCallback([this] {
        for (Engine::RectTransform* slot : _tagPosRectTransforms) {
            slot->gameObject()->SetActive(false);
        }
    });
    sequence.SetLink(gameObject());
    return sequence;
}

// Picks a landing slot before the bonus itself is added. It can change the row, as a free slot is
// switched on and moved to the end.
Engine::RectTransform* BonusModificatorTagContainerView::GetTagRectTransform(int index, int count) {
    const int slots = static_cast<int>(_tagPosRectTransforms.size());
    if (slots == 0) {
        return _layoutGroupRectTransform;
    }
    // From here on the row counts as full and the cards share the last `count` slots: with 3 slots
    // and 2 cards, card 0 goes to slot 1 and card 1 to slot 2. With one bonus held, card 0 gives 0
    // + 1 and takes the free slot 0 below instead.
    if (index + _tagCount > 2) {
        return _tagPosRectTransforms[static_cast<std::size_t>(
            std::clamp(index + slots - count, 0, slots - 1))];
    }
    Engine::RectTransform* slot =
        _tagPosRectTransforms[static_cast<std::size_t>(std::clamp(index, 0, slots - 1))];
    slot->gameObject()->SetActive(true);
    slot->SetAsLastSibling();
    Rebuild();
    return slot;
}

int BonusModificatorTagContainerView::GetTagIndex(const BonusModificatorTagView* tag) const {
    const auto found = std::ranges::find(_bonusModificatorTags, tag);
    return found == _bonusModificatorTags.end() ? -1
                                                : static_cast<int>(found - _bonusModificatorTags.begin());
}

// True for the first active tag in the list, which is the oldest one shown and not the newest. On
// tablets no tag counts as last.
bool BonusModificatorTagContainerView::IsLastTag(const BonusModificatorTagView* tag) const {
    if (Corvane::Utils::ScreenUtils::IsTablet()) {
        return false;
    }
    for (const BonusModificatorTagView* candidate : _bonusModificatorTags) {
        if (candidate->gameObject()->activeInHierarchy()) {
            return candidate == tag;
        }
    }
    return false;
}

void BonusModificatorTagContainerView::OnTagClick() {
    for (BonusModificatorTagView* tag : _bonusModificatorTags) {
        tag->HideTooltip();
    }
}

// A new press anywhere closes open tooltips. Touch and mouse are both checked, and holding or
// releasing does nothing.
void BonusModificatorTagContainerView::Update() {
    const bool touchBegan =
        Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
    if (!touchBegan && !Engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    for (BonusModificatorTagView* tag : _bonusModificatorTags) {
        // Spares a tooltip that this very press has opened. The null check comes first because a
        // tag may have no tooltip view.
        if (!tag->_tooltipView || !tag->_tooltipView->ShownThisFrame()) {
            tag->HideTooltip();
        }
    }
}

namespace {

// Does not own the bar: it looks the handle up again on every call, so holding the shared pointer
// does not keep the bar alive.
class LiveBar final : public IBonusModificatorTagContainerView {
public:
    explicit LiveBar(BonusModificatorTagContainerView* bar) : _bar(bar) {}
    void Setup(const std::vector<BonusModificatorData>& shown, std::int32_t totalCount) override {
        if (auto* bar = _bar.Get()) {
            bar->Setup(shown, totalCount);
        }
    }
    void HideAllTags() override {
        if (auto* bar = _bar.Get()) {
            bar->HideAllTags();
        }
    }
    void HideTags(const std::vector<BonusModificatorData>& remaining,
                  const std::vector<BonusModificatorData>& dropped) override {
        if (auto* bar = _bar.Get()) {
            bar->HideTags(remaining, dropped);
        }
    }

private:
    Engine::Handle<BonusModificatorTagContainerView> _bar;
};

} // namespace

std::shared_ptr<IBonusModificatorTagContainerView> LiveTagContainer(BonusModificatorTagContainerView* bar) {
    return std::make_shared<LiveBar>(bar);
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
