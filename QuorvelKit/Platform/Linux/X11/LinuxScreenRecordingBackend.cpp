/*
 * Lists what can be recorded and opens the streams and writers for a recording, in one of two ways
 * chosen by whether a portal pointer was given. Without one, a listing opens its own X connection
 * and asks the server for outputs and client windows; with one, the list comes from the portal's
 * grant or the stored Qt screens. Both ways record id-to-name pairs in m_nameById, and
 * readScreens() keeps name-to-scale pairs in m_scaleByName, so a display id has a scale to look up
 * only after it was listed. m_mutex guards these maps, the main scale and the screen list.
 */
#include "QuorvelKit/Platform/Linux/X11/LinuxScreenRecordingBackend.h"

#include "QuorvelKit/Platform/Linux/Media/PulseRecordStream.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"
#include "QuorvelKit/Platform/Linux/X11/X11ScreenStream.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace quorvel {

namespace {

constexpr int contentReplyTimeoutMs = 1000;

// Puts a PulseRecordStream behind the MicrophoneStream interface by forwarding start and stop. It
// owns the stream, so destroying the microphone destroys the stream as well.
class PulseMicrophone final : public MicrophoneStream {
public:
    explicit PulseMicrophone(std::unique_ptr<PulseRecordStream> stream) : m_stream(std::move(stream)) {}
    void start() override { m_stream->start(); }
    void stop() override { m_stream->stop(); }

private:
    std::unique_ptr<PulseRecordStream> m_stream;
};

// Waits for the reply to a request already sent and wraps it in its typed holder. The cast is
// unchecked, so T has to be the reply type of the very request that produced `sequence`.
template <typename T>
XcbDisplayConnection::Reply<T> replyOf(XcbDisplayConnection& x, unsigned int sequence, qint64 deadline)
{
    return XcbDisplayConnection::Reply<T>(static_cast<T*>(x.replyBefore(sequence, deadline)));
}

// Reads a root property holding window ids, in the order the property stores them. A missing reply
// or a format other than 32 bits gives an empty list, which the caller takes as a cue to try
// another property. The length 4096 counts 4-byte units, so up to 4096 ids are read.
QList<quint32> windowList(XcbDisplayConnection& x, xcb_atom_t property, qint64 deadline)
{
    QList<quint32> out;
    auto r = replyOf<xcb_get_property_reply_t>(
        x, xcb_get_property(x.get(), 0, x.root(), property, XCB_ATOM_WINDOW, 0, 4096).sequence, deadline);
    if (!r || r->format != 32)
        return out;
    const auto* ids = static_cast<const quint32*>(xcb_get_property_value(r.get()));
    // The length is in bytes and an id takes four, so 12 bytes give 3 ids.
    const int n = xcb_get_property_value_length(r.get()) / 4;
    for (int i = 0; i < n; ++i)
        out.append(ids[i]);
    return out;
}

// Nullopt means no reply or no such property, while a property that exists but is empty gives an
// empty string. The caller's fallback to another property rests on that difference. At most 1024
// units of 4 bytes, so 4096 bytes, are read.
std::optional<QString> textProperty(XcbDisplayConnection& x, quint32 window, xcb_atom_t property, xcb_atom_t type,
                                    qint64 deadline)
{
    auto r = replyOf<xcb_get_property_reply_t>(
        x, xcb_get_property(x.get(), 0, window, property, type, 0, 1024).sequence, deadline);
    if (!r || r->type == XCB_NONE)
        return std::nullopt;
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r.get())),
                             xcb_get_property_value_length(r.get()));
}

} // namespace

// Reads the screens once before connecting the signals, so the scales are there from the start.
// Under a plain QCoreApplication there are no screens to follow and nothing is connected. The
// portal is kept as a bare pointer that later calls use, so it has to outlive this object.
LinuxScreenRecordingBackend::LinuxScreenRecordingBackend(MediaParts parts, PortalScreenCast* portal, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_portal(portal)
{
    readScreens();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::screenAdded, this, &LinuxScreenRecordingBackend::readScreens);
        connect(app, &QGuiApplication::screenRemoved, this, &LinuxScreenRecordingBackend::readScreens);
        connect(app, &QGuiApplication::primaryScreenChanged, this, &LinuxScreenRecordingBackend::readScreens);
    }
}

// Builds fresh values for the three screen fields from Qt and stores them under one lock, so other
// threads see either the old set or the new one. QScreen objects are touched here, on the main
// thread, and the getters read just the stored values. Without a QGuiApplication the fields become
// empty.
void LinuxScreenRecordingBackend::readScreens()
{
    QHash<QString, double> scales;
    std::optional<double> main;
    QList<Screen> screens;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QScreen* primary = QGuiApplication::primaryScreen();
        for (QScreen* screen : QGuiApplication::screens()) {
            scales.insert(screen->name(), screen->devicePixelRatio());
            const Screen s{screen->name(), screen->geometry(), screen->devicePixelRatio()};
            // sharedContent() falls back to the first entry, so the primary screen has to lead.
            if (screen == primary)
                screens.prepend(s);
            else
                screens.append(s);
        }
        if (primary)
            main = primary->devicePixelRatio();
    }
    std::lock_guard lock(m_mutex);
    m_scaleByName = scales;
    m_mainScale = main;
    m_screens = screens;
}

quint32 LinuxScreenRecordingBackend::screenID(const QString& name)
{
    // Stable from run to run, so a choice remembered by id still names the screen.
    const quint32 id = quint32(qHash(name, 0x51757276u)) & 0x7fffffffu;
    return id == 0 ? 1 : id;
}

// With a grant the list is that one display; without one it is the stored Qt screens. Ids come
// from screenID() instead of an X output, and the window list stays empty.
ShareableContent LinuxScreenRecordingBackend::sharedContent()
{
    ShareableContent content;
    content.sourcePickedByDesktop = true;
    // Asked before the lock is taken, so the portal's code does not run while m_mutex is held
    // here.
    const auto granted = m_portal->grantGeometry();
    std::lock_guard lock(m_mutex);
    // Scales the size from points to pixels and leaves the origin as given: 1280x720 points at
    // scale 1.25 become 1600x900.
    const auto frameOf = [](QPoint origin, QSize points, double scale) {
        return QRect(origin, QSize(qRound(points.width() * scale), qRound(points.height() * scale)));
    };
    if (granted) {
        // The monitor handed over, named after the screen it matches when one does.
        const auto& [size, position] = *granted;
        const Screen* match = nullptr;
        // A grant without a position matches on size alone, so of two 1920x1080 screens the first
        // in the list wins. A grant without a size matches nothing.
        for (const Screen& s : m_screens) {
            if (size && s.geometry.size() == *size && (!position || s.geometry.topLeft() == *position)) {
                match = &s;
                break;
            }
        }
        // Lends its size when the grant tells none; the display is not named after it.
        const Screen* fallback = match ? match : (m_screens.isEmpty() ? nullptr : &m_screens.first());
        // Without any size told, a common one; the writer fits the real pictures into it.
        const QSize points = size ? *size : (fallback ? fallback->geometry.size() : QSize(1920, 1080));
        const double scale = match ? match->scale : m_mainScale.value_or(1.0);
        ShareableDisplay d;
        d.name = match ? match->name : QStringLiteral("shared-screen");
        d.id = screenID(d.name);
        d.frame = frameOf(position.value_or(QPoint()), points, scale);
        content.displays.append(d);
        // The substitute name comes from no Qt screen, so its scale is stored here for
        // backingScaleFactor() to find.
        if (!match)
            m_scaleByName.insert(d.name, scale);
    } else {
        for (const Screen& s : m_screens)
            content.displays.append({screenID(s.name), s.name, frameOf(s.geometry.topLeft(), s.geometry.size(), s.scale)});
    }
    for (const ShareableDisplay& d : content.displays)
        m_nameById.insert(d.id, d.name);
    return content;
}

// Throws Error when no X display can be reached. After that, failed replies just thin out the
// result: an output or window whose basic facts cannot be read is left out, and missing titles or
// names stay unset.
ShareableContent LinuxScreenRecordingBackend::shareableContent(bool excludeDesktopWindows, bool onScreenWindowsOnly)
{
    if (m_portal)
        return sharedContent(); // Wayland lists no windows
    XcbDisplayConnection x(contentReplyTimeoutMs);
    if (!x.ensureConnected())
        throw Error(QStringLiteral("Screen recording needs an X11 session; no X display answered."));
    xcb_connection_t* c = x.get();
    // One deadline is shared by the requests below, so many slow windows cannot each add a full
    // timeout.
    const qint64 deadline = x.replyDeadline();
    ShareableContent content;

    auto rootGeometry = replyOf<xcb_get_geometry_reply_t>(x, xcb_get_geometry(c, x.root()).sequence, deadline);
    auto primary = replyOf<xcb_randr_get_output_primary_reply_t>(
        x, xcb_randr_get_output_primary(c, x.root()).sequence, deadline);
    if (const auto randr = x.randrOutputs(deadline)) {
        for (const XcbDisplayConnection::RandrOutput& output : randr->outputs) {
            const xcb_randr_get_output_info_reply_t* info = output.info.get();
            // A connected output without a CRTC is switched off and shows no picture.
            if (info->connection != XCB_RANDR_CONNECTION_CONNECTED || info->crtc == XCB_NONE)
                continue;
            auto crtc = replyOf<xcb_randr_get_crtc_info_reply_t>(
                x, xcb_randr_get_crtc_info(c, info->crtc, randr->configTimestamp).sequence, deadline);
            if (!crtc || crtc->width == 0 || crtc->height == 0)
                continue;
            ShareableDisplay d;
            d.id = output.id;
            d.name = output.name;
            d.frame = QRect(crtc->x, crtc->y, crtc->width, crtc->height);
            if (primary && primary->output == output.id)
                content.displays.prepend(d);
            else
                content.displays.append(d);
        }
    }
    if (content.displays.isEmpty() && rootGeometry) {
        // A server without RandR outputs: the whole root is the one display.
        content.displays.append({x.root(), QStringLiteral("screen"),
                                 QRect(0, 0, rootGeometry->width, rootGeometry->height)});
    }

    const xcb_atom_t stacking = x.internAtom("_NET_CLIENT_LIST_STACKING", deadline);
    const xcb_atom_t utf8 = x.internAtom("UTF8_STRING", deadline);
    const xcb_atom_t netName = x.internAtom("_NET_WM_NAME", deadline);
    const xcb_atom_t netPid = x.internAtom("_NET_WM_PID", deadline);
    const xcb_atom_t windowType = x.internAtom("_NET_WM_WINDOW_TYPE", deadline);
    const xcb_atom_t typeDesktop = x.internAtom("_NET_WM_WINDOW_TYPE_DESKTOP", deadline);
    // The stacking list runs from bottom to top, which is why the loop below walks it backwards.
    // _NET_CLIENT_LIST, the substitute when it is empty or absent, is in mapping order, so the
    // newest window then comes first.
    QList<quint32> clients = windowList(x, stacking, deadline);
    if (clients.isEmpty())
        clients = windowList(x, x.internAtom("_NET_CLIENT_LIST", deadline), deadline);
    for (auto it = clients.crbegin(); it != clients.crend(); ++it) { // top-most first
        const quint32 id = *it;
        auto attributes = replyOf<xcb_get_window_attributes_reply_t>(
            x, xcb_get_window_attributes(c, id).sequence, deadline);
        auto geometry = replyOf<xcb_get_geometry_reply_t>(x, xcb_get_geometry(c, id).sequence, deadline);
        // A window manager may put the client inside a frame window, and its own geometry is then
        // relative to that frame. Translating its corner (0, 0) to the root gives the desktop
        // position.
        auto at = replyOf<xcb_translate_coordinates_reply_t>(
            x, xcb_translate_coordinates(c, id, x.root(), 0, 0).sequence, deadline);
        // A window can close between the listing and these requests; its replies are then missing
        // and it is skipped.
        if (!attributes || !geometry || !at)
            continue;
        ShareableWindow w;
        w.id = id;
        w.isOnScreen = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        if (onScreenWindowsOnly && !w.isOnScreen)
            continue;
        if (excludeDesktopWindows) {
            auto type = replyOf<xcb_get_property_reply_t>(
                x, xcb_get_property(c, 0, id, windowType, XCB_ATOM_ATOM, 0, 16).sequence, deadline);
            // A window may state several types, and one desktop type among them is enough to drop
            // it. An unreadable type leaves it in the list.
            bool desktop = false;
            if (type && type->format == 32) {
                const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(type.get()));
                for (int i = 0; i < xcb_get_property_value_length(type.get()) / 4; ++i)
                    desktop = desktop || atoms[i] == typeDesktop;
            }
            if (desktop)
                continue;
        }
        w.frame = QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
        w.title = textProperty(x, id, netName, utf8, deadline);
        if (!w.title)
            w.title = textProperty(x, id, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, deadline);
        auto wmClass = replyOf<xcb_get_property_reply_t>(
            x, xcb_get_property(c, 0, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256).sequence, deadline);
        const QString windowClass = wmClass ? XcbDisplayConnection::windowClass(wmClass.get()).second : QString();
        if (!windowClass.isEmpty())
            w.bundleID = windowClass;
        auto pid = replyOf<xcb_get_property_reply_t>(
            x, xcb_get_property(c, 0, id, netPid, XCB_ATOM_CARDINAL, 0, 1).sequence, deadline);
        if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) == 4) {
            const quint32 value = *static_cast<const quint32*>(xcb_get_property_value(pid.get()));
            // The kernel ends comm with a newline, which trimmed() takes off. When the file cannot
            // be opened, as for a process that has gone, the class name below stands in.
            QFile comm(QStringLiteral("/proc/%1/comm").arg(value));
            if (value > 0 && comm.open(QIODevice::ReadOnly))
                w.appName = QString::fromUtf8(comm.readAll()).trimmed();
        }
        if (!w.appName && !windowClass.isEmpty())
            w.appName = windowClass;
        content.windows.append(w);
    }

    // Taken after the X round trips, so a slow server does not hold up threads asking for a scale.
    // Pairs are added and old ones stay, so ids from earlier listings still resolve.
    std::lock_guard lock(m_mutex);
    for (const ShareableDisplay& d : content.displays)
        m_nameById.insert(d.id, d.name);
    return content;
}

// Goes from id to name to scale, so it needs an earlier shareableContent() call that listed the
// id. An output listed as "DP-1" gets the ratio Qt reports for its screen "DP-1". Nullopt when
// either step finds nothing.
std::optional<double> LinuxScreenRecordingBackend::backingScaleFactor(quint32 displayID)
{
    std::lock_guard lock(m_mutex);
    const auto name = m_nameById.constFind(displayID);
    if (name == m_nameById.constEnd())
        return std::nullopt;
    const auto scale = m_scaleByName.constFind(*name);
    if (scale == m_scaleByName.constEnd())
        return std::nullopt;
    return *scale;
}

std::optional<double> LinuxScreenRecordingBackend::mainScreenScaleFactor()
{
    std::lock_guard lock(m_mutex);
    return m_mainScale;
}

std::unique_ptr<ScreenStream> LinuxScreenRecordingBackend::createStream(const ScreenStreamConfiguration& configuration,
                                                                        ScreenStream::Output output,
                                                                        ScreenStream::StopHandler didStopWithError)
{
    if (m_portal) {
        // Ownership of the grant moves out of the portal and into the stream.
        auto grant = m_portal->takeGrant();
        if (!grant)
            throw Error(QStringLiteral("The desktop has not shared a screen for this recording."));
        return m_parts.makePipeWireStream(std::move(grant), configuration, std::move(output),
                                          std::move(didStopWithError));
    }
    return std::make_unique<X11ScreenStream>(configuration, std::move(output), std::move(didStopWithError));
}

std::unique_ptr<MicrophoneStream> LinuxScreenRecordingBackend::openMicrophone(const std::optional<QString>& id,
                                                                              MicrophoneStream::Output output,
                                                                              MicrophoneStream::LostHandler lost)
{
    // The chosen source when it opens, else the default input.
    QList<std::optional<QString>> sources;
    if (id)
        sources.append(id);
    sources.append(std::nullopt);
    // `output` and `lost` are passed without being moved, so the second try still has them when
    // the first throws. Without an id there is a single try, and null is returned when no source
    // opens.
    for (const std::optional<QString>& source : sources) {
        try {
            return std::make_unique<PulseMicrophone>(
                std::make_unique<PulseRecordStream>(source, 1, "capture.mic", output, lost));
        } catch (const Error&) {
        }
    }
    return nullptr;
}

std::unique_ptr<MovieWriter> LinuxScreenRecordingBackend::createWriter(const QString& path)
{
    return m_parts.makeWriter(path);
}

} // namespace quorvel
