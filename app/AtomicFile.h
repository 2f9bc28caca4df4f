// Writes a file whole or not at all: the bytes go to a temporary file in the target's folder,
// which replaces the target only once everything is written, so that a failure never leaves a
// half-written file behind.
#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace qel {

// write puts the contents into the device it is given and returns false when a write failed.
// Returns an empty string on success, else the reason for the error box.
QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace qel
