#pragma once

// Where the book and its main button go on a phone, a tablet held upright
// and a tablet held sideways, without the engine. Every height is in the
// canvas's own units with y growing upwards; the view measures its
// rectangles, asks here, and only applies the answer.
namespace Corvane::Tallyrun::Events::BookStory::BookScreenModel {

struct BookLayoutInput {
    bool IsTablet = false;
    bool IsLandscape = false;
    // The safe area, already applied to the window.
    float SafeAreaWidth = 0;
    float SafeAreaBottom = 0;
    float CanvasBottom = 0;
    // The countdown's bottom edge: the book stays under it.
    float CountdownBottom = 0;
    float ScreenHeight = 0;
    float CanvasScaleFactor = 1;
    // The book's unscaled height, the scale it has now, and one page's
    // unscaled width (a narrow phone fits one page, not two).
    float BookHeight = 0;
    float BookScale = 1;
    float PageWidth = 0;
    // Where the book's anchored position is measured from.
    float BookAnchorY = 0;
    float MainButtonHeight = 0;
    float MainButtonScaleY = 1;
};

struct BookLayoutPlacement {
    float BookPivotX = 0.5f;
    float BookPivotY = 0.5f;
    // The book's anchored x, and the canvas y its pivot goes to.
    float BookX = 0;
    float BookCentreY = 0;
    float BookScale = 1;
    // The main button's centre in canvas y.
    float MainButtonCentreY = 0;
};

// A book of no height or a canvas of no scale keeps the scale it has.
BookLayoutPlacement GetBookLayout(const BookLayoutInput& in);

} // namespace Corvane::Tallyrun::Events::BookStory::BookScreenModel
