#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel {

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;
const char kActivateRequest[] = "activate\n";

// Without a runtime folder the socket goes into a folder of the temporary folder that only
// this user owns and may enter, so that another user can neither squat the name nor answer in
// our place. Empty when no such folder can be had.
QString PrivateTempFolder() {
    QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("qelstat-%1").arg(::getuid()));
    const QByteArray native = QFile::encodeName(path);
    ::mkdir(native.constData(), 0700);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return {};
    return path;
}

QString BuildServerName(const QString& key) {
    const QString name = QStringLiteral("%1-%2").arg(key).arg(::getuid());
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = PrivateTempFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

// True when the process at the other end of a connected local socket runs as this user.
bool PeerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

TSingleInstance::TSingleInstance(const QString& key, QObject* parent)
    : QObject(parent), m_serverName(BuildServerName(key)) {
    connect(&m_server, &QLocalServer::newConnection, this, &TSingleInstance::OnNewConnection);
}

TSingleInstance::TClaim TSingleInstance::Claim() {
    if (m_serverName.isEmpty())
        return TClaim::First; // no safe place for the socket: run, unreachable for later starts
    QLockFile lock(m_serverName + QStringLiteral(".lock"));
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
    if (!socket.waitForConnected(kConnectTimeoutMs) || !PeerIsThisUser(socket))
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
