#pragma once

#include "engine/Color.h"

#include <vector>

namespace Corvane::Engine {

// Layout information of a laid-out text. Character indexes count the code
// points of the text with its rich-text tags removed; every character
// (spaces and line breaks included) belongs to exactly one line, so lines
// cut the text into consecutive pieces. Distances are in the rect's units,
// y down from the rect's top.
struct TextLineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int characterCount = 0;
    int visibleCharacterCount = 0; // characters with ink
    float width = 0;               // from the first character to the end of the last one that is not a space
    float lineHeight = 0;
    float ascender = 0; // top of the line
    float baseline = 0;
    float descender = 0; // bottom of the line's glyphs
};

struct TextCharacterInfo {
    char32_t character = 0;
    int index = 0; // code point index in the source text, tags included
    int lineNumber = 0;
    bool isVisible = false; // drawn: has ink and its line was kept
    float originX = 0;      // pen position, from the rect's left edge
    float baseline = 0;
    float xAdvance = 0;
    float pointSize = 0;
    // The colour of the <color> tag the character is in, when it is in one;
    // other characters take the component's colour.
    bool hasColor = false;
    Color color = Color::white();
};

struct TextInfo {
    int characterCount = 0;
    int lineCount = 0;
    std::vector<TextLineInfo> lineInfo;
    std::vector<TextCharacterInfo> characterInfo;
};

} // namespace Corvane::Engine
