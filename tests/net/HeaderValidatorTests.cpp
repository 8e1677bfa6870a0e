/*
 * Checks which header keys and values HeaderValidator accepts, which error it reports for the
 * others, and that a refused value stays out of the log. Two tests call the character predicate
 * and the key/value check directly. The last goes through the check of a whole header set and
 * swaps the console sink for one that collects messages, so the old sink has to be put back
 * afterwards.
 */
#include "core/log/EngineConsole.h"
#include "net/HeaderValidator.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::Net {
namespace {

TEST(HeaderValidator, CharacterSetsHoldTheHttpTokenAndValueCharacters) {
    // The HTTP token characters are 26 lower-case letters, 26 upper-case letters, 10 digits and 15
    // symbols, which makes 77.
    EXPECT_EQ(HeaderValidator::SupportedKeySymbols.size(), 77u);
    int values = 0;
    // The loop tries every byte value, not just ASCII. Where char is signed, 128 to 255 reach the
    // predicate as negative numbers, so it must cope with those too.
    for (int c = 0; c < 256; ++c) {
        values += HeaderValidator::IsSupportedValueSymbol(static_cast<char>(c)) ? 1 : 0;
    }
    EXPECT_EQ(values, 91);
}

TEST(HeaderValidator, KeysAndValuesByCase) {
    // Absent and empty are different cases: an absent key gives NullKey and an empty or blank one
    // EmptyKey, while an empty value passes and an absent one gives NullValue. In the last row
    // both parts are faulty and the key's error wins.
    const struct {
        const char* name;
        std::optional<std::string> key;
        std::optional<std::string> value;
        HeaderErrorType expected;
    } cases[] = {
        {"token key", "x-vane-caid", "abc", HeaderErrorType::None},
        {"every key symbol", "!#$%&'*+-.^_|~`Az09", "v", HeaderErrorType::None},
        {"space in key", "a b", "v", HeaderErrorType::IncorrectSymbolsKey},
        {"colon in key", "a:b", "v", HeaderErrorType::IncorrectSymbolsKey},
        {"blank key", "   ", "v", HeaderErrorType::EmptyKey},
        {"empty key", "", "v", HeaderErrorType::EmptyKey},
        {"absent key", std::nullopt, "v", HeaderErrorType::NullKey},
        {"quoted value", "k", "\"x\"", HeaderErrorType::IncorrectSymbolsValue},
        {"parenthesis", "k", "(x", HeaderErrorType::IncorrectSymbolsValue},
        {"backslash", "k", "a\\b", HeaderErrorType::IncorrectSymbolsValue},
        {"non-ASCII value", "k", "\xC3\xA9", HeaderErrorType::IncorrectSymbolsValue},
        {"line break", "k", "a\r\nx-injected: 1", HeaderErrorType::IncorrectSymbolsValue},
        {"empty value", "k", "", HeaderErrorType::None},
        {"absent value", "k", std::nullopt, HeaderErrorType::NullValue},
        {"key checked first", "a b", "\"", HeaderErrorType::IncorrectSymbolsKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HeaderValidator::ValidateHeaderKeyValue(c.key, c.value), c.expected);
    }
    EXPECT_EQ(Base::NameOf(HeaderErrorType::IncorrectSymbolsValue), "IncorrectSymbolsValue");
}

TEST(HeaderValidator, ARefusedCredentialIsNotLoggedInTheClear) {
    std::vector<std::string> logged;
    // Through the public check: the message names the key and masks the value.
    auto previous = Log::EngineConsole::SetSink(
        [&logged](Log::ConsoleLevel, const std::string& text) { logged.push_back(text); });
    const auto kept = HeaderValidator::ValidateHeadersWithAnalytics(
        {{"x-vane-token", "secret\"value"}, {"x-ok", "1"}}, "https://h/", false);
    // The sink goes back before the first fatal assertion, because an early return would leave a
    // sink that refers to a destroyed vector.
    Log::EngineConsole::SetSink(previous);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, (RequestHeaders{{"x-ok", "1"}}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].find("secret"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("IncorrectSymbolsValue"), std::string::npos);
}

} // namespace
} // namespace Corvane::Net
