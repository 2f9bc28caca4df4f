// Tells when the session log may have changed: it watches the file, and its folder, since a
// writer may replace the file by renaming another over it or delete and create it anew. A
// burst of changes gives one signal, kDelayMs after its first change. Only reads: it works on
// a read-only folder.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace qel {

class TLogWatcher : public QObject {
    Q_OBJECT

public:
    // Long enough to gather the writes of one line, short enough that a reload follows within
    // half a second.
    static constexpr int kDelayMs = 250;

    explicit TLogWatcher(const QString& logPath, QObject* parent = nullptr);

    // Whether the file itself is watched now (it exists), and not only its folder.
    bool WatchesFile() const;

signals:
    // The log, or its folder, changed: read it again.
    void Changed();

private:
    void OnFileChanged();
    void OnFolderChanged();
    void WatchFile();
    void Delay();

    QString m_path;
    QFileSystemWatcher m_watcher;
    QTimer m_delay;
};

} // namespace qel
