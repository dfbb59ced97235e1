/*
 * Sends the file's URI to the file manager over D-Bus and, when that call ends in an error, hands
 * the parent folder to m_openFolder; the callback then learns whether either of them worked.
 */
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopFileRevealer.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "dbus/FileManager1Proxy.h"

#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QUrl>

namespace quorvel {

FreedesktopFileRevealer::FreedesktopFileRevealer(LinuxDBusClient& bus, std::function<bool(const QUrl&)> openFolder,
                                                 QObject* parent)
    : QObject(parent)
    , m_session(bus.connection(DBusBus::session))
    , m_openFolder(std::move(openFolder))
{
}

void FreedesktopFileRevealer::reveal(const QString& filePath, std::function<void(bool shown)> shown)
{
    const QString uri = QString::fromUtf8(QUrl::fromLocalFile(filePath).toEncoded());
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(filePath).absolutePath());
    FileManager1Proxy fileManager(QStringLiteral("org.freedesktop.FileManager1"),
                                  QStringLiteral("/org/freedesktop/FileManager1"), m_session);
    fileManager.setTimeout(showItemsTimeoutMs);
    auto* watcher = new QDBusPendingCallWatcher(fileManager.ShowItems({uri}, QString()), this);
    // The answer comes after reveal() has returned, so folder and callback are held by value. With
    // this object as context, nothing runs once it is destroyed.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, folder, shown = std::move(shown)] {
        watcher->deleteLater();
        const bool managerShowed = !watcher->isError();
        const bool opened = managerShowed || (m_openFolder && m_openFolder(folder));
        if (shown)
            shown(opened);
    });
}

} // namespace quorvel
