#include "cli/KeptRows.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qel {

namespace {

// $TMPDIR when it is an absolute path, else /tmp.
std::string TemporaryFolder() {
    const char* const folder = std::getenv("TMPDIR");
    return folder != nullptr && folder[0] == '/' ? folder : "/tmp";
}

// A file that no other process can open by name and that goes when it is closed.
int OpenUnnamedFile() {
    const std::string folder = TemporaryFolder();
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    // A file system without O_TMPFILE: a named file, removed at once.
    std::string name = folder + "/qelstat-report-XXXXXX";
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.c_str());
    return named;
}

} // namespace

TKeptRows::~TKeptRows() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void TKeptRows::Append(std::string_view text) {
    if (!m_error.empty())
        return;
    m_buffer += text;
    if (m_buffer.size() >= kBlockSize)
        Spill();
}

void TKeptRows::Spill() {
    if (m_fd < 0) {
        m_fd = OpenUnnamedFile();
        if (m_fd < 0) {
            Fail("cannot open a temporary file in " + TemporaryFolder());
            return;
        }
    }
    std::string_view rest = m_buffer;
    while (!rest.empty()) {
        const ssize_t written = ::write(m_fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Fail("cannot write a temporary file in " + TemporaryFolder());
            return;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
        m_spilled += static_cast<std::size_t>(written);
    }
    m_buffer.clear();
}

bool TKeptRows::ReadBlock(std::size_t offset, std::string& block) {
    block.resize(kBlockSize);
    while (offset < m_spilled) {
        const ssize_t got = ::pread(m_fd, block.data(), block.size(), static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        block.resize(static_cast<std::size_t>(got));
        return true;
    }
    if (offset < m_spilled)
        Fail("cannot read a temporary file back");
    block.clear();
    return false;
}

void TKeptRows::Fail(std::string_view what) {
    if (m_error.empty())
        m_error = std::string(what) + ": " + std::strerror(errno);
}

} // namespace qel
