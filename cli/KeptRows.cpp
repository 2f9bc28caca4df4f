/*
 * Collects text in a memory buffer and moves it to a temporary file each time the buffer reaches a
 * block's size. Reading back takes the file first, block by block, and the buffer last, which is
 * the order of appending. The first failure is kept and stops further appending.
 */
#include "cli/KeptRows.h"

#include "posix/ErrorText.h"
#include "posix/WholeWrite.h"

#include <cerrno>
#include <cstdlib>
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
TFileDescriptor OpenUnnamedFile() {
    const std::string folder = TemporaryFolder();
    TFileDescriptor file = OpenFile(folder, O_TMPFILE | O_RDWR, 0600);
    if (file.IsOpen())
        return file;
    // A file system without O_TMPFILE: a named file, removed at once.
    std::string name = folder + "/qelstat-report-XXXXXX";
    TFileDescriptor named(::mkostemp(name.data(), O_CLOEXEC));
    if (named.IsOpen())
        ::unlink(name.c_str());
    return named;
}

} // namespace

void TKeptRows::Append(std::string_view text) {
    if (!m_error.empty())
        return;
    // The text is added before the size is checked, so a block may exceed kBlockSize by part of
    // the last text.
    m_buffer += text;
    if (m_buffer.size() >= kBlockSize)
        Spill();
}

void TKeptRows::Spill() {
    if (!m_file.IsOpen()) {
        m_file = OpenUnnamedFile();
        if (!m_file.IsOpen()) {
            Fail("cannot open a temporary file in " + TemporaryFolder(), errno);
            return;
        }
    }
    if (const int error = WriteAll(m_file.Get(), m_buffer); error != 0) {
        Fail("cannot write a temporary file in " + TemporaryFolder(), error);
        return;
    }
    // Counted only after the whole write succeeded, so ReadBlock never looks for bytes of a failed
    // one.
    m_spilled += m_buffer.size();
    m_buffer.clear();
}

bool TKeptRows::ReadBlock(std::size_t offset, std::string& block) {
    block.resize(kBlockSize);
    // A short read is fine: the block shrinks to what came, and the caller advances by that size.
    // At m_spilled the loop is skipped and false ends the reading.
    while (offset < m_spilled) {
        const ssize_t got =
            ::pread(m_file.Get(), block.data(), block.size(), static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        block.resize(static_cast<std::size_t>(got));
        return true;
    }
    if (offset < m_spilled)
        Fail("cannot read a temporary file back", errno);
    block.clear();
    return false;
}

void TKeptRows::Fail(std::string_view what, int error) {
    if (m_error.empty())
        m_error = std::string(what) + ": " + ErrorText(error);
}

} // namespace qel
