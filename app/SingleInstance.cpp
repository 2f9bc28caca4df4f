#include "app/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <unistd.h>

namespace qel {

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;
const char kActivateRequest[] = "activate\n";

QString BuildServerName(const QString& key) {
    const QString name = QStringLiteral("%1-%2").arg(key).arg(::getuid());
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtimeDir.isEmpty() ? name : QDir(runtimeDir).filePath(name);
}

QString LockFilePath(const QString& serverName) {
    const QString path = serverName + QStringLiteral(".lock");
    return QDir::isAbsolutePath(path) ? path : QDir(QDir::tempPath()).filePath(path);
}

} // namespace

TSingleInstance::TSingleInstance(const QString& key, QObject* parent)
    : QObject(parent), m_serverName(BuildServerName(key)) {
    connect(&m_server, &QLocalServer::newConnection, this, &TSingleInstance::OnNewConnection);
}

TSingleInstance::TClaim TSingleInstance::Claim() {
    QLockFile lock(LockFilePath(m_serverName));
    // A lock left by a killed process is detected by its process id and taken over; one that
    // cannot be had in time only reopens the race the lock closes.
    const bool locked = lock.tryLock(kLockTimeoutMs);
    if (AskRunningToActivate())
        return TClaim::AnotherRunning;
    // Nobody answered: whatever lies under the name is left from a killed instance.
    QLocalServer::removeServer(m_serverName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_serverName);
    if (locked)
        lock.unlock();
    return TClaim::First;
}

bool TSingleInstance::AskRunningToActivate() const {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(kActivateRequest, sizeof kActivateRequest - 1);
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return true;
}

void TSingleInstance::OnNewConnection() {
    while (QLocalSocket* client = m_server.nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] {
            // Any request means "come forward"; nothing else is taken from a later start.
            if (!client->readAll().isEmpty())
                emit ActivationRequested();
        });
    }
}

} // namespace qel
