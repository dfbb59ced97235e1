#pragma once

#include "QuorvelKit/Platform/FileRevealer.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace quorvel {

class LinuxDBusClient;

// Asks the desktop's file manager over the session bus
// (org.freedesktop.FileManager1.ShowItems) to show the file selected; when no
// file manager answers, opens the file's folder with the desktop's default
// handler (xdg-open); when that cannot start either, nothing showed the file
// and the caller is told so. The bus call does not block: its answer, or its
// deadline, comes back on this object's thread.
class FreedesktopFileRevealer final : public QObject, public FileRevealer {
    Q_OBJECT
public:
    static constexpr int showItemsTimeoutMs = 3000;

    // `openFolder`: opens a folder URL when the file manager did not answer;
    // false when no handler could be started.
    FreedesktopFileRevealer(LinuxDBusClient& bus, std::function<bool(const QUrl&)> openFolder,
                            QObject* parent = nullptr);

    void reveal(const QString& filePath, std::function<void(bool shown)> shown = {}) override;

private:
    QDBusConnection m_session;
    std::function<bool(const QUrl&)> m_openFolder;
};

} // namespace quorvel
