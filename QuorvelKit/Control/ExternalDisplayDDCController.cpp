#include "QuorvelKit/Control/ExternalDisplayDDCController.h"

#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

quint16 nearestPercent(double percent)
{
    return static_cast<quint16>(std::lround(std::clamp(percent, 0.0, 100.0)));
}

double clampedPercent(double percent)
{
    return std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
}

} // namespace

ExternalDisplayDDCController::ExternalDisplayDDCController(ScreenList& screens, DdcBus& ddc, SerialExecutor& ddcQueue,
                                                           GammaControl& gamma, QObject* parent)
    : QObject(parent), m_screens(screens), m_ddc(ddc), m_queue(ddcQueue), m_gamma(gamma)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_gamma.restoreAll(); });
    refreshDisplays();
}

ExternalDisplayDDCController::~ExternalDisplayDDCController()
{
    // Dimming by ramp outlives the process on X11: it never outlives us.
    m_gamma.restoreAll();
}

ExternalDisplayDDCController& ExternalDisplayDDCController::shared()
{
    return SharedInstance<ExternalDisplayDDCController>::get("ExternalDisplayDDCController::shared()");
}

std::array<quint8, 6> ExternalDisplayDDCController::buildDDCWritePacket(quint8 vcpCode, quint16 value)
{
    const auto high = static_cast<quint8>(value >> 8);
    const auto low = static_cast<quint8>(value & 0xFF);
    return {0x84, 0x03, vcpCode, high, low, static_cast<quint8>(vcpCode ^ high ^ low ^ 0xB8)};
}

ExternalDisplayDDCController::GammaTransfer ExternalDisplayDDCController::gammaTransferValues(double percent)
{
    if (percent >= 100)
        return {0, 1, 1};
    const double p = std::isfinite(percent) ? percent : 0;
    return {0, static_cast<float>(std::max(p, 10.0) / 100), 1};
}

QHash<QString, QString> ExternalDisplayDDCController::pair(const QList<ConnectedScreen>& screens,
                                                          const QList<DdcMonitor>& monitors)
{
    QHash<QString, QString> out;
    QSet<QString> used;
    for (const ConnectedScreen& screen : screens) {
        if (!screen.identity)
            continue;
        for (const DdcMonitor& monitor : monitors) {
            if (!used.contains(monitor.key) && monitor.identity == *screen.identity) {
                out.insert(screen.id, monitor.key);
                used.insert(monitor.key);
                break;
            }
        }
    }
    return out;
}

ExternalDisplayControlItem* ExternalDisplayDDCController::item(const QString& id)
{
    for (ExternalDisplayControlItem& i : m_items)
        if (i.id == id)
            return &i;
    return nullptr;
}

void ExternalDisplayDDCController::refreshDisplays()
{
    QHash<QString, ExternalDisplayControlItem> previous;
    for (const ExternalDisplayControlItem& i : m_items)
        previous.insert(i.id, i);

    QList<ConnectedScreen> externals;
    QList<ExternalDisplayControlItem> items;
    int k = 0;
    for (const ConnectedScreen& screen : m_screens.screens()) {
        if (screen.isBuiltIn)
            continue;
        ++k;
        externals.append(screen);
        ExternalDisplayControlItem i;
        i.id = screen.id;
        i.name = screen.name.isEmpty() ? QStringLiteral("External Display %1").arg(k) : screen.name;
        i.resolution = QStringLiteral("%1×%2").arg(screen.pixelWidth).arg(screen.pixelHeight);
        if (const auto p = previous.constFind(screen.id); p != previous.cend()) {
            i.brightness = p->brightness;
            i.volume = p->volume;
            i.isMuted = p->isMuted;
            i.supportsHardwareDDC = p->supportsHardwareDDC;
        }
        items.append(i);
    }
    // Screens that went lose their ramps with their values.
    for (const QString& id : QSet<QString>(m_dimmed)) {
        if (!std::any_of(items.cbegin(), items.cend(), [&](const ExternalDisplayControlItem& i) { return i.id == id; })) {
            m_gamma.restore(id);
            m_dimmed.remove(id);
        }
    }
    m_items = items;
    emit changed();

    // Pair and read back off the main thread; an older round's answer is dropped.
    const quint64 generation = ++m_generation;
    QPointer<ExternalDisplayDDCController> self(this);
    DdcBus* ddc = &m_ddc;
    m_queue.post([self, ddc, externals, generation] {
        const QHash<QString, QString> keys = pair(externals, ddc->monitors());
        QList<ReadBack> readings;
        for (const ConnectedScreen& screen : externals) {
            const QString key = keys.value(screen.id);
            if (key.isEmpty())
                continue;
            readings.append({screen.id, key, ddc->read(key, vcpBrightness), ddc->read(key, vcpSpeakerVolume),
                             ddc->read(key, vcpAudioMute)});
        }
        postToMain([self, generation, readings] {
            if (self)
                self->applyReadBack(generation, readings);
        });
    });
}

void ExternalDisplayDDCController::applyReadBack(quint64 generation, const QList<ReadBack>& readings)
{
    if (generation != m_generation) {
        emit ddcSettled();
        return;
    }
    m_keys.clear();
    for (ExternalDisplayControlItem& i : m_items)
        i.supportsHardwareDDC = false;
    for (const ReadBack& r : readings) {
        ExternalDisplayControlItem* i = item(r.screenId);
        if (!i)
            continue;
        m_keys.insert(r.screenId, r.key);
        i->supportsHardwareDDC = true;
        // The monitor's own values: percent of its 0...100 scale.
        if (r.brightness)
            i->brightness = std::min<double>(*r.brightness, 100);
        if (r.volume)
            i->volume = std::min<double>(*r.volume, 100);
        if (r.mute)
            i->isMuted = *r.mute == 1;
    }
    emit changed();
    emit ddcSettled();
}

void ExternalDisplayDDCController::dim(const QString& displayId, double percent)
{
    const GammaTransfer transfer = gammaTransferValues(percent);
    if (m_gamma.setLinearRamp(displayId, transfer.max))
        m_dimmed.insert(displayId);
}

void ExternalDisplayDDCController::writeInBackground(const QString& displayId, quint8 code, quint16 value,
                                                     std::optional<double> dimPercent)
{
    QPointer<ExternalDisplayDDCController> self(this);
    DdcBus* ddc = &m_ddc;
    const QString key = m_keys.value(displayId);
    m_queue.post([self, ddc, key, code, value, displayId, dimPercent] {
        const bool written = ddc->write(key, code, value);
        postToMain([self, written, displayId, dimPercent] {
            if (!self)
                return;
            if (dimPercent) {
                if (!written) {
                    self->dim(displayId, *dimPercent);
                } else if (self->m_dimmed.remove(displayId)) {
                    // The monitor dims itself now: the ramp goes back to full.
                    self->m_gamma.restore(displayId);
                }
            }
            emit self->ddcSettled();
        });
    });
}

void ExternalDisplayDDCController::setBrightness(double percent, const QString& displayId)
{
    ExternalDisplayControlItem* i = item(displayId);
    if (!i)
        return;
    const double clamped = clampedPercent(percent);
    i->brightness = clamped;
    emit changed();
    if (m_keys.contains(displayId))
        writeInBackground(displayId, vcpBrightness, nearestPercent(clamped), clamped);
    else
        dim(displayId, clamped);
}

void ExternalDisplayDDCController::setVolume(double percent, const QString& displayId)
{
    ExternalDisplayControlItem* i = item(displayId);
    if (!i)
        return;
    const double clamped = clampedPercent(percent);
    i->volume = clamped;
    if (clamped > 0)
        i->isMuted = false;
    emit changed();
    if (m_keys.contains(displayId))
        writeInBackground(displayId, vcpSpeakerVolume, nearestPercent(clamped));
}

void ExternalDisplayDDCController::toggleMute(const QString& displayId)
{
    ExternalDisplayControlItem* i = item(displayId);
    if (!i)
        return;
    i->isMuted = !i->isMuted;
    const bool muted = i->isMuted;
    emit changed();
    if (m_keys.contains(displayId))
        writeInBackground(displayId, vcpAudioMute, muted ? 1 : 2);
}

} // namespace quorvel
