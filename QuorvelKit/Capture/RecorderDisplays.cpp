/*
 * Pairs the desktop's screens with the displays offered for recording, in either direction, and
 * builds the list of choices and the message for a screen that has no match. A pair is recognised
 * by output name first and by its rectangle in pixels second. Everything here is computed from the
 * arguments, with no state kept between calls. Screen sizes are multiplied by the scale to compare
 * them with displays, and display sizes are divided by it to be shown.
 */
#include "QuorvelKit/Capture/RecorderDisplays.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/DisplayNaming.h"

#include <cmath>

namespace quorvel {
namespace {

bool isScreenOf(const RecorderScreen& screen, const ShareableDisplay& display)
{
    return (!screen.name.isEmpty() && screen.name == display.name)
        || RecorderDisplays::pixelFrame(screen) == display.frame;
}

// "HDMI-1 (1920 × 1080 at 1440, 0)"; an output without a name is told by its pixels alone.
QString describe(const QString& name, const QRect& frame)
{
    const QString pixels =
        QStringLiteral("%1 × %2 at %3, %4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y());
    return name.isEmpty() ? pixels : QStringLiteral("%1 (%2)").arg(name, pixels);
}

} // namespace

// Only the size is scaled; the origin is used as it is. A 1280 × 720 screen at scale 1.5 gives
// 1920 × 1080, and a scale of zero or less counts as 1.
QRect RecorderDisplays::pixelFrame(const RecorderScreen& screen)
{
    const double scale = screen.scale > 0 ? screen.scale : 1.0;
    return QRect(screen.origin, QSize(int(std::lround(screen.size.width() * scale)),
                                      int(std::lround(screen.size.height() * scale))));
}

std::optional<ShareableDisplay> RecorderDisplays::displayOf(const QList<ShareableDisplay>& displays,
                                                           const RecorderScreen& screen)
{
    // The output's name first: two screens may mirror the same pixels.
    for (const ShareableDisplay& d : displays)
        if (!screen.name.isEmpty() && d.name == screen.name)
            return d;
    // Reached when the screen has no name or no display carries it; the whole rectangle must then
    // be equal, position included.
    for (const ShareableDisplay& d : displays)
        if (d.frame == pixelFrame(screen))
            return d;
    return std::nullopt;
}

std::optional<RecorderScreen> RecorderDisplays::screenOf(const QList<RecorderScreen>& screens,
                                                        const ShareableDisplay& display)
{
    // Names get a pass of their own over all screens: in a single pass, an earlier screen
    // mirroring the same pixels would win over the one with the right name.
    for (const RecorderScreen& s : screens)
        if (!s.name.isEmpty() && s.name == display.name)
            return s;
    for (const RecorderScreen& s : screens)
        if (isScreenOf(s, display))
            return s;
    return std::nullopt;
}

// An empty display list gets its own message, as there is nothing to list; otherwise the text
// shows what was looked for beside what was found, for comparison.
QString RecorderDisplays::noDisplayReason(const RecorderScreen& screen, const QList<ShareableDisplay>& displays)
{
    const QString shown = describe(screen.name, pixelFrame(screen));
    if (displays.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The screen %@ cannot be recorded: the window system lists no display "
                                                    "to record."),
                       {shown});
    QStringList listed;
    for (const ShareableDisplay& d : displays)
        listed.append(describe(d.name, d.frame));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The screen %@ cannot be recorded: no display the window system lists "
                                                "has its name or its place and size (it lists %@)."),
                   {shown, listed.join(QStringLiteral(", "))});
}

// With content, the choices are its displays, and an empty display list gives no choices rather
// than falling back to the screens. Without content, the screens themselves stand in.
QList<DisplayOption> RecorderDisplays::options(const std::optional<ShareableContent>& content,
                                               const QList<RecorderScreen>& screens)
{
    QList<DisplayOption> list;
    if (content) {
        QStringList connectors;
        for (const ShareableDisplay& d : content->displays)
            connectors.append(d.name);
        for (const ShareableDisplay& d : content->displays) {
            const std::optional<RecorderScreen> screen = screenOf(screens, d);
            DisplayOption option;
            option.id = d.id;
            // Only the primary screen is the main display.
            option.isMain = screen && screen->isPrimary;
            // A display with no matching screen stays in the list, with an empty localised name
            // passed on, scale 1 and not marked as main.
            option.name = DisplayNaming::name(screen ? screen->localizedName : QString(), d.name, connectors);
            const double scale = screen && screen->scale > 0 ? screen->scale : 1.0;
            // Back to the screen's own units, fractions cut off: 1920 pixels at scale 1.5 become
            // 1280, 2560 at 1.75 become 1462.
            option.width = int(d.frame.width() / scale);
            option.height = int(d.frame.height() / scale);
            list.append(option);
        }
        return list;
    }
    QStringList connectors;
    for (const RecorderScreen& s : screens)
        connectors.append(s.name);
    int i = 0;
    for (const RecorderScreen& s : screens) {
        DisplayOption option;
        // These ids are positions in `screens`, counted from 0, not display ids as in the branch
        // above.
        option.id = quint32(i++);
        option.name = DisplayNaming::name(s.localizedName, s.name, connectors);
        // Screen sizes are already unscaled, so no division is needed here.
        option.width = int(s.size.width());
        option.height = int(s.size.height());
        option.isMain = s.isPrimary;
        list.append(option);
    }
    return list;
}

} // namespace quorvel
