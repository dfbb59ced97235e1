#pragma once

#include "QuorvelKit/Platform/CaptureTool.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <memory>

class PortalRequestProxy;

namespace quorvel {

// Screenshots through the desktop portal (org.freedesktop.portal.Screenshot),
// for sessions where a program cannot read the screen itself (Wayland). The
// portal shows the desktop's own capture dialog for an area or a window (it
// lets the user choose which) and takes the whole screen at once; its picture
// is then written, as PNG, to the reserved path (the portal's own copy stays
// where the desktop put it). A closed dialog counts as cancelled; no portal,
// or a refusal, as a capture that could not start. Main thread.
class PortalCaptureTool final : public QObject, public CaptureTool {
    Q_OBJECT
public:
    static constexpr int callTimeoutMs = 5000;

    explicit PortalCaptureTool(QDBusConnection bus, QObject* parent = nullptr);
    ~PortalCaptureTool() override;

    void capture(CaptureMode mode, const QString& pngPath, std::function<void(CaptureOutcome)> done) override;

private slots:
    void response(uint code, const QVariantMap& results);

private:
    void finish(CaptureOutcome outcome);

    QDBusConnection m_bus;
    // The request the current answer comes on; none between calls.
    std::unique_ptr<PortalRequestProxy> m_request;
    QString m_path;
    std::function<void(CaptureOutcome)> m_done;
};

} // namespace quorvel
