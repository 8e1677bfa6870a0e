#include "tools/common/ToolCli.h"

#include "base/Format.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace Corvane::Tallyrun::Tools {
namespace {

std::string HelpHint(const CLI::App& app) {
    // The help of the whole program: a subcommand's name alone does not run.
    const CLI::App* top = &app;
    while (top->get_parent() != nullptr) {
        top = top->get_parent();
    }
    return Base::Format("Run '{0} --help' for usage.", top->get_name());
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) {
        text += (text.empty() ? "'" : ", '") + item + "'";
    }
    return text;
}

// Everything the command and the subcommands given left unparsed.
void CollectRemaining(CLI::App& command, std::vector<std::string>& extras) {
    for (const auto& item : command.remaining()) {
        extras.push_back(item);
    }
    for (CLI::App* sub : command.get_subcommands()) {
        CollectRemaining(*sub, extras);
    }
}

// The one line a user sees for a parse error: what was not understood, by
// its text, before anything else (a missing subcommand is reported when an
// unknown one was given).
std::string Describe(CLI::App& app, const CLI::ParseError& error) {
    std::vector<std::string> extras;
    CollectRemaining(app, extras);
    std::string text = error.what();
    constexpr std::string_view ExtrasPrefix = "The following argument";
    if (extras.empty() && dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr &&
        text.starts_with(ExtrasPrefix)) {
        // Only the message lists them: "... were not expected: a b".
        const auto colon = text.find(": ");
        std::istringstream items(colon == std::string::npos ? std::string() : text.substr(colon + 2));
        for (std::string item; items >> item;) {
            extras.push_back(item);
        }
    }
    if (!extras.empty()) {
        const bool takesCommands = !app.get_subcommands({}).empty() && app.get_subcommands().empty();
        return Base::Format("Unknown {0}: {1}", takesCommands ? "subcommand or option" : "option or argument",
                            Joined(extras));
    }
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

CLI::Validator ToValidator(const Check& check) {
    return CLI::Validator([test = check.Test](std::string& text) { return test(text); }, check.Shown);
}

std::string Lowered(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

Check Between(long long min, long long max) {
    const std::string range = Base::Format("must be between {0} and {1}", min, max);
    return {[min, max, range](const std::string& text) -> std::string {
                long long value = 0;
                const char* end = text.data() + text.size();
                const auto [ptr, ec] = std::from_chars(text.data(), end, value);
                if (ec != std::errc() || ptr != end || value < min || value > max) {
                    return range;
                }
                return {};
            },
            Base::Format("{0} to {1}", min, max)};
}

Check AtLeast(int min) {
    return {[min](const std::string& text) -> std::string {
                long long value = 0;
                const char* end = text.data() + text.size();
                const auto [ptr, ec] = std::from_chars(text.data(), end, value);
                if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
                    return "must be a whole number";
                }
                if ((ec == std::errc() && value < min) || (ec != std::errc() && text.starts_with('-'))) {
                    return Base::Format("must be {0} or more", min);
                }
                if (ec != std::errc() || value > std::numeric_limits<int>::max()) {
                    return Base::Format("must be at most {0}", std::numeric_limits<int>::max());
                }
                return {};
            },
            Base::Format("{0} or more", min)};
}

Check ExistingFolder() {
    return {[](const std::string& text) -> std::string {
                std::error_code error;
                return std::filesystem::is_directory(text, error) ? std::string() : "no such folder: " + text;
            },
            "FOLDER"};
}

Check OneOf(std::vector<std::string> values) {
    std::string shown;
    for (const auto& value : values) {
        shown += (shown.empty() ? "" : "|") + value;
    }
    return {[values, shown](const std::string& text) -> std::string {
                return std::find(values.begin(), values.end(), text) != values.end() ? std::string()
                                                                                     : "must be one of " + shown;
            },
            shown};
}

Option& Option::Required() {
    _option->required();
    return *this;
}

Option& Option::With(const Check& check) {
    _option->check(ToValidator(check));
    return *this;
}

Option& Option::Needs(Option other) {
    _option->needs(other._option);
    return *this;
}

Option& Option::Excludes(Option other) {
    _option->excludes(other._option);
    return *this;
}

Option& Option::ShowDefault() {
    _option->capture_default_str();
    return *this;
}

Option& Option::ShowDefault(const std::string& text) {
    _option->default_str(text);
    return *this;
}

Option& Option::ValueName(const std::string& name) {
    _option->type_name(name);
    return *this;
}

bool Option::Given() const { return _option->count() > 0; }

CommandLine::CommandLine(const std::string& description, const std::string& name)
    : _owned(std::make_unique<CLI::App>(description, name)), _app(_owned.get()) {}

CommandLine::CommandLine(CLI::App* subcommand) : _app(subcommand) {}

CommandLine::~CommandLine() = default;

const std::string& CommandLine::Name() const { return _app->get_name(); }

void CommandLine::SetFooter(const std::string& text) { _app->footer(text); }

std::string CommandLine::Help() const { return _app->help(); }

Option CommandLine::Flag(const std::string& names, bool& target, const std::string& help) {
    return Option(_app->add_flag(names, target, help));
}

Option CommandLine::Add(const std::string& names, std::string& target, const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

Option CommandLine::Add(const std::string& names, int& target, const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

Option CommandLine::Add(const std::string& names, std::optional<int>& target, const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

Option CommandLine::Add(const std::string& names, std::optional<std::int64_t>& target, const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

Option CommandLine::Add(const std::string& names, std::optional<std::string>& target, const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

Option CommandLine::Add(const std::string& names, std::vector<std::string>& target, const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

Option CommandLine::AddChoice(const std::string& names, std::vector<std::string> texts,
                              std::function<void(std::size_t)> set, const std::string& help) {
    std::string shown;
    for (std::string& text : texts) {
        shown += (shown.empty() ? "" : "|") + text;
        text = Lowered(text);
    }
    const auto find = [texts](const std::string& given) {
        return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), Lowered(given)) - texts.begin());
    };
    CLI::Option* option = _app->add_option_function<std::string>(
        names, [find, set = std::move(set)](const std::string& given) { set(find(given)); }, help);
    const std::size_t count = texts.size();
    option->check(ToValidator({[find, count, shown](const std::string& given) -> std::string {
                                   return find(given) < count ? std::string() : "must be one of " + shown;
                               },
                               shown}));
    return Option(option);
}

CommandLine& CommandLine::Subcommand(const std::string& name, const std::string& description) {
    _subcommands.push_back(std::unique_ptr<CommandLine>(new CommandLine(_app->add_subcommand(name, description))));
    return *_subcommands.back();
}

void CommandLine::RequireSubcommands(std::size_t min, std::size_t max) { _app->require_subcommand(min, max); }

void CommandLine::OnGiven(std::function<void()> run) { _app->callback(std::move(run)); }

bool CommandLine::Given() const { return _app->parsed(); }

std::vector<const CommandLine*> CommandLine::GivenSubcommands() const {
    std::vector<const CommandLine*> given;
    for (const CLI::App* parsed : _app->get_subcommands()) {
        for (const auto& sub : _subcommands) {
            if (sub->_app == parsed) {
                given.push_back(sub.get());
            }
        }
    }
    return given;
}

std::optional<int> CommandLine::Parse(std::ostream& out, std::ostream& err, const std::function<void()>& parse) {
    try {
        parse();
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        out << _app->help();
        return ExitOk;
    } catch (const CLI::CallForAllHelp&) {
        out << _app->help("", CLI::AppFormatMode::All);
        return ExitOk;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        return ExitOk;
    } catch (const CLI::ParseError& e) {
        err << _app->get_name() << ": " << Describe(*_app, e) << ". " << HelpHint(*_app) << '\n';
        return ExitUsage;
    }
}

std::optional<int> ParseCommandLine(CommandLine& line, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& err) {
    return line.Parse(out, err, [&] { line._app->parse(argc, argv); });
}

std::optional<int> ParseCommandLine(CommandLine& line, const std::string& text, std::ostream& out,
                                    std::ostream& err) {
    return line.Parse(out, err, [&] { line._app->parse(text, false); });
}

bool IsTerminal(const std::ostream& stream) {
    if (&stream == &std::cout) {
        return ::isatty(STDOUT_FILENO) != 0;
    }
    if (&stream == &std::cerr || &stream == &std::clog) {
        return ::isatty(STDERR_FILENO) != 0;
    }
    return false;
}

} // namespace Corvane::Tallyrun::Tools
