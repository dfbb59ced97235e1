/*
 * Runs the scans and Trash moves behind the largest-files list and keeps their outcome in one
 * value, m_data. Every change copies that value, edits the copy and passes it to setData(), which
 * tells listeners only when something differs. A confirmed requestTrash() leads to trash(), whose
 * answer removes the row, records an error, or, after a timeout, starts a timer in
 * followStillMoving() that polls until the file is gone or the checks run out. A successful rescan
 * replaces the rows and ends those polls.
 */
#include "Quorvel/Storage/LargeFilesState.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/TrashTimedOutError.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <limits>

// Defined in KeptWindow.cpp at global scope, so the declaration has to stay outside the namespace
// as well.
Q_DECLARE_LOGGING_CATEGORY(lcStorageWindows)

namespace quorvel {
namespace {

// Spaces and tabs at the ends only, as a search field's own white space.
QString trimmedQuery(const QString& query)
{
    // The two indexes close in from both ends and stop when they meet, so an all-blank query gives
    // an empty string. For " a b\t" start is 1 and end is 4, which leaves "a b"; the inner space
    // is kept.
    qsizetype start = 0;
    qsizetype end = query.size();
    const auto blank = [](QChar c) { return c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r'); };
    while (start < end && blank(query.at(start)))
        ++start;
    while (end > start && blank(query.at(end - 1)))
        --end;
    return query.mid(start, end - start);
}

// The error's own text, else a plain failure.
template <typename T>
std::optional<QString> failureOf(QFuture<T> future, bool* timedOut = nullptr)
{
    // waitForFinished() rethrows what the task threw, which turns the failure into text here. The
    // timeout has its own branch because its caller must tell a move that is still running from
    // one that was refused.
    try {
        future.waitForFinished();
    } catch (const TrashTimedOutError& error) {
        if (timedOut)
            *timedOut = true;
        return error.description();
    } catch (const Error& error) {
        return error.description();
    } catch (...) {
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cleaner could not finish."));
    }
    // A future cancelled without an exception does not throw above, so it is checked here; callers
    // read result() only when no failure comes back.
    if (future.isCanceled())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cleaner could not finish."));
    return std::nullopt;
}

} // namespace

LargeFilesState::LargeFilesState(LargeFilesServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_itemCap(m_services.itemCap)
{
}

LargeFilesState::~LargeFilesState() = default;

QList<LargeFileEntry> LargeFilesState::filtered(const QList<LargeFileEntry>& entries, bool onlyDisposable, const QString& query,
                                                const QString& home)
{
    const QString text = trimmedQuery(query);
    QList<LargeFileEntry> kept;
    for (const LargeFileEntry& entry : entries) {
        if (onlyDisposable && !entry.isProbablyDisposable)
            continue;
        // The query may match either the name or the path as displayed, in any case. An empty
        // query skips this test, so only the disposable switch filters.
        if (!text.isEmpty() && !entry.name().contains(text, Qt::CaseInsensitive)
            && !entry.displayPath(home).contains(text, Qt::CaseInsensitive))
            continue;
        kept.append(entry);
    }
    return kept;
}

QList<LargeFileEntry> LargeFilesState::filteredEntries() const
{
    return filtered(m_data.entries, m_data.onlyDisposable, m_data.searchQuery, m_services.home);
}

QString LargeFilesState::symbolName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A leading dot does not start an extension: ".db" has its dot at 0 and gets the plain
    // document symbol. "a.tar.gz" yields "gz", and "name." yields an empty extension, which is not
    // looked up.
    const QString extension = dot > 0 ? fileName.mid(dot + 1).toLower() : QString();
    static const std::pair<const char*, QStringList> table[] = {
        {"video.fill", {QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("mkv"), QStringLiteral("avi")}},
        {"music.note", {QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("wav"), QStringLiteral("flac")}},
        {"archivebox.fill", {QStringLiteral("zip"), QStringLiteral("tar"), QStringLiteral("gz"), QStringLiteral("dmg"),
                             QStringLiteral("pkg"), QStringLiteral("iso")}},
        {"cylinder.fill", {QStringLiteral("sqlite"), QStringLiteral("db"), QStringLiteral("sqlite3")}},
        {"cpu.fill", {QStringLiteral("onnx"), QStringLiteral("pt"), QStringLiteral("bin"), QStringLiteral("model")}},
    };
    if (!extension.isEmpty())
        for (const auto& [symbol, extensions] : table)
            if (extensions.contains(extension))
                return QLatin1String(symbol);
    return QStringLiteral("doc.fill");
}

void LargeFilesState::setData(const LargeFilesData& data)
{
    // An equal value ends here, so callers may set without checking first. The new value is stored
    // before the signal, so a slot that calls data() reads the new state.
    if (data == m_data)
        return;
    m_data = data;
    emit changed();
}

void LargeFilesState::setOnlyDisposable(bool on)
{
    LargeFilesData data = m_data;
    data.onlyDisposable = on;
    setData(data);
}

void LargeFilesState::setSearchQuery(const QString& query)
{
    LargeFilesData data = m_data;
    data.searchQuery = query;
    setData(data);
}

void LargeFilesState::goOn()
{
    if (!m_data.stoppedAfterItems || m_data.isScanning)
        return;
    // Ten times the cap, unless that would overflow: 30000 becomes 300000, then 3000000. The
    // raised cap stays in m_itemCap, so later plain rescans use it too.
    m_itemCap = m_itemCap > std::numeric_limits<quint64>::max() / 10 ? m_itemCap : m_itemCap * 10;
    qCDebug(lcStorageWindows) << "largest files go on: walks stop after" << m_itemCap << "items";
    rescan();
}

QString LargeFilesState::stoppedText() const
{
    // Empty during a scan, since the stored cap still belongs to the scan before it.
    if (!m_data.stoppedAfterItems || m_data.isScanning)
        return {};
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stopped after %@ items in a folder: larger files may be missing"),
                   {kit::locale().toString(qulonglong(*m_data.stoppedAfterItems))});
}

void LargeFilesState::rescan()
{
    // isScanning is set before the scan starts, so a second call made meanwhile returns here. The
    // previous entries stay in the data until the answer arrives.
    if (m_data.isScanning || !m_services.scan)
        return;
    LargeFilesData data = m_data;
    data.isScanning = true;
    data.errorMessage.reset();
    setData(data);
    const quint64 scan = ++m_newestScan;
    qCDebug(lcStorageWindows) << "largest files scan started";
    whenFinished(m_services.scan(m_itemCap), this, [this, scan](QFuture<LargeFileScan> future) {
        // An answer whose number is no longer the newest is dropped before it touches the data.
        if (scan != m_newestScan)
            return;
        const std::optional<QString> failure = failureOf(future);
        // Copied when the answer arrives, not when the scan began, so a query typed in between
        // survives.
        LargeFilesData next = m_data;
        next.isScanning = false;
        next.hasScanned = true;
        // On failure the old entries, the old cap notice and the running watches are kept; only
        // the message and the flags change.
        if (failure) {
            next.errorMessage = failure;
        } else {
            next.entries = future.result().files;
            next.stoppedAfterItems = future.result().stoppedAfterItems;
            // A rescan shows the files as they are now.
            next.stillMoving.clear();
            // The timers go together with stillMoving: one left running could later report a
            // failure for a row that was just refreshed. A file still in place is an ordinary row
            // again and can be sent to the Trash once more.
            qDeleteAll(m_watches);
            m_watches.clear();
        }
        qCDebug(lcStorageWindows).noquote() << "largest files scan finished:" << next.entries.size() << "files"
                                           << failure.value_or(QString());
        for (const LargeFileEntry& entry : next.entries)
            qCDebug(lcStorageWindows).noquote() << "largest file:" << entry.sizeBytes << entry.displayPath(m_services.home);
        setData(next);
    });
}

void LargeFilesState::reveal(const LargeFileEntry& entry)
{
    qCDebug(lcStorageWindows).noquote() << "revealing:" << entry.displayPath(m_services.home);
    if (m_services.reveal)
        m_services.reveal(entry.id);
}

void LargeFilesState::requestTrash(const LargeFileEntry& entry)
{
    // A file already on its way, or past its deadline, must not be sent a second time.
    if (m_data.moving.contains(entry.id) || m_data.stillMoving.contains(entry.id) || !m_services.moveToTrash)
        return;
    const CleanerQuestion question{
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash?")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This file (%@) will be moved safely to the Trash."), {Format::bytes(entry.sizeBytes)}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move '%@' to Trash"), {entry.name()}),
        {}};
    qCDebug(lcStorageWindows).noquote() << "asking:" << question.title << "|" << question.confirmText << "|" << question.message;
    // Asking may run an event loop in which this object is destroyed, so the pointer is checked
    // before trash() touches any member. Without an ask function the answer counts as no, and
    // nothing is moved.
    const QPointer<LargeFilesState> self(this);
    const bool confirmed = m_services.ask && m_services.ask(question);
    qCDebug(lcStorageWindows) << "answered:" << (confirmed ? "confirm" : "cancel");
    if (self && confirmed)
        trash(entry);
}

QString LargeFilesState::moveFailure(const LargeFileEntry& entry, const QString& description)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not move %@ to Trash: %@"), {entry.name(), description});
}

void LargeFilesState::trash(const LargeFileEntry& entry)
{
    LargeFilesData data = m_data;
    data.moving.insert(entry.id);
    setData(data);
    whenFinished(m_services.moveToTrash(entry.id), this, [this, entry](QFuture<void> future) {
        bool timedOut = false;
        const std::optional<QString> failure = failureOf(future, &timedOut);
        LargeFilesData next = m_data;
        next.moving.remove(entry.id);
        // The moving mark is cleared whatever the outcome; otherwise requestTrash() would refuse
        // this file from then on.
        setData(next);
        if (!failure) {
            qCDebug(lcStorageWindows).noquote() << "moved to the Trash:" << entry.displayPath(m_services.home);
            removeEntry(entry.id);
        } else if (timedOut) {
            followStillMoving(entry, *failure);
        } else {
            qCDebug(lcStorageWindows).noquote() << "move refused:" << *failure;
            next.errorMessage = moveFailure(entry, *failure);
            setData(next);
        }
    });
}

void LargeFilesState::followStillMoving(const LargeFileEntry& entry, const QString& timeout)
{
    qCDebug(lcStorageWindows).noquote() << "still moving to the Trash:" << entry.displayPath(m_services.home);
    LargeFilesData data = m_data;
    data.stillMoving.insert(entry.id);
    setData(data);
    // The move goes on by itself: the row goes when the file does, or, when
    // it is still there after every check, the move counts as failed.
    auto* watch = new QTimer(this);
    // At least 1 ms, because a zero interval would fire on every pass of the event loop. With the
    // defaults, 120 checks at 1000 ms give the move about two minutes more.
    watch->setInterval(std::max(1, m_services.stillMovingCheckMs));
    auto checks = std::make_shared<int>(0);
    // A leftover watch for the same path is replaced; with none, take() yields null and the delete
    // does nothing.
    delete m_watches.take(entry.id);
    m_watches.insert(entry.id, watch);
    connect(watch, &QTimer::timeout, this, [this, entry, timeout, checks, watch] {
        const bool gone = m_services.exists && !m_services.exists(entry.id);
        // A vanished file ends the watch at once without being counted. With a limit of 120, the
        // first 119 checks that still find it return here and the 120th goes on to report failure.
        // Without an exists function the file never counts as gone.
        if (!gone && ++*checks < m_services.stillMovingChecks)
            return;
        // Taken out of the hash so that a finishing rescan cannot delete the timer a second time,
        // and deleted later because its own timeout signal is still being delivered.
        m_watches.remove(entry.id);
        watch->deleteLater();
        LargeFilesData next = m_data;
        next.stillMoving.remove(entry.id);
        if (!gone)
            next.errorMessage = moveFailure(entry, timeout);
        setData(next);
        if (gone) {
            qCDebug(lcStorageWindows).noquote() << "moved to the Trash late:" << entry.displayPath(m_services.home);
            removeEntry(entry.id);
        }
    });
    watch->start();
}

void LargeFilesState::removeEntry(const QString& id)
{
    LargeFilesData data = m_data;
    // Matches by id, and an id no longer listed, as after a rescan, changes nothing, so setData()
    // stays silent.
    data.entries.removeIf([&id](const LargeFileEntry& e) { return e.id == id; });
    setData(data);
}

} // namespace quorvel
