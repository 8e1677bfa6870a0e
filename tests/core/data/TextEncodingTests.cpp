/*
 * Tests decoding bytes of several encodings to UTF-8 text, with a table of valid and broken
 * inputs, and then the way back through UTF-16LE.
 */
#include "core/data/TextEncoding.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Corvane::DataManagement::TextEncoding;
using Bytes = std::vector<std::uint8_t>;

TEST(TextEncoding, DecodesEachEncodingAndReplacesWhatItCannotRead) {
    struct Case {
        const char* Name;
        Bytes Input;
        Encoding In;
        std::string Expected;
    };
    // The UTF-8 form of U+FFFD, the replacement character; ASCII input gets a question mark
    // instead.
    const std::string replacement = "\xEF\xBF\xBD";
    // The surrogate pair D834 DD1E decodes as 0x10000 + (0x34 << 10) + 0x11E = 0x1D11E, four bytes
    // in UTF-8. A cut sequence gives one replacement however many bytes it had, and a lone high
    // surrogate uses up its own two bytes, so the x after it survives. The refused UTF-32 unit is
    // 0x110000, one past the last code point.
    const Case cases[] = {
        {"utf-8 as it is", {'a', 0xC3, 0xBC}, Encoding::Utf8, "a\xC3\xBC"},
        {"utf-8 bad byte", {'a', 0xFF, 'b'}, Encoding::Utf8, "a" + replacement + "b"},
        {"utf-8 cut sequence", {'a', 0xE2, 0x82}, Encoding::Utf8, "a" + replacement},
        {"utf-8 keeps a byte-order mark", {0xEF, 0xBB, 0xBF, 'x'}, Encoding::Utf8, "\xEF\xBB\xBFx"},
        {"utf-16le with a pair",
         {'G', 0, 0xFC, 0, 0xAC, 0x20, 0x34, 0xD8, 0x1E, 0xDD},
         Encoding::Utf16LE,
         "G\xC3\xBC\xE2\x82\xAC\xF0\x9D\x84\x9E"},
        {"utf-16be", {0, 'G', 0x20, 0xAC}, Encoding::Utf16BE, "G\xE2\x82\xAC"},
        {"utf-16le lone high surrogate", {0x34, 0xD8, 'x', 0}, Encoding::Utf16LE, replacement + "x"},
        {"utf-16le lone low surrogate at the end",
         {'x', 0, 0x1E, 0xDD},
         Encoding::Utf16LE,
         "x" + replacement},
        {"utf-16le odd final byte", {'x', 0, 'y'}, Encoding::Utf16LE, "x" + replacement},
        {"utf-32le",
         {0x1E, 0xD1, 0x01, 0, 'a', 0, 0, 0},
         Encoding::Utf32LE,
         "\xF0\x9D\x84\x9E"
         "a"},
        {"utf-32le above the last code point", {0, 0, 0x11, 0}, Encoding::Utf32LE, replacement},
        {"utf-32le cut unit", {'a', 0, 0, 0, 'b'}, Encoding::Utf32LE, "a" + replacement},
        {"ascii", {'a', 0xE9, 0x7F}, Encoding::Ascii, "a?\x7F"},
        {"latin-1", {'a', 0xE9, 0xFF}, Encoding::Latin1, "a\xC3\xA9\xC3\xBF"},
        {"empty", {}, Encoding::Utf16LE, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decode(c.Input, c.In), c.Expected) << c.Name;
    }
}

TEST(TextEncoding, Utf16LEBytesReadBackToTheSameText) {
    // The literal is split because the letter e after \x9F would otherwise be read as another hex
    // digit.
    const std::string text = "Gr\xC3\xBC\xC3\x9F"
                             "e \xE2\x82\xAC \xF0\x9D\x84\x9E";
    EXPECT_EQ(Decode(ToUtf16LE(text), Encoding::Utf16LE), text);
}

} // namespace
