/*
 * Answers the browser-workspace calls from memory, so nothing is launched and no real desktop is
 * asked. A test fills it through install(), setRunning() and the public answer fields, lets the
 * code under test call the overrides, and then reads the attempts back in call order. One mutex
 * guards the installed applications, the running ids and each append to the record.
 */
#pragma once

#include "QuorvelKit/Platform/BrowserWorkspace.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSet>

namespace quorvel::test {

// A desktop with the browsers a test installs: applications by desktop-file
// id, which of them run, the default, and a record of what was opened.
class ScriptedBrowserWorkspace final : public BrowserWorkspace {
public:
    void install(const QString& desktopId, const QString& entryPath = {})
    {
        const QMutexLocker lock(&m_lock);
        DesktopApplication application;
        application.id = desktopId;
        // An id alone is enough: "foo" gets /usr/share/applications/foo.desktop and /usr/bin/foo.
        // Installing the same id again replaces the earlier entry.
        application.entryPath = entryPath.isEmpty() ? QStringLiteral("/usr/share/applications/") + desktopId + QStringLiteral(".desktop") : entryPath;
        application.executable = QStringLiteral("/usr/bin/") + desktopId;
        m_installed.insert(desktopId, application);
    }
    void setRunning(const QString& desktopId, bool running)
    {
        const QMutexLocker lock(&m_lock);
        if (running)
            m_running.insert(desktopId);
        else
            m_running.remove(desktopId);
    }

    std::optional<QString> defaultId;
    bool schemeHandlerAnswer = false;
    QList<QPair<QString, QString>> opened; // (desktop id, or "scheme handler"; address)

    std::optional<DesktopApplication> installedApplication(const QStringList& desktopIds) override
    {
        const QMutexLocker lock(&m_lock);
        // The caller's order decides, not the order of installing: for {"a", "b"} with only "b"
        // installed, "b" is returned.
        for (const QString& id : desktopIds) {
            if (m_installed.contains(id))
                return m_installed.value(id);
        }
        return std::nullopt;
    }
    bool isRunning(const DesktopApplication& application) override
    {
        const QMutexLocker lock(&m_lock);
        return m_running.contains(application.id);
    }
    std::optional<QString> defaultWebBrowserId() override { return defaultId; }
    bool openWithApplication(const DesktopApplication& application, const QString& address) override
    {
        const QMutexLocker lock(&m_lock);
        opened.append({application.id, address});
        return true;
    }
    bool openWithSchemeHandler(const QString& address) override
    {
        const QMutexLocker lock(&m_lock);
        opened.append({QStringLiteral("scheme handler"), address});
        // The attempt is already recorded by now, so a refused open shows up in the record too.
        return schemeHandlerAnswer;
    }

private:
    QMutex m_lock;
    QHash<QString, DesktopApplication> m_installed;
    QSet<QString> m_running;
};

} // namespace quorvel::test
