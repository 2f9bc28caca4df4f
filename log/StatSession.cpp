#include "log/StatSession.h"

#include "log/SessionLine.h"

namespace qel {

TStatSessionDesc::TStatSessionDesc(const char* line) {
    if (line != nullptr)
        *this = TStatSessionDesc(std::string_view(line));
}

TStatSessionDesc::TStatSessionDesc(std::string_view line) {
    *this = MakeSession(ReadSessionLine(line), SecondsToDateTime);
}

} // namespace qel
