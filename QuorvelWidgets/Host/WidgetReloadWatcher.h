#pragma once

#include "QuorvelWidgets/Widgets/WidgetDescriptor.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace quorvel {

// Watches the shared container for what should reload widgets: the reload
// files the application rewrites per kind (and for all kinds), and the
// container files the widgets read. Only kinds of the bundle are looked at;
// a request for any other kind is ignored. What is there at start counts as
// seen: only later changes ask for reloads.
class WidgetReloadWatcher : public QObject {
    Q_OBJECT
public:
    WidgetReloadWatcher(QString containerFolder, const QList<WidgetDescriptor>& widgets, QObject* parent = nullptr);

    // Looks at every watched file again; the watcher calls it on each change.
    void rescan();

signals:
    void reloadRequested(const QString& kind);
    void reloadAllRequested();

private:
    struct Seen {
        bool exists = false;
        qint64 size = -1;
        qint64 modifiedMs = -1;
        qint64 changedMs = -1;
        QByteArray content; // reload files only: their stamps
        bool operator==(const Seen&) const = default;
    };
    Seen look(const QString& fileName, bool readContent) const;
    void watch();

    QString m_folder;
    // Reload file -> kind ("" for all kinds); shared file -> the kinds reading it.
    QHash<QString, QString> m_reloadFiles;
    QHash<QString, QStringList> m_dataFiles;
    QHash<QString, Seen> m_seen;
    QFileSystemWatcher m_watcher;
};

} // namespace quorvel
