/*
 * Finds movies left in the recorder's folder, cuts each to its playable length, moves it to the
 * save folder and tells the user. The main thread reads the settings, lists the movies and asks
 * for the save folder, a background job does the file work, and a queued call brings the outcomes
 * back for telling. Files saved as the last run ended take a shorter path: tellAtNextStart stores
 * their paths, and recoverLeftovers reads them back and tells of them first.
 */
#include "Quorvel/Capture/RecordingRecovery.h"

#include "Quorvel/Capture/RecordingMove.h"
#include "Quorvel/Capture/ScreenRecorderHostController.h"

#include "QuorvelKit/Capture/FragmentedMovieExtent.h"
#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/MediaFileOps.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>

#include <cstring>

Q_LOGGING_CATEGORY(lcRecordingRecovery, "quorvel.app.recorder.recovery")

namespace quorvel {
namespace {

// How long the card about a recording stays.
constexpr double cardSeconds = 8;

// What became of one movie left in the recordings folder.
struct Leftover {
    QString movie;
    QString savedAs; // set when it was recovered
};

// Cuts `movie` to what plays and moves it into `folder`; removes it when it
// holds nothing to play, and leaves alone a file that is no movie of the
// recorder's. Off the main thread.
Leftover recover(MediaFileOps& files, const QString& movie, const QString& folder)
{
    // With savedAs left empty, each early return below means that the user is told nothing.
    Leftover outcome{movie, {}};
    // When the recording last wrote, before the cut below changes it.
    const QDateTime lastWritten = QFileInfo(movie).lastModified();
    QFile file(movie);
    // Opened for writing as well as reading because the cut below resizes this same file.
    if (!file.open(QIODevice::ReadWrite)) {
        qCWarning(lcRecordingRecovery) << "a recording left behind cannot be read:" << movie << file.errorString();
        return outcome;
    }
    const FragmentedMovieExtent extent = FragmentedMovieExtent::of(file);
    if (!extent.holdsPictures()) {
        file.close();
        // A movie box without pictures, or an empty file, marks a recording that stopped before
        // anything playable was written. Other content may not be the recorder's, so it is kept.
        if (extent.hasMovieBox || QFileInfo(movie).size() == 0) {
            qCInfo(lcRecordingRecovery) << "a recording left behind holds nothing to play; removed:" << movie;
            files.remove(movie);
        } else {
            qCWarning(lcRecordingRecovery) << "a file in the recordings folder is no movie that plays; left:" << movie;
        }
        return outcome;
    }
    // The fragment being written when the program ended never got whole.
    if (extent.playableBytes < file.size() && !file.resize(extent.playableBytes))
        qCWarning(lcRecordingRecovery) << "the unfinished end of" << movie << "stays:" << file.errorString();
    // Closed before the move, which opens the movie again by its path.
    file.close();
    // The movie has been cut by now but keeps its name and place, so a later start can find it
    // again and move it then.
    if (folder.isEmpty()) {
        qCWarning(lcRecordingRecovery) << "no folder to save the recording left behind in; it stays:" << movie;
        return outcome;
    }
    // The name comes from the time of the last write, so two movies last written in the same
    // second ask for the same one; the second then becomes "… (recovered) 2".
    const RecordingMove move =
        RecordingMove::into(files, movie, folder, RecordingRecovery::recoveredBaseName(lastWritten));
    if (move.moved())
        outcome.savedAs = move.destination;
    else
        qCWarning(lcRecordingRecovery) << "the recording left behind stays in" << movie << ":"
                                       << QString::fromLocal8Bit(std::strerror(move.error));
    return outcome;
}

} // namespace

// The dependencies hold references to the file operations and the settings, so both must outlive
// this object.
RecordingRecovery::RecordingRecovery(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

QString RecordingRecovery::recoveredBaseName(const QDateTime& when)
{
    return ScreenRecorderHostController::baseName(when) + QStringLiteral(" (recovered)");
}

void RecordingRecovery::tellAtNextStart(const QStringList& files)
{
    if (files.isEmpty())
        return;
    // Added to what is already stored, so files from an earlier end that were not told of yet are
    // kept.
    QStringList pending = m_deps.settings.stringList(QString::fromLatin1(savedAtEndKey));
    pending.append(files);
    m_deps.settings.setValue(QString::fromLatin1(savedAtEndKey), pending);
    m_deps.settings.synchronize();
}

void RecordingRecovery::recoverLeftovers(std::function<void()> done)
{
    // What the last run saved as it ended, while it still is where it was saved.
    const QString key = QString::fromLatin1(savedAtEndKey);
    // Read before the key is removed below. The removal is written out before any telling, so a
    // run that ends halfway does not tell of the same files again at the next start.
    const QStringList savedAtEnd = m_deps.settings.stringList(key);
    if (m_deps.settings.hasStoredValue(key)) {
        m_deps.settings.remove(key);
        m_deps.settings.synchronize();
    }
    // A file that was moved or deleted since is passed over, as its card would have nothing to
    // show.
    for (const QString& file : savedAtEnd)
        if (QFileInfo::exists(file))
            tell(Kind::savedAtEnd, file);

    // The movies there are now; the next recording's is made later.
    QStringList movies;
    if (!m_deps.recordingsFolder.isEmpty()) {
        // Only the recorder's own name pattern is taken, and links are left out, so that a cut
        // never reaches through one to a file elsewhere. Sorting by name fixes the order of
        // recovery and of telling.
        const QFileInfoList found = QDir(m_deps.recordingsFolder)
                                        .entryInfoList({QStringLiteral("Quorvel_Recording_*.mov")},
                                                       QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
        for (const QFileInfo& info : found)
            movies.append(info.absoluteFilePath());
    }
    qCDebug(lcRecordingRecovery) << "recordings left behind:" << movies.size();
    // With nothing to recover, or no way to run a job, done runs here, before this method returns;
    // otherwise it runs later, from the queued call.
    if (movies.isEmpty() || !m_deps.runInBackground) {
        if (done)
            done();
        return;
    }
    // Asked for on the main thread; the job gets only the resulting path. Without a callback the
    // path is empty, and recover then leaves the movies where they are.
    const QString folder = m_deps.saveDirectory ? m_deps.saveDirectory() : QString();
    QPointer<RecordingRecovery> self(this);
    // The job reaches the file operations through this pointer and not through the object, so they
    // must live until the job ends.
    MediaFileOps* files = &m_deps.files;
    m_deps.runInBackground([self, files, movies, folder, done] {
        QList<Leftover> outcomes;
        for (const QString& movie : movies)
            outcomes.append(recover(*files, movie, folder));
        // Runs on this object's thread once every movie has been handled. Qt drops a queued call
        // whose object is destroyed first, so self needs no check inside, and done does not run in
        // that case.
        QMetaObject::invokeMethod(
            self, [self, outcomes, done] {
                for (const Leftover& outcome : outcomes) {
                    if (outcome.savedAs.isEmpty())
                        continue;
                    qCInfo(lcRecordingRecovery) << "recording recovered:" << outcome.savedAs;
                    self->tell(Kind::recovered, outcome.savedAs);
                }
                if (done)
                    done();
            },
            Qt::QueuedConnection);
    });
}

void RecordingRecovery::tell(Kind kind, const QString& file)
{
    const QString name = QFileInfo(file).fileName();
    const bool recovered = kind == Kind::recovered;
    const QString title = recovered ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording Recovered"))
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording Saved"));
    qCInfo(lcRecordingRecovery).noquote() << QStringLiteral("the user is told: %1: %2").arg(title, name);
    if (m_deps.notifier) {
        UserNotificationRequest request;
        // The identifier differs by file name, so two recordings make two notifications, while the
        // thread identifier is the same for both.
        request.identifier = QStringLiteral("quorvel.recording.") + name;
        request.threadIdentifier = QStringLiteral("quorvel.recordings");
        request.title = title;
        request.body = recovered
            ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel ended while it was recording. What it recorded is saved as %@."),
                      {name})
            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel quit while it was recording. The recording is saved as %@."),
                      {name});
        request.playsDefaultSound = false;
        m_deps.notifier->add(request);
    }
    if (m_deps.headsUp) {
        QPointer<RecordingRecovery> self(this);
        // The card can be clicked after this object is gone, hence the guarded pointer; without a
        // reveal callback the click does nothing.
        m_deps.headsUp->show({title, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved to %@"), {name}),
                              QStringLiteral("record.circle"), QColor(255, 59, 48), cardSeconds, [self, file] {
                                  if (self && self->m_deps.reveal)
                                      self->m_deps.reveal(file);
                              }});
    }
}

} // namespace quorvel
