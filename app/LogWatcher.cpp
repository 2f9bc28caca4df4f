#include "app/LogWatcher.h"

#include <QFileInfo>

namespace qel {

TLogWatcher::TLogWatcher(const QString& logPath, QObject* parent)
    : QObject(parent), m_path(QFileInfo(logPath).absoluteFilePath()) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &TLogWatcher::Changed);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &TLogWatcher::OnFileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &TLogWatcher::OnFolderChanged);
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    WatchFile();
}

bool TLogWatcher::WatchesFile() const {
    return m_watcher.files().contains(m_path);
}

void TLogWatcher::WatchFile() {
    if (!WatchesFile() && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

// A deleted file drops out of the watch; a new one under the name is watched again.
void TLogWatcher::OnFileChanged() {
    WatchFile();
    Delay();
}

// An entry of the folder was created, deleted or renamed: the name may stand for another file
// now, while the watch still follows the one it was set on.
void TLogWatcher::OnFolderChanged() {
    if (WatchesFile())
        m_watcher.removePath(m_path);
    WatchFile();
    Delay();
}

void TLogWatcher::Delay() {
    if (!m_delay.isActive())
        m_delay.start();
}

} // namespace qel
