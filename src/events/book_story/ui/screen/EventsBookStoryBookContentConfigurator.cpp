/*
 * Measures the screen, the safe area, the countdown and the book, passes the numbers to
 * GetBookLayout and writes the result back to the book, its cover and the main button. Measured
 * points go through At first, so that they share this object's own space. The page buttons come
 * last, because they are placed by where the pages ended up. A change of size only raises an
 * event; the layout runs when UpdateLayout is called.
 */
#include "events/book_story/ui/screen/EventsBookStoryBookContentConfigurator.h"

#include "engine/Canvas.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/core/ScreenUtils.h"
#include "events/book_story/ui/screen/BookLayout.h"
#include "ui/windows/utils/SafeAreaContent.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::BookStory {

// Names the handles to the laid-out parts on top of the Behaviour's own; `Resized` is not among
// them.
void EventsBookStoryBookContentConfigurator::DescribeCopy(
    Engine::CopyDescription<EventsBookStoryBookContentConfigurator>& d) {
    using C = EventsBookStoryBookContentConfigurator;
    d.Base<Engine::Behaviour>()
        .Reference(&C::_leftPageTransform)
        .Reference(&C::_rightPageTransform)
        .Reference(&C::_timerTransform)
        .Reference(&C::_bookContent)
        .Reference(&C::_coverTransform)
        .Reference(&C::_pageContent)
        .Reference(&C::_safeAreaContent)
        .Reference(&C::_mainButtonTransform)
        .Reference(&C::_prevButtonTransform)
        .Reference(&C::_nextButtonTransform);
}

// Does no layout itself; a handler of `Resized` has to call UpdateLayout.
void EventsBookStoryBookContentConfigurator::OnRectTransformDimensionsChange() {
    Resized.Invoke();
}

Engine::Vector2 EventsBookStoryBookContentConfigurator::At(const Engine::RectTransform& rt,
                                                           Engine::Vector2 normalized) const {
    const Engine::Rect rect = rt.rect();
    // The rectangle's x and y are its lower left corner seen from the pivot. Going through world
    // space takes in whatever scale and nesting lie between the two objects. {0.5, 0} is the
    // middle of the bottom edge.
    const Engine::Vector3 world =
        rt.TransformPoint({rect.x + rect.width * normalized.x, rect.y + rect.height * normalized.y, 0});
    const Engine::Vector3 local = rectTransform()->InverseTransformPoint(world);
    return {local.x, local.y};
}

// Book, page, main button and countdown are all needed, and without one of them nothing is moved.
// Safe area, cover and page buttons are optional.
void EventsBookStoryBookContentConfigurator::UpdateLayout() {
    Engine::RectTransform* book = _bookContent.Get();
    Engine::RectTransform* page = _pageContent.Get();
    Engine::RectTransform* button = _mainButtonTransform.Get();
    Engine::RectTransform* timer = _timerTransform.Get();
    if (!book || !page || !button || !timer) {
        return;
    }
    const Engine::Rect screen = rectTransform()->rect();
    float safeWidth = screen.width;
    float safeBottom = screen.y;
    if (VaneUI::SafeAreaContent* safe = _safeAreaContent.Get()) {
        // Applied before it is measured, so that the width and bottom below belong to the current
        // screen. Without a safe area the whole screen counts.
        safe->Apply();
        const Engine::RectTransform* area = safe->gameObject()->rectTransform();
        safeWidth = area->rect().width;
        safeBottom = At(*area, {0, 0}).y;
    }
    const bool tablet = Utils::ScreenUtils::IsTablet();
    const bool landscape = Utils::ScreenUtils::IsLandscape();
    const Engine::Canvas* canvas = gameObject()->GetComponentInParent<Engine::Canvas>();
    const Engine::Canvas* root = canvas ? const_cast<Engine::Canvas*>(canvas)->rootCanvas() : nullptr;
    BookScreenModel::BookLayoutInput in;
    in.IsTablet = tablet;
    in.IsLandscape = landscape;
    in.SafeAreaWidth = safeWidth;
    in.SafeAreaBottom = safeBottom;
    in.CanvasBottom = screen.y;
    in.CountdownBottom = At(*timer, {0.5f, 0}).y;
    in.ScreenHeight = static_cast<float>(Engine::Screen::height());
    in.CanvasScaleFactor = root ? root->scaleFactor() : 1;
    // Unscaled; the scale is passed separately, as it is for the main button.
    in.BookHeight = book->rect().height;
    in.BookScale = book->localScale().x;
    in.PageWidth = page->rect().width;
    const float middle = screen.y + screen.height / 2;
    in.BookAnchorY = middle;
    in.MainButtonHeight = button->rect().height;
    in.MainButtonScaleY = button->localScale().y;
    // The book starts from its own scale on a phone: a wider screen than
    // the last does not keep an old shrink.
    if (!tablet) {
        in.BookScale = 1;
    }
    const auto placed = BookScreenModel::GetBookLayout(in);
    // The book and the button hang from the screen's middle and its bottom.
    book->SetAnchorMin({0.5f, 0.5f});
    book->SetAnchorMax({0.5f, 0.5f});
    book->SetPivot({placed.BookPivotX, placed.BookPivotY});
    book->SetLocalScale({placed.BookScale, placed.BookScale, 1});
    // The anchored position counts from the anchor, here the screen's middle. With screen.y = 0
    // and a height of 1000 the middle is 500, so a centre at 560 becomes 60.
    book->SetAnchoredPosition({placed.BookX, placed.BookCentreY - middle});
    if (Engine::RectTransform* cover = _coverTransform.Get()) {
        // Half the margin goes on each side. With a book 1000 wide, a cover of 1100 and the book's
        // pivot at 0.25, the cover's pivot is (250 + 50) / 1100, the same spot on both.
        const Engine::Vector2 margin = cover->sizeDelta() - book->sizeDelta();
        const Engine::Vector2 pivot = book->pivot();
        cover->SetAnchorMin(book->anchorMin());
        cover->SetAnchorMax(book->anchorMax());
        // The same pivot point of the book, with the margin shared round it.
        cover->SetPivot({(pivot.x * book->sizeDelta().x + margin.x / 2) / cover->sizeDelta().x,
                         (pivot.y * book->sizeDelta().y + margin.y / 2) / cover->sizeDelta().y});
        // As the pivots mark the same spot, the book's scale and position can be copied unchanged,
        // which is why the book is placed first.
        cover->SetLocalScale(book->localScale());
        cover->SetAnchoredPosition(book->anchoredPosition());
    }
    button->SetAnchorMin({0.5f, 0});
    button->SetAnchorMax({0.5f, 0});
    button->SetPivot({0.5f, 0.5f});
    // Measured from the bottom edge: with screen.y = -500 a centre at -420 gives 80.
    button->SetAnchoredPosition({0, placed.MainButtonCentreY - screen.y});
    LayOutPageButtons(tablet);
}

// Reads the pages where they now lie, so it must follow the placing of the book. If either page is
// missing, both buttons stay put.
void EventsBookStoryBookContentConfigurator::LayOutPageButtons(bool tablet) {
    const Engine::RectTransform* left = _leftPageTransform.Get();
    const Engine::RectTransform* right = _rightPageTransform.Get();
    if (!left || !right) {
        return;
    }
    const Engine::Rect screen = rectTransform()->rect();
    const float pageMiddle = At(*left, {0.5f, 0.5f}).y;
    for (const bool previous : {true, false}) {
        Engine::RectTransform* rt = (previous ? _prevButtonTransform : _nextButtonTransform).Get();
        if (!rt) {
            continue;
        }
        // Takes the lower anchor for both and as a share of this rectangle, so it counts on
        // buttons with a single anchor point in a parent that fills the screen.
        const Engine::Vector2 anchor = rt->anchorMin();
        const float anchorX = screen.x + screen.width * anchor.x;
        const float anchorY = screen.y + screen.height * anchor.y;
        Engine::Vector2 position = rt->anchoredPosition();
        if (tablet) {
            rt->SetSizeDelta({50, 50});
            // Midway between the screen's edge and the page's outer edge.
            const float edge = previous ? screen.x : screen.x + screen.width;
            const float page = previous ? At(*left, {0, 0.5f}).x : At(*right, {1, 0.5f}).x;
            // With the screen's edge at -600 and the page's at -400 the middle is -500; for an
            // anchor on the screen's left edge that is 100. On a phone x and the size stay as the
            // template has them.
            position.x = (edge + page) / 2 - anchorX;
        }
        position.y = pageMiddle - anchorY;
        rt->SetAnchoredPosition(position);
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
