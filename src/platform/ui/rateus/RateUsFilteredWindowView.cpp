/*
 * Holds the filtered rating window's parts, colours them from the theme and lays them out by hand.
 * Setup stores the parts; a change of root width, or a direct UpdateLayout call, then starts a
 * layout pass. That pass localizes the texts first, sets the content width, measures the text
 * heights at that width, and places the title, descriptions, stars and buttons from the results.
 * Handles are checked before use, so a missing part is skipped or measured as 0. Theme changes are
 * followed only between ShowLogic and HideLogic.
 */
#include "platform/ui/rateus/RateUsFilteredWindowView.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/themes/ThemeManager.h"
#include "platform/ui/rateus/RateUsThemeColors.h"
#include "ui/helpers/VaneButton.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::Platform {

using Edge = Engine::RectTransform::Edge;
using Axis = Engine::RectTransform::Axis;
namespace {
using K = RateThemeColorsKey;
} // namespace

namespace {

// The tolerance scales with the larger value: around 1000 it is 0.001, so 1000 and 1000.0005 count
// as equal. The tiny floor lets 0 equal 0, which the strict comparison would otherwise reject.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6F * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

// A missing text measures 0, so the layout falls back to its minimum heights.
float Preferred(const Engine::Handle<Engine::TextComponent>& text, bool width) {
    const Engine::TextComponent* component = text.Get();
    if (!component) {
        return 0;
    }
    return width ? component->preferredWidth() : component->preferredHeight();
}

void PlaceFromTop(const Engine::Handle<Engine::TextComponent>& text, float inset, float size) {
    if (Engine::TextComponent* target = text.Get()) {
        target->rectTransform()->SetInsetAndSizeFromParentEdge(Edge::Top, inset, size);
    }
}

} // namespace

// The canvas's own sorting values are listed along with the parts, so a copy can also return to
// them. The localization callback, theme subscription and last root width are not listed.
void RateUsFilteredWindowView::DescribeCopy(Engine::CopyDescription<RateUsFilteredWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Field(&RateUsFilteredWindowView::_layout)
        .Field(&RateUsFilteredWindowView::_ownOverrideSorting)
        .Field(&RateUsFilteredWindowView::_ownSortingOrder)
        .Reference(&RateUsFilteredWindowView::_canvas)
        .Reference(&RateUsFilteredWindowView::_rootRect)
        .Reference(&RateUsFilteredWindowView::_contentRect)
        .Reference(&RateUsFilteredWindowView::_starsRect)
        .Reference(&RateUsFilteredWindowView::_buttonsParent)
        .Reference(&RateUsFilteredWindowView::_button1Rect)
        .Reference(&RateUsFilteredWindowView::_button2Rect)
        .Reference(&RateUsFilteredWindowView::_starsRects)
        .Reference(&RateUsFilteredWindowView::_title)
        .Reference(&RateUsFilteredWindowView::_description1)
        .Reference(&RateUsFilteredWindowView::_description2)
        .Reference(&RateUsFilteredWindowView::_button1)
        .Reference(&RateUsFilteredWindowView::_button2)
        .Reference(&RateUsFilteredWindowView::_buttonYes)
        .Reference(&RateUsFilteredWindowView::_buttonNo)
        .Reference(&RateUsFilteredWindowView::_close)
        .Reference(&RateUsFilteredWindowView::_background)
        .Reference(&RateUsFilteredWindowView::_backgroundImage)
        .Reference(&RateUsFilteredWindowView::_contentImage)
        .Reference(&RateUsFilteredWindowView::_button1Image)
        .Reference(&RateUsFilteredWindowView::_button2Image)
        .Reference(&RateUsFilteredWindowView::_closeText);
}

void RateUsFilteredWindowView::Setup(const Parts& parts) {
    _canvas = parts.Canvas;
    // Remembers the canvas's sorting before any popup order is applied. Running Setup after
    // SetSortingOrder would record the popup's order as the canvas's own.
    if (parts.Canvas) {
        _ownOverrideSorting = parts.Canvas->overrideSorting();
        _ownSortingOrder = parts.Canvas->sortingOrder();
    }
    _rootRect = parts.RootRect;
    _contentRect = parts.ContentRect;
    _starsRect = parts.StarsRect;
    _buttonsParent = parts.ButtonsParent;
    _button1Rect = parts.Button1Rect;
    _button2Rect = parts.Button2Rect;
    _starsRects.assign(parts.StarsRects.begin(), parts.StarsRects.end());
    _title = parts.Title;
    _description1 = parts.Description1;
    _description2 = parts.Description2;
    _button1 = parts.Button1;
    _button2 = parts.Button2;
    _buttonYes = parts.ButtonYes;
    _buttonNo = parts.ButtonNo;
    _close = parts.Close;
    _background = parts.Background;
    _backgroundImage = parts.BackgroundImage;
    _contentImage = parts.ContentImage;
    _button1Image = parts.Button1Image;
    _button2Image = parts.Button2Image;
    _closeText = parts.CloseText;
}

// Entries may be null, and callers must check them. The close text is left out: it takes a theme
// colour but is neither localized nor measured here.
std::vector<Engine::TextComponent*> RateUsFilteredWindowView::Texts() const {
    return {_title.Get(), _description1.Get(), _description2.Get(), _button1.Get(), _button2.Get()};
}

void RateUsFilteredWindowView::SubscribeButtons(std::function<void()> onYes, std::function<void()> onNo,
                                                std::function<void()> onClose) {
    if (Tallyrun::UI::VaneButton* yes = _buttonYes.Get()) {
        yes->Subscribe(std::move(onYes));
    }
    if (Tallyrun::UI::VaneButton* no = _buttonNo.Get()) {
        no->Subscribe(std::move(onNo));
    }
    // The close button and the background share one handler, so it is copied to each; moving it
    // would leave the second with nothing reliable to call.
    for (Tallyrun::UI::VaneButton* button : {_close.Get(), _background.Get()}) {
        if (button) {
            button->Subscribe(onClose);
        }
    }
}

// An order of 0 means "no override": 50 turns overriding on and sets 50, while 0 restores both
// values saved by Setup.
void RateUsFilteredWindowView::SetSortingOrder(int order) {
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetOverrideSorting(order != 0 || _ownOverrideSorting);
        canvas->SetSortingOrder(order != 0 ? order : _ownSortingOrder);
    }
}

void RateUsFilteredWindowView::OnUnsubscribe() {
    for (Tallyrun::UI::VaneButton* button :
         {_buttonYes.Get(), _buttonNo.Get(), _close.Get(), _background.Get()}) {
        if (button) {
            // Removes every handler on the button, not just those added by SubscribeButtons.
            button->UnsubscribeAll();
        }
    }
}

void RateUsFilteredWindowView::ShowLogic(std::function<void()> onComplete) {
    // Applying the theme right after subscribing picks up a change made while the window was
    // hidden and nothing was listening.
    _themeChanged = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { ApplyTheme(); });
    ApplyTheme();
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

void RateUsFilteredWindowView::HideLogic(std::function<void()> onComplete) {
    _themeChanged.Reset();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void RateUsFilteredWindowView::ApplyTheme() {
    RateUsThemeColors::Apply(_backgroundImage, K::RateFiltredBackground);
    RateUsThemeColors::Apply(_contentImage, K::RateFiltredContentBackground);
    RateUsThemeColors::Apply(_title, K::RateFiltredTitle);
    RateUsThemeColors::Apply(_description1, K::RateFiltredDescription1);
    RateUsThemeColors::Apply(_description2, K::RateFiltredDescription2);
    RateUsThemeColors::Apply(_button1Image, K::RateFiltredButton1);
    RateUsThemeColors::Apply(_button2Image, K::RateFiltredButton2);
    RateUsThemeColors::Apply(_button1, K::RateFiltredButton1Text);
    RateUsThemeColors::Apply(_button2, K::RateFiltredButton2Text);
    RateUsThemeColors::Apply(_closeText, K::RateFiltredClose);
}

void RateUsFilteredWindowView::OnRectTransformDimensionsChange() {
    const Engine::RectTransform* root = _rootRect.Get();
    if (!root) {
        return;
    }
    const float width = root->rect().width;
    // Only the width drives the layout, so a change in height alone is ignored.
    if (Approximately(width, _lastRootWidth)) {
        return;
    }
    // Stored before the layout runs, so a nested dimensions callback with the same width returns
    // at once instead of laying out again.
    _lastRootWidth = width;
    UpdateLayout();
}

void RateUsFilteredWindowView::UpdateLayout() {
    // Until the controller has set the callback the texts cannot be prepared, so nothing is laid
    // out. The width is already remembered by then, which is why the controller also calls this
    // directly when the window is shown.
    if (!UpdateLocalization) {
        return;
    }
    UpdateLocalization();
    const Layout& l = _layout;
    const Engine::RectTransform* root = _rootRect.Get();
    const float rootWidth = root ? root->rect().width : 0;
    // With padding 40, minimum 300 and maximum 600, a root of 500 gives 460, one of 320 gives 300
    // and one of 900 gives 600. The upper bound is raised to the minimum if needed, because
    // std::clamp requires its bounds in order.
    const float width =
        std::clamp(rootWidth - static_cast<float>(l.MinContentPadding), static_cast<float>(l.ContentMinWidth),
                   static_cast<float>(std::max(l.ContentMaxWidth, l.ContentMinWidth)));
    Engine::RectTransform* content = _contentRect.Get();
    if (content) {
        // The texts' preferred heights depend on the new width.
        content->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    }
    // Heights are read only now, after localization and the new width, since both affect line
    // wrapping. Each text gets at least its minimum height.
    const float title = std::max(Preferred(_title, false), static_cast<float>(l.MinTitleHeight));
    const float description1 =
        std::max(Preferred(_description1, false), static_cast<float>(l.MinDescription1Height));
    const float description2 =
        std::max(Preferred(_description2, false), static_cast<float>(l.MinDescription2Height));
    // The content grows with its texts: heights 50, 80 and 40 with spaces 20, 10, 10 and 30 give
    // 240, unless ContentMinHeight is larger.
    const float height = std::max(
        title + description1 + description2 + static_cast<float>(l.SpaceBeforeTitle) +
            static_cast<float>(l.SpaceBeforeDescription) + static_cast<float>(l.SpaceBetweenDescription) +
            static_cast<float>(l.SpaceAfterDescription),
        static_cast<float>(l.ContentMinHeight));
    if (content) {
        content->SetSizeDelta({width, height});
    }
    if (Engine::RectTransform* stars = _starsRect.Get()) {
        // SpaceBeforeStars assumes a title of minimum height, and a taller title pushes the stars
        // down by the excess. With a space of 100, a minimum of 40 and a title of 60, the inset is
        // 120.
        stars->SetInsetAndSizeFromParentEdge(
            Edge::Top, title + static_cast<float>(l.SpaceBeforeStars) - static_cast<float>(l.MinTitleHeight),
            stars->rect().height);
    }
    // Each text starts where the previous one ends plus its space. These are the same sizes that
    // went into the content height.
    const float titleTop = static_cast<float>(l.SpaceBeforeTitle);
    const float description1Top = titleTop + title + static_cast<float>(l.SpaceBeforeDescription);
    PlaceFromTop(_title, titleTop, title);
    PlaceFromTop(_description1, description1Top, description1);
    PlaceFromTop(_description2,
                 description1Top + description1 + static_cast<float>(l.SpaceBetweenDescription),
                 description2);

    // The star size depends on the clamped content width, not on the root's width.
    const bool small = width < static_cast<float>(l.StarsSmallResolution);
    const float size = static_cast<float>(small ? l.StarsSizeSmall : l.StarsSize);
    const float gap = static_cast<float>(small ? l.StarsSpaceSmall : l.StarsSpace);
    for (std::size_t i = 0; i < _starsRects.size(); ++i) {
        if (Engine::RectTransform* star = _starsRects[i].Get()) {
            // With size 40 and gap 10, the stars start at 0, 50, 100 and so on. The vertical size
            // is set too, which keeps each star square.
            star->SetInsetAndSizeFromParentEdge(Edge::Left, static_cast<float>(i) * (size + gap), size);
            star->SetSizeWithCurrentAnchors(Axis::Vertical, size);
        }
    }
    if (Engine::RectTransform* stars = _starsRect.Get()) {
        stars->SetSizeWithCurrentAnchors(Axis::Horizontal,
                                         static_cast<float>(_starsRects.size()) * (size + gap));
    }
    LayOutButtons(width);
}

// Shares the row between two buttons in up to three steps: equal halves with the default gap,
// equal halves with the smaller gap, then widths in proportion to the texts. For example, width
// 400 with margins 20 leaves a room of 360.
void RateUsFilteredWindowView::LayOutButtons(float width) {
    const Layout& l = _layout;
    const float paddings = 2.0F * static_cast<float>(l.ButtonPaddings);
    const float room = width - 2.0F * static_cast<float>(l.ButtonMargins);
    float gap = static_cast<float>(l.ButtonSpaceDefault);
    float half = (room - gap) / 2;
    const float w1 = Preferred(_button1, true);
    const float w2 = Preferred(_button2, true);
    // One text too wide for its half is enough to switch. In a room of 360, a gap of 20 gives
    // halves of 170; a text of 155 with 20 of padding needs 175, which a gap of 10 provides
    // exactly.
    if (w1 + paddings > half || w2 + paddings > half) {
        gap = static_cast<float>(l.ButtonSpaceMin);
        half = (room - gap) / 2;
    }
    const bool fit = w1 + paddings <= half && w2 + paddings <= half;
    // Auto sizing lets the texts shrink when even the smaller gap is too tight. It is also
    // switched off again when they fit, so an earlier narrow layout leaves no trace.
    for (Engine::TextComponent* text : {_button1.Get(), _button2.Get()}) {
        if (text) {
            text->SetEnableAutoSizing(!fit);
        }
    }
    float b1 = half;
    float b2 = half;
    if (!fit) {
        // Both preferred widths 0 would divide by zero: equal halves then.
        const float total = w1 + w2;
        const float share1 = total > 0 ? w1 / total : 0.5F;
        const float share2 = total > 0 ? w2 / total : 0.5F;
        // Only the space left after both paddings is shared out. With halves of 175, padding 20
        // and texts of 200 and 100, 310 is split 2 to 1, giving about 226.7 and 123.3; together
        // they still make 350, the room less the gap.
        b1 = share1 * 2 * (half - paddings) + paddings;
        b2 = share2 * 2 * (half - paddings) + paddings;
    }
    if (Engine::RectTransform* button1 = _button1Rect.Get()) {
        button1->SetInsetAndSizeFromParentEdge(Edge::Left, 0, b1);
    }
    if (Engine::RectTransform* button2 = _button2Rect.Get()) {
        // Starts after the first button's actual width, so the gap holds for unequal buttons too,
        // and the pair ends exactly at the room's width.
        button2->SetInsetAndSizeFromParentEdge(Edge::Left, b1 + gap, b2);
    }
}

} // namespace Corvane::Platform
