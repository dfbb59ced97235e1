/*
 * Keeps one row of brightness, volume and mute for each external display and carries changes to
 * the monitor over DDC/CI, or dims by gamma ramp where that is not possible. A refresh builds the
 * rows at once, then pairs screens with monitors and reads their values on the queue;
 * applyReadBack installs the answer on the main thread. Setters change the row first and then
 * offer a write, which pumpWrites hands to the queue when due. Each finished batch returns to the
 * main thread, settles its display and pumps again. Queued work uses copies and the bus, not the
 * rows.
 */
#include "QuorvelKit/Control/ExternalDisplayDDCController.h"

#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/DisplayNaming.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

quint16 nearestPercent(double percent)
{
    // lround rounds halves away from zero, so 49.5 becomes 50. The input must not be NaN, which
    // the clamp would let through; callers pass values from clampedPercent.
    return static_cast<quint16>(std::lround(std::clamp(percent, 0.0, 100.0)));
}

double clampedPercent(double percent)
{
    // NaN and both infinities become 0, so no such value reaches a row or a write.
    return std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
}

} // namespace

ExternalDisplayDDCController::ExternalDisplayDDCController(ScreenList& screens, DdcBus& ddc, SerialExecutor& ddcQueue,
                                                           GammaControl& gamma, QObject* parent)
    : QObject(parent), m_screens(screens), m_ddc(ddc), m_queue(ddcQueue), m_gamma(gamma)
{
    // The clock has to run before pumpWrites reads it. The timer is single-shot because each pump
    // works out the next delay afresh.
    m_clock.start();
    m_writeTimer.setSingleShot(true);
    connect(&m_writeTimer, &QTimer::timeout, this, [this] { pumpWrites(); });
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
    // The value goes out high byte first, and the last byte is an XOR over the code and both value
    // bytes. Code 0x10 with value 50 gives 84 03 10 00 32 9A, since 0x10 ^ 0x00 ^ 0x32 ^ 0xB8 is
    // 0x9A.
    const auto high = static_cast<quint8>(value >> 8);
    const auto low = static_cast<quint8>(value & 0xFF);
    return {0x84, 0x03, vcpCode, high, low, static_cast<quint8>(vcpCode ^ high ^ low ^ 0xB8)};
}

ExternalDisplayDDCController::GammaTransfer ExternalDisplayDDCController::gammaTransferValues(double percent)
{
    // From 100 up the ramp is full. Below that the top is percent / 100 but at least 0.1, so 40
    // gives 0.4 while 5, 0 and NaN all give 0.1 and the picture does not go fully black.
    if (percent >= 100)
        return {0, 1, 1};
    const double p = std::isfinite(percent) ? percent : 0;
    return {0, static_cast<float>(std::max(p, 10.0) / 100), 1};
}

// Uses only its arguments, so it can run on the queue. A screen without an identity or a match
// gets no entry, and the setters then treat it as having no DDC/CI channel.
QHash<QString, QString> ExternalDisplayDDCController::pair(const QList<ConnectedScreen>& screens,
                                                          const QList<DdcMonitor>& monitors)
{
    QHash<QString, QString> out;
    QSet<QString> used;
    for (const ConnectedScreen& screen : screens) {
        if (!screen.identity)
            continue;
        for (const DdcMonitor& monitor : monitors) {
            // Each monitor is given out once. Two monitors with equal identities therefore go to
            // their two screens in listing order, instead of both screens driving the first one.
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
    // The pointer goes into m_items and dangles once refreshDisplays replaces the list.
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
    const QList<ConnectedScreen> screens = m_screens.screens();
    QStringList connectors;
    // Built-in screens are included, so the naming sees every connector and not just the external
    // ones.
    for (const ConnectedScreen& screen : screens)
        connectors.append(screen.id);
    for (const ConnectedScreen& screen : screens) {
        if (screen.isBuiltIn)
            continue;
        externals.append(screen);
        ExternalDisplayControlItem i;
        i.id = screen.id;
        // The name the recorder and the system facts give this display too.
        i.name = DisplayNaming::name(screen.name, screen.id, connectors);
        i.resolution = QStringLiteral("%1×%2").arg(screen.pixelWidth).arg(screen.pixelHeight);
        // Known displays keep their values until the monitor answers, so a refresh does not make
        // them jump to defaults.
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
        // The loop walks a copy of m_dimmed because entries are removed from the set on the way.
        if (!std::any_of(items.cbegin(), items.cend(), [&](const ExternalDisplayControlItem& i) { return i.id == id; })) {
            m_gamma.restore(id);
            m_dimmed.remove(id);
        }
    }
    // Drops writes still held for a display that went; this needs the old m_items, so it comes
    // before the replacement. The keys stay as they are until applyReadBack, and setters go on
    // using the last pairing.
    for (const ExternalDisplayControlItem& gone : std::as_const(m_items))
        if (!std::any_of(items.cbegin(), items.cend(), [&](const ExternalDisplayControlItem& i) { return i.id == gone.id; }))
            m_writes.forget(gone.id);
    m_items = items;
    m_refreshing = true;
    emit changed();

    // Pair and read back off the main thread; an older round's answer is dropped.
    const quint64 generation = ++m_generation;
    // The controller may be gone before the queue gets here, so self is tested in the main-thread
    // part. The bus is a plain pointer and has to outlive the queued work.
    QPointer<ExternalDisplayDDCController> self(this);
    DdcBus* ddc = &m_ddc;
    m_queue.post([self, ddc, externals, generation] {
        const QHash<QString, QString> keys = pair(externals, ddc->monitors());
        QList<ReadBack> readings;
        for (const ConnectedScreen& screen : externals) {
            const QString key = keys.value(screen.id);
            // An unpaired screen sends no reading, and applyReadBack then leaves it without
            // hardware support.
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
    // If round 3 answers after round 4 has begun, its readings are dropped. m_refreshing stays
    // true, since round 4 is still to come.
    if (generation != m_generation) {
        emit ddcSettled();
        return;
    }
    // The pairing is rebuilt from nothing, so a display that no longer answers loses its key and
    // its brightness falls back to the ramp.
    m_keys.clear();
    m_refreshing = false;
    for (ExternalDisplayControlItem& i : m_items)
        i.supportsHardwareDDC = false;
    for (const ReadBack& r : readings) {
        ExternalDisplayControlItem* i = item(r.screenId);
        if (!i)
            continue;
        m_keys.insert(r.screenId, r.key);
        // Being paired is enough: a monitor whose three reads all failed still counts as
        // supported, and its row keeps the earlier values.
        i->supportsHardwareDDC = true;
        // The monitor's own values (percent of its 0...100 scale), unless the
        // user set one meanwhile: that one is on its way to the monitor.
        const auto fresh = [&](quint8 code) { return !m_writes.isWaiting(r.screenId, code); };
        if (r.brightness && fresh(vcpBrightness))
            i->brightness = std::min<double>(*r.brightness, 100);
        if (r.volume && fresh(vcpSpeakerVolume))
            i->volume = std::min<double>(*r.volume, 100);
        // Only 1 reads as muted; any other answer, such as the 2 written by toggleMute, reads as
        // sound on.
        if (r.mute && fresh(vcpAudioMute))
            i->isMuted = *r.mute == 1;
    }
    emit changed();
    emit ddcSettled();
}

void ExternalDisplayDDCController::dim(const QString& displayId, double percent)
{
    const GammaTransfer transfer = gammaTransferValues(percent);
    // Only a ramp that was really set is noted, so later restores concern just the displays dimmed
    // here.
    if (m_gamma.setLinearRamp(displayId, transfer.max))
        m_dimmed.insert(displayId);
}

void ExternalDisplayDDCController::offerWrite(const QString& displayId, quint8 code, Write write)
{
    m_writes.offer(displayId, code, write);
    // Pumping right away sends what is already due and arms the timer for the rest.
    pumpWrites();
}

void ExternalDisplayDDCController::commitWrites()
{
    // Sends waiting writes without holding them for the usual spacing.
    pumpWrites(true);
}

void ExternalDisplayDDCController::pumpWrites(bool skipInterval)
{
    const qint64 now = m_clock.elapsed();
    for (const WriteCoalescer<Write>::Batch& batch : m_writes.take(now, skipInterval))
        writeInBackground(batch);
    // The timer is armed anew for the earliest remaining write: due at 1250 with the clock at 1200
    // waits 50 ms, and an overdue one waits 0.
    if (const std::optional<qint64> due = m_writes.nextDueMs())
        m_writeTimer.start(static_cast<int>(std::max<qint64>(0, *due - now)));
    else
        m_writeTimer.stop();
}

void ExternalDisplayDDCController::writeInBackground(const WriteCoalescer<Write>::Batch& batch)
{
    QPointer<ExternalDisplayDDCController> self(this);
    DdcBus* ddc = &m_ddc;
    // The key is looked up here on the main thread, because m_keys may change while the batch is
    // queued.
    const QString key = m_keys.value(batch.channel);
    const QString displayId = batch.channel;
    const QMap<int, Write> writes = batch.writes;
    m_queue.post([self, ddc, key, displayId, writes] {
        QMap<int, bool> written;
        for (auto it = writes.cbegin(); it != writes.cend(); ++it)
            written.insert(it.key(), ddc->write(key, static_cast<quint8>(it.key()), it->value));
        postToMain([self, displayId, writes, written] {
            if (!self)
                return;
            for (auto it = writes.cbegin(); it != writes.cend(); ++it) {
                // Only brightness writes carry a dimPercent; volume and mute have no substitute
                // when the monitor refuses them.
                if (!it->dimPercent)
                    continue;
                // A failed brightness write is made up for by dimming with the ramp. After a
                // successful one a leftover ramp has to go, or the picture would be dimmed twice.
                if (!written.value(it.key())) {
                    self->dim(displayId, *it->dimPercent);
                } else if (self->m_dimmed.remove(displayId)) {
                    // The monitor dims itself now: the ramp goes back to full.
                    self->m_gamma.restore(displayId);
                }
            }
            // The batch is reported done before the pump, so that writes offered meanwhile for
            // this display can be considered.
            self->m_writes.settled(displayId);
            emit self->ddcSettled();
            self->pumpWrites();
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
    // With 62.6 the row shows 62.6, the monitor is sent 63, and 62.6 travels along as the ramp
    // level should the write fail.
    if (m_keys.contains(displayId))
        offerWrite(displayId, vcpBrightness, {nearestPercent(clamped), clamped});
    else
        dim(displayId, clamped);
}

void ExternalDisplayDDCController::setVolume(double percent, const QString& displayId)
{
    ExternalDisplayControlItem* i = item(displayId);
    if (!i)
        return;
    const double clamped = clampedPercent(percent);
    // Taken before isMuted is cleared below. A volume of 0 leaves the mute as it is.
    const bool unmutes = i->isMuted && clamped > 0;
    i->volume = clamped;
    if (clamped > 0)
        i->isMuted = false;
    emit changed();
    if (!m_keys.contains(displayId))
        return;
    offerWrite(displayId, vcpSpeakerVolume, {nearestPercent(clamped), std::nullopt});
    // The row now reads unmuted: so must the monitor.
    if (unmutes)
        offerWrite(displayId, vcpAudioMute, {2, std::nullopt});
}

void ExternalDisplayDDCController::toggleMute(const QString& displayId)
{
    ExternalDisplayControlItem* i = item(displayId);
    // Without a DDC/CI channel there is no monitor to tell: the state stays as it is.
    if (!i || !m_keys.contains(displayId))
        return;
    i->isMuted = !i->isMuted;
    // Copied before the signal: a slot that refreshes the displays replaces m_items and leaves i
    // dangling.
    const bool muted = i->isMuted;
    emit changed();
    offerWrite(displayId, vcpAudioMute, {static_cast<quint16>(muted ? 1 : 2), std::nullopt});
}

} // namespace quorvel
