/*
 * Cuts a rich text into text parts that carry their neighbouring tags, then shapes and rebuilds it
 * or takes ranges from it. SplitByTags drives the cutting: FillParts makes text and tag pieces,
 * ConnectTagsToStrings copies the tags onto the text pieces, and the tag pieces are then dropped.
 * The Construct methods shape each part separately, so the shaper does not see the attached tags.
 * The ApplyAndSplit methods store that result and cut it again, after which Substring works on the
 * text in its displayed order.
 */
#include "l10n/ArabicTaggedString.h"

#include "base/Utf8.h"
#include "engine/text/ArabicShaper.h"

#include <algorithm>

namespace Corvane::Localization {

namespace {

std::string Shaped(const std::u32string& value, bool reverse) {
    Engine::ArabicShaper::Options options;
    options.reverse = reverse;
    return Engine::ArabicShaper::Shape(Base::Utf8::FromCodePoints(value), options);
}

} // namespace

// With StartIndex 5, index 7 gives 2, while an index before the part gives 0, its first character.
int ArabicTaggedStringPart::CalculateInnerStartIndex(int index) const {
    return index < StartIndex ? 0 : index - StartIndex;
}

int ArabicTaggedStringPart::GetMaxSubstringCount(int index, int length) const {
    const int left = static_cast<int>(Value.size()) - CalculateInnerStartIndex(index);
    return std::max(0, std::min(left, length));
}

// EndIndex is inclusive: a part of three characters from 5 on ends at 7, and a range starting at 7
// still reaches it.
bool ArabicTaggedStringPart::IsInInterval(int startIndex, int length) const {
    return startIndex + length >= StartIndex && EndIndex >= startIndex;
}

std::string ArabicTaggedStringPart::Substring(int index, int length, bool addTags) const {
    const int inner = CalculateInnerStartIndex(index);
    const int count = GetMaxSubstringCount(index, length);
    // A positive count implies that inner lies inside Value; substr would throw for a position
    // beyond its end.
    std::string text = count > 0 ? Base::Utf8::FromCodePoints(std::u32string_view(Value).substr(
                                       static_cast<std::size_t>(inner), static_cast<std::size_t>(count)))
                                 : std::string();
    return addTags ? OpenTag + text + CloseTag : text;
}

ArabicTaggedString::ArabicTaggedString(std::string_view str, std::optional<std::vector<std::string>> tags)
    : _tags(std::move(tags)) {
    SplitByTags(str);
}

void ArabicTaggedString::SplitByTags(std::string_view str) {
    _parts.clear();
    if (str.empty()) {
        return;
    }
    FillParts(str);
    // Must run before the tag pieces are erased, since it finds the tags as direct neighbours in
    // _parts.
    ConnectTagsToStrings();
    std::erase_if(_parts, [](const ArabicTaggedStringPart& part) { return part.IsTag; });
}

// A piece ends at a recognised tag's ">", before a "<" or at the end of the text. "ab<b>cd</b>"
// gives "ab" at 0 to 1, the tag "<b>", "cd" at 2 to 3 and the tag "</b>".
void ArabicTaggedString::FillParts(std::string_view str) {
    const std::u32string points = Base::Utf8::ToCodePoints(str);
    std::u32string builder;
    int running = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        builder.push_back(c);
        const bool nextIsTag = i + 1 < points.size() && points[i + 1] == U'<';
        bool isTag = false;
        // Only a piece that opens with "<" can be a tag: a lone ">" in the
        // text stays text.
        if (c == U'>' && builder.front() == U'<') {
            if (_tags && !_tags->empty()) {
                const std::string text = Base::Utf8::FromCodePoints(builder);
                // A listed text only has to occur in the piece: "color" accepts both "<color=red>"
                // and "</color>". A piece that matches nothing stays open and becomes text
                // together with what follows it.
                isTag = std::ranges::any_of(
                    *_tags, [&text](const std::string& tag) { return text.find(tag) != std::string::npos; });
            } else {
                isTag = true;
            }
        }
        if (i + 1 < points.size() && !nextIsTag && !isTag) {
            continue;
        }
        ArabicTaggedStringPart part;
        part.Value = builder;
        part.StartIndex = running;
        part.IsTag = isTag;
        if (isTag) {
            part.EndIndex = running;
            part.IsCloseTag = builder.size() > 1 && builder[1] == U'/';
        } else {
            part.EndIndex = running + static_cast<int>(builder.size()) - 1;
            // Indexes count text only, so tags never move them.
            running += static_cast<int>(builder.size());
        }
        _parts.push_back(std::move(part));
        builder.clear();
    }
}

void ArabicTaggedString::ConnectTagsToStrings() {
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        ArabicTaggedStringPart& part = _parts[i];
        if (part.IsTag) {
            continue;
        }
        if (i > 0 && _parts[i - 1].IsTag && !_parts[i - 1].IsCloseTag) {
            part.OpenTag = Base::Utf8::FromCodePoints(_parts[i - 1].Value);
        }
        if (i + 1 < _parts.size() && _parts[i + 1].IsTag && _parts[i + 1].IsCloseTag) {
            part.CloseTag = Base::Utf8::FromCodePoints(_parts[i + 1].Value);
        }
    }
}

std::string ArabicTaggedString::ConstructLtr() const {
    if (!_constructedLtr.empty()) {
        return _constructedLtr;
    }
    // The parts are reversed within each paragraph only: paragraphs keep
    // their order, as the shaper keeps the order of its lines. A part that
    // runs across a "\n" is cut there, and each piece keeps the part's tags.
    std::string built;
    std::string paragraph;
    // Putting each piece in front of the paragraph reverses the order. Parts P, "Q\nR" and S give
    // Q P on the first line and S R on the second.
    for (const ArabicTaggedStringPart& part : _parts) {
        std::u32string_view rest = part.Value;
        for (std::size_t end = rest.find(U'\n');; end = rest.find(U'\n')) {
            const std::u32string piece(rest.substr(0, end));
            // An empty piece, as between two line breaks, is skipped so that it leaves no empty
            // pair of tags behind.
            if (!piece.empty()) {
                paragraph = part.OpenTag + Shaped(piece, true) + part.CloseTag + paragraph;
            }
            if (end == std::u32string_view::npos) {
                break;
            }
            built += paragraph + "\n";
            paragraph.clear();
            rest.remove_prefix(end + 1);
        }
    }
    return built + paragraph;
}

std::string ArabicTaggedString::ConstructRtl() const {
    if (!_constructedRtl.empty()) {
        return _constructedRtl;
    }
    std::string built;
    for (const ArabicTaggedStringPart& part : _parts) {
        built += part.OpenTag + Shaped(part.Value, false) + part.CloseTag;
    }
    return built;
}

void ArabicTaggedString::ApplyAndSplitLtr() {
    // Once stored, this text is what ConstructLtr returns, so applying it a second time does not
    // shape or reverse the text again.
    _constructedLtr = ConstructLtr();
    SplitByTags(_constructedLtr);
}

void ArabicTaggedString::ApplyAndSplitRtl() {
    _constructedRtl = ConstructRtl();
    SplitByTags(_constructedRtl);
}

std::string ArabicTaggedString::Substring(int startIndex, int length, bool addTags) const {
    std::string built;
    int left = length;
    for (const ArabicTaggedStringPart& part : _parts) {
        if (left < 1) {
            break;
        }
        if (!part.IsInInterval(startIndex, length)) {
            continue;
        }
        // startIndex stays the same for every part, because a part that begins after it is read
        // from its own start. With parts at 0 to 3 and 4 to 7, Substring(2, 4) takes two
        // characters from the first, which leaves two for the second.
        built += part.Substring(startIndex, left, addTags);
        left -= part.GetMaxSubstringCount(startIndex, left);
    }
    return built;
}

} // namespace Corvane::Localization
