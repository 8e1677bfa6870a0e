#include "base/Utf8.h"
#include "storage/packages/HashValue.h"

#include <gtest/gtest.h>

namespace {

namespace HashValue = Corvane::CVR::HashValue;

TEST(HashValue, WorkedValuesOverUtf16AndUtf8) {
    struct Case {
        std::u16string Units;
        std::string Utf8;
        std::uint32_t Expected;
    };
    const Case cases[] = {
        {u"", "", 0xbd49d10du},
        {u"abc", "abc", 0x251e4793u},
        {u"abcdefghijkl", "abcdefghijkl", 0x0b1b3ea5u}, // one block, no tail
        {u"GameSettingsRes", "GameSettingsRes", 129364449u},
        {u"\u0100", "\xC4\x80", 0x91e2e27eu}, // the high byte carries into the next position
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HashValue::Hash(c.Units), c.Expected) << c.Utf8;
        EXPECT_EQ(HashValue::Hash(c.Utf8), c.Expected) << c.Utf8;
    }
}

TEST(HashValue, Utf8NamesHashLikeTheirUtf16Units) {
    // Non-ASCII names of every length class, also past one 12-unit block.
    const std::string names[] = {
        "é", "levels/ü/01", "Ünïcödé-name-longer-than-a-block", "日本語のリソース名", "emoji 😀", "x\xC3"};
    for (const auto& name : names) {
        EXPECT_EQ(HashValue::Hash(name), HashValue::Hash(Corvane::Base::Utf8::ToUtf16(name))) << name;
    }
    // UTF-8 is decoded, not hashed as its bytes.
    EXPECT_NE(HashValue::Hash("é"), HashValue::Hash(std::u16string(u"\xC3\xA9")));
}

TEST(HashValue, MixOfTheEmptyTextsStateGivesItsHash) {
    std::uint32_t x = 0x9e3779b9, y = 0x9e3779b9, z = 0;
    HashValue::Mix(x, y, z);
    EXPECT_EQ(z, 0xbd49d10du);
}

} // namespace
