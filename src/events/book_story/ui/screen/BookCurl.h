#pragma once

#include "events/book_story/ui/screen/BookPagesData.h"

// Where the parts of a page curl go for a position of the turning corner,
// without the engine. Every point is in the book panel's space: origin in
// the gutter's middle, y up; a book W wide (both pages) and H high. Angles
// are degrees about z, counter-clockwise.
namespace Corvane::Tallyrun::Events::BookStory::BookScreenModel {

// The fold runs through the middle of the corner and the book's corner, at
// right angles to the line between them, down to the book's bottom at T1;
// it never crosses the gutter there.
struct FoldLine {
    // Of the way from that middle to T1.
    float AngleDegrees = 0;
    Point T1;
};
FoldLine FoldLineFor(Point corner, Point bookCorner, float gutterX, float gutterBottomY);

// A turn's pose. The clip is the rectangle that keeps the page still lying
// flat and the folded flap over it; one of its edges is the fold. The next
// page's clip turns with it on the fold's other side and uncovers the page
// beneath. The flap's corner is the turning corner.
struct CurlPose {
    Point Corner;
    Point ClipPosition;
    float ClipRotation = 0;
    float FlapRotation = 0;
};
// The right-hand page turning over to the left (the next page), and the left
// one turning over to the right (the previous page), for a follow point.
CurlPose RightTurnPose(Point follow, float width, float height);
CurlPose LeftTurnPose(Point follow, float width, float height);

} // namespace Corvane::Tallyrun::Events::BookStory::BookScreenModel
