/*
 * Builds one reading per Qt screen by joining three sources on the connector name: Qt itself, the
 * X server's RandR outputs and the DRM directory. displays() fetches the RandR table once, then
 * for each screen asks drmEdid() for the EDID and falls back to the table's copy. The EDID found
 * also supplies the model used for naming. A source that gives nothing leaves its fields at their
 * defaults, and the screen is still listed.
 */
#include "QuorvelKit/Platform/Linux/X11/LinuxDisplayDescriptions.h"

#include "QuorvelKit/Platform/DisplayControl.h"
#include "QuorvelKit/Platform/DisplayNaming.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace quorvel {

namespace {

// The DRM connector's name without its card: "card1-HDMI-A-1" gives "HDMI-A-1".
QString drmConnectorName(const QString& entry)
{
    // The hyphen is part of the match, so an entry such as "card1" itself, or "renderD128", yields
    // an empty name and is skipped by drmEdid().
    static const QRegularExpression cardPrefix(QStringLiteral("^card\\d+-"));
    const QRegularExpressionMatch match = cardPrefix.match(entry);
    return match.hasMatch() ? entry.mid(match.capturedLength()) : QString();
}

QByteArray readDrmFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads up to a fixed bound without asking for the file's size, which sysfs need not report
    // truthfully.
    return file.read(64 * 1024);
}

} // namespace

LinuxDisplayDescriptions::LinuxDisplayDescriptions(QString drmRoot) : m_drmRoot(std::move(drmRoot)) {}

bool LinuxDisplayDescriptions::isBuiltInConnector(const QString& outputName)
{
    return DisplayNaming::isBuiltInConnector(outputName);
}

QByteArray LinuxDisplayDescriptions::drmEdid(const QString& drmRoot, const QString& outputName)
{
    const QDir root(drmRoot);
    for (const QString& entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString connector = drmConnectorName(entry);
        if (connector.isEmpty())
            continue;
        // Both spellings are accepted: the entry "card1-HDMI-A-1" answers to "HDMI-A-1" and to
        // "HDMI-1". Names without "HDMI-A-" are unchanged.
        QString withoutA = connector;
        withoutA.replace(QLatin1String("HDMI-A-"), QLatin1String("HDMI-"));
        if (connector != outputName && withoutA != outputName)
            continue;
        const QByteArray status = readDrmFile(root.filePath(entry + QStringLiteral("/status"))).trimmed();
        // A missing or empty status does not rule the connector out. With several cards, a
        // disconnected namesake is passed over and the search goes on.
        if (!status.isEmpty() && status != "connected")
            continue;
        // The first match ends the search even if its EDID is empty; displays() then tries the
        // RandR copy.
        return readDrmFile(root.filePath(entry + QStringLiteral("/edid")));
    }
    return {};
}

QHash<QString, LinuxDisplayDescriptions::RandrOutput> LinuxDisplayDescriptions::randrOutputs()
{
    QHash<QString, RandrOutput> out;
    if (!m_x.ensureConnected())
        return out;
    // One deadline is shared by all requests below, so more outputs do not lengthen the total
    // wait.
    const qint64 deadline = m_x.replyDeadline();
    const auto randr = m_x.randrOutputs(deadline);
    if (!randr)
        return out;
    const xcb_atom_t edidAtom = m_x.internAtom("EDID", deadline);
    for (const XcbDisplayConnection::RandrOutput& randrOutput : randr->outputs) {
        RandrOutput output;
        output.id = randrOutput.id;
        output.edid = m_x.randrOutputBytes(randrOutput.id, edidAtom, 256, deadline);
        out.insert(randrOutput.name, output);
    }
    return out;
}

QList<DisplayReading> LinuxDisplayDescriptions::displays()
{
    QList<DisplayReading> out;
    // Under a plain QCoreApplication there are no screens to ask for, so the list is empty.
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return out;
    const QHash<QString, RandrOutput> outputs =
        QGuiApplication::platformName() == QLatin1String("xcb") ? randrOutputs() : QHash<QString, RandrOutput>{};
    // Collected before the main loop because naming any one display takes the connectors of all of
    // them.
    QStringList connectors;
    for (const QScreen* screen : QGuiApplication::screens())
        connectors.append(screen->name());
    for (const QScreen* screen : QGuiApplication::screens()) {
        DisplayReading reading;
        reading.connector = screen->name();
        // Qt's geometry is in logical units: 1920 × 1080 at ratio 2 gives 3840 × 2160.
        const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
        reading.pixelWidth = pixels.width();
        reading.pixelHeight = pixels.height();
        reading.isBuiltIn = isBuiltInConnector(reading.connector);
        if (screen->refreshRate() > 0)
            reading.refreshRate = screen->refreshRate();
        const auto output = outputs.constFind(reading.connector);
        if (output != outputs.constEnd())
            reading.displayNumber = output->id;
        reading.edid = drmEdid(m_drmRoot, reading.connector);
        if (reading.edid.isEmpty() && output != outputs.constEnd())
            reading.edid = output->edid;
        // The name every other list gives this display too.
        const std::optional<EdidIdentity> identity = EdidIdentity::fromEdid(reading.edid);
        // Without an identity from the EDID, the model Qt reports stands in.
        reading.name = DisplayNaming::name(identity ? identity->model : screen->model(), reading.connector, connectors);
        out.append(reading);
    }
    return out;
}

} // namespace quorvel
