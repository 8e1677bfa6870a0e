#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The parser's own types stay in ToolCli.cpp; these names only point at them.
namespace CLI {
class App;
class Option;
} // namespace CLI

namespace Corvane::Tallyrun::Tools {

// The exit codes of every program.
constexpr int ExitOk = 0;
// The work was tried and failed (a level not generated, a package damaged).
constexpr int ExitFailed = 1;
// The command line or the input given was wrong; nothing was done.
constexpr int ExitUsage = 2;

// A test of an option's text before it is converted: answers the empty text
// when the text will do, else what is wrong for a user ("must be between 1
// and 64"), which the parser prefixes with the option's name.
struct Check {
    std::function<std::string(const std::string& text)> Test;
    // How the help shows the values taken ("1 to 64").
    std::string Shown;
};

// An integer from min to max; anything else is refused with "must be
// between MIN and MAX", never echoing a long number back.
Check Between(long long min, long long max);
// An int with no upper bound of its own: "must be a whole number", "must be
// MIN or more", "must be at most 2147483647".
Check AtLeast(int min);
// A folder that exists.
Check ExistingFolder();
// One of `values`, as written.
Check OneOf(std::vector<std::string> values);

// An option or argument of a command line, to refine after it was added.
// Valid while its command line lives.
class Option {
public:
    Option& Required();
    Option& With(const Check& check);
    // Given only together with `other`; refused with `other`.
    Option& Needs(Option other);
    Option& Excludes(Option other);
    // The help shows the target's value at the time it was added, or `text`.
    Option& ShowDefault();
    Option& ShowDefault(const std::string& text);
    // What the help calls the value ("FILE"; by default its type).
    Option& ValueName(const std::string& name);
    // On the parsed line.
    bool Given() const;

private:
    friend class CommandLine;
    explicit Option(CLI::Option* option) : _option(option) {}
    CLI::Option* _option;
};

// A program's command line, or one of its subcommands: options bound to
// variables of the caller, which must outlive the parse. An option's
// `names` are "-w,--width", "--headless", or a positional name ("board");
// "!--no-progress" is a flag that sets its target to false.
class CommandLine {
public:
    // `name` is the program's name in messages and help ("tallyrun-board").
    CommandLine(const std::string& description, const std::string& name);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    const std::string& Name() const;
    // Text after the options in the help (examples, notes, exit codes).
    void SetFooter(const std::string& text);
    std::string Help() const;

    Option Flag(const std::string& names, bool& target, const std::string& help);
    Option Add(const std::string& names, std::string& target, const std::string& help);
    Option Add(const std::string& names, int& target, const std::string& help);
    Option Add(const std::string& names, std::optional<int>& target, const std::string& help);
    Option Add(const std::string& names, std::optional<std::int64_t>& target, const std::string& help);
    Option Add(const std::string& names, std::optional<std::string>& target, const std::string& help);
    // Takes every word left (a positional argument) or each word after it.
    Option Add(const std::string& names, std::vector<std::string>& target, const std::string& help);
    // One of named values, the case of the text ignored.
    template <typename T>
    Option AddChoice(const std::string& names, T& target, std::vector<std::pair<std::string, T>> values,
                     const std::string& help) {
        std::vector<std::string> texts;
        for (const auto& value : values) {
            texts.push_back(value.first);
        }
        return AddChoice(
            names, std::move(texts),
            [&target, values = std::move(values)](std::size_t index) { target = values[index].second; },
            help);
    }

    // A subcommand; it lives as long as this command line.
    CommandLine& Subcommand(const std::string& name, const std::string& description);
    // How many subcommands a line must give (`max` 0: any number).
    void RequireSubcommands(std::size_t min, std::size_t max);
    // Called after a successful parse when this subcommand was given.
    void OnGiven(std::function<void()> run);
    // After the parse: whether this subcommand was given, and the
    // subcommands given, in their order on the line.
    bool Given() const;
    std::vector<const CommandLine*> GivenSubcommands() const;

private:
    friend std::optional<int> ParseCommandLine(CommandLine&, int, const char* const*, std::ostream&,
                                               std::ostream&);
    friend std::optional<int> ParseCommandLine(CommandLine&, const std::string&, std::ostream&,
                                               std::ostream&);
    explicit CommandLine(CLI::App* subcommand);
    Option AddChoice(const std::string& names, std::vector<std::string> texts,
                     std::function<void(std::size_t)> set, const std::string& help);
    std::optional<int> Parse(std::ostream& out, std::ostream& err, const std::function<void()>& parse);

    std::unique_ptr<CLI::App> _owned;
    CLI::App* _app;
    std::vector<std::unique_ptr<CommandLine>> _subcommands;
};

// Parses a program's command line. Returns none when the program should go
// on, else the exit code to end with: ExitOk after printing the help asked
// for to `out`, ExitUsage after one line to `err` that names what was wrong
// (an unknown subcommand or option by its text) and how to get help.
std::optional<int> ParseCommandLine(CommandLine& line, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& err);
// The same for a line split as a shell would (for tests).
std::optional<int> ParseCommandLine(CommandLine& line, const std::string& text, std::ostream& out,
                                    std::ostream& err);

// "YYYY-MM-DDTHH:MM" read as a UTC time, in seconds since the unix epoch;
// none when the text is not such a time in the years 1970 to 9999.
std::optional<std::int64_t> ParseUtcMinute(const std::string& text);

// Whether the stream is the process's standard output or error and that is
// a terminal. A string stream or a redirected file is not.
bool IsTerminal(const std::ostream& stream);

} // namespace Corvane::Tallyrun::Tools
