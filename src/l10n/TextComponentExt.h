#pragma once

#include "engine/text/Text.h"
#include "engine/text/TextAlignmentOptions.h"

#include <functional>
#include <string>

namespace Corvane::Engine {
class TextComponent;
struct TextInfo;
struct TextLineInfo;
} // namespace Corvane::Engine

namespace Corvane::Localization {

class ArabicTaggedString;

// Line cutting of shaped (visual-order) texts: laid out from the left, a
// wrapped right-to-left paragraph would put its end on the first line, so
// each paragraph is cut again from where it starts (its right end) and the
// lines are joined top to bottom in reading order: every line is then the
// visual order of that line shaped on its own.
namespace TextComponentExt {

// False, touching nothing, unless isFixArabic; an empty text means the
// component's own. True when the text spans two lines or more and was re-cut.
bool FixArabicLines(Engine::TextComponent& textField, bool isFixArabic, std::string text = {});
// The same over a tagged text; every piece keeps its tags. Null makes one of
// the component's text.
bool FixArabicLinesTagged(Engine::TextComponent& textField, ArabicTaggedString* taggedString);
// The re-cutting both of them do, for helpers that cut a line their own way:
// lays `laidOut` out in the component with overflow allowed and, when it
// takes two lines or more (and the first line is not as high as the whole
// text), sets the component's text to `cut` of each line in reading order,
// one break between lines (a line's range is consecutive characters of the
// laid-out text). The overflow mode is restored. True when re-cut.
bool ReorderLines(
    Engine::TextComponent& textField, const std::string& laidOut,
    const std::function<std::string(const Engine::TextInfo&, const Engine::TextLineInfo&)>& cut);

} // namespace TextComponentExt

// Left and right swapped; centred, justified, flush and geometry alignments stay.
namespace ArabicTextTextHelper {
Engine::TextAlignmentOptions InvertHorizontalTextAlignment(Engine::TextAlignmentOptions alignment);
}

// For the basic text's nine anchors: left and right columns swap.
namespace ArabicTextHelper {
Engine::TextAnchor InvertHorizontalTextAnchor(Engine::TextAnchor anchor);
}

} // namespace Corvane::Localization
