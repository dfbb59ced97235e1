/*
 * Holds the mirror's state between the settings, the camera engine and the views. Choices are
 * loaded once in the constructor, and the setters for lasting ones write them back, while zoom and
 * rotation live only in memory. start() asks the engine to run and learns the outcome through a
 * callback; frames and microphone levels count only while the mirror is running. A guard that
 * begins blocking stops the mirror. A snapshot takes the engine's photo, turns it, crops it onto a
 * captioned card and saves that as a PNG.
 */
#include "Quorvel/Mirror/CameraMirrorStore.h"

#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace quorvel {

CameraMirrorStore::CameraMirrorStore(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_settings(dependencies.settings), m_engine(dependencies.engine), m_guard(dependencies.guard),
      m_snapshotFolder(std::move(dependencies.snapshotFolder)), m_now(std::move(dependencies.now))
{
    if (!m_now)
        m_now = [] { return QDateTime::currentDateTime(); };
    const QVariant device = m_settings.object(QString::fromLatin1(deviceIDKey));
    // An empty stored id counts as none, which leaves refreshDevices() to choose the first camera.
    if (device.isValid() && !device.toString().isEmpty())
        m_selectedDeviceID = device.toString();
    m_maskShape = maskShapeFrom(m_settings.object(QString::fromLatin1(maskShapeKey)).toString());
    m_windowMode = windowModeFrom(m_settings.object(QString::fromLatin1(windowModeKey)).toString());
    m_isNotchHoverTriggerEnabled = m_settings.boolValue(QString::fromLatin1(notchHoverKey));
    // Asks first whether a value was ever stored, so mirroring is on by default and a stored false
    // is still kept.
    m_isMirrored = m_settings.hasStoredValue(QString::fromLatin1(isMirroredKey))
                       ? m_settings.boolValue(QString::fromLatin1(isMirroredKey))
                       : true;
    m_engine.setMirrored(m_isMirrored);

    connect(&m_engine, &CameraMirrorEngine::frameArrived, this, [this](const QImage& frame) {
        // Frames that come before the start is confirmed or after a stop are dropped; a late one
        // would otherwise bring back the picture stop() has cleared.
        if (!m_isRunning)
            return;
        m_frame = frame;
        emit frameChanged();
    });
    connect(&m_engine, &CameraMirrorEngine::micLevelChanged, this, [this](float level) {
        // Levels still on their way after a stop end at 0.
        if (!m_isRunning || level == m_micLevel)
            return;
        m_micLevel = level;
        emit micLevelChanged();
    });
    connect(&m_engine, &CameraMirrorEngine::micAvailabilityChanged, this, &CameraMirrorStore::changed);
    connect(&m_engine, &CameraMirrorEngine::cameraLost, this, &CameraMirrorStore::lostCamera);
    // The guard is optional; without one isGuardBlocking() is false throughout.
    if (m_guard) {
        // Blocking begins: the mirror stops and shows its locked card.
        connect(m_guard, &CameraMicGuardEngine::armedChanged, this, [this] {
            if (isGuardBlocking())
                stop();
            // While blocking, stop() has already signalled. This emit matters when blocking ends:
            // views learn of it, but the mirror does not start again by itself.
            emit changed();
        });
        connect(m_guard, &CameraMicGuardEngine::blockOnArmChanged, this, [this] {
            if (isGuardBlocking())
                stop();
            emit changed();
        });
    }
    // Must come after the stored id is read, because it checks that id against the cameras
    // present.
    refreshDevices();
}

bool CameraMirrorStore::hasMicrophone() const
{
    return m_engine.hasMicrophone();
}

bool CameraMirrorStore::isGuardBlocking() const
{
    return m_guard && m_guard->isBlockingActive();
}

void CameraMirrorStore::start()
{
    // A blocked start still goes through stop(), which ends any run and signals the change to the
    // views.
    if (isGuardBlocking()) {
        stop();
        return;
    }
    const CameraAccessState access = m_engine.access();
    if (access == CameraAccessState::denied) {
        m_accessState = CameraAccessState::denied;
        emit changed();
        return;
    }
    m_accessState = CameraAccessState::authorized;
    m_isDisconnected = false;
    // Refreshed before the id is read below, so that a camera gone since the last look is replaced
    // first. With no cameras the id is empty and the engine is still asked.
    refreshDevices();
    const std::optional<QString> camera = m_selectedDeviceID;
    // Set before the engine is called, so an answer given during the call is not overwritten. With
    // no camera listed, the mirror never counts as starting.
    m_isStarting = !m_devices.isEmpty();
    const int generation = ++m_startGeneration;
    m_engine.setMirrored(m_isMirrored);
    m_engine.start(camera, [this, generation](bool running) {
        // Only the latest request may answer. If one start takes number 5 and a second takes 6,
        // the first answer finds 5 != 6 and is ignored; stop() raises the number too, so a late
        // success cannot revive a stopped mirror.
        if (generation != m_startGeneration)
            return;
        m_isStarting = false;
        setRunning(running);
    });
    emit changed();
}

void CameraMirrorStore::stop()
{
    ++m_startGeneration;
    m_isStarting = false;
    // The engine stops before the frame and level are cleared, so whatever it still delivers
    // during this call is wiped as well.
    m_engine.stop();
    m_frame = QImage();
    const bool hadLevel = m_micLevel != 0;
    m_micLevel = 0;
    setRunning(false);
    // Signalled only after the running state has changed, so listeners see the level at 0 and the
    // mirror already stopped.
    if (hadLevel)
        emit micLevelChanged();
    emit changed();
}

void CameraMirrorStore::lostCamera()
{
    // Stays set until a later start() gets past its guard and access checks. stop() does not clear
    // it, so a lost camera can still be told from an ordinary stop.
    m_isDisconnected = true;
    m_frame = QImage();
    m_micLevel = 0;
    setRunning(false);
    emit changed();
}

void CameraMirrorStore::setRunning(bool running)
{
    if (m_isRunning == running)
        return;
    m_isRunning = running;
    emit changed();
}

// Afterwards the selection is a listed id, or none when there are no cameras. It sends no signal,
// so a caller that needs the views to follow must emit changed() itself.
void CameraMirrorStore::refreshDevices()
{
    m_devices = m_engine.availableDevices();
    const auto listed = [this](const QString& id) {
        return std::any_of(m_devices.cbegin(), m_devices.cend(), [&](const CameraDeviceOption& d) { return d.id == id; });
    };
    // A camera missing for now is replaced for this run only: the stored one comes back with it.
    if (!m_selectedDeviceID || !listed(*m_selectedDeviceID))
        m_selectedDeviceID = m_devices.isEmpty() ? std::nullopt : std::optional<QString>(m_devices.first().id);
}

void CameraMirrorStore::selectDevice(const QString& id)
{
    // Checked against the list from the last refresh, so an unknown id reaches neither the
    // settings nor the engine.
    if (std::none_of(m_devices.cbegin(), m_devices.cend(), [&](const CameraDeviceOption& d) { return d.id == id; }))
        return;
    m_selectedDeviceID = id;
    m_settings.setValue(QString::fromLatin1(deviceIDKey), id);
    m_engine.selectDevice(id);
    m_engine.setMirrored(m_isMirrored);
    emit changed();
}

double CameraMirrorStore::clampedZoom(double zoom)
{
    // std::clamp would let NaN through, and since NaN never equals itself, setZoom() would then
    // signal on every call. Infinity also goes to the minimum here, not the maximum.
    if (!std::isfinite(zoom))
        return minZoom;
    return std::clamp(zoom, minZoom, maxZoom);
}

void CameraMirrorStore::setZoom(double zoom)
{
    const double clamped = clampedZoom(zoom);
    // Compared after clamping, so pushing on past either limit sends no further signals.
    if (clamped == m_zoomFactor)
        return;
    m_zoomFactor = clamped;
    emit changed();
}

void CameraMirrorStore::rotate()
{
    // Steps through 0, 90, 180 and 270; the next sum, 360, wraps to 0.
    m_rotationDegrees = std::fmod(m_rotationDegrees + 90, 360);
    emit changed();
}

void CameraMirrorStore::setMirrored(bool mirrored)
{
    // Stored before the comparison, so choosing the value already in force still records it:
    // setting true over the unsaved default makes it a stored choice.
    m_settings.setValue(QString::fromLatin1(isMirroredKey), mirrored);
    m_engine.setMirrored(mirrored);
    if (mirrored == m_isMirrored)
        return;
    m_isMirrored = mirrored;
    emit changed();
}

void CameraMirrorStore::setMaskShape(CameraMaskShape shape)
{
    m_settings.setValue(QString::fromLatin1(maskShapeKey), rawValue(shape));
    if (shape == m_maskShape)
        return;
    m_maskShape = shape;
    emit changed();
}

void CameraMirrorStore::setWindowMode(CameraMirrorWindowMode mode)
{
    m_settings.setValue(QString::fromLatin1(windowModeKey), rawValue(mode));
    if (mode == m_windowMode)
        return;
    m_windowMode = mode;
    emit changed();
}

void CameraMirrorStore::setNotchHoverTriggerEnabled(bool enabled)
{
    m_settings.setValue(QString::fromLatin1(notchHoverKey), enabled);
    const bool changedValue = enabled != m_isNotchHoverTriggerEnabled;
    m_isNotchHoverTriggerEnabled = enabled;
    // The hook runs on every call, even with an unchanged value, and after the field is set, so it
    // can read the new state. changed() goes out only for a real change.
    if (onNotchHoverTriggerChanged)
        onNotchHoverTriggerChanged(enabled);
    if (changedValue)
        emit changed();
}

// When the mirror is not running, the callback gets an empty result at once. Otherwise it gets the
// saved path, or an empty result if the photo, the folder or the write fails.
void CameraMirrorStore::takeSnapshot(std::function<void(std::optional<QString> path)> done)
{
    if (!m_isRunning) {
        if (done)
            done(std::nullopt);
        return;
    }
    m_engine.capturePhoto([this, done = std::move(done)](const QImage& photo) {
        std::optional<QString> path;
        if (!photo.isNull()) {
            // One moment serves both the caption and the file name, so the two cannot disagree.
            const QDateTime when = m_now();
            // Turned before it is composed, so the crop works on the final sides: 1280 x 720
            // turned once is 720 x 1280. Shape, zoom and rotation are those in force when the
            // photo arrives.
            const QImage card = composeSnapshot(rotatedImage(photo, m_rotationDegrees), m_maskShape, m_zoomFactor, when);
            if (m_snapshotFolder)
                path = saveSnapshot(card, m_snapshotFolder(), when);
        }
        if (done)
            done(path);
    });
}

CameraMaskShape CameraMirrorStore::maskShapeFrom(const QString& raw)
{
    if (raw == QLatin1String("rectangle"))
        return CameraMaskShape::rectangle;
    if (raw == QLatin1String("circle"))
        return CameraMaskShape::circle;
    // Also the answer for a missing or unknown stored text, which makes squircle the default.
    return CameraMaskShape::squircle;
}

CameraMirrorWindowMode CameraMirrorStore::windowModeFrom(const QString& raw)
{
    if (raw == QLatin1String("floating"))
        return CameraMirrorWindowMode::floating;
    if (raw == QLatin1String("hud"))
        return CameraMirrorWindowMode::hud;
    // Missing or unknown text opens as a popover.
    return CameraMirrorWindowMode::popover;
}

// These texts are what the settings keep, so they must match the ones maskShapeFrom() reads; a
// renamed one would make saved choices fall back to the default.
QString CameraMirrorStore::rawValue(CameraMaskShape shape)
{
    switch (shape) {
    case CameraMaskShape::rectangle:
        return QStringLiteral("rectangle");
    case CameraMaskShape::squircle:
        return QStringLiteral("squircle");
    case CameraMaskShape::circle:
        return QStringLiteral("circle");
    }
    return QStringLiteral("squircle");
}

QString CameraMirrorStore::rawValue(CameraMirrorWindowMode mode)
{
    switch (mode) {
    case CameraMirrorWindowMode::popover:
        return QStringLiteral("popover");
    case CameraMirrorWindowMode::floating:
        return QStringLiteral("floating");
    case CameraMirrorWindowMode::hud:
        return QStringLiteral("hud");
    }
    return QStringLiteral("popover");
}

QRectF CameraMirrorStore::zoomSource(QSizeF size, double zoom)
{
    // Up to 1 the whole picture is used, which also keeps 0 out of the division below. For 1280 x
    // 720 at zoom 2 the part is 640 x 360, starting at (320, 180).
    if (zoom <= 1)
        return QRectF(QPointF(0, 0), size);
    const QSizeF part = size / zoom;
    return QRectF(QPointF((size.width() - part.width()) / 2, (size.height() - part.height()) / 2), part);
}

QImage CameraMirrorStore::rotatedImage(const QImage& image, double degrees)
{
    // Brings any angle to 0 through 3 quarter turns: -90 becomes 270 and gives 3, while 359 rounds
    // to 4 and the last remainder makes it 0.
    const int quarter = int(std::lround(std::fmod(std::fmod(degrees, 360) + 360, 360) / 90)) % 4;
    if (quarter == 0 || image.isNull())
        return image;
    return image.transformed(QTransform().rotate(90.0 * quarter));
}

QImage CameraMirrorStore::composeSnapshot(const QImage& photo, CameraMaskShape shape, double zoom, const QDateTime& when)
{
    QImage card(696, 632, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::white);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Leaves 28 of white at the left, right and top. The window ends at 508, where the caption's
    // strip of 124 begins and fills the card to 632.
    const QRectF window(28, 28, 640, 480);
    QPainterPath mask;
    switch (shape) {
    case CameraMaskShape::rectangle:
        mask.addRect(window);
        break;
    case CameraMaskShape::squircle:
        mask.addRoundedRect(window, 36, 36);
        break;
    case CameraMaskShape::circle:
        // As tall as the window but not as wide, so 80 on either side stays white.
        mask.addEllipse(QRectF(window.center().x() - 240, window.center().y() - 240, 480, 480));
        break;
    }
    if (!photo.isNull()) {
        // As the preview shows it: zoomed about the centre, then cropped to fill the window.
        QRectF source = zoomSource(photo.size(), zoom);
        const double windowAspect = window.width() / window.height();
        // Cut to the window's 4:3 so that drawing does not stretch it. 1280 x 720 is wider, so it
        // keeps 960 of its width and loses 160 on each side; 720 x 1280 keeps 540 of its height.
        if (source.width() / source.height() > windowAspect) {
            const double w = source.height() * windowAspect;
            source = QRectF(source.center().x() - w / 2, source.top(), w, source.height());
        } else {
            const double h = source.width() / windowAspect;
            source = QRectF(source.left(), source.center().y() - h / 2, source.width(), h);
        }
        p.save();
        // The clip ends with the restore below; left in place it would hide the caption, which
        // lies under the window.
        p.setClipPath(mask);
        p.drawImage(window, photo, source);
        p.restore();
    }
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(22);
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.setPen(QColor(64, 64, 64));
    const QString caption = QLocale().toString(when, QStringLiteral("MMM d, yyyy · h:mm AP"));
    p.drawText(QRectF(0, 508, 696, 124), Qt::AlignCenter, caption);
    p.end();
    return card;
}

std::optional<QString> CameraMirrorStore::saveSnapshot(const QImage& card, const QString& folder, const QDateTime& when)
{
    QByteArray png;
    QBuffer buffer(&png);
    // Encoded in memory first, so a failed encoding creates no file and the full size is known for
    // checking the write.
    if (card.isNull() || !buffer.open(QIODevice::WriteOnly) || !card.save(&buffer, "PNG"))
        return std::nullopt;
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return std::nullopt;
    const QString stem = QStringLiteral("Quorvel Mirror Snap ") + when.toString(QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"));
    // The first try has no number, the next ends in " 2.png", and so on to 999, after which it
    // gives up.
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? stem + QStringLiteral(".png") : QStringLiteral("%1 %2.png").arg(stem).arg(n);
        const QString path = QDir(folder).filePath(name);
        // Never over another file: the name is taken only when it was free.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name is worth another try; other errors, such as a folder that cannot
            // be written to, end the save at once.
            if (errno == EEXIST)
                continue;
            return std::nullopt;
        }
        QFile file;
        // The file takes over the descriptor and closes it. The flush pushes out buffered bytes,
        // so a full disk shows up here as a failure and not after success was reported.
        const bool written = file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
                             && file.write(png) == png.size() && file.flush();
        file.close();
        if (!written) {
            // Removes the partial file. It can only be the one created above, since an existing
            // name would have failed to open.
            QFile::remove(path);
            return std::nullopt;
        }
        return path;
    }
    return std::nullopt;
}

} // namespace quorvel
