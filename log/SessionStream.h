// The valid sessions of a log handed on block by block in file order, without being stored. A
// large file is read by two threads at once: each reads and parses its next block while the
// blocks before it are consumed, one after the other, in file order.
#pragma once

#include "log/LoadStatus.h"
#include "log/StatSession.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qel {

// Takes the sessions of a stream. Each block of sessions goes first to Prepare, on the thread
// that read it and beside the other thread's work, then to Consume once every block before it
// has been consumed: one block at a time, in file order. The lane (below kLanes) names the
// reading thread; a lane's blocks pass Prepare and Consume strictly one after the other, so
// state kept per lane needs no lock. Both may throw: std::bad_alloc ends the stream as memory
// running out, anything else ends it and is thrown on to the caller.
class TSessionSink {
public:
    static constexpr std::size_t kLanes = 2;

    virtual ~TSessionSink() = default;

    virtual void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions) {
        (void)lane;
        (void)sessions;
    }
    virtual void Consume(std::size_t lane, std::span<const TStatSessionDesc> sessions) = 0;

protected:
    TSessionSink() = default;
    TSessionSink(const TSessionSink&) = default;
    TSessionSink& operator=(const TSessionSink&) = default;
};

struct TStreamOptions {
    // Regular files and texts from this size on are read by two threads (where there are two
    // cores); smaller ones, and pipes, by the calling thread alone.
    std::uint64_t TwoLanesFromBytes = std::uint64_t{4} << 20;
    // The lines that begin in each stretch of this many bytes form one block.
    std::size_t BlockBytes = std::size_t{1} << 20;
};

// The sessions of the log at path, then the command-line text as one more line (without the
// comment and blank rules), as the store reads them. CannotOpen, with nothing consumed, when
// the path cannot be opened or is not a regular file (see OpenRegularFile). A read error ends
// the file's lines as its end does.
TLoadStatus StreamLogFile(const std::string& path, std::string_view commandLine, TSessionSink& sink,
                          const TStreamOptions& options = {});

// The same for a log open at fd, read from its start when it is a regular file and from where
// it stands otherwise. The caller keeps and closes fd.
TLoadStatus StreamLogDescriptor(int fd, std::string_view commandLine, TSessionSink& sink,
                                const TStreamOptions& options = {});

// The same for a whole log held in memory.
TLoadStatus StreamLogText(std::string_view text, std::string_view commandLine, TSessionSink& sink,
                          const TStreamOptions& options = {});

} // namespace qel
