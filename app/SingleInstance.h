// One running instance per user. The first instance listens on a local socket named from the
// key and the user id; a later start connects to it, hands over its command-line text, asks it
// to come to the front and ends. A socket left by a killed instance answers no connection and
// is replaced.
#pragma once

#include "log/LogTexts.h"

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <optional>

class QLocalSocket;

namespace qel {

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    enum class TClaim {
        First,          // no other instance answered: this one now listens
        AnotherRunning, // another instance answered and was asked to come forward
    };

    // The most bytes of command-line text handed over, as many as the window keeps.
    static constexpr qsizetype kMaxCommandLine = kCommandLineLength;

    explicit TSingleInstance(const QString& key, QObject* parent = nullptr);

    // Connect first, listen only when nobody answers; a lock file around both keeps two
    // simultaneous starts from both listening. When another instance answers, it is handed
    // commandLine (its first kMaxCommandLine bytes). When listening fails the program still
    // runs, only unreachable for later starts.
    TClaim Claim(const QByteArray& commandLine = {});

    // The socket's path: in XDG_RUNTIME_DIR when that is set, else in a folder of the temporary
    // folder that only this user may enter; empty when neither can be had. The name carries
    // the user id, and a peer of another user is never taken for an instance, nor heard.
    const QString& ServerName() const { return m_serverName; }
    bool IsListening() const { return m_server.isListening(); }

    // The message that asks an instance to come forward with a command-line text, and its
    // reading: "activate N\n" and N bytes of text, N from 0 to kMaxCommandLine in decimal
    // without leading zeros. No value for anything else, so that a malformed or oversized
    // message is ignored whole.
    static QByteArray ActivationMessage(const QByteArray& commandLine);
    static std::optional<QByteArray> ReadActivationMessage(const QByteArray& message);
    // The longest message there is; a peer that sends more is cut off.
    static constexpr qsizetype kMaxMessage = 13 + kMaxCommandLine;

signals:
    // A later start asked this instance to show itself and take its command-line text (empty
    // when it had none).
    void ActivationRequested(const QByteArray& commandLine);

private:
    bool AskRunningToActivate(const QByteArray& commandLine) const;
    void OnNewConnection();
    void Listen(QLocalSocket* client);

    QString m_serverName;
    QLocalServer m_server;
};

} // namespace qel
