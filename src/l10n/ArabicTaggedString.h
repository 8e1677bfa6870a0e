#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {

// One text piece of a tagged text, with the tags that enclose it. Indexes
// count code points of the text without its tags.
struct ArabicTaggedStringPart {
    bool IsTag = false;
    bool IsCloseTag = false;
    std::u32string Value;
    int StartIndex = 0;
    int EndIndex = 0;
    std::string OpenTag;
    std::string CloseTag;

    // Up to `length` characters from `index` on, with the tags when asked.
    std::string Substring(int index, int length, bool addTags) const;
    int GetMaxSubstringCount(int index, int length) const;
    bool IsInInterval(int startIndex, int length) const;
    int CalculateInnerStartIndex(int index) const;
};

// A rich text cut into text parts that carry their tags, so that shaping
// and line cutting keep every tag around its own letters.
class ArabicTaggedString {
public:
    // `tags`: the tag texts that count as tags; without them any "<...>" does.
    explicit ArabicTaggedString(std::string_view str,
                                std::optional<std::vector<std::string>> tags = std::nullopt);

    const std::vector<ArabicTaggedStringPart>& Parts() const { return _parts; }

    void SplitByTags(std::string_view str);
    // Caches the construction and splits it anew, so the parts describe the
    // text as displayed.
    void ApplyAndSplitLtr();
    void ApplyAndSplitRtl();
    // Each paragraph's parts in reverse order, each shaped for a
    // left-to-right renderer; the paragraphs (split at "\n") stay in order.
    std::string ConstructLtr() const;
    // The parts in order, shaped in logical order.
    std::string ConstructRtl() const;
    std::string Substring(int startIndex, int length, bool addTags) const;

private:
    void FillParts(std::string_view str);
    void ConnectTagsToStrings();

    std::vector<ArabicTaggedStringPart> _parts;
    std::optional<std::vector<std::string>> _tags;
    std::string _constructedLtr;
    std::string _constructedRtl;
};

} // namespace Corvane::Localization
