#pragma once

namespace Corvane::Engine {

// Where text sits in its rect: one horizontal bit ORed with one vertical bit.
enum class HorizontalAlignmentOptions {
    Left = 1,
    Center = 2,
    Right = 4,
    Justified = 8,
    Flush = 16,
    Geometry = 32
};
enum class VerticalAlignmentOptions {
    Top = 256,
    Middle = 512,
    Bottom = 1024,
    Baseline = 2048,
    Geometry = 4096,
    Capline = 8192
};

enum class TextAlignmentOptions {
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    TopJustified = 264,
    TopFlush = 272,
    TopGeoAligned = 288,
    Left = 513,
    Center = 514,
    Right = 516,
    Justified = 520,
    Flush = 528,
    CenterGeoAligned = 544,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
    BottomJustified = 1032,
    BottomFlush = 1040,
    BottomGeoAligned = 1056,
    BaselineLeft = 2049,
    Baseline = 2050,
    BaselineRight = 2052,
    BaselineJustified = 2056,
    BaselineFlush = 2064,
    BaselineGeoAligned = 2080,
    MidlineLeft = 4097,
    Midline = 4098,
    MidlineRight = 4100,
    MidlineJustified = 4104,
    MidlineFlush = 4112,
    MidlineGeoAligned = 4128,
    CaplineLeft = 8193,
    Capline = 8194,
    CaplineRight = 8196,
    CaplineJustified = 8200,
    CaplineFlush = 8208,
    CaplineGeoAligned = 8224,
};

constexpr HorizontalAlignmentOptions HorizontalPart(TextAlignmentOptions a) {
    return static_cast<HorizontalAlignmentOptions>(static_cast<int>(a) & 0xFF);
}
constexpr VerticalAlignmentOptions VerticalPart(TextAlignmentOptions a) {
    return static_cast<VerticalAlignmentOptions>(static_cast<int>(a) & 0xFF00);
}

// What happens to lines that do not fit the rect's height.
enum class TextOverflowModes {
    Overflow = 0,   // every line is laid out and drawn
    Ellipsis = 1,   // lines that do not fit are dropped; the last kept one ends in "…"
    Masking = 2,    // as Overflow (clipping comes with the mask path)
    Truncate = 3,   // lines that do not fit are dropped
    ScrollRect = 4, // as Overflow
    Page = 5,       // the first page only: as Truncate
    Linked = 6,     // no linked component here: as Truncate
};

// Styles of the whole text; tags add to them.
enum class FontStyles { Normal = 0, Bold = 1, Italic = 2, Underline = 4, Strikethrough = 64 };
constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(FontStyles set, FontStyles s) {
    return (static_cast<int>(set) & static_cast<int>(s)) != 0;
}

} // namespace Corvane::Engine
