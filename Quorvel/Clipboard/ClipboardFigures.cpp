/*
 * Turns clipboard entries, times, colours and filter taps into the texts and values the views
 * draw. Nothing here keeps state: apart from the ChipFilter taps, which change the filter they are
 * called on, each function works from its arguments alone. The two colour readers share the same
 * trimming and hex scan and differ in how they treat the length of the trimmed text.
 */
#include "Quorvel/Clipboard/ClipboardFigures.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel::ClipboardFigures {
namespace {

// Trims everything that is not a letter, mark or digit from both ends.
QStringView trimToAlphanumerics(QStringView text)
{
    // The result is a view into the caller's text, which must outlive it. "#FF0000" gives
    // "FF0000"; a text with nothing to keep gives an empty view, because start reaches end and the
    // second loop does not run.
    const auto keep = [](QChar c) { return c.isLetterOrNumber() || c.isMark(); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && !keep(text[start]))
        ++start;
    while (end > start && !keep(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

// -1 marks a character that is no hex digit, which is where scanHex stops.
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// Reads a hex number the way a number scanner does: optional 0x, then hex
// digits up to the first other character; 0 when none can be read. Digits
// beyond 64 bits push the first ones out.
quint64 scanHex(QStringView text)
{
    qsizetype i = 0;
    // The prefix is skipped only when a hex digit follows, so "0x1F" reads as 31, while "0xg"
    // reads its 0, stops at the x and gives 0. The size check comes first because text[2] is read.
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X') && hexDigit(text[2]) >= 0)
        i = 2;
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0)
            break;
        // Each digit moves the earlier ones up four bits: "1F" gives 1, then 16 + 15 = 31.
        value = (value << 4) | quint64(digit);
    }
    return value;
}

} // namespace

KindStyle kindStyle(ClipboardItemType type)
{
    switch (type) {
    case ClipboardItemType::text:
        return {"doc.text", QColor(0x0A, 0x84, 0xFF)};
    case ClipboardItemType::credential:
        return {"key.fill", QColor(0xFF, 0x9F, 0x0A)};
    case ClipboardItemType::code:
        return {"chevron.left.forwardslash.chevron.right", QColor(0xFF, 0x9F, 0x0A)};
    case ClipboardItemType::link:
        return {"link", QColor(0xBF, 0x5A, 0xF2)};
    case ClipboardItemType::color:
        return {"paintpalette.fill", QColor(0xFF, 0x37, 0x5F)};
    case ClipboardItemType::image:
        return {"photo", QColor(0x30, 0xD1, 0x58)};
    case ClipboardItemType::file:
        return {"folder.fill", QColor(0x64, 0xD2, 0xFF)};
    }
    // Reached only by a value outside the listed kinds. With no default label, a compiler's switch
    // warning can point out a kind added later.
    return {"doc.text", QColor(0x0A, 0x84, 0xFF)};
}

QString relativeTime(Date createdAt, Date now)
{
    const double elapsed = now.secondsSinceReferenceDate() - createdAt.secondsSinceReferenceDate();
    // Covers future times, which give a negative difference, and dates that are not finite, which
    // must not reach the integer conversion below.
    if (!std::isfinite(elapsed) || elapsed < 60)
        return QStringLiteral("just now");
    // The largest qint64 rounds up to 2^63 as a double, which no longer fits. Converting such a
    // value is undefined, so it is capped instead.
    const qint64 s = elapsed >= double(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                             : qint64(elapsed);
    // Division truncates: 3599 s reads "59m ago", 7199 s "1h ago" and 90000 s "1d ago".
    if (s < 3600)
        return QStringLiteral("%1m ago").arg(s / 60);
    if (s < 86400)
        return QStringLiteral("%1h ago").arg(s / 3600);
    return QStringLiteral("%1d ago").arg(s / 86400);
}

QColor vaultColor(QStringView hex)
{
    const QStringView trimmed = trimToAlphanumerics(hex);
    const quint64 value = scanHex(trimmed);
    // The length is that of the trimmed text, not the number of digits read. "#80FF0000" has eight
    // characters and gives red with alpha 128; "0x1234" has six, so its value 0x001234 gives red
    // 0, green 0x12, blue 0x34.
    switch (trimmed.size()) {
    case 8:
        return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF), int((value >> 24) & 0xFF));
    case 6:
        return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
    case 3:
        // Times 17 doubles a digit: 0xF becomes 255 and 0x8 becomes 136, which is 0x88.
        return QColor(int((value >> 8) & 0xF) * 17, int((value >> 4) & 0xF) * 17, int(value & 0xF) * 17);
    default:
        return QColor(0, 122, 255);
    }
}

QColor quickViewColor(QStringView hex)
{
    const QStringView trimmed = trimToAlphanumerics(hex);
    const quint64 value = scanHex(trimmed);
    if (trimmed.size() == 3)
        return QColor(int((value >> 8) & 0xF) * 17, int((value >> 4) & 0xF) * 17, int(value & 0xF) * 17);
    // Other lengths are not refused: "80FF0000" loses its first two digits and gives opaque red,
    // and an empty text gives black.
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

QString maskedText(qint64 charCount)
{
    // The clamp comes before the conversion to int, so a huge count cannot overflow. 3 gives 6
    // bullets, 40 gives 14.
    return QString(int(std::clamp<qint64>(charCount, 6, 14)), QChar(0x2022));
}

std::optional<QUrl> webLink(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // The host check drops addresses such as "mailto:" ones, which can be valid URLs without a
    // host.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

void ChipFilter::tapAll()
{
    kind.reset();
    onlyPinned = false;
}

void ChipFilter::tapPinned()
{
    // Switching off leaves "All", because the tap that switched it on had cleared the kind.
    onlyPinned = !onlyPinned;
    if (onlyPinned)
        kind.reset();
}

void ChipFilter::tapKind(ClipboardItemType type)
{
    onlyPinned = false;
    // Tapping the selected kind again clears it, which leads back to "All".
    if (kind == type)
        kind.reset();
    else
        kind = type;
}

// The entry is looked up by id, so it stays selected even when its place in the list has changed.
std::optional<QUuid> selectionAfterReload(const std::optional<QUuid>& selected, const QList<ClipboardItem>& items)
{
    if (items.isEmpty())
        return std::nullopt;
    if (selected)
        for (const ClipboardItem& item : items)
            if (item.id == *selected)
                return selected;
    return items.first().id;
}

std::optional<FrontmostApplication> rememberedTarget(const std::optional<FrontmostApplication>& previous,
                                                     const std::optional<FrontmostApplication>& front, qint64 ownPid)
{
    // A pid of 0 is not taken for this program. With nothing in front, the result is empty and the
    // earlier target is not kept.
    if (front && front->pid != 0 && front->pid == ownPid)
        return previous;
    return front;
}

QString emptyTitle(const QString& searchText)
{
    // Spaces count as a search here; the text is not trimmed.
    if (searchText.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing copied yet"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No entries match “%@”"), {searchText});
}

QString captureState(bool isMonitoring, const std::optional<QString>& unavailableReason)
{
    // A reason wins over isMonitoring, so the badge shows it in either state.
    if (unavailableReason)
        return *unavailableReason;
    return isMonitoring ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Secret Filter Active"))
                        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Paused"));
}

QString clearQuestion(int unpinnedCount, int pinnedCount, bool includingPinned)
{
    // With 5 unpinned and 2 pinned entries the question names 7 when pinned ones are included,
    // else 5, and then adds that pinned entries stay.
    const int going = includingPinned ? unpinnedCount + pinnedCount : unpinnedCount;
    const QString count = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n entries"), going);
    if (includingPinned)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete %@, pinned ones included? This cannot be undone."), {count});
    if (pinnedCount > 0)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete %@? Pinned entries stay. This cannot be undone."), {count});
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete %@? This cannot be undone."), {count});
}

QString rowTitle(const ClipboardItem& item, bool maskCredentials)
{
    // The bullets follow charCount, not the preview, so nothing of the preview text reaches the
    // row.
    if (maskCredentials && item.type == ClipboardItemType::credential)
        return maskedText(item.charCount);
    return item.previewText;
}

} // namespace quorvel::ClipboardFigures
