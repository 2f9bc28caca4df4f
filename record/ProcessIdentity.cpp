#include "record/ProcessIdentity.h"

#include <charconv>
#include <climits>
#include <fstream>
#include <iterator>
#include <string_view>
#include <unistd.h>

namespace qel {

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return "localhost";
    return name;
}

std::optional<std::uint64_t> ProcessStartTime(std::int64_t pid) {
    if (pid <= 0)
        return std::nullopt;
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The command name (field 2) is in parentheses and may hold spaces and ')': the fields
    // after it are counted from its last ')'. Field 3 follows it; field 22 is 19 fields later.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::string_view rest = std::string_view(stat).substr(nameEnd + 1);
    // Field 3, the state: a zombie (or a dying process) has ended; only its parent has not yet
    // collected it.
    if (rest.size() < 2 || rest[1] == 'Z' || rest[1] == 'X' || rest[1] == 'x')
        return std::nullopt;
    for (int field = 3; field < 22; ++field) {
        const std::size_t next = rest.find(' ', 1);
        if (next == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(next);
    }
    rest.remove_prefix(1);
    std::uint64_t start = 0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), start);
    if (result.ec != std::errc())
        return std::nullopt;
    return start;
}

bool ProcessLives(std::int64_t pid, std::uint64_t start) {
    const std::optional<std::uint64_t> now = ProcessStartTime(pid);
    return now && (start == 0 || *now == start);
}

} // namespace qel
