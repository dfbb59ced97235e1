/*
 * Captures what other programs copy into the vault, and puts stored items back on the clipboard,
 * on request typing the paste into another window. A change notice starts m_changed, whose poll()
 * leads to captureClipboard and store; the item is built and saved on the m_captures queue, and
 * the update is announced back on the application's thread. A paste goes from pasteItem through
 * copyOnly and checkActivation to typePaste, and m_pasteTarget is set while it is under way. The
 * two paths meet in m_isProgrammaticPaste, by which poll() passes over the monitor's own write.
 */
#include "QuorvelKit/Privacy/ClipboardMonitor.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"
#include "QuorvelKit/Privacy/ClipboardZeroLeakFilter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextBoundaryFinder>

namespace quorvel {
namespace {

// User-perceived characters (grapheme clusters) of `text`.
qint64 clipboardCharacterCount(const QString& text)
{
    // Each step ends one cluster, so an "e" followed by a combining accent counts as one character
    // though it is two code units; on empty text the first step fails and the count is 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The first `limit` user-perceived characters of `text`.
QString clipboardFirstCharacters(const QString& text, int limit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < limit; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.first(end);
}

// A URL's last path component: the file or folder name.
QString clipboardLastPathComponent(const QUrl& url)
{
    QString path = url.path(QUrl::FullyDecoded);
    // A folder's URL may end in a slash, and without this the name after the last one would be
    // empty: "/home/docs/" gives "docs".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path == QLatin1String("/"))
        return path;
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString clipboardFirstPath(const QUrl& url)
{
    QString path = url.path(QUrl::FullyDecoded);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool isHexDigitChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Whether a hexadecimal number can be read at the start of `text`, the way a
// number scanner reads one: white space skipped, an optional 0x, then at
// least one hexadecimal digit (what follows is not looked at).
bool startsWithHexNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i + 2 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')
        && isHexDigitChar(text[i + 2]))
        return true;
    return i < text.size() && isHexDigitChar(text[i]);
}

// Matched anywhere in the text and by exact case. The trailing space is part of each marker:
// "important" does not match "import ", and "select " does not match "SELECT ".
const char* const codeMarkers[] = {"import ", "func ",    "class ",  "struct ", "const ",  "let ",    "var ",
                                   "def ",    "return ",  "public ", "private ", "SELECT ", "CREATE "};

} // namespace

ClipboardMonitor::ClipboardMonitor(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    if (!m_deps.clock)
        m_deps.clock = &Date::now;
    m_changeCount = m_deps.clipboard.changeCount();
    m_pasteAsPlainText = m_deps.settings.boolValue(QString::fromLatin1(plainTextKey));
    m_ignoredBundleIDs = m_deps.settings.stringList(QString::fromLatin1(ignoredAppsKey));
    m_changed.setSingleShot(true);
    // A zero interval fires once control is back in the event loop, and each notice restarts the
    // timer, so a burst of notices leads to one poll().
    m_changed.setInterval(0);
    connect(&m_changed, &QTimer::timeout, this, &ClipboardMonitor::poll);
    m_pasteKeystroke.setSingleShot(true);
    m_pasteKeystroke.setInterval(pasteKeystrokeDelayMs);
    connect(&m_pasteKeystroke, &QTimer::timeout, this, &ClipboardMonitor::typePaste);
    m_activationPoll.setInterval(activationPollMs);
    connect(&m_activationPoll, &QTimer::timeout, this, &ClipboardMonitor::checkActivation);
}

ClipboardMonitor::~ClipboardMonitor()
{
    if (m_monitoring)
        m_deps.clipboard.setChangeHandler({});
}

std::optional<QString> ClipboardMonitor::captureUnavailableReason() const
{
    return m_deps.clipboard.captureUnavailableReason();
}

void ClipboardMonitor::startMonitoring()
{
    if (isMonitoring() || captureUnavailableReason())
        return;
    // What the clipboard holds now was copied before monitoring: never captured.
    m_changeCount = m_deps.clipboard.changeCount();
    m_monitoring = true;
    m_deps.clipboard.setChangeHandler([this] { m_changed.start(); });
    emit monitoringChanged(true);
}

void ClipboardMonitor::stopMonitoring()
{
    if (!isMonitoring())
        return;
    m_deps.clipboard.setChangeHandler({});
    m_monitoring = false;
    m_changed.stop();
    emit monitoringChanged(false);
}

void ClipboardMonitor::toggleMonitoring()
{
    if (isMonitoring())
        stopMonitoring();
    else
        startMonitoring();
}

void ClipboardMonitor::setPasteAsPlainText(bool plain)
{
    if (plain == m_pasteAsPlainText)
        return;
    m_pasteAsPlainText = plain;
    m_deps.settings.setValue(QString::fromLatin1(plainTextKey), plain);
    emit pasteAsPlainTextChanged(plain);
}

bool ClipboardMonitor::isAppIgnored(const std::optional<QString>& bundleID) const
{
    return bundleID && !bundleID->isEmpty() && m_ignoredBundleIDs.contains(*bundleID);
}

void ClipboardMonitor::toggleIgnoreApp(const QString& bundleID)
{
    const qsizetype at = m_ignoredBundleIDs.indexOf(bundleID);
    if (at >= 0)
        m_ignoredBundleIDs.removeAt(at);
    else
        m_ignoredBundleIDs.append(bundleID);
    m_deps.settings.setValue(QString::fromLatin1(ignoredAppsKey), m_ignoredBundleIDs);
    emit ignoredBundleIDsChanged(m_ignoredBundleIDs);
}

// The first match wins, so the order decides: color, link, code, and only then the length rules
// for a text without white space. The 9-character "user@host" is a credential by its length; a
// 40-character word is one only with an "@" or a backslash in it, and otherwise plain text.
ClipboardItemType ClipboardMonitor::classifyTextType(const QString& input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return ClipboardItemType::text;
    const qint64 characters = clipboardCharacterCount(text);

    if (text.startsWith(QLatin1Char('#'))) {
        const QStringView rest = QStringView(text).sliced(1);
        // The count includes the "#": "#1a2b3c" has 7 characters, which leaves 6. "#hello!" also
        // leaves 6, but "h" starts no hexadecimal number, so it goes on to the later checks.
        const qint64 restCharacters = characters - 1;
        if ((restCharacters == 3 || restCharacters == 6 || restCharacters == 8) && startsWithHexNumber(rest))
            return ClipboardItemType::color;
    }
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))) {
        const QUrl url(text, QUrl::StrictMode);
        if (url.isValid() && !url.host().isEmpty())
            return ClipboardItemType::link;
    }
    for (const char* marker : codeMarkers) {
        if (text.contains(QLatin1String(marker)))
            return ClipboardItemType::code;
    }
    const bool hasLineFeed = text.contains(QLatin1Char('\n'));
    if (hasLineFeed && text.contains(QLatin1Char('{')) && text.contains(QLatin1Char('}')))
        return ClipboardItemType::code;
    if (hasLineFeed && text.contains(QLatin1Char('<')) && text.contains(QLatin1String("/>")))
        return ClipboardItemType::code;
    for (const QChar c : text) {
        if (c.isSpace())
            return ClipboardItemType::text;
    }
    if (characters >= 2 && characters <= 30)
        return ClipboardItemType::credential;
    if (characters <= 64 && (text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char('@'))))
        return ClipboardItemType::credential;
    return ClipboardItemType::text;
}

// Needs at least one URL, which captureClipboard checks. plainText keeps the first path only,
// while the preview names them all, as in "2 Files: a.txt, b.txt", and charCount holds the number
// of files.
ClipboardItem ClipboardMonitor::fileItem(const QList<QUrl>& urls)
{
    ClipboardItem item;
    item.type = ClipboardItemType::file;
    item.plainText = clipboardFirstPath(urls.first());
    QStringList names;
    for (const QUrl& url : urls)
        names.append(clipboardLastPathComponent(url));
    item.previewText = urls.size() == 1
        ? QStringLiteral("File: ") + names.first()
        : QString::number(urls.size()) + QStringLiteral(" Files: ") + names.join(QStringLiteral(", "));
    item.fileURLs = urls;
    item.charCount = urls.size();
    return item;
}

ClipboardItem ClipboardMonitor::imageItem(QSize size, const std::optional<QByteArray>& png)
{
    ClipboardItem item;
    item.type = ClipboardItemType::image;
    item.previewText = QStringLiteral("Image (%1 \u00d7 %2 px)").arg(size.width()).arg(size.height());
    item.imageData = png;
    item.charCount = png ? png->size() : 0;
    return item;
}

// Runs on the capture queue, so it must not touch the monitor's state. Only plainText keeps the
// text as copied; type, preview and count come from the trimmed one: " hi there " is stored with
// its spaces, with "hi there" as preview and a count of 8.
std::optional<ClipboardItem> ClipboardMonitor::textItem(const QString& text, const std::optional<QByteArray>& rtf)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    ClipboardItem item;
    item.type = classifyTextType(trimmed);
    item.plainText = text;
    item.previewText = clipboardFirstCharacters(trimmed, previewCharacters).replace(QLatin1Char('\n'), QLatin1Char(' '));
    item.rtfData = rtf;
    if (item.type == ClipboardItemType::color)
        item.colorHex = trimmed;
    item.charCount = clipboardCharacterCount(trimmed);
    return item;
}

void ClipboardMonitor::poll()
{
    const qint64 count = m_deps.clipboard.changeCount();
    if (count == m_changeCount)
        return;
    // Taken over before the check for the monitor's own write, so that this write is not seen as
    // new at the next notice. The flag covers one changed count.
    m_changeCount = count;
    if (m_isProgrammaticPaste) {
        m_isProgrammaticPaste = false;
        return;
    }
    captureClipboard();
}

std::optional<FrontmostApplication> ClipboardMonitor::copiedBy(std::optional<FrontmostApplication> owner)
{
    // The program that copied is the clipboard's owner, not the window that
    // has the focus; where the owner cannot be told, the entry says nothing.
    if (!owner || owner->pid <= 0)
        return std::nullopt;
    // This program's own copies (a screenshot put on the clipboard) are its own.
    if (owner->pid == QCoreApplication::applicationPid()) {
        owner->localizedName = QStringLiteral("Quorvel");
        owner->bundleIdentifier = QStringLiteral("quorvel");
    }
    return owner;
}

// Two answers about the program are kept apart: source goes into the stored item, while guarded,
// which may be just the focused program, serves the ignore list and the sensitivity filter.
// Ignored programs are turned away before the clipboard is read, and the filter runs before
// anything is queued.
void ClipboardMonitor::captureClipboard()
{
    const std::optional<FrontmostApplication> source = copiedBy(m_deps.frontmost.clipboardOwner());
    // A program the user asked to ignore is left out whether it owns the copy
    // or, when the owner cannot be told, has the focus.
    const std::optional<FrontmostApplication> guarded = source ? source : m_deps.frontmost.frontmostApplication();
    const std::optional<QString> bundleID = guarded ? guarded->bundleIdentifier : std::nullopt;
    if (isAppIgnored(bundleID))
        return;
    ClipboardContent content = m_deps.clipboard.read();
    if (ClipboardZeroLeakFilter::isSensitive(bundleID, content.types, content.plainText))
        return;

    // One copy gives one item, even when it offers several forms: files come before an image, an
    // image before text.
    if (!content.urls.isEmpty()) {
        store([item = fileItem(content.urls)]() -> std::optional<ClipboardItem> { return item; }, source);
        return;
    }
    if (content.image) {
        // PNG encoding can take a while for a large screenshot: off the main thread.
        store([image = std::move(*content.image)]() -> std::optional<ClipboardItem> {
            const std::optional<QByteArray> png = image.encodePng ? image.encodePng() : std::nullopt;
            return imageItem(image.size, png);
        },
              source);
        return;
    }
    if (content.plainText) {
        // Counting characters and classifying a long text happen off the main thread too.
        if (content.plainText->trimmed().isEmpty())
            return;
        store([text = *content.plainText, rtf = content.rtfData] { return textItem(text, rtf); }, source);
    }
}

// The build runs on the m_captures queue, together with the save. The time is taken here, so a
// slow PNG encoding does not shift createdAt. The vault goes in as a plain pointer and has to
// outlive the queued work.
void ClipboardMonitor::store(std::function<std::optional<ClipboardItem>()> build,
                             const std::optional<FrontmostApplication>& source)
{
    const QPointer<ClipboardMonitor> self(this);
    const Date now = m_deps.clock();
    ClipboardVaultEngine* vault = &m_deps.vault;
    m_captures.post([self, build = std::move(build), source, now, vault] {
        std::optional<ClipboardItem> item = build();
        if (!item)
            return;
        item->id = QUuid::createUuid();
        item->createdAt = now;
        item->isPinned = false;
        if (source) {
            item->sourceAppName = source->localizedName;
            item->sourceAppBundleID = source->bundleIdentifier;
        }
        // Waiting here keeps the saves in capture order.
        const bool saved = vault->saveItem(*item).result();
        if (!saved)
            return;
        // Goes back to the application's thread, where self is tested and used. The monitor may be
        // gone by then, so the call is addressed to the application object and not to the monitor.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (!self)
                    return;
                self->m_deps.notifications.post(QString::fromLatin1(updatedNotification));
                emit self->vaultUpdated();
            },
            Qt::QueuedConnection);
    });
}

void ClipboardMonitor::copyOnly(const ClipboardItem& item, std::optional<bool> forcePlainText)
{
    // The argument beats the stored setting for this one write. Either way it only decides whether
    // rich text goes along; files and images are written the same.
    const bool plain = forcePlainText.value_or(m_pasteAsPlainText);
    ClipboardWrite write;
    switch (item.type) {
    case ClipboardItemType::file:
        if (item.fileURLs)
            write.urls = *item.fileURLs;
        break;
    case ClipboardItemType::image:
        if (item.imageData && !item.imageData->isEmpty())
            write.pngImage = item.imageData;
        break;
    case ClipboardItemType::text:
    case ClipboardItemType::credential:
    case ClipboardItemType::code:
    case ClipboardItemType::link:
    case ClipboardItemType::color:
        write.plainText = item.plainText;
        if (!plain)
            write.rtfData = item.rtfData;
        break;
    }
    // The write is one change of the clipboard, and the monitor's own.
    m_isProgrammaticPaste = true;
    m_deps.clipboard.write(write);
}

QString ClipboardMonitor::copiedOnlyNotice()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied — press Ctrl+V"));
}

// Each path writes the item to the clipboard first. A returned text means no paste was started and
// tells the user why or what to press; none means the paste was begun, and pasteFinished reports
// its outcome. An earlier paste still waiting is ended beforehand with pasteFinished(false).
std::optional<QString> ClipboardMonitor::pasteItem(const ClipboardItem& item,
                                                   const std::optional<FrontmostApplication>& target,
                                                   std::optional<bool> forcePlainText)
{
    if (m_pasteTarget)
        endPaste(false);
    copyOnly(item, forcePlainText);
    if (const auto reason = m_deps.frontmost.unavailableReason())
        return reason;
    if (!target)
        return copiedOnlyNotice();
    // Set before the first check, which does nothing without a target. Checking at once lets a
    // window that is already in front go on to the keystroke without waiting for a poll.
    m_pasteTarget = target;
    m_activationClock.start();
    m_deps.frontmost.activate(*target);
    checkActivation();
    return std::nullopt;
}

bool ClipboardMonitor::targetIsActive() const
{
    const auto front = m_deps.frontmost.frontmostApplication();
    // Windows are compared, not processes, so another window of the same program does not count.
    return m_pasteTarget && front && front->window == m_pasteTarget->window;
}

void ClipboardMonitor::checkActivation()
{
    if (!m_pasteTarget)
        return;
    if (targetIsActive()) {
        // Each further tick would restart m_pasteKeystroke and push the keystroke back.
        m_activationPoll.stop();
        m_pasteKeystroke.start();
    } else if (m_activationClock.elapsed() >= activationWaitMs) {
        endPaste(false);
    } else if (!m_activationPoll.isActive()) {
        m_activationPoll.start();
    }
}

void ClipboardMonitor::typePaste()
{
    // The user may have moved to another window during the short wait.
    if (!targetIsActive()) {
        endPaste(false);
        return;
    }
    endPaste(m_deps.frontmost.postPasteKeystroke());
}

// Ends a paste, typed or given up. The target is cleared before the signal, so a slot may call
// pasteItem again without that call ending this paste a second time.
void ClipboardMonitor::endPaste(bool typed)
{
    m_activationPoll.stop();
    m_pasteKeystroke.stop();
    m_pasteTarget.reset();
    emit pasteFinished(typed);
}

} // namespace quorvel
