#pragma once

#include "QuorvelKit/Platform/FileRevealer.h"

#include <QObject>

#include <functional>

namespace quorvel {

class DBusClient;

// Asks the desktop's file manager over the session bus
// (org.freedesktop.FileManager1.ShowItems) to show the file selected; when no
// file manager answers, opens the file's folder with the desktop's default
// handler (xdg-open). The bus call runs on a worker thread.
class FreedesktopFileRevealer final : public QObject, public FileRevealer {
    Q_OBJECT
public:
    static constexpr int showItemsTimeoutMs = 3000;

    // `openFolder`: opens a folder URL when the file manager did not answer.
    FreedesktopFileRevealer(DBusClient& bus, std::function<void(const QUrl&)> openFolder, QObject* parent = nullptr);

    void reveal(const QString& filePath) override;

private:
    DBusClient& m_bus;
    std::function<void(const QUrl&)> m_openFolder;
};

} // namespace quorvel
