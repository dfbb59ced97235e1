#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopFileRevealer.h"

#include "QuorvelKit/Platform/DBusClient.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {

FreedesktopFileRevealer::FreedesktopFileRevealer(DBusClient& bus, std::function<bool(const QUrl&)> openFolder,
                                                 QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_openFolder(std::move(openFolder))
{
}

void FreedesktopFileRevealer::reveal(const QString& filePath, std::function<void(bool shown)> shown)
{
    const QString uri = QString::fromUtf8(QUrl::fromLocalFile(filePath).toEncoded());
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(filePath).absolutePath());
    DBusClient* bus = &m_bus;
    QtConcurrent::run([bus, uri] {
        return bus->call(DBusBus::session, QStringLiteral("org.freedesktop.FileManager1"),
                         QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
                         QStringLiteral("ShowItems"), {QStringList{uri}, QString()}, showItemsTimeoutMs)
            .has_value();
    }).then(this, [this, folder, shown = std::move(shown)](bool managerShowed) {
        const bool opened = managerShowed || (m_openFolder && m_openFolder(folder));
        if (shown)
            shown(opened);
    });
}

} // namespace quorvel
