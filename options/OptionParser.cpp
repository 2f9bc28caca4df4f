/*
 * Splits arguments into options and operands, and words the faults found in them; ParseArguments
 * calls Next for each argument and NextAsValue when an option still lacks its value.
 */
#include "options/OptionParser.h"

#include "report/TextArgs.h"
#include "time/TextMarker.h"

namespace qel {

const char* ArgumentFaultText(TArgumentFault fault) {
    switch (fault) {
    case TArgumentFault::UnknownOption:
        return QEL_TRANSLATE_NOOP("CommandLine", "unknown option '%1'");
    case TArgumentFault::TakesNoValue:
        return QEL_TRANSLATE_NOOP("CommandLine", "%1 takes no value");
    case TArgumentFault::NeedsValue:
        break;
    }
    return QEL_TRANSLATE_NOOP("CommandLine", "%1 needs a value");
}

std::string ArgumentFaultMessage(TArgumentFault fault, std::string_view argument) {
    return FillArgs(ArgumentFaultText(fault), {argument});
}

std::optional<TArgumentScanner::TArgument> TArgumentScanner::Next() {
    while (m_next < m_args.size()) {
        const std::string_view arg = m_args[m_next++];
        // Without operands this test is skipped, so "-" and "--" come back as option names.
        if (m_operands && (m_optionsEnded || !arg.starts_with('-') || arg == "-"))
            return TArgument{.IsOperand = true, .Name = arg};
        if (m_operands && arg == "--") {
            m_optionsEnded = true;
            continue;
        }
        // The first "=" splits, so "--log=" has an empty value, not a missing one; "-h=x" stays
        // whole.
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != arg.npos)
            return TArgument{.Name = arg.substr(0, eq), .Value = arg.substr(eq + 1)};
        return TArgument{.Name = arg};
    }
    return std::nullopt;
}

std::optional<std::string_view> TArgumentScanner::NextAsValue() {
    if (m_next == m_args.size())
        return std::nullopt;
    // Taken unexamined, so even "--" can be a value.
    return m_args[m_next++];
}

} // namespace qel
