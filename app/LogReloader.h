// Reads what changed in the session log on a thread of its own, so that a whole reading of a
// large log never holds up the window, and hands the result back on the window's thread.
#pragma once

#include "log/StatLog.h"

#include <QObject>
#include <memory>
#include <string>
#include <thread>

namespace qel {

class TLogReloader : public QObject {
    Q_OBJECT

public:
    explicit TLogReloader(std::string logPath, QObject* parent = nullptr);
    // Waits for a reading in progress; its result is dropped.
    ~TLogReloader() override;

    const std::string& LogPath() const { return m_logPath; }
    // A reading runs: its result has not been handed back yet.
    bool Busy() const { return m_busy; }

    // Starts reading the changes since from (see TStatLog::ReadChanges); one reading at a
    // time, so not while Busy().
    void Start(const TLogReadState& from, DateTime lookedFor);

signals:
    // The result of the reading that Start began, on this object's thread.
    void Finished(std::shared_ptr<TLogChanges> changes);

private:
    std::string m_logPath;
    bool m_busy = false;
    std::jthread m_worker;
};

} // namespace qel
