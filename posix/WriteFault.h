// Why a file or folder could not be written: the path and the reason, as one message
// ("qelstat-record: PATH: reason") names them.
#pragma once

#include <optional>
#include <string>

namespace qel {

struct TWriteFault {
    std::string Path;
    std::string Reason;
};

// Nothing when the write succeeded.
using TWriteResult = std::optional<TWriteFault>;

} // namespace qel
