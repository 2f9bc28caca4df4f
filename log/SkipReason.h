// Why a line of the log that is neither a comment nor blank gives no session, in the words
// that qelstat-report --check shows.
#pragma once

#include "log/SessionLine.h"
#include "log/StatSession.h"

#include <string_view>

namespace qel {

// The reason the record that values made is not valid; empty when it is valid. The record
// must be the one MakeSession gave for these values.
std::string_view SkipReason(const TSessionLineValues& values, const TStatSessionDesc& session);

} // namespace qel
