// How reading a log ended: the store's loading and the stream share it.
#pragma once

namespace qel {

enum class TLoadStatus {
    Loaded,      // the file was read (it may still have held no valid session)
    CannotOpen,  // the file could not be opened; the command line was not read
    OutOfMemory, // memory ran out while loading; the store holds what was read before
};

} // namespace qel
