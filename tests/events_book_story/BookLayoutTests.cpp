// The book's three layouts on measured screens: a roomy phone, a narrow one
// that fits one page and 48 units, a short one that shrinks the book under
// the countdown, a tablet upright at half the screen's height with both its
// pages across unless they must shrink, and one sideways at 1.085 unless it
// must shrink.
#include "events/book_story/ui/screen/BookLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace BookScreenModel;

// A phone of 375 units with a book of two 300-unit pages, 400 high, and a
// main button 60 high; the countdown's bottom at 1000.
BookLayoutInput Phone() {
    BookLayoutInput in;
    in.SafeAreaWidth = 375;
    in.CountdownBottom = 1000;
    in.BookHeight = 400;
    in.PageWidth = 300;
    in.MainButtonHeight = 60;
    return in;
}

BookLayoutInput Tablet(bool landscape) {
    BookLayoutInput in = Phone();
    in.IsTablet = true;
    in.IsLandscape = landscape;
    in.SafeAreaWidth = 1024;
    in.ScreenHeight = 2048;
    in.CanvasScaleFactor = 2;
    in.BookAnchorY = 500;
    in.CountdownBottom = 700;
    return in;
}

template <typename Change> BookLayoutInput With(BookLayoutInput in, Change change) {
    change(in);
    return in;
}

struct LayoutCase {
    std::string Name;
    BookLayoutInput In;
    float PivotX;
    float Scale;
    float BookCentreY;
    float ButtonCentreY;
};

TEST(BookLayout, TheBookAndItsButtonFitEachScreenKind) {
    constexpr float OnePage = 0.749221f;
    const LayoutCase cases[] = {
        // (1000 - 400 - 60) / 2 = 270 under the button; the book midway
        // between the countdown and the button's top.
        {"a roomy phone", Phone(), OnePage, 1, 665, 300},
        {"a phone held sideways lays out as a phone", With(Phone(), [](auto& in) { in.IsLandscape = true; }),
         OnePage, 1, 665, 300},
        {"a safe area raises the button", With(Phone(), [](auto& in) { in.SafeAreaBottom = 34; }), OnePage, 1,
         673.5f, 317},
        // 300 < 300 + 48: one page and 48 units fit, 252 / 300.
        {"a narrow phone", With(Phone(), [](auto& in) { in.SafeAreaWidth = 300; }), OnePage, 0.84f, 681, 332},
        // 400 + 40 + 60 > 450: the button 20 over the bottom, the book in
        // what is left under the countdown, (450 - 80 - 20) / 400.
        {"a short phone", With(Phone(), [](auto& in) { in.CountdownBottom = 450; }), OnePage, 0.875f, 265,
         50},
        {"a narrow and short phone",
         With(Phone(),
              [](auto& in) {
                  in.SafeAreaWidth = 300;
                  in.CountdownBottom = 400;
              }),
         OnePage, 0.75f, 240, 50},
        {"a screen shorter than the button hides the book",
         With(Phone(), [](auto& in) { in.CountdownBottom = 50; }), OnePage, 0, 65, 50},
        // 2048 / 2 / 2 / 400: half the screen, both pages and 70 beside
        // each (768 + 140 < 1024); the button midway under it.
        {"a tablet upright", Tablet(false), 0.5f, 1.28f, 530, 137},
        // 768 + 140 > 768: both pages and their buttons' room fit across,
        // (768 - 140) / 600; the button midway under the smaller book.
        {"a narrow tablet upright", With(Tablet(false), [](auto& in) { in.SafeAreaWidth = 768; }), 0.5f,
         628.0f / 600, 530, (530 - 200 * 628.0f / 600) / 2},
        // 200 < 4 × 70: no room for the buttons, the pages take the width.
        {"a tablet too narrow for the buttons' room",
         With(Tablet(false), [](auto& in) { in.SafeAreaWidth = 200; }), 0.5f, 200.0f / 600, 530,
         (530 - 200 * 200.0f / 600) / 2},
        // (700 - 434 - 60) / 3 + 30.
        {"a tablet sideways", Tablet(true), 0.5f, 1.085f, 414.3333f, 98.6667f},
        // 434 + 30 + 60 > 500: the button 10 over the bottom, (500 - 70 - 10) / 400.
        {"a short tablet sideways", With(Tablet(true), [](auto& in) { in.CountdownBottom = 500; }), 0.5f,
         1.05f, 285, 40},
        {"a book of no height keeps its scale", With(Phone(), [](auto& in) { in.BookHeight = 0; }), OnePage,
         1, (1000 + 470 + 60) / 2.0f, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const BookLayoutPlacement out = GetBookLayout(c.In);
        EXPECT_FLOAT_EQ(out.BookPivotX, c.PivotX);
        EXPECT_FLOAT_EQ(out.BookPivotY, 0.5f);
        EXPECT_NEAR(out.BookScale, c.Scale, 1e-4);
        EXPECT_NEAR(out.BookCentreY, c.BookCentreY, 1e-3);
        EXPECT_NEAR(out.MainButtonCentreY, c.ButtonCentreY, 1e-3);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
