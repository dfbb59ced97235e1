#pragma once

#include "QuorvelKit/Platform/ScreenRecording.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class PortalRequestProxy;
class PortalScreenCastProxy;
class PortalSessionProxy;

namespace quorvel {

class Settings;

// Tells the holder of a grant that the desktop ended the sharing (the user
// stopped it from the desktop's own controls). Thread-safe: the handler runs
// under the lock, so once setHandler() returned the old one never runs again.
class ScreenCastEnd {
public:
    // A handler set after the end runs at once.
    void setHandler(std::function<void()> handler);
    void fire();

private:
    std::mutex m_mutex;
    std::function<void()> m_handler;
    bool m_ended = false;
};

// A screen the desktop handed over: the PipeWire remote to read it from and
// the node of its stream. Dropping it closes the remote and ends the portal
// session (the desktop's "sharing" indicator goes away).
struct ScreenCastGrant {
    int pipeWireFd = -1;
    quint32 nodeId = 0;
    std::optional<QSize> logicalSize; // the monitor in desktop coordinates, when told
    std::optional<QPoint> position;
    std::function<void()> closeSession;
    std::shared_ptr<ScreenCastEnd> end = std::make_shared<ScreenCastEnd>();

    ScreenCastGrant() = default;
    ScreenCastGrant(const ScreenCastGrant&) = delete;
    ScreenCastGrant& operator=(const ScreenCastGrant&) = delete;
    ~ScreenCastGrant();
};

// Screen recording consent on Wayland through the desktop portal's ScreenCast
// interface: CreateSession, SelectSources (one monitor, the pointer drawn in
// or hidden, kept until revoked), Start (the desktop's dialogue, where the
// user picks the screen) and OpenPipeWireRemote. The restore token the
// desktop returns is kept in the settings, so later recordings reuse the
// choice without asking again; each Start gives a new one, which replaces it.
// A closed dialogue is `declined`, any other refusal `refused`; no portal, or
// one that does not answer in time, `unavailable`. Main thread, except
// takeGrant() and hasGrant(), which the capture threads call.
class PortalScreenCast final : public QObject, public ScreenCaptureConsent {
    Q_OBJECT
public:
    static constexpr const char* restoreTokenKey = "quorvel.recorder.screenCastRestoreToken";
    static constexpr int callTimeoutMs = 5000;
    // Waits for a Response: the steps without a dialogue, and the dialogue.
    static constexpr int stepTimeoutMs = 30000;
    static constexpr int dialogueTimeoutMs = 10 * 60 * 1000;

    PortalScreenCast(QDBusConnection bus, Settings& settings, QObject* parent = nullptr);
    ~PortalScreenCast() override;

    // Whether the desktop offers screen sharing through the portal at all: it
    // answers the property a request asks for first. Blocks for at most a
    // few seconds: never call on the main thread.
    static bool isOffered(const QDBusConnection& bus);

    void request(const Request& request, std::function<void(Answer, QString)> answer) override;
    void release() override;

    // What was granted, once; null when nothing waits.
    std::unique_ptr<ScreenCastGrant> takeGrant();
    // The waiting grant's monitor (logical size and position), when one waits.
    std::optional<std::pair<std::optional<QSize>, std::optional<QPoint>>> grantGeometry() const;

private slots:
    void response(uint code, const QVariantMap& results);

private:
    enum class Step { idle, cursorModes, createSession, selectSources, start, openRemote };

    void readCursorModes();
    void createSession();
    void selectSources(uint cursorModes);
    void startCast();
    void openRemote(quint32 nodeId, std::optional<QSize> size, std::optional<QPoint> position);
    // Calls a ScreenCast method that answers on a request object, listening
    // there first; `call` sends it with the options given.
    void callWithResponse(const std::function<QDBusPendingCall(PortalScreenCastProxy&, const QVariantMap&)>& call,
                          QVariantMap options, int responseTimeoutMs);
    void listenOn(const QString& requestPath);
    void stopListening();
    void finish(Answer answer, const QString& detail = {});
    void closeSession(const QString& handle);
    void watchSession(const QString& handle, std::weak_ptr<ScreenCastEnd> end);
    void unwatchSession(const QString& handle);
    void sessionClosed(const QString& handle);

    QDBusConnection m_bus;
    Settings& m_settings;
    Step m_step = Step::idle;
    Request m_request;
    std::function<void(Answer, QString)> m_answer;
    // The request the current step's answer comes on; none between steps.
    std::unique_ptr<PortalRequestProxy> m_requestProxy;
    QString m_session;
    uint m_cursorModes = 0;
    QTimer m_timeout;
    struct Watched {
        PortalSessionProxy* session = nullptr; // a child of this
        std::weak_ptr<ScreenCastEnd> end;
    };
    QHash<QString, Watched> m_watched; // granted sessions by handle

    mutable std::mutex m_grantMutex;
    std::unique_ptr<ScreenCastGrant> m_grant;
};

} // namespace quorvel
