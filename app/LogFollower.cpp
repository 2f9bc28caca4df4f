/*
 * Changes seen by the watcher, requests and new command lines all lead to Reload, which starts a
 * reading or, during one, only sets a flag. OnRead applies the result to the store, signals the
 * outcome and then serves the flag.
 */
#include "app/LogFollower.h"

#include <QFile>

namespace qel {

TLogFollower::TLogFollower(TStatLog& store, const std::string& logPath, QObject* parent)
    : QObject(parent), m_store(store),
      m_watcher(new TLogWatcher(QFile::decodeName(QByteArray::fromStdString(logPath)), this)),
      m_reloader(new TLogReloader(logPath, this)) {
    connect(m_watcher, &TLogWatcher::Changed, this, &TLogFollower::Reload);
    connect(m_reloader, &TLogReloader::Finished, this, &TLogFollower::OnRead);
}

void TLogFollower::Reload() {
    if (m_reloader->Busy()) {
        m_reloadAgain = true; // what changed meanwhile may not have been read
        return;
    }
    m_reloader->Start(m_store.ReadState(), m_store.CommandLineBegin());
}

void TLogFollower::TakeCommandLine(std::string_view text) {
    if (!text.empty()) {
        // Returns before Reload on failure, since a reading that succeeds would clear the failure
        // again.
        if (!m_store.SetCommandLine(text)) {
            SetFailure(TFailure::OutOfMemory);
            return;
        }
        emit StoreChanged(true);
    }
    Reload();
}

void TLogFollower::OnRead(const std::shared_ptr<TLogChanges>& changes) {
    switch (m_store.Apply(std::move(*changes))) {
    case TUpdateResult::Unchanged:
        SetFailure(TFailure::None);
        break;
    case TUpdateResult::Appended:
        SetFailure(TFailure::None);
        emit StoreChanged(true);
        break;
    case TUpdateResult::Reloaded:
        SetFailure(TFailure::None);
        emit StoreChanged(false);
        break;
    case TUpdateResult::CannotOpen:
        SetFailure(TFailure::CannotOpen);
        break;
    case TUpdateResult::OutOfMemory:
        SetFailure(TFailure::OutOfMemory);
        break;
    }
    // Comes after Apply, so the next reading starts from the updated state. The reloader is no
    // longer busy when it emits Finished; otherwise Reload would only set the flag again.
    if (m_reloadAgain) {
        m_reloadAgain = false;
        Reload();
    }
}

void TLogFollower::SetFailure(TFailure failure) {
    if (failure == m_failure)
        return;
    m_failure = failure;
    emit FailureChanged();
}

} // namespace qel
