#include "record/RecordRequest.h"

#include "log/OpenSession.h"
#include "log/SessionLine.h"
#include "record/RecordOptionTable.h"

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

} // namespace

std::variant<TRecordRequest, TRecordUsageError>
ParseRecordArguments(std::span<const std::string_view> args) {
    TRecordRequest request;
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
        } else {
            request.Owner = ReadPid(*value);
            if (!request.Owner)
                return TRecordUsageError{"invalid process id '" + Shown(*value) + "'"};
        }
    }
    if (operands.empty())
        return TRecordUsageError{"missing command (append, checkpoint, end or recover)"};
    const TRecordCommandDesc* command = nullptr;
    for (const TRecordCommandDesc& desc : kRecordCommands)
        if (desc.Name == operands.front())
            command = &desc;
    if (command == nullptr)
        return TRecordUsageError{"unknown command '" + Shown(operands.front()) + "'"};
    request.Command = command->Command;
    const std::size_t wanted = 1 + (command->TakesId ? 1 : 0) + (command->TakesLine ? 1 : 0);
    if (operands.size() != wanted)
        return TRecordUsageError{std::string(command->Name) +
                                 (operands.size() < wanted ? ": missing " : ": too many ") +
                                 "arguments"};
    if (command->TakesId) {
        request.Id = operands[1];
        if (!IsOpenSessionId(request.Id))
            return TRecordUsageError{"invalid session id '" + Shown(request.Id) + "'"};
    }
    if (command->TakesLine) {
        request.Line = operands.back();
        if (!ReadLineToWrite(request.Line))
            return TRecordUsageError{"invalid session line '" + Shown(request.Line) + "'"};
    }
    return request;
}

} // namespace qel
