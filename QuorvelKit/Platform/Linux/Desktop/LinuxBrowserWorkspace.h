#pragma once

#include "QuorvelKit/Platform/BrowserWorkspace.h"

#include <QByteArrayView>

#include <functional>
#include <memory>
#include <sys/types.h>

namespace quorvel {

class ApplicationIndex;

// Browsers on this desktop: installed ones from the desktop entries (native,
// Flatpak and snap ids), running ones from /proc (the program a process runs,
// or the launch scope a Flatpak or snap application runs in), the default
// from the http handler of mimeapps.list, and opening by
// starting the browser's program with the address as its argument, since the
// generic opener cannot pass a browser-internal address such as chrome://.
class LinuxBrowserWorkspace final : public BrowserWorkspace {
public:
    using ApplicationIndexSource = std::function<std::shared_ptr<const ApplicationIndex>()>;
    // The desktop-file id of the application for a content type.
    using DefaultHandler = std::function<std::optional<QString>(const QString& contentType)>;
    // Starts a program detached; false when it could not be started.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    struct Dependencies {
        QString procRoot = QStringLiteral("/proc");
        uid_t user = 0;
        ApplicationIndexSource applicationIndex;
        DefaultHandler defaultHandler;
        Launcher launch;
    };

    explicit LinuxBrowserWorkspace(Dependencies dependencies);

    std::optional<DesktopApplication> installedApplication(const QStringList& desktopIds) override;
    bool isRunning(const DesktopApplication& application) override;
    std::optional<QString> defaultWebBrowserId() override;
    bool openWithApplication(const DesktopApplication& application, const QString& address) override;
    bool openWithSchemeHandler(const QString& address) override;

    // The program and arguments that open `address` in the application: a
    // Flatpak through "flatpak run", a snap through its command in /snap/bin,
    // anything else through its own program. Absent when there is no program.
    static std::optional<std::pair<QString, QStringList>> commandFor(const DesktopApplication& application,
                                                                     const QString& address);
    // The desktop-file id a snap's launch unit stands for
    // ("snap.firefox.firefox-<uuid>.scope" gives "firefox_firefox").
    static std::optional<QString> snapDesktopId(QStringView unit);

    // Starts a program with QProcess, detached.
    static bool startDetached(const QString& program, const QStringList& arguments);

private:
    Dependencies m_dependencies;
};

} // namespace quorvel
