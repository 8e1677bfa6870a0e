/*
 * Shapes right-to-left text for a left-to-right renderer while format placeholders are masked. The
 * overload that takes two bools does the masking, passes the masked text to FixCleanText for the
 * shaper and then puts the placeholders back; the other Fix overloads lead to it. Calls share one
 * piece of state, the diacritic-combining choice in the current runtime: the four-argument
 * overload writes it and FixCleanText reads it.
 */
#include "l10n/ArabicSupport.h"

#include "base/Utf8.h"
#include "core/extensions/CoreListExt.h"
#include "core/runtime/Runtime.h"
#include "engine/text/ArabicShaper.h"

#include <algorithm>
#include <atomic>
#include <regex>
#include <vector>

namespace Corvane::Localization {

namespace {

// The choice of the last call that made one, kept by the current runtime.
struct CombineTashkeel {
    std::atomic<bool> Value{true};
};

// Looks the choice up without creating it, so with no runtime, or before a choice has been stored,
// combining is on.
bool CombineTashkeelOption() {
    const Core::Runtime* runtime = Core::Runtime::TryCurrent();
    const CombineTashkeel* option = runtime != nullptr ? runtime->Find<CombineTashkeel>() : nullptr;
    return option == nullptr || option->Value.load();
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text would match at every position, hence the early return.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return text;
    }
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// A letter of a script with upper and lower case.
bool IsCasedLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x3FF) ||
           (c >= 0x400 && c <= 0x52F) || (c >= 0x1E00 && c <= 0x1FFF);
}

} // namespace

std::string ArabicSupport::FixCleanText(std::string_view str, bool showTashkeel, bool useHinduNumbers) {
    Engine::ArabicShaper::Options options;
    options.showTashkeel = showTashkeel;
    options.combineTashkeel = CombineTashkeelOption();
    options.useHinduNumbers = useHinduNumbers;
    options.reverse = true;
    // The shaper takes lines at "\n" one by one.
    return Engine::ArabicShaper::Shape(str, options);
}

std::string ArabicSupport::Fix(std::string_view str, bool showTashkeel, bool useHinduNumbers) {
    // The braces must enclose at least one character, so "{}" is shaped like ordinary text.
    static const std::regex placeholder(R"(\{([^}]{1,})\})");
    const std::string text(str);
    std::vector<std::string> placeholders;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        Extensions::CoreListExt::AddOnce(placeholders, it->str());
    }
    if (placeholders.empty()) {
        return FixCleanText(text, showTashkeel, useHinduNumbers);
    }
    // One private-use character per placeholder, none of them in the text.
    const std::u32string points = Base::Utf8::ToCodePoints(text);
    std::vector<std::string> marks;
    // In "{0} of {1}, {0}" the two distinct placeholders get U+E000 and U+E001, unless the text
    // already uses those. If the range runs out, marks stays shorter than placeholders, and the
    // loops below are bounded by marks.
    for (char32_t c = 0xE000; marks.size() < placeholders.size() && c <= 0xF8FF; ++c) {
        if (points.find(c) == std::u32string::npos) {
            std::string mark;
            Base::Utf8::Append(mark, c);
            marks.push_back(std::move(mark));
        }
    }
    std::string masked = text;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        masked = ReplaceAll(std::move(masked), placeholders[i], marks[i]);
    }
    std::string shaped = FixCleanText(masked, showTashkeel, useHinduNumbers);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        shaped = ReplaceAll(std::move(shaped), marks[i], placeholders[i]);
    }
    return shaped;
}

std::string ArabicSupport::Fix(std::string_view str) {
    return Fix(str, false, true);
}

std::string ArabicSupport::Fix(std::string_view str, bool showTashkeel, bool combineTashkeel,
                               bool useHinduNumbers) {
    // Stored before shaping, because FixCleanText reads the choice back from the runtime.
    Core::Runtime::Current().GetOrCreate<CombineTashkeel>().Value.store(combineTashkeel);
    return Fix(str, showTashkeel, useHinduNumbers);
}

std::string ArabicSupport::Fix(std::string_view str, bool rtl) {
    if (rtl) {
        return Fix(str);
    }
    std::string result;
    std::string run;
    std::size_t start = 0;
    while (start <= str.size()) {
        std::size_t end = str.find(' ', start);
        if (end == std::string_view::npos) {
            end = str.size();
        }
        const std::string_view word = str.substr(start, end - start);
        const std::u32string points = Base::Utf8::ToCodePoints(word);
        // The middle code point decides for the whole word, so punctuation around it does not
        // matter: "(Hello)" has 7 code points, and index 7 / 2 = 3 is an "l".
        if (!points.empty() && IsCasedLetter(points[points.size() / 2])) {
            if (!run.empty()) {
                // The collected run goes out before the cased word, which keeps its place in the
                // sentence; its words are shaped together as one text.
                result += Fix(run);
            }
            result += std::string(word) + " ";
            run.clear();
        } else {
            run += std::string(word) + " ";
        }
        start = end + 1;
    }
    if (!run.empty()) {
        result += Fix(run);
    }
    return result;
}

} // namespace Corvane::Localization
