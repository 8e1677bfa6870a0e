#include "events/book_story/ui/screen/BookLayout.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::BookStory::BookScreenModel {
namespace {

// The book's pivot sits on its right page's middle, so a scale that fits
// one page keeps that page where it was.
constexpr float OnePagePivotX = 0.749221f;

// The room a tablet keeps beside each side of the book for its page
// button (50 wide, midway between the screen's edge and the page's).
constexpr float TabletPageButtonRoom = 70;

// A screen too short for the book hides it rather than mirroring it.
float Shrunk(float free, float height) {
    return height > 0 ? std::max(0.0f, free / height) : 0.0f;
}

BookLayoutPlacement PhoneLayout(const BookLayoutInput& in) {
    BookLayoutPlacement out;
    out.BookPivotX = OnePagePivotX;
    out.BookX = 4.03f;
    float scale = in.BookScale;
    if (in.PageWidth > 0 && in.SafeAreaWidth < in.PageWidth * scale + 48) {
        scale = std::max(0.0f, (in.SafeAreaWidth - 48) / in.PageWidth);
    }
    const float book = in.BookHeight * scale;
    const float button = in.MainButtonHeight * in.MainButtonScaleY;
    const float top = in.CountdownBottom;
    const float free = top - in.SafeAreaBottom;
    float buttonBottom = 0;
    if (book + 10 + 10 + button + 20 > free) {
        buttonBottom = in.SafeAreaBottom + 20;
        if (book > 0) {
            scale = Shrunk(top - (buttonBottom + button) - 20, book) * scale;
        }
    } else {
        buttonBottom = in.SafeAreaBottom + (free - book - button) / 2;
    }
    out.BookScale = scale;
    out.MainButtonCentreY = buttonBottom + button / 2;
    out.BookCentreY = (top + buttonBottom + button) / 2;
    return out;
}

BookLayoutPlacement TabletPortraitLayout(const BookLayoutInput& in) {
    BookLayoutPlacement out;
    out.BookCentreY = in.BookAnchorY + 30;
    out.BookScale = in.BookHeight > 0 && in.CanvasScaleFactor > 0
                        ? in.ScreenHeight / in.CanvasScaleFactor * 0.5f / in.BookHeight
                        : in.BookScale;
    // Both pages show, centred, with the page buttons beside them: half the
    // screen's height would push the left page off an upright tablet.
    // A screen too narrow even for the buttons' room gives the pages all of it.
    const float room = in.SafeAreaWidth > 4 * TabletPageButtonRoom ? TabletPageButtonRoom : 0;
    if (in.PageWidth > 0 && in.SafeAreaWidth < 2 * in.PageWidth * out.BookScale + 2 * room) {
        out.BookScale = std::max(0.0f, (in.SafeAreaWidth - 2 * room) / (2 * in.PageWidth));
    }
    const float bookBottom = out.BookCentreY - in.BookHeight * out.BookScale / 2;
    out.MainButtonCentreY = (bookBottom + in.CanvasBottom) / 2;
    return out;
}

BookLayoutPlacement TabletLandscapeLayout(const BookLayoutInput& in) {
    BookLayoutPlacement out;
    out.BookScale = 1.085f;
    const float book = in.BookHeight * out.BookScale;
    const float button = in.MainButtonHeight;
    const float top = in.CountdownBottom;
    const float bottom = in.CanvasBottom;
    if (book + 10 + 10 + button + 10 > top - bottom) {
        out.MainButtonCentreY = bottom + 10 + button / 2;
        if (in.BookHeight > 0) {
            out.BookScale = Shrunk(top - (bottom + 10 + button) - 10, in.BookHeight);
        }
    } else {
        out.MainButtonCentreY = bottom + (top - bottom - book - button) / 3 + button / 2;
    }
    out.BookCentreY = (top + out.MainButtonCentreY + button / 2) / 2;
    return out;
}

} // namespace

BookLayoutPlacement GetBookLayout(const BookLayoutInput& in) {
    if (!in.IsTablet) {
        return PhoneLayout(in);
    }
    return in.IsLandscape ? TabletLandscapeLayout(in) : TabletPortraitLayout(in);
}

} // namespace Corvane::Tallyrun::Events::BookStory::BookScreenModel
