#include "app/LogReloader.h"

#include <QMetaObject>
#include <system_error>
#include <utility>

namespace qel {

TLogReloader::TLogReloader(std::string logPath, QObject* parent)
    : QObject(parent), m_logPath(std::move(logPath)) {}

TLogReloader::~TLogReloader() = default; // the worker joins before the object goes

void TLogReloader::Start(const TLogReadState& from, DateTime lookedFor) {
    m_busy = true;
    // Made here, so that the worker allocates nothing that could fail outside the reading.
    auto changes = std::make_shared<TLogChanges>();
    auto read = [this, changes, from, lookedFor] {
        *changes = TStatLog::ReadChanges(m_logPath, from, lookedFor);
        QMetaObject::invokeMethod(
            this,
            [this, changes] {
                m_busy = false;
                emit Finished(changes);
            },
            Qt::QueuedConnection);
    };
    try {
        // Assigning joins the previous worker, which has already handed its result over.
        m_worker = std::jthread(read);
    } catch (const std::system_error&) {
        read(); // no thread to be had: read here, and hand over as a worker would
    }
}

} // namespace qel
