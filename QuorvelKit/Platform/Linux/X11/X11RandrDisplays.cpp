/*
 * Lists the connected screens and dims them by replacing gamma ramps, always keeping a way back.
 * The first change of a screen reads its ramp into m_original, writes that to the restore file and
 * publishes a snapshot for the crash handler, and only then touches the server. Restoring goes the
 * other way: the server first, then the file and the snapshot. m_original is the single source for
 * both copies, so each change to it is followed by saveRestoreFile() and publishForCrashHandler().
 */
#include "QuorvelKit/Platform/Linux/X11/X11RandrDisplays.h"

#include "QuorvelKit/Platform/DisplayNaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <memory>
#include <mutex>
#include <vector>

namespace quorvel {

namespace {


// What the crash handler puts back: the original ramps in plain arrays and a
// connection of their own, prepared while the program runs so the handler
// itself only sends them.
struct CrashRestore {
    // Shared by all snapshots and kept open for the life of the process.
    xcb_connection_t* connection = nullptr;
    struct Entry {
        quint32 crtc;
        std::vector<quint16> red, green, blue;
    };
    std::vector<Entry> entries;
};

// The snapshot to use in a crash, or null while no ramp is changed. The pointer does not own it;
// the list in publishForCrashHandler() does.
std::atomic<CrashRestore*> crashRestore{nullptr};

void restoreOnCrash(int signal)
{
    // Taking the pointer out lets the restore run once only, even if a second signal arrives
    // during it.
    if (CrashRestore* r = crashRestore.exchange(nullptr)) {
        for (const CrashRestore::Entry& e : r->entries)
            xcb_randr_set_crtc_gamma(r->connection, e.crtc, static_cast<uint16_t>(e.red.size()), e.red.data(),
                                     e.green.data(), e.blue.data());
        // xcb only queues requests, and without the flush they would be lost with the process.
        xcb_flush(r->connection);
    }
    // With the default action back in place, the raised signal ends the process as if there had
    // been no handler, so its exit status still names the real cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installCrashHandlers()
{
    // Reached when the first ramp is published, so a run that dims nothing keeps its signal
    // handling as it was.
    static std::once_flag once;
    std::call_once(once, [] {
        for (int s : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
            struct sigaction action {};
            action.sa_handler = &restoreOnCrash;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            sigaction(s, &action, nullptr);
        }
    });
}

QJsonArray rampToJson(const QList<quint16>& values)
{
    QJsonArray out;
    for (quint16 v : values)
        out.append(static_cast<int>(v));
    return out;
}

QList<quint16> rampFromJson(const QJsonValue& value)
{
    // The file may be damaged. A value that is no integer reads as 0 and the rest are clamped, so
    // 70000 becomes 65535 instead of wrapping to 4464. Anything but an array gives an empty list,
    // which apply() refuses.
    QList<quint16> out;
    for (const QJsonValue& v : value.toArray())
        out.append(static_cast<quint16>(std::clamp(v.toInt(), 0, 65535)));
    return out;
}

} // namespace

X11RandrDisplays::X11RandrDisplays(QString restoreFile) : m_restoreFile(std::move(restoreFile))
{
    // Has to come before any ramp is read, or a dimmed ramp left by an earlier run would be taken
    // for the original.
    restoreFromFile();
}

X11RandrDisplays::~X11RandrDisplays()
{
    restoreAll();
}

std::optional<QString> X11RandrDisplays::unavailableReason()
{
    if (!m_x.ensureConnected())
        return QStringLiteral("Software dimming needs an X11 session on this computer.");
    return std::nullopt;
}

QList<ConnectedScreen> X11RandrDisplays::screens()
{
    QList<ConnectedScreen> out;
    if (!m_x.ensureConnected())
        return out;
    xcb_connection_t* c = m_x.get();
    // One deadline for all requests of this call, so that several silent outputs do not add up
    // their waits.
    const qint64 deadline = m_x.replyDeadline();
    const auto randr = m_x.randrOutputs(deadline);
    if (!randr)
        return out;
    const xcb_atom_t edidAtom = m_x.internAtom("EDID", deadline);
    for (const XcbDisplayConnection::RandrOutput& output : randr->outputs) {
        const xcb_randr_get_output_info_reply_t* info = output.info.get();
        // A connected output without a CRTC is switched off and has neither a size nor a ramp.
        if (info->connection != XCB_RANDR_CONNECTION_CONNECTED || info->crtc == XCB_NONE)
            continue;
        XcbDisplayConnection::Reply<xcb_randr_get_crtc_info_reply_t> crtc(static_cast<xcb_randr_get_crtc_info_reply_t*>(
            m_x.replyBefore(xcb_randr_get_crtc_info(c, info->crtc, randr->configTimestamp).sequence, deadline)));
        if (!crtc)
            continue;
        ConnectedScreen screen;
        screen.id = output.name;
        screen.pixelWidth = crtc->width;
        screen.pixelHeight = crtc->height;
        screen.isBuiltIn = DisplayNaming::isBuiltInConnector(screen.id);
        const QByteArray edid = m_x.randrOutputBytes(output.id, edidAtom, 64, deadline);
        // The screen is listed without an EDID too; only its identity and model name depend on it.
        if (!edid.isEmpty()) {
            screen.identity = EdidIdentity::fromEdid(edid);
            if (screen.identity)
                screen.name = screen.identity->model;
        }
        out.append(screen);
    }
    return out;
}

std::optional<quint32> X11RandrDisplays::crtcOf(const QString& screenId)
{
    // Looked up afresh on each call, because a change of the screen layout can move an output to
    // another CRTC.
    if (!m_x.ensureConnected())
        return std::nullopt;
    const auto randr = m_x.randrOutputs(m_x.replyDeadline());
    if (!randr)
        return std::nullopt;
    for (const XcbDisplayConnection::RandrOutput& output : randr->outputs) {
        if (output.info->crtc != XCB_NONE && output.name == screenId)
            return output.info->crtc;
    }
    return std::nullopt;
}

bool X11RandrDisplays::apply(const Ramp& ramp)
{
    // The request carries one size for all three channels, so a shorter list would be read past
    // its end.
    if (!m_x.ensureConnected() || ramp.red.isEmpty() || ramp.red.size() != ramp.green.size()
        || ramp.red.size() != ramp.blue.size())
        return false;
    xcb_connection_t* c = m_x.get();
    // The checked form delivers an error to xcb_request_check() below instead of to the event
    // queue.
    const xcb_void_cookie_t cookie = xcb_randr_set_crtc_gamma_checked(
        c, ramp.crtc, static_cast<uint16_t>(ramp.red.size()), ramp.red.constData(), ramp.green.constData(),
        ramp.blue.constData());
    // An error reply, or a round trip that ends: either settles the request.
    xcb_flush(c);
    XcbDisplayConnection::Reply<xcb_generic_error_t> error(xcb_request_check(c, cookie));
    return !error;
}

bool X11RandrDisplays::setLinearRamp(const QString& screenId, double maxFraction)
{
    const auto crtc = crtcOf(screenId);
    if (!crtc)
        return false;
    xcb_connection_t* c = m_x.get();
    const qint64 deadline = m_x.replyDeadline();
    // Only the first change records the ramp. Later calls would read back the dimmed one and lose
    // the original.
    if (!m_original.contains(screenId)) {
        XcbDisplayConnection::Reply<xcb_randr_get_crtc_gamma_reply_t> gamma(static_cast<xcb_randr_get_crtc_gamma_reply_t*>(
            m_x.replyBefore(xcb_randr_get_crtc_gamma(c, *crtc).sequence, deadline)));
        // Without a ramp to go back to, or with a CRTC that has no gamma table, the screen is left
        // alone.
        if (!gamma || gamma->size == 0)
            return false;
        Ramp original;
        original.crtc = *crtc;
        const auto copy = [](const uint16_t* data, int length) {
            return QList<quint16>(data, data + length);
        };
        original.red = copy(xcb_randr_get_crtc_gamma_red(gamma.get()), xcb_randr_get_crtc_gamma_red_length(gamma.get()));
        original.green = copy(xcb_randr_get_crtc_gamma_green(gamma.get()), xcb_randr_get_crtc_gamma_green_length(gamma.get()));
        original.blue = copy(xcb_randr_get_crtc_gamma_blue(gamma.get()), xcb_randr_get_crtc_gamma_blue_length(gamma.get()));
        m_original.insert(screenId, original);
        // On disk before the screen changes: a run that dies now still leaves the way back.
        saveRestoreFile();
        // The crash handler also has to know the ramp before apply() changes the screen.
        publishForCrashHandler();
    }
    const Ramp& original = m_original.value(screenId);
    // Only the length is taken from the original, since the server expects the CRTC's own ramp
    // size. The new ramp is a straight line and does not keep the original's curve.
    const qsizetype size = original.red.size();
    // std::clamp() lets NaN through, so a fraction that is not finite counts as full brightness.
    const double m = std::isfinite(maxFraction) ? std::clamp(maxFraction, 0.0, 1.0) : 1.0;
    Ramp ramp;
    ramp.crtc = *crtc;
    for (qsizetype i = 0; i < size; ++i) {
        // With 256 entries and a fraction of 0.5, entry 0 is 0, entry 128 is 16448 and entry 255
        // is 32768. A ramp of one entry would divide by zero, so that entry gets the peak.
        const double level = size > 1 ? static_cast<double>(i) / static_cast<double>(size - 1) : 1.0;
        ramp.red.append(static_cast<quint16>(std::lround(level * m * 65535)));
    }
    ramp.green = ramp.red;
    ramp.blue = ramp.red;
    return apply(ramp);
}

void X11RandrDisplays::restore(const QString& screenId)
{
    const auto it = m_original.constFind(screenId);
    if (it == m_original.cend())
        return;
    // The screen comes first and the file after it: a run that dies in between leaves a file whose
    // ramp is merely applied once more. `it` is no longer valid after remove().
    apply(*it);
    m_original.remove(screenId);
    saveRestoreFile();
    publishForCrashHandler();
}

void X11RandrDisplays::restoreAll()
{
    for (const Ramp& ramp : std::as_const(m_original))
        apply(ramp);
    m_original.clear();
    saveRestoreFile();
    publishForCrashHandler();
}

void X11RandrDisplays::saveRestoreFile() const
{
    if (m_restoreFile.isEmpty())
        return;
    // No file means that there is nothing to put back at the next start.
    if (m_original.isEmpty()) {
        QFile::remove(m_restoreFile);
        return;
    }
    QJsonArray ramps;
    for (const Ramp& ramp : m_original)
        ramps.append(QJsonObject{{QStringLiteral("crtc"), static_cast<qint64>(ramp.crtc)},
                                 {QStringLiteral("red"), rampToJson(ramp.red)},
                                 {QStringLiteral("green"), rampToJson(ramp.green)},
                                 {QStringLiteral("blue"), rampToJson(ramp.blue)}});
    QDir().mkpath(QFileInfo(m_restoreFile).absolutePath());
    // QSaveFile writes aside and replaces the file on commit(), so a run that dies while writing
    // leaves the previous file whole.
    QSaveFile file(m_restoreFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The display is stored because CRTC ids mean something on their own server only.
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("display"), QString::fromLocal8Bit(qgetenv("DISPLAY"))},
                                         {QStringLiteral("ramps"), ramps}})
                   .toJson(QJsonDocument::Compact));
    file.commit();
}

void X11RandrDisplays::restoreFromFile()
{
    if (m_restoreFile.isEmpty() || !QFile::exists(m_restoreFile))
        return;
    QFile file(m_restoreFile);
    QJsonObject root;
    // A file of 4 MiB or more is not parsed; `root` then stays empty and no ramp is applied.
    if (file.open(QIODevice::ReadOnly) && file.size() < 4 * 1024 * 1024)
        root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    // Ramps left by a run that could not put them back, on this same display.
    if (root.value(QStringLiteral("display")).toString() == QString::fromLocal8Bit(qgetenv("DISPLAY"))) {
        for (const QJsonValue& v : root.value(QStringLiteral("ramps")).toArray()) {
            const QJsonObject o = v.toObject();
            Ramp ramp;
            // CRTC ids use all 32 bits, and toInt() would turn one above 2147483647 into 0.
            ramp.crtc = static_cast<quint32>(o.value(QStringLiteral("crtc")).toInteger());
            ramp.red = rampFromJson(o.value(QStringLiteral("red")));
            ramp.green = rampFromJson(o.value(QStringLiteral("green")));
            ramp.blue = rampFromJson(o.value(QStringLiteral("blue")));
            apply(ramp);
        }
    }
    QFile::remove(m_restoreFile);
}

void X11RandrDisplays::publishForCrashHandler()
{
    // Earlier snapshots stay allocated: the handler may be reading one. They
    // are few (one per first change or restore of a screen) and small.
    static std::vector<std::unique_ptr<CrashRestore>> snapshots;
    // Separate from m_x, because a crash may interrupt m_x in the middle of a request. It is
    // opened here, as connecting is far too much work for a signal handler.
    static xcb_connection_t* connection = nullptr;
    // With a null pointer the handler only passes the signal on.
    if (m_original.isEmpty()) {
        crashRestore.store(nullptr);
        return;
    }
    if (!connection)
        connection = xcb_connect(nullptr, nullptr);
    auto next = std::make_unique<CrashRestore>();
    next->connection = connection;
    for (const Ramp& ramp : std::as_const(m_original))
        next->entries.push_back({ramp.crtc, std::vector<quint16>(ramp.red.cbegin(), ramp.red.cend()),
                                 std::vector<quint16>(ramp.green.cbegin(), ramp.green.cend()),
                                 std::vector<quint16>(ramp.blue.cbegin(), ramp.blue.cend())});
    installCrashHandlers();
    // Published once it is complete, so the handler sees either the previous snapshot or this one
    // in full. Moving the unique_ptr into the list afterwards leaves the object where it is, and
    // the stored pointer stays valid.
    crashRestore.store(next.get());
    snapshots.push_back(std::move(next));
}

} // namespace quorvel
