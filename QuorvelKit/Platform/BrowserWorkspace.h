#pragma once

#include "QuorvelKit/Platform/DesktopApplication.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// What the browser cleaners need of the desktop: which browsers are installed
// (by desktop-file id), whether one runs, which is the default, and starting
// one with an address. Called from the engines' executors.
class BrowserWorkspace {
public:
    virtual ~BrowserWorkspace() = default;

    // The first of `desktopIds` installed on this computer; absent when none.
    virtual std::optional<DesktopApplication> installedApplication(const QStringList& desktopIds) = 0;
    // Whether one of the user's processes runs the application's program now.
    virtual bool isRunning(const DesktopApplication& application) = 0;
    // The desktop-file id (without ".desktop") of the application that opens
    // http addresses; absent when none is set.
    virtual std::optional<QString> defaultWebBrowserId() = 0;
    // Starts the application's program with `address` as its argument, not
    // waiting for it; false when it could not be started.
    virtual bool openWithApplication(const DesktopApplication& application, const QString& address) = 0;
    // Hands `address` to the application that handles its scheme; false when
    // none does or it could not be started.
    virtual bool openWithSchemeHandler(const QString& address) = 0;
};

} // namespace quorvel
