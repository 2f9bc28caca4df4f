/*
 * Finds a session's label text: its LabelCombo and the key give a value id, the id the text.
 */
#include "report/LabelColumns.h"

#include "log/StatLog.h"

namespace qel {

const std::string& LabelCell(const TStatLog& log, const TStatSessionDesc& session, TLabelKey key) {
    const TLabelTable& labels = log.Labels();
    return labels.Value(key, labels.ValueId(session.LabelCombo, key));
}

} // namespace qel
