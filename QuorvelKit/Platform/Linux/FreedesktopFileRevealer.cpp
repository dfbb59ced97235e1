/*
 * Makes the bus call on a worker thread and brings its outcome back to this object's thread, where
 * a failed call leads to opening the folder instead.
 */
#include "QuorvelKit/Platform/Linux/FreedesktopFileRevealer.h"

#include "QuorvelKit/Platform/DBusClient.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {

FreedesktopFileRevealer::FreedesktopFileRevealer(DBusClient& bus, std::function<void(const QUrl&)> openFolder,
                                                 QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_openFolder(std::move(openFolder))
{
}

void FreedesktopFileRevealer::reveal(const QString& filePath)
{
    const QString uri = QString::fromUtf8(QUrl::fromLocalFile(filePath).toEncoded());
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(filePath).absolutePath());
    // The worker holds the bus and not this object, which may go while the call runs; the bus must
    // outlive the call.
    DBusClient* bus = &m_bus;
    QtConcurrent::run([bus, uri] {
        return bus->call(DBusBus::session, QStringLiteral("org.freedesktop.FileManager1"),
                         QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
                         QStringLiteral("ShowItems"), {QStringList{uri}, QString()}, showItemsTimeoutMs)
            .has_value();
    }).then(this, [this, folder](bool shown) {
        if (!shown && m_openFolder)
            m_openFolder(folder);
    });
}

} // namespace quorvel
