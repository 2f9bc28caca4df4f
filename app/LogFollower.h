// Keeps the window's session store up to date with its log: the log is read again when it
// changes or when the user asks, one reading at a time and off the window's thread, and what
// was read is applied to the store; a later start's command line takes the place of the
// store's. A reading that fails leaves the store as it was and is told until one succeeds.
#pragma once

#include "app/LogReloader.h"
#include "app/LogWatcher.h"
#include "log/StatLog.h"

#include <QObject>
#include <memory>
#include <string>
#include <string_view>

namespace qel {

class TLogFollower : public QObject {
    Q_OBJECT

public:
    enum class TFailure {
        None,
        CannotOpen,  // the log is gone, unreadable or no regular file
        OutOfMemory, // memory ran out while reading or applying it
    };

    // Follows the log at logPath into store, which must outlive the follower.
    TLogFollower(TStatLog& store, const std::string& logPath, QObject* parent = nullptr);

    // Reads the log again: now, or once the reading in progress is done.
    void Reload();
    // Takes a later start's command-line text in place of the store's; an empty text leaves
    // the store's as it is. The log is read again too, as the editor may have just written it.
    void TakeCommandLine(std::string_view text);

    // What went wrong with the last reading or command line; None when it went well.
    TFailure Failure() const { return m_failure; }
    // A reading is under way.
    bool Busy() const { return m_reloader->Busy(); }

signals:
    // The store changed. carriedOn: only from its stable sessions on (an append, a new command
    // line), so what was computed from the sessions before them still holds; otherwise it was
    // read again whole.
    void StoreChanged(bool carriedOn);
    // Failure() changed.
    void FailureChanged();

private:
    void OnRead(const std::shared_ptr<TLogChanges>& changes);
    void SetFailure(TFailure failure);

    TStatLog& m_store;
    TLogWatcher* m_watcher;   // owned (Qt parent)
    TLogReloader* m_reloader; // owned (Qt parent)
    bool m_reloadAgain = false;
    TFailure m_failure = TFailure::None;
};

} // namespace qel
