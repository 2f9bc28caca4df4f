// The window's session store and, when it was read from a log file, what keeps it up to date
// with that file. The follower goes before the store it reads into.
#pragma once

#include "app/LogFollower.h"
#include "log/StatLog.h"

#include <QObject>
#include <memory>
#include <string>

namespace qel {

class TFollowedStore : public QObject {
    Q_OBJECT

public:
    explicit TFollowedStore(QObject* parent = nullptr);
    ~TFollowedStore() override;

    // Takes a store made elsewhere (tests, tools); no log is followed.
    void Take(std::unique_ptr<TStatLog> store);
    // Takes the store read from the log at logPath and follows the log from then on.
    void Follow(std::unique_ptr<TStatLog> store, const std::string& logPath);

    // Null until a store is taken.
    const TStatLog* Store() const { return m_store.get(); }
    // Null when no log is followed.
    const TLogFollower* Follower() const { return m_follower.get(); }
    // The log followed; empty when none.
    const std::string& LogPath() const { return m_logPath; }
    // What went wrong with the last reading of the log; None when no log is followed.
    TLogFollower::TFailure Failure() const;

    // Reads the log again; nothing without a log.
    void Reload();
    // A later start's command-line text takes the place of the store's; nothing without a log.
    void TakeCommandLine(const std::string& text);

signals:
    // As the follower's: the store changed, only from its stable sessions on when carriedOn.
    void StoreChanged(bool carriedOn);
    void FailureChanged();

private:
    std::unique_ptr<TStatLog> m_store;
    std::unique_ptr<TLogFollower> m_follower; // declared after the store: it goes first
    std::string m_logPath;
};

} // namespace qel
