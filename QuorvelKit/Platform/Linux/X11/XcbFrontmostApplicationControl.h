#pragma once

#include "QuorvelKit/Platform/FrontmostApplication.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

class ApplicationIndex;

// The application in front on X11: the window manager's _NET_ACTIVE_WINDOW
// and that window's _NET_WM_PID and WM_CLASS, named after the desktop entry of
// the process's launch scope, its window class or its program (the
// desktop-file id standing as its identifier), else after the program itself.
// Activation asks the window manager through a _NET_ACTIVE_WINDOW message;
// the paste shortcut is typed through the XTest extension. Every request waits
// at most `replyTimeoutMs` for the server. Main thread only.
class XcbFrontmostApplicationControl final : public FrontmostApplicationControl {
public:
    using ApplicationIndexSource = std::function<std::shared_ptr<const ApplicationIndex>()>;
    static constexpr int defaultReplyTimeoutMs = 500;

    XcbFrontmostApplicationControl(QString procRoot, ApplicationIndexSource applicationIndex,
                                   int replyTimeoutMs = defaultReplyTimeoutMs);

    std::optional<QString> unavailableReason() override;
    std::optional<FrontmostApplication> frontmostApplication() override;
    std::optional<FrontmostApplication> lastForeignApplication() override;
    // The CLIPBOARD selection's owner window and its _NET_WM_PID (toolkits set
    // it on the hidden window that serves the selection too).
    std::optional<FrontmostApplication> clipboardOwner() override;
    // From now on, remembers each window that comes to the front and belongs
    // to another process than `ownPid`, following the root window's
    // _NET_ACTIVE_WINDOW changes on the event loop.
    void followActiveWindow(qint64 ownPid);
    bool activate(const FrontmostApplication& application) override;
    bool postPasteKeystroke() override;

private:
    // The window's process (_NET_WM_PID) and names; absent when the server failed.
    std::optional<FrontmostApplication> describe(std::uint32_t window);
    bool connect();
    // Watches the root window's property changes on a fresh connection.
    void watchActiveWindow();
    // Handles the events queued on the connection.
    void drainEvents();
    void internNames();
    // The identifier and name of the process `pid` with the given window class.
    void name(FrontmostApplication& application, const QString& windowInstance, const QString& windowClass) const;

    QString m_procRoot;
    ApplicationIndexSource m_applicationIndex;
    XcbDisplayConnection m_display;
    std::uint32_t m_activeWindowAtom = 0;
    std::uint32_t m_pidAtom = 0;
    std::uint32_t m_clipboardAtom = 0;
    std::uint32_t m_clientListAtom = 0;
    bool m_hasXTest = false;
    std::uint8_t m_controlKeycode = 0;
    std::uint8_t m_vKeycode = 0;
    std::optional<qint64> m_followPid;
    std::optional<FrontmostApplication> m_lastForeign;
    std::unique_ptr<QSocketNotifier> m_events;
};

} // namespace quorvel
