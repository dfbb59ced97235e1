/*
 * Holds the uninstaller's data and drives the services that list, search, reset, uninstall and
 * quit applications. A change is made on a copy of m_data and published through set(), which emits
 * changed() when something differs. Long work runs as futures whose answers come back through
 * whenFinished(); listings and file searches carry serial numbers so that an overtaken answer can
 * be dropped. Reset and uninstall share one path: check, ask the user, try to quit the
 * application, call the engine, report, and let rescanAfter() read the list again and look on disk
 * for what stayed behind.
 */
#include "Quorvel/Cleaner/UninstallerState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QPromise>

#include <memory>

#include <sys/stat.h>

namespace quorvel {
namespace {

// A future's value, or none when the work failed or went away.
template <typename T>
std::optional<T> valueOf(QFuture<T> future)
{
    // Meant for futures that have already finished, as in the whenFinished() handlers here, where
    // the wait returns at once. An exception from the work is thrown again by the wait and becomes
    // none, as do a cancelled future and one without a result.
    try {
        future.waitForFinished();
        if (future.isCanceled() || future.resultCount() < 1)
            return std::nullopt;
        return future.result();
    } catch (...) {
        return std::nullopt;
    }
}

// Names that will land in the Trash as applications of their own (an
// AppImage, a desktop entry), which the sentinel must not take for the
// user's doing.
QStringList trashNamesOf(const QList<AssociatedFileEntry>& rows)
{
    // File names without their folders, since the folder no longer applies once an item is in the
    // Trash: "/opt/apps/Tool.AppImage" gives "Tool.AppImage". Unticked rows are left out because
    // they stay where they are.
    QStringList names;
    for (const AssociatedFileEntry& row : rows) {
        if (row.isSelected)
            names.append(QFileInfo(row.path()).fileName());
    }
    return names;
}

} // namespace

// Starts no work; the first listing waits for loadIfNeeded() or scanInstalledApps(). The question
// and the feedback may be left unset: without the question reset and uninstall do nothing, without
// the feedback they run and report nothing.
UninstallerState::UninstallerState(UninstallerServices services, Ask ask, Feedback feedback, QString homeFolder,
                                   QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_ask(std::move(ask))
    , m_feedback(std::move(feedback))
    , m_home(std::move(homeFolder))
{
}

// The services may supply a clock of their own; otherwise the real time is used.
Date UninstallerState::now() const
{
    return m_services.now ? m_services.now() : Date::now();
}

// Equal data sends no signal, which ends loops such as a closing sheet calling closeInspector()
// again. The new value is stored before the signal, so a slot reads it through data(). A slot may
// call set() in turn, so take a fresh copy of m_data afterwards instead of reusing an old one.
void UninstallerState::set(const UninstallerData& value)
{
    if (value == m_data)
        return;
    m_data = value;
    emit changed();
}

// Can be called repeatedly: it does nothing while applications are known or a listing runs. After
// a listing that failed or came back empty, it tries again.
void UninstallerState::loadIfNeeded()
{
    if (hasEngine() && m_data.installedApps.isEmpty() && !m_data.isScanningApps)
        scanInstalledApps();
}

void UninstallerState::scanInstalledApps()
{
    if (!hasEngine())
        return;
    // The counter is shared with the file search, while m_listRequest and m_discoveryRequest each
    // remember their own latest number. Say a listing gets 1, a search 2 and a new listing 3: the
    // answer to 1 is dropped because m_listRequest is now 3, and the answer to 2 still counts.
    const quint64 request = ++m_serial;
    m_listRequest = request;
    // The known applications stay in the copy, so a rescan keeps the earlier rows until the new
    // ones arrive.
    UninstallerData data = m_data;
    data.isScanningApps = true;
    data.listedSoFar = 0;
    set(data);
    // The count so far, posted to the main thread; a later listing's or a
    // finished one's count is not shown.
    const QPointer<UninstallerState> self(this);
    // The callback itself does no more than post; the state is looked at in the posted function,
    // on the main thread, where it may already be gone.
    auto listed = [self, request](int count) {
        postToMain([self, request, count] {
            if (!self || request != self->m_listRequest || !self->m_data.isScanningApps)
                return;
            UninstallerData data = self->m_data;
            data.listedSoFar = count;
            self->set(data);
        });
    };
    whenFinished(m_services.listInstalledApps(std::move(listed)), this,
                 [this, request](const QFuture<std::optional<QList<InstalledAppEntry>>>& future) {
                     if (request != m_listRequest)
                         return;
                     // Two layers of none: the outer one means the work failed or was cancelled,
                     // the inner one that the service gave no list. Both count as unreadable. An
                     // empty list is a proper answer and does not.
                     const std::optional<std::optional<QList<InstalledAppEntry>>> answer = valueOf(future);
                     UninstallerData data = m_data;
                     data.isScanningApps = false;
                     data.listedSoFar = 0;
                     data.hasScannedApps = true;
                     data.catalogueUnreadable = !answer || !answer->has_value();
                     // Without a list the earlier applications are kept, so one failed rescan does
                     // not empty the section.
                     if (answer && answer->has_value()) {
                         data.installedApps = **answer;
                         for (const InstalledAppEntry& app : data.installedApps) {
                             if (!app.isSystemApp)
                                 qCDebug(lcCleanerTab).noquote() << "listed:" << app.name << app.version;
                         }
                     }
                     qCDebug(lcCleanerTab).noquote()
                         << "applications listed:"
                         << (data.catalogueUnreadable ? QStringLiteral("unreadable") : QString::number(data.installedApps.size()));
                     set(data);
                 });
}

// Stores the query and leaves installedApps whole. This and the setters below record a choice, and
// the view does the filtering and sorting, so clearing a filter needs no new listing.
void UninstallerState::setSearchQuery(const QString& query)
{
    UninstallerData data = m_data;
    data.appSearchQuery = query;
    set(data);
}

void UninstallerState::setSortOption(AppSortOption option)
{
    UninstallerData data = m_data;
    data.sortOption = option;
    set(data);
}

// None stands for all architectures; the source filter below follows the same rule.
void UninstallerState::setArchFilter(std::optional<AppArchitecture> architecture)
{
    UninstallerData data = m_data;
    data.selectedArchFilter = architecture;
    set(data);
}

void UninstallerState::setSourceFilter(std::optional<AppSource> source)
{
    UninstallerData data = m_data;
    data.selectedSourceFilter = source;
    set(data);
}

void UninstallerState::toggleUnusedOnly()
{
    UninstallerData data = m_data;
    data.showOnlyUnusedApps = !data.showOnlyUnusedApps;
    set(data);
}

// Opens the inspector at once with its search marked as running, and fills in the files when the
// service answers. The application is stored as a copy, so a later listing does not change it by
// itself.
void UninstallerState::selectUninstallerApp(const InstalledAppEntry& application)
{
    qCDebug(lcCleanerTab).noquote() << "inspecting" << application.name;
    UninstallerData data = m_data;
    data.selectedApp = application;
    data.showsAppInspector = true;
    data.isScanningAssociatedFiles = true;
    // The rows of the app shown before are never offered for this one.
    data.appAssociatedFiles.clear();
    data.failedRows.clear();
    set(data);
    if (!m_services.findAssociatedFiles)
        return;
    // Choosing a second application while the first is still being searched makes the first number
    // out of date, so its files cannot appear under the second name.
    const quint64 request = ++m_serial;
    m_discoveryRequest = request;
    whenFinished(m_services.findAssociatedFiles(application), this,
                 [this, request](const QFuture<QList<AssociatedFileEntry>>& future) {
                     if (request != m_discoveryRequest)
                         return;
                     UninstallerData data = m_data;
                     // A failed search reads as no files. Nothing is ticked then, so neither reset
                     // nor uninstall will start.
                     data.appAssociatedFiles = valueOf(future).value_or(QList<AssociatedFileEntry>());
                     data.isScanningAssociatedFiles = false;
                     qCDebug(lcCleanerTab) << "associated files found:" << data.appAssociatedFiles.size();
                     set(data);
                 });
}

// An id that matches no row leaves the copy equal to m_data, and set() sends no signal.
void UninstallerState::toggleAssociatedFile(const QString& id)
{
    UninstallerData data = m_data;
    for (AssociatedFileEntry& entry : data.appAssociatedFiles) {
        if (entry.id == id) {
            entry.isSelected = !entry.isSelected;
            qCDebug(lcCleanerTab).noquote() << "file ticked:" << cleaner::tildePath(id, m_home) << entry.isSelected;
        }
    }
    set(data);
}

// Clears the flag and nothing else. A reset or uninstall under way goes on with its own copies of
// the application and its files, and choosing an application again starts with a fresh search.
void UninstallerState::closeInspector()
{
    UninstallerData data = m_data;
    data.showsAppInspector = false;
    set(data);
}

// Adds up the ticked rows whatever their type, the application's own included.
quint64 UninstallerState::selectedBytes() const
{
    quint64 total = 0;
    for (const AssociatedFileEntry& entry : m_data.appAssociatedFiles) {
        if (entry.isSelected)
            total += entry.sizeBytes;
    }
    return total;
}

// Also counts the application's own row, unlike tickedDataRows(): with that row alone ticked an
// uninstall can go ahead, while a reset has nothing to do.
int UninstallerState::selectedCount() const
{
    return int(std::count_if(m_data.appAssociatedFiles.cbegin(), m_data.appAssociatedFiles.cend(),
                             [](const AssociatedFileEntry& entry) { return entry.isSelected; }));
}

// Leaves out the application itself even when it is ticked, which is what keeps it installed
// through a reset.
QList<AssociatedFileEntry> UninstallerState::tickedDataRows() const
{
    QList<AssociatedFileEntry> rows;
    for (const AssociatedFileEntry& entry : m_data.appAssociatedFiles) {
        if (entry.isSelected && entry.type != AssociatedFileType::appBinary)
            rows.append(entry);
    }
    return rows;
}

// One line for each ticked row, so callers can pass a list with unticked rows in it. The three
// texts go into a single arg() call, which fills the places in one pass; with chained calls a file
// name containing "%2" would be taken for a place to fill.
QString UninstallerState::describeRows(const QList<AssociatedFileEntry>& rows) const
{
    QStringList lines;
    for (const AssociatedFileEntry& row : rows) {
        if (row.isSelected)
            lines.append(QStringLiteral("• %1 — %2 (%3)")
                             .arg(row.name, Format::bytes(row.sizeBytes), cleaner::tildePath(row.path(), m_home)));
    }
    return lines.join(QLatin1Char('\n'));
}

// Starts when an application is chosen, the service exists, no reset or uninstall is running and
// the file search is over; otherwise it returns without a word. The rows are copied before the
// question, so what the user agrees to is what is sent.
void UninstallerState::resetSelectedApp()
{
    if (!m_data.selectedApp || !m_services.resetApp || m_data.isResettingApp || m_data.isUninstalling
        || m_data.isScanningAssociatedFiles)
        return;
    const QList<AssociatedFileEntry> rows = tickedDataRows();
    // An empty list would have the engine look for the files afresh and take
    // its own choice: with nothing ticked, nothing is sent.
    if (rows.isEmpty()) {
        qCDebug(lcCleanerTab) << "reset with nothing ticked: nothing to do";
        return;
    }
    InstalledAppEntry application = *m_data.selectedApp;
    CleanerQuestion question;
    question.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reset %@?"), {application.name});
    question.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "These items of %@ go to the Trash; the application stays installed:"),
                               {application.name})
                       + QStringLiteral("\n\n") + describeRows(rows);
    question.cancelText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    question.confirmText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reset App"));
    // Without someone to ask, the answer counts as no. The question comes before any flag is set,
    // so a refusal leaves the state as it was.
    if (!m_ask || !m_ask(question))
        return;
    // The engine gets the ticked rows in place of whatever list the entry carried.
    application.associatedFiles = rows;
    UninstallerData data = m_data;
    // Blocks a second reset or an uninstall until rescanAfter() clears it.
    data.isResettingApp = true;
    set(data);
    QPointer<UninstallerState> self(this);
    // Without a quit service the future stays default constructed, and isValid() tells that case
    // apart below.
    const QFuture<bool> quit = m_services.quitApp ? m_services.quitApp(application, forceQuitQuestion(application.name))
                                                  : QFuture<bool>();
    const auto reset = [this, application] {
        whenFinished(m_services.resetApp(application), this, [this, application](const QFuture<quint64>& future) {
            const cleanerAnswer::Answer<quint64> answer = cleanerAnswer::take(future);
            const quint64 freed = answer.value.value_or(0);
            qCDebug(lcCleanerTab) << "reset freed" << freed;
            // Reset gives its bytes as the second argument, uninstall as the first, and the other
            // one is none. A reset that freed 4096 reports none, 4096, none; a failed one reports
            // none, 0 and the failure.
            if (m_feedback)
                m_feedback(std::nullopt, freed, answer.value ? std::nullopt : std::optional(answer.failure));
            rescanAfter([](UninstallerData& d) { d.isResettingApp = false; }, application.associatedFiles);
        });
    };
    // The reset begins once the attempt to quit has finished, or right away when there was no
    // attempt.
    if (quit.isValid())
        whenFinished(quit, this, [reset](const QFuture<bool>&) { reset(); });
    else
        reset();
}

// Same course as resetSelectedApp(), with two differences: the application's own row may be among
// the files, and at least one row of any type has to be ticked.
void UninstallerState::uninstallSelectedApp()
{
    if (!m_data.selectedApp || !m_services.uninstallApp || m_data.isResettingApp || m_data.isUninstalling
        || m_data.isScanningAssociatedFiles || selectedCount() == 0)
        return;
    const InstalledAppEntry application = *m_data.selectedApp;
    // The full list, unticked rows included, with the ticks as they stand now. describeRows(),
    // trashNamesOf() and rescanAfter() skip the unticked ones themselves.
    const QList<AssociatedFileEntry> files = m_data.appAssociatedFiles;
    CleanerQuestion question;
    question.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move %@ to the Trash?"), {application.name});
    question.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "These items go to the Trash:")) + QStringLiteral("\n\n")
                       + describeRows(files);
    question.cancelText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    question.confirmText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash"));
    if (!m_ask || !m_ask(question))
        return;
    // Told before anything is moved, so the names are known by the time the items turn up in the
    // Trash. A refused question never gets this far.
    if (m_services.noteTrashedByUninstaller) {
        for (const QString& name : trashNamesOf(files))
            m_services.noteTrashedByUninstaller(name);
    }
    UninstallerData data = m_data;
    data.isUninstalling = true;
    set(data);
    const QFuture<bool> quit = m_services.quitApp ? m_services.quitApp(application, forceQuitQuestion(application.name))
                                                  : QFuture<bool>();
    const auto uninstall = [this, application, files] {
        whenFinished(m_services.uninstallApp(application, files), this, [this, files](const QFuture<quint64>& future) {
            const cleanerAnswer::Answer<quint64> answer = cleanerAnswer::take(future);
            const quint64 freed = answer.value.value_or(0);
            qCDebug(lcCleanerTab) << "uninstall freed" << freed;
            if (m_feedback)
                m_feedback(freed, std::nullopt, answer.value ? std::nullopt : std::optional(answer.failure));
            rescanAfter([](UninstallerData& d) { d.isUninstalling = false; }, files);
        });
    };
    if (quit.isValid())
        whenFinished(quit, this, [uninstall](const QFuture<bool>&) { uninstall(); });
    else
        uninstall();
}

// Ends a reset or uninstall. apply clears the busy flag on the same copy that takes the new list
// and the leftover rows, so viewers see one change and not a moment with the flag off and old rows
// on show.
void UninstallerState::rescanAfter(std::function<void(UninstallerData&)> apply, QList<AssociatedFileEntry> moved)
{
    // Without a fresh list the known applications stay, and the check on disk is made all the
    // same.
    const auto finish = [this, apply, moved](std::optional<QList<InstalledAppEntry>> fresh) {
        UninstallerData data = m_data;
        if (fresh)
            data.installedApps = *fresh;
        apply(data);
        // What was ticked and is still in its place did not go: its row stays, saying so.
        QList<AssociatedFileEntry> remaining;
        data.failedRows.clear();
        // The disk decides, not the engine's answer. With A ticked and gone, B ticked and still
        // there, and C unticked, the list shrinks to B with its note. lstat() looks at a link
        // itself, so a link whose target has vanished still counts as in place.
        for (const AssociatedFileEntry& row : moved) {
            struct stat status{};
            if (!row.isSelected || row.path().isEmpty()
                || ::lstat(QFile::encodeName(row.path()).constData(), &status) != 0)
                continue;
            remaining.append(row);
            data.failedRows.insert(row.id, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Still in place: it could not be moved to the Trash")));
        }
        // With nothing left over, the sheet closes and the choice is forgotten. Otherwise the
        // sheet's rows become the leftovers, still ticked, so another try acts on just those.
        if (remaining.isEmpty()) {
            data.showsAppInspector = false;
            data.selectedApp.reset();
        } else {
            qCDebug(lcCleanerTab) << "rows still in place:" << remaining.size();
            data.appAssociatedFiles = remaining;
        }
        set(data);
    };
    if (!hasEngine()) {
        finish(std::nullopt);
        return;
    }
    m_listRequest = ++m_serial;
    whenFinished(m_services.listInstalledApps({}), this,
                 [finish](const QFuture<std::optional<QList<InstalledAppEntry>>>& future) {
                     const auto answer = valueOf(future);
                     finish(answer && answer->has_value() ? std::optional(**answer) : std::nullopt);
                 });
}

// Quits without moving anything, then lists again so that the running mark follows what happened.
// The new listing is made whether or not the application ended.
void UninstallerState::quitSelectedApp()
{
    if (!m_data.selectedApp || !m_services.quitApp)
        return;
    const InstalledAppEntry application = *m_data.selectedApp;
    whenFinished(m_services.quitApp(application, forceQuitQuestion(application.name)), this,
                 [this, id = application.id](const QFuture<bool>&) {
                     if (!hasEngine())
                         return;
                     whenFinished(m_services.listInstalledApps({}), this,
                                  [this, id](const QFuture<std::optional<QList<InstalledAppEntry>>>& future) {
                                      const auto answer = valueOf(future);
                                      // No usable list: the data stays as it was.
                                      if (!answer || !answer->has_value())
                                          return;
                                      UninstallerData data = m_data;
                                      data.installedApps = **answer;
                                      // selectedApp is a copy, so the new list does not reach it;
                                      // the entry with the same id has to be put in its place for
                                      // the inspector to see the new running state. If the id is
                                      // no longer listed, the former copy stays.
                                      for (const InstalledAppEntry& fresh : data.installedApps) {
                                          if (fresh.id == id) {
                                              data.selectedApp = fresh;
                                              break;
                                          }
                                      }
                                      set(data);
                                  });
                 });
}

// The second step, for an application that did not end when asked. Without someone to ask, the
// answer is no and nothing is forced.
bool UninstallerState::askForceQuit(const QString& name)
{
    CleanerQuestion question;
    question.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Force Quit %@?"), {name});
    question.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ did not quit when asked. Forcing it to end loses anything it has not saved."),
                               {name});
    question.cancelText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    question.confirmText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Force Quit"));
    return m_ask && m_ask(question);
}

std::function<bool()> UninstallerState::forceQuitQuestion(const QString& name)
{
    // Called on a worker thread, which waits for the answer; the question is
    // queued to the main thread, which never waits on the worker. When this
    // state goes first, the queued question is dropped, its promise ends
    // unanswered and the answer is no.
    QPointer<UninstallerState> self(this);
    return [self, name]() -> bool {
        // Shared because both this function and the queued one need the promise, and a QPromise
        // can be moved but not copied.
        auto answer = std::make_shared<QPromise<bool>>();
        QFuture<bool> future = answer->future();
        answer->start();
        QObject* context = self.data();
        if (!context)
            return false;
        // The state is the context of the call, so Qt discards the queued function, and the
        // reference to the promise it holds, if the state is destroyed first.
        QMetaObject::invokeMethod(
            context,
            [self, name, answer] {
                answer->addResult(self && self->askForceQuit(name));
                answer->finish();
            },
            Qt::QueuedConnection);
        // Gives up this thread's hold on the promise, leaving the queued function with the last
        // one. If that function is discarded, the promise is destroyed, which cancels and finishes
        // the future. Keeping the reference here would leave the wait below without an end.
        answer.reset();
        future.waitForFinished();
        // A future that ended unanswered has no result, and asking it for one would be an error,
        // so the count is tested first.
        return future.resultCount() > 0 && future.result();
    };
}

} // namespace quorvel
