#pragma once

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Tallyrun::UI::TextComponentExt {

// Puts the laid-out lines of a shaped (visual-order) text back in reading
// order: last line first, one break between lines. Changes nothing for a
// text of one line. Without `restoreTags` the lines are the text without
// its markup; with it, runs of characters in another colour than the
// field's get colour tags again ("<color=#RRGGBB>" ... "</color>"), closed
// at the end of each line. The overflow mode is the same afterwards. The
// re-cutting is the localisation kit's (Localization::TextComponentExt);
// only the cutting of a line from the layout is this helper's own.
void FixArabicLines(Engine::TextComponent& textField, bool restoreTags);

} // namespace Corvane::Tallyrun::UI::TextComponentExt
