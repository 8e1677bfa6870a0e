// The shared command-line parse: one line a user reads for each mistake.
#include "tools/common/ToolCli.h"

#include <gtest/gtest.h>
#include <sstream>

namespace Corvane::Tallyrun::Tools {
namespace {

enum class Shape { Round, Square };

struct Outcome {
    std::optional<int> Exit;
    std::string Err;
};

// The constructor binds the fields below to the parser, so a parse writes straight into them.
// Their initial values are what a test sees for an option the line does not give.
struct Line {
    int Count = 0;
    std::optional<int> Limit;
    Shape Kind = Shape::Round;
    bool Play = false;
    std::string Seed;
    CommandLine Parser{"A test tool.", "tallyrun-test"};

    Line() {
        Parser.Add("--count", Count, "A count").With(AtLeast(0));
        Parser.Add("--limit", Limit, "A limit").With(Between(1, 64));
        Parser.AddChoice("--shape", Kind, {{"round", Shape::Round}, {"square", Shape::Square}}, "A shape");
        auto play = Parser.Flag("--play", Play, "Play");
        auto seed = Parser.Add("--seed", Seed, "A seed");
        // Makes --play without --seed a mistake, which the last case of the table below checks.
        play.Needs(seed);
    }
    // An empty Exit means the line was good and the program should go on; a value is the code to
    // leave with. Text sent to out is dropped, so the help text is not compared.
    Outcome Parse(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
        const auto exit = ParseCommandLine(Parser, text, out, err);
        return {exit, err.str()};
    }
};

TEST(ToolCli, MistakesAreOneLineThatNamesThem) {
    const struct {
        const char* Text;
        std::string Err;
    } cases[] = {
        {"--count -1", "tallyrun-test: --count: must be 0 or more. Run 'tallyrun-test --help' for usage.\n"},
        {"--count x",
         "tallyrun-test: --count: must be a whole number. Run 'tallyrun-test --help' for usage.\n"},
        {"--count 99999999999",
         "tallyrun-test: --count: must be at most 2147483647. Run 'tallyrun-test --help' for usage.\n"},
        {"--limit 65",
         "tallyrun-test: --limit: must be between 1 and 64. Run 'tallyrun-test --help' for usage.\n"},
        {"--shape oval",
         "tallyrun-test: --shape: must be one of round|square. Run 'tallyrun-test --help' for usage.\n"},
        {"--wobble",
         "tallyrun-test: Unknown option or argument: '--wobble'. Run 'tallyrun-test --help' for usage.\n"},
        {"--play", "tallyrun-test: --play requires --seed. Run 'tallyrun-test --help' for usage.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Each case gets its own Line, so no target or parse state carries over from the case
        // before.
        Line line;
        const Outcome outcome = line.Parse(c.Text);
        EXPECT_EQ(outcome.Exit, ExitUsage);
        EXPECT_EQ(outcome.Err, c.Err);
    }
}

TEST(ToolCli, GoodLinesFillTheTargets) {
    Line line;
    const Outcome outcome = line.Parse("--count 7 --limit 64 --shape SQUARE --play --seed abc");
    EXPECT_FALSE(outcome.Exit.has_value()) << outcome.Err;
    EXPECT_EQ(line.Count, 7);
    EXPECT_EQ(line.Limit, 64);
    EXPECT_EQ(line.Kind, Shape::Square) << "the case of a choice is ignored";
    EXPECT_TRUE(line.Play);
    Line help;
    // Help is no mistake, yet it ends the program: Exit holds a value here, unlike after a good
    // line.
    EXPECT_EQ(help.Parse("--help").Exit, ExitOk);
}

TEST(ToolCli, SubcommandsRunInTheirOrder) {
    CommandLine parser("A test tool.", "tallyrun-test");
    // At least one subcommand, with 0 standing for no upper limit: "generate paint" passes with
    // two, the empty line further down is refused.
    parser.RequireSubcommands(1, 0);
    std::vector<std::string> ran;
    for (const char* name : {"paint", "generate"}) {
        // name is captured by value because the callback runs during the parse, when this loop and
        // its variable are gone.
        parser.Subcommand(name, name).OnGiven([&ran, name] { ran.emplace_back(name); });
    }
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_FALSE(ParseCommandLine(parser, "generate paint", out, err).has_value()) << err.str();
    std::vector<std::string> given;
    for (const CommandLine* command : parser.GivenSubcommands()) {
        given.push_back(command->Name());
    }
    // The subcommands were added as paint, generate; the order typed on the line wins.
    EXPECT_EQ(given, (std::vector<std::string>{"generate", "paint"}));
    EXPECT_EQ(ParseCommandLine(parser, "", out, err), ExitUsage);
    EXPECT_EQ(ParseCommandLine(parser, "frob", out, err), ExitUsage);
    // err has collected the text of all three parses by now, hence a search and not a whole
    // comparison.
    EXPECT_NE(err.str().find("Unknown subcommand or option: 'frob'"), std::string::npos) << err.str();
}

} // namespace
} // namespace Corvane::Tallyrun::Tools
