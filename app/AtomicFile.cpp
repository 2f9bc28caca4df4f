/*
 * Lends the caller's writer a QSaveFile and returns the error text of whichever step failed: open,
 * write or commit.
 */
#include "app/AtomicFile.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace qel {

QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!write(file)) {
        const QString reason = file.errorString();
        // After this the target keeps the contents it had before.
        file.cancelWriting();
        return reason.isEmpty()
                   ? QCoreApplication::translate("SaveDialogs", "the data could not be written")
                   : reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace qel
