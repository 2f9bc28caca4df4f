// The process's own memory figures from /proc/self/status, for the memory tests and benchmarks.
#pragma once

#include <cstdio>
#include <string>

namespace qel::test {

// The value of a "Vm..." line of /proc/self/status in bytes (field "VmRSS", "VmSize", ...);
// 0 when it cannot be read.
inline long StatusBytes(const std::string& field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    const std::string format = field + ": %ld kB";
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, format.c_str(), &kib) == 1)
            break;
    }
    std::fclose(status);
    return kib * 1024;
}

} // namespace qel::test
