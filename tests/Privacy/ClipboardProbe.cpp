// A program for the clipboard tests on a private X server.
//   clipboard_probe watch VAULT  runs the clipboard monitor over the real
//                                clipboard, prints "watching", and ends with
//                                status 0 once the vault VAULT took a copy
//   clipboard_probe copy TEXT    puts TEXT on the clipboard, prints "copied",
//                                and serves it until it is ended
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Linux/X11/QtClipboardSource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbFrontmostApplicationControl.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ClipboardMonitor.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>

using namespace quorvel;

namespace {

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 64;
    // A safety net for a test that went wrong: never outlive it for long.
    QTimer::singleShot(60 * 1000, &app, [] { QCoreApplication::exit(3); });

    if (args[1] == QLatin1String("copy")) {
        // A program with a window, as copiers are: the window says its process.
        QWindow window;
        window.setTitle(QStringLiteral("clipboard probe"));
        window.resize(40, 40);
        window.show();
        QGuiApplication::clipboard()->setText(args[2], QClipboard::Clipboard);
        say("copied");
        return app.exec();
    }
    if (args[1] != QLatin1String("watch"))
        return 64;

    QTemporaryDir settingsFolder;
    Settings settings(settingsFolder.filePath(QStringLiteral("settings.ini")));
    NotificationCenter notifications;
    ClipboardVaultEngine vault(args[2]);
    QtClipboardSource clipboard;
    XcbFrontmostApplicationControl frontmost(QStringLiteral("/proc"), {});
    ClipboardMonitor monitor({clipboard, frontmost, vault, settings, notifications, {}});
    if (const auto reason = monitor.captureUnavailableReason()) {
        std::printf("%s\n", qPrintable(*reason));
        return 2;
    }
    QObject::connect(&monitor, &ClipboardMonitor::vaultUpdated, &app, [] {
        say("stored");
        QCoreApplication::exit(0);
    });
    monitor.startMonitoring();
    say("watching");
    return app.exec();
}
