#include "app/SingleInstance.h"

#include "posix/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace qel {

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;
// A peer that has not said all within this time is cut off.
constexpr int kMessageTimeoutMs = 3000;
constexpr char kActivatePrefix[] = "activate ";

// Without a runtime folder the socket goes into a folder of the temporary folder that only
// this user owns and may enter, so that another user can neither squat the name nor answer in
// our place. Empty when no such folder can be had.
QString PrivateTempFolder() {
    QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("qelstat-%1").arg(::getuid()));
    if (MakePrivateFolders(QFile::encodeName(path).toStdString(), TFolderCheck::UserAlone))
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

TSingleInstance::TClaim TSingleInstance::Claim(const QByteArray& commandLine) {
    if (m_serverName.isEmpty())
        return TClaim::First; // no safe place for the socket: run, unreachable for later starts
    QLockFile lock(m_serverName + QStringLiteral(".lock"));
    // A lock left by a killed process is detected by its process id and taken over; one that
    // cannot be had in time only reopens the race the lock closes.
    const bool locked = lock.tryLock(kLockTimeoutMs);
    if (AskRunningToActivate(commandLine))
        return TClaim::AnotherRunning;
    // Nobody answered: whatever lies under the name is left from a killed instance.
    QLocalServer::removeServer(m_serverName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_serverName);
    if (locked)
        lock.unlock();
    return TClaim::First;
}

QByteArray TSingleInstance::ActivationMessage(const QByteArray& commandLine) {
    const QByteArray text = commandLine.left(kMaxCommandLine);
    return kActivatePrefix + QByteArray::number(text.size()) + '\n' + text;
}

std::optional<QByteArray> TSingleInstance::ReadActivationMessage(const QByteArray& message) {
    if (!message.startsWith(kActivatePrefix) || message.size() > kMaxMessage)
        return std::nullopt;
    const qsizetype digits = sizeof kActivatePrefix - 1;
    const qsizetype lineFeed = message.indexOf('\n', digits);
    if (lineFeed <= digits || lineFeed > digits + 3)
        return std::nullopt;
    const QByteArray number = message.mid(digits, lineFeed - digits);
    if ((number.size() > 1 && number[0] == '0') ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const qsizetype length = number.toLongLong();
    if (length > kMaxCommandLine || message.size() != lineFeed + 1 + length)
        return std::nullopt;
    return message.mid(lineFeed + 1);
}

bool TSingleInstance::AskRunningToActivate(const QByteArray& commandLine) const {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kConnectTimeoutMs) || !PeerIsThisUser(socket))
        return false;
    socket.write(ActivationMessage(commandLine));
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return true;
}

void TSingleInstance::OnNewConnection() {
    while (QLocalSocket* client = m_server.nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        // The socket's permissions keep others out; the peer's user id is the proof.
        if (!PeerIsThisUser(*client)) {
            client->abort();
            continue;
        }
        Listen(client);
    }
}

// Collects the client's message until it hangs up, then acts on it when it is well formed.
// A client that sends more than a message holds, or takes too long, is cut off unheard.
void TSingleInstance::Listen(QLocalSocket* client) {
    auto message = std::make_shared<QByteArray>();
    auto refused = std::make_shared<bool>(false);
    const auto readSome = [client, message, refused] {
        if (*refused)
            return;
        message->append(client->read(kMaxMessage + 1 - message->size()));
        if (message->size() > kMaxMessage) {
            *refused = true;
            client->abort();
        }
    };
    connect(client, &QLocalSocket::readyRead, client, readSome);
    connect(client, &QLocalSocket::disconnected, this, [this, readSome, message, refused] {
        readSome();
        if (*refused)
            return;
        if (const std::optional<QByteArray> commandLine = ReadActivationMessage(*message))
            emit ActivationRequested(*commandLine);
    });
    QTimer::singleShot(kMessageTimeoutMs, client, [client, refused] {
        *refused = true;
        client->abort();
    });
}

} // namespace qel
