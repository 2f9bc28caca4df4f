#include "log/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace qel {

TFileDescriptor OpenRegularFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
    TFileDescriptor file = OpenFile(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen())
        return file;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return {};
    return file;
}

} // namespace qel
