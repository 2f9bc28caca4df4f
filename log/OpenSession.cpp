/*
 * Writes and reads the checkpoint text of an open session, and checks session names.
 * WriteCheckpoint and ReadCheckpoint share the key constants and the same fixed order of fields; a
 * change to one must be made in the other. Reading takes the fields off the front one after
 * another, then checks their values together, so a caller gets a complete checkpoint or none.
 */
#include "log/OpenSession.h"

#include "log/SessionLine.h"

#include <charconv>
#include <filesystem>

namespace qel {

namespace {

// The line feed is part of the match, so a text that begins with "qelstat-checkpoint 12" is
// refused.
constexpr std::string_view kFormatLine = "qelstat-checkpoint 1\n";
constexpr std::string_view kLineKey = "line=";
constexpr std::string_view kHostKey = "host=";
constexpr std::string_view kPidKey = "pid=";
constexpr std::string_view kStartKey = "start=";
constexpr std::string_view kLogKey = "log=";

// Plain ASCII ranges, so the result does not depend on the locale.
bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

// The value of the line "key=value\n" at the start of text, moving text past it.
std::optional<std::string_view> TakeField(std::string_view& text, std::string_view key) {
    // On failure text stays as it was. From "pid=42\nstart=7\n" the key "pid=" gives "42" and
    // leaves "start=7\n".
    if (!text.starts_with(key))
        return std::nullopt;
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view value = text.substr(key.size(), lineEnd - key.size());
    text.remove_prefix(lineEnd + 1);
    return value;
}

template <typename T>
std::optional<T> ReadNumber(std::string_view digits) {
    T value{};
    // from_chars takes a minus sign for signed types; asking for a digit first refuses it. A
    // number too large for T fails through ec, and "12x" because ptr stops before the end.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

bool IsOpenSessionId(std::string_view id) {
    if (id.empty() || id.size() > kOpenSessionIdLength || id.front() == '.')
        return false;
    for (const char c : id)
        if (!IsIdCharacter(c))
            return false;
    return true;
}

// Line and Host must hold no line feed, because ReadCheckpoint ends those fields at the first one.
std::string WriteCheckpoint(const TCheckpoint& checkpoint) {
    std::string text(kFormatLine);
    text.append(kLineKey).append(checkpoint.Line) += '\n';
    text.append(kHostKey).append(checkpoint.Host) += '\n';
    text.append(kPidKey).append(std::to_string(checkpoint.OwnerPid)) += '\n';
    text.append(kStartKey).append(std::to_string(checkpoint.OwnerStart)) += '\n';
    text.append(kLogKey).append(checkpoint.LogPath) += '\n';
    return text;
}

std::optional<TCheckpoint> ReadCheckpoint(std::string_view text) {
    if (!text.starts_with(kFormatLine))
        return std::nullopt;
    text.remove_prefix(kFormatLine.size());
    const auto line = TakeField(text, kLineKey);
    const auto host = TakeField(text, kHostKey);
    const auto pid = TakeField(text, kPidKey);
    const auto start = TakeField(text, kStartKey);
    // Starting with "log=" and ending with a line feed makes the rest at least five bytes long, so
    // the length computed below cannot wrap.
    if (!line || !host || !pid || !start || !text.starts_with(kLogKey) || !text.ends_with('\n'))
        return std::nullopt;
    // Only the final line feed is taken off: "log=/a\nb\n" gives the path "/a\nb".
    const std::string_view log = text.substr(kLogKey.size(), text.size() - kLogKey.size() - 1);
    TCheckpoint checkpoint;
    const auto pidValue = ReadNumber<std::int64_t>(*pid);
    const auto startValue = ReadNumber<std::uint64_t>(*start);
    // A start of 0 passes, as it stands for an unknown start time, while a process id of 0 does
    // not.
    if (!ReadLineToWrite(*line) || host->empty() || !pidValue || *pidValue <= 0 || !startValue ||
        !log.starts_with('/') || log.find('\0') != std::string_view::npos)
        return std::nullopt;
    checkpoint.Line = *line;
    checkpoint.Host = *host;
    checkpoint.OwnerPid = *pidValue;
    checkpoint.OwnerStart = *startValue;
    checkpoint.LogPath = log;
    return checkpoint;
}

// Only puts the path together; it neither looks for the folder nor creates it.
std::string OpenSessionFolder(const char* xdgStateHome, const char* home) {
    std::filesystem::path stateHome;
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/')
        stateHome = xdgStateHome;
    else if (home != nullptr && home[0] == '/')
        stateHome = std::filesystem::path(home) / ".local" / "state";
    else
        return {};
    return (stateHome / "qel-text-editor" / "open").string();
}

} // namespace qel
