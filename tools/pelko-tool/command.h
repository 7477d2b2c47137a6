// pelko-tool is one executable with subcommands ("words", "settings", "club", ...).
// Each subcommand lives in its own cmd_*.cpp file and registers itself here, so
// parts of the program can add their commands without touching a shared list.
#pragma once

#include <string>
#include <vector>

namespace pelko::tool {

using Args = std::vector<std::string>;

struct Command {
    std::string Name;     // first word on the command line
    std::string Usage;    // one or more lines shown by "pelko-tool help"
    int (*Run)(const Args& args);  // args after the command name; returns the exit status
};

// Registers a command at static-initialisation time:
//   static const pelko::tool::Registrar reg{{"words", "words", &RunWords}};
struct Registrar {
    explicit Registrar(Command command);
};

const std::vector<Command>& Commands();

// Small helpers shared by the commands.
// Value of "--name VALUE" in args, or the fallback when absent.
std::string OptionValue(const Args& args, const std::string& name, const std::string& fallback = {});
bool HasFlag(const Args& args, const std::string& name);
// Arguments that are neither options nor option values (an option "--x" followed by a
// word not starting with "--" is taken as an option with a value, unless it is listed in flags).
Args Positional(const Args& args, const std::vector<std::string>& flags = {});
// JSON string literal (UTF-8 in, escaped out).
std::string JsonString(const std::string& text);

}  // namespace pelko::tool
