// The numbers by which a log's label table (log/LabelTable.h) names its values and their
// combinations; kept apart so that the session record needs no more than these.
#pragma once

#include <cstdint>

namespace qel {

// A value of one key among the log's distinct values of that key; 0 is no label.
using TLabelValueId = std::uint32_t;
inline constexpr TLabelValueId kNoLabelValue = 0;

// A combination of one value per key among the log's distinct combinations; 0 is the
// combination of no label at all, the one of every unlabelled line.
using TLabelComboId = std::uint32_t;
inline constexpr TLabelComboId kNoLabels = 0;

} // namespace qel
