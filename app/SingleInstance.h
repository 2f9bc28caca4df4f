// One running instance per user. The first instance listens on a local socket named from the
// key and the user id; a later start connects to it, asks it to come to the front and ends.
// A socket left by a killed instance answers no connection and is replaced.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace qel {

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    enum class TClaim {
        First,          // no other instance answered: this one now listens
        AnotherRunning, // another instance answered and was asked to come forward
    };

    explicit TSingleInstance(const QString& key, QObject* parent = nullptr);

    // Connect first, listen only when nobody answers; a lock file around both keeps two
    // simultaneous starts from both listening. When listening fails the program still runs,
    // only unreachable for later starts.
    TClaim Claim();

    // The socket's path: in XDG_RUNTIME_DIR when that is set, else in a folder of the temporary
    // folder that only this user may enter; empty when neither can be had. The name carries
    // the user id, and a peer of another user is never taken for an instance.
    const QString& ServerName() const { return m_serverName; }
    bool IsListening() const { return m_server.isListening(); }

signals:
    // A later start asked this instance to show itself.
    void ActivationRequested();

private:
    bool AskRunningToActivate() const;
    void OnNewConnection();

    QString m_serverName;
    QLocalServer m_server;
};

} // namespace qel
