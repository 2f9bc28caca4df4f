#include "record/RecordRequest.h"

#include "log/OpenSession.h"
#include "log/SessionLine.h"
#include "record/NamedValues.h"
#include "record/RecordOptionTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace qel {

namespace {

// An argument in a message: printable ASCII as it is, every other byte as \xHH, so that no
// argument can send control sequences to the terminal; cut after 80 bytes.
std::string Shown(std::string_view text) {
    constexpr std::size_t kShownBytes = 80;
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string shown;
    for (const char c : text.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        }
    }
    if (text.size() > kShownBytes)
        shown += "...";
    return shown;
}

std::optional<std::int64_t> ReadPid(std::string_view text) {
    std::int64_t pid = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), pid);
    if (text.empty() || text.front() == '-' || result.ec != std::errc() ||
        result.ptr != text.data() + text.size() || pid <= 0 || pid > 0x3fffffff)
        return std::nullopt;
    return pid;
}

// The named values as given, before the clamps.
struct TNamedValues {
    TNamedNumbers Numbers;
    std::array<std::optional<std::string>, kLabelKeyCount> Labels;

    bool Any() const {
        return Numbers.Begin || Numbers.End || Numbers.Characters || Numbers.Commands ||
               Numbers.Active || std::any_of(Labels.begin(), Labels.end(), [](const auto& label) {
                   return label.has_value();
               });
    }
};

// Where a named value's option puts it.
std::optional<std::int64_t>* NumberOf(TNamedValues& named, TRecordOptionId id) {
    switch (id) {
    case TRecordOptionId::Begin:
        return &named.Numbers.Begin;
    case TRecordOptionId::End:
        return &named.Numbers.End;
    case TRecordOptionId::Characters:
        return &named.Numbers.Characters;
    case TRecordOptionId::Commands:
        return &named.Numbers.Commands;
    case TRecordOptionId::Active:
        return &named.Numbers.Active;
    default:
        return nullptr;
    }
}

std::optional<std::string>* LabelOf(TNamedValues& named, TRecordOptionId id) {
    switch (id) {
    case TRecordOptionId::Project:
        return &named.Labels[static_cast<std::size_t>(TLabelKey::Project)];
    case TRecordOptionId::Language:
        return &named.Labels[static_cast<std::size_t>(TLabelKey::Language)];
    case TRecordOptionId::Editor:
        return &named.Labels[static_cast<std::size_t>(TLabelKey::Editor)];
    case TRecordOptionId::Machine:
        return &named.Labels[static_cast<std::size_t>(TLabelKey::Machine)];
    default:
        return nullptr;
    }
}

// One named value's option with its value.
std::optional<TRecordUsageError>
TakeNamedValue(TNamedValues& named, const TRecordOptionDesc& option, std::string_view value) {
    const std::string name(option.Name);
    if (std::optional<std::int64_t>* number = NumberOf(named, option.Id)) {
        if (*number)
            return TRecordUsageError{name + " given twice"};
        *number = ReadNamedNumber(value);
        if (!*number)
            return TRecordUsageError{"invalid number '" + Shown(value) + "' for " + name};
    } else if (std::optional<std::string>* label = LabelOf(named, option.Id)) {
        if (*label)
            return TRecordUsageError{name + " given twice"};
        *label = std::string(value);
    }
    return std::nullopt;
}

// The session of the named values: clamped, and a session that the log's reader takes.
std::variant<TRecordRequest, TRecordUsageError> FromNamedValues(TRecordRequest request,
                                                                const TNamedValues& named) {
    if (!named.Numbers.Begin || !named.Numbers.End)
        return TRecordUsageError{"--begin and --end are needed with the named values"};
    if (*named.Numbers.Begin <= 0)
        return TRecordUsageError{"--begin must be greater than 0"};
    request.Values = ClampedValues(named.Numbers);
    if (!ReadLineToWrite(WriteSessionLine(request.Values)))
        return TRecordUsageError{"the values make no valid session: " +
                                 WriteSessionLine(request.Values)};
    for (const TLabelKey key : kLabelKeys)
        request.Labels[key] = named.Labels[static_cast<std::size_t>(key)].value_or("");
    request.MachineGiven = named.Labels[static_cast<std::size_t>(TLabelKey::Machine)].has_value();
    return request;
}

} // namespace

std::variant<TRecordRequest, TRecordUsageError>
ParseRecordArguments(std::span<const std::string_view> args) {
    TRecordRequest request;
    TNamedValues named;
    std::vector<std::string_view> operands;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (optionsEnd || !arg.starts_with('-') || arg == "-") {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        std::optional<std::string_view> value;
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != arg.npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const TRecordOptionDesc* const option = FindRecordOption(arg);
        if (option == nullptr)
            return TRecordUsageError{"unknown option '" + Shown(arg) + "'"};
        if (option->ValueName.empty()) {
            if (value)
                return TRecordUsageError{std::string(arg) + " takes no value"};
            TRecordRequest about;
            about.Command = option->Id == TRecordOptionId::Version ? TRecordCommand::Version
                                                                   : TRecordCommand::Help;
            return about;
        }
        if (!value) {
            if (i + 1 == args.size())
                return TRecordUsageError{std::string(arg) + " needs a value"};
            value = args[++i];
        }
        if (option->Id == TRecordOptionId::Log) {
            if (value->empty())
                return TRecordUsageError{"--log needs a file name"};
            request.LogPath = std::string(*value);
        } else if (option->Id == TRecordOptionId::Owner) {
            request.Owner = ReadPid(*value);
            if (!request.Owner)
                return TRecordUsageError{"invalid process id '" + Shown(*value) + "'"};
        } else if (auto fault = TakeNamedValue(named, *option, *value)) {
            return *fault;
        }
    }
    if (operands.empty())
        return TRecordUsageError{"missing command (append, checkpoint, end, line or recover)"};
    const TRecordCommandDesc* command = nullptr;
    for (const TRecordCommandDesc& desc : kRecordCommands)
        if (desc.Name == operands.front())
            command = &desc;
    if (command == nullptr)
        return TRecordUsageError{"unknown command '" + Shown(operands.front()) + "'"};
    request.Command = command->Command;
    const std::string commandName(command->Name);
    const bool byName = named.Any();
    if (byName && !command->TakesValues)
        return TRecordUsageError{commandName + " takes no session values"};
    const bool takesLine = command->TakesLine && !byName;
    const std::size_t wanted = 1 + (command->TakesId ? 1 : 0) + (takesLine ? 1 : 0);
    if (byName && command->TakesLine && operands.size() == wanted + 1)
        return TRecordUsageError{commandName + ": LINE and the named values exclude each other"};
    if (operands.size() != wanted)
        return TRecordUsageError{
            commandName + (operands.size() < wanted ? ": missing " : ": too many ") + "arguments"};
    if (command->TakesId) {
        request.Id = operands[1];
        if (!IsOpenSessionId(request.Id))
            return TRecordUsageError{"invalid session id '" + Shown(request.Id) + "'"};
    }
    if (command->TakesValues && !takesLine)
        return FromNamedValues(std::move(request), named);
    if (takesLine) {
        const std::string_view line = operands.back();
        const std::optional<TLineToWrite> read = ReadLineToWrite(line);
        if (!read)
            return TRecordUsageError{"invalid session line '" + Shown(line) + "'"};
        request.Values = read->Values;
        request.Labels = read->Labels;
        request.MachineGiven = !read->Labels[TLabelKey::Machine].empty();
    }
    return request;
}

std::string RecordLine(const TRecordRequest& request, std::string_view host) {
    TSessionLabels labels = request.Labels;
    if (!request.MachineGiven)
        labels[TLabelKey::Machine] = host;
    return WriteSessionLine(request.Values, labels);
}

} // namespace qel
