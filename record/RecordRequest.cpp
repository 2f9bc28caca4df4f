/*
 * Decides what a run is to do: the options go through the row table into a TRecordArguments, the
 * first operand picks the command, and the session comes from a LINE or from the named values. A
 * failed check returns a TRecordUsageError at once, so a TRecordRequest comes out only after the
 * checks that its command needs. RecordLine goes the other way, from a request to the text of a
 * log line.
 */
#include "record/RecordRequest.h"

#include "log/OpenSession.h"
#include "log/SessionLine.h"
#include "options/OptionParser.h"
#include "record/RecordArguments.h"
#include "record/RecordOptionTable.h"

#include <vector>

namespace qel {

namespace {

// The session of the named values: clamped, and a session that the log's reader takes.
std::variant<TRecordRequest, TRecordUsageError> FromNamedValues(TRecordRequest request,
                                                                const TRecordArguments& named) {
    if (!named.Numbers.Begin || !named.Numbers.End)
        return TRecordUsageError{"--begin and --end are needed with the named values"};
    if (*named.Numbers.Begin <= 0)
        return TRecordUsageError{"--begin must be greater than 0"};
    request.Values = ClampedValues(named.Numbers);
    // The numbers are written as a line and read back, so that the log's own reader decides what
    // is valid; the labels are not part of this test.
    if (!ReadLineToWrite(WriteSessionLine(request.Values)))
        return TRecordUsageError{"the values make no valid session: " +
                                 WriteSessionLine(request.Values)};
    // A label that was not given becomes the empty string.
    for (const TLabelKey key : kLabelKeys)
        request.Labels[key] = named.Labels[static_cast<std::size_t>(key)].value_or("");
    request.MachineGiven = named.Labels[static_cast<std::size_t>(TLabelKey::Machine)].has_value();
    return request;
}

} // namespace

std::variant<TRecordRequest, TRecordUsageError>
ParseRecordArguments(std::span<const std::string_view> args) {
    TRecordArguments arguments;
    const TParseRules rules{.Operands = true,
                            .Words = [](TArgumentFault fault, std::string_view argument) {
                                return ArgumentFaultMessage(fault, ShownArgument(argument));
                            }};
    const TParsedArguments parsed = ParseArguments(RecordOptionRows(), args, arguments, rules);
    if (!parsed.Fault.empty())
        return TRecordUsageError{parsed.Fault};
    // Only Request is moved out; the numbers and labels in arguments are still needed below.
    TRecordRequest request = std::move(arguments.Request);
    if (request.Command == TRecordCommand::Help || request.Command == TRecordCommand::Version)
        return request;
    const std::vector<std::string_view>& operands = parsed.Operands;
    if (operands.empty())
        return TRecordUsageError{"missing command (append, checkpoint, end, line or recover)"};
    const TRecordCommandDesc* command = nullptr;
    for (const TRecordCommandDesc& desc : kRecordCommands)
        if (desc.Name == operands.front())
            command = &desc;
    if (command == nullptr)
        return TRecordUsageError{"unknown command '" + ShownArgument(operands.front()) + "'"};
    request.Command = command->Command;
    const std::string commandName(command->Name);
    const bool byName = arguments.AnyNamedValue();
    if (byName && !command->TakesValues)
        return TRecordUsageError{commandName + " takes no session values"};
    const bool takesLine = command->TakesLine && !byName;
    // The command word counts too: checkpoint wants 3 operands with a LINE and 2 with named
    // values, recover 1.
    const std::size_t wanted = 1 + (command->TakesId ? 1 : 0) + (takesLine ? 1 : 0);
    // Comes before the general count, so that "append LINE --begin 5", with 2 operands where 1 is
    // wanted, gets the message that tells the reason.
    if (byName && command->TakesLine && operands.size() == wanted + 1)
        return TRecordUsageError{commandName + ": LINE and the named values exclude each other"};
    if (operands.size() != wanted)
        return TRecordUsageError{
            commandName + (operands.size() < wanted ? ": missing " : ": too many ") + "arguments"};
    if (command->TakesId) {
        // The count above has made sure that operands[1] exists.
        request.Id = operands[1];
        if (!IsOpenSessionId(request.Id))
            return TRecordUsageError{"invalid session id '" + ShownArgument(request.Id) + "'"};
    }
    if (command->TakesValues && !takesLine)
        return FromNamedValues(std::move(request), arguments);
    if (takesLine) {
        // LINE is the last operand in both forms: the second for append, the third for checkpoint
        // and end.
        const std::string_view line = operands.back();
        const std::optional<TLineToWrite> read = ReadLineToWrite(line);
        if (!read)
            return TRecordUsageError{"invalid session line '" + ShownArgument(line) + "'"};
        request.Values = read->Values;
        request.Labels = read->Labels;
        request.MachineGiven = !read->Labels[TLabelKey::Machine].empty();
    }
    return request;
}

std::string RecordLine(const TRecordRequest& request, std::string_view host) {
    // A copy, so that the host's name does not get into the request.
    TSessionLabels labels = request.Labels;
    if (!request.MachineGiven)
        labels[TLabelKey::Machine] = host;
    return WriteSessionLine(request.Values, labels);
}

} // namespace qel
