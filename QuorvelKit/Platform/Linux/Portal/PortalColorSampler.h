#pragma once

#include "QuorvelKit/Platform/ColorSampler.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <memory>

class PortalRequestProxy;

namespace quorvel {

// Colour picks through the desktop portal (PickColor of
// org.freedesktop.portal.Screenshot), for sessions where a program cannot
// read the screen itself (Wayland). The desktop shows its own picker; a
// closed picker counts as cancelled; no portal, a portal without PickColor,
// or a refusal, as a pick that could not start. Main thread.
class PortalColorSampler final : public QObject, public ColorSampler {
    Q_OBJECT
public:
    static constexpr int callTimeoutMs = 5000;

    explicit PortalColorSampler(QDBusConnection bus, QObject* parent = nullptr);
    ~PortalColorSampler() override;

    void pick(std::function<void(ColorPick)> done) override;

    // The colour of a PickColor answer's results, none when it has no readable "color".
    static std::optional<QColor> colorOf(const QVariantMap& results);

private slots:
    void response(uint code, const QVariantMap& results);

private:
    void finish(ColorPick pick);

    QDBusConnection m_bus;
    // The request the current answer comes on; none between calls.
    std::unique_ptr<PortalRequestProxy> m_request;
    std::function<void(ColorPick)> m_done;
};

} // namespace quorvel
