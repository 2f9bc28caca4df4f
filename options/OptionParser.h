// The one parser of the programs' command lines. An option takes its value as the next
// argument, whatever it looks like, or after "=" ("--range=all"); a short spelling ("-h")
// takes no "=". Each option's row applies its value as it is read; the first fault ends the
// reading.
#pragma once

#include "options/OptionRow.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The faults the parser finds itself, about an argument as typed.
enum class TArgumentFault {
    UnknownOption, // no row has the name
    TakesNoValue,  // "--flag=VALUE"
    NeedsValue,    // the option is the last argument
};

// The fault's English text with %1 for the argument, marked for translation ("CommandLine").
const char* ArgumentFaultText(TArgumentFault fault);
// The English text with the argument in it.
std::string ArgumentFaultMessage(TArgumentFault fault, std::string_view argument);

struct TParseRules {
    // Whether the arguments that are no options are the program's operands ("-" too, and every
    // argument after "--"); otherwise each of them is an unknown option.
    bool Operands = false;
    // How the parser's own faults read; ArgumentFaultMessage when not set.
    std::function<std::string(TArgumentFault fault, std::string_view argument)> Words{};
};

struct TParsedArguments {
    std::vector<std::string_view> Operands{};
    // The long names of the options read, in the order given, an option given twice twice.
    std::vector<std::string_view> Given{};
    // The first fault in one line; empty when the whole line was read.
    std::string Fault{};
};

// Splits the arguments into options (with a value after "=") and operands; ParseArguments
// takes what each option needs from it.
class TArgumentScanner {
public:
    struct TArgument {
        bool IsOperand = false;
        std::string_view Name{}; // the option as typed, before any "="; or the operand
        std::optional<std::string_view> Value{};
    };

    TArgumentScanner(std::span<const std::string_view> args, bool operands)
        : m_args(args), m_operands(operands) {}

    // The next option or operand; nothing at the end.
    std::optional<TArgument> Next();
    // The argument after the option just read, as its value; nothing at the end.
    std::optional<std::string_view> NextAsValue();

private:
    std::span<const std::string_view> m_args;
    std::size_t m_next = 0;
    bool m_operands;
    bool m_optionsEnded = false;
};

// Reads args against the rows, applying each option's value to target.
template <typename Target>
TParsedArguments ParseArguments(std::span<const TOptionRow<Target>> rows,
                                std::span<const std::string_view> args, Target& target,
                                const TParseRules& rules = {}) {
    TParsedArguments parsed;
    const auto fail = [&](TArgumentFault fault, std::string_view argument) {
        parsed.Fault =
            rules.Words ? rules.Words(fault, argument) : ArgumentFaultMessage(fault, argument);
        return std::move(parsed);
    };
    TArgumentScanner scanner(args, rules.Operands);
    while (std::optional<TArgumentScanner::TArgument> argument = scanner.Next()) {
        if (argument->IsOperand) {
            parsed.Operands.push_back(argument->Name);
            continue;
        }
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const TOptionRow<Target>& r) {
            return r.Doc.IsNamed(argument->Name);
        });
        if (row == rows.end())
            return fail(TArgumentFault::UnknownOption, argument->Name);
        if (!row->Doc.TakesValue() && argument->Value)
            return fail(TArgumentFault::TakesNoValue, argument->Name);
        if (row->Doc.TakesValue() && !argument->Value) {
            argument->Value = scanner.NextAsValue();
            if (!argument->Value)
                return fail(TArgumentFault::NeedsValue, argument->Name);
        }
        parsed.Given.push_back(row->Doc.Long);
        TApplied applied = row->Apply(target, {row->Doc.Long, argument->Value.value_or("")});
        if (!applied.Fault.empty()) {
            parsed.Fault = std::move(applied.Fault);
            return parsed;
        }
        if (applied.Last)
            return parsed;
    }
    return parsed;
}

} // namespace qel
