/*
 * Moves a recording through its stages by asking the engine for its state at each request, so no
 * second copy of that state is kept here. readyToStart() decides whether a request leads to
 * beginRecording() or to stopAndOpenEditor(). The stop is a chain of callbacks: the engine hands
 * over a movie, moveOutOfRuntimeFolder() places it, compressIfEnabled() may swap it for a smaller
 * one, and finish() opens it or shows a card. finishForShutdown() is a separate, blocking path
 * that shares the save folder, the naming and the move with that chain. Callbacks that may run
 * late hold a QPointer and check it before use.
 */
#include "Quorvel/Capture/ScreenRecorderHostController.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "Quorvel/Capture/RecordingMove.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/MediaFileOps.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <cerrno>
#include <cstring>

Q_LOGGING_CATEGORY(lcRecorderHost, "quorvel.app.recorder")

namespace quorvel {
namespace {

// How long the program's end waits at most for the recording to be finished.
constexpr std::chrono::seconds shutdownFinishDeadline{10};

} // namespace

ScreenRecorderHostController::ScreenRecorderHostController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // Where the recording stands, for the log.
    connect(&m_deps.engine, &ScreenRecorderEngine::stateChanged, this, [this] {
        // The state is read from the engine when the signal arrives. Whatever matches none of the
        // tests is logged as "failed", so a state added to RecordingState needs its own branch
        // here.
        const RecordingState& state = m_deps.engine.state();
        const char* name = state.is<RecordingState::Idle>()          ? "idle"
            : state.is<RecordingState::Countdown>()                  ? "countdown"
            : state.is<RecordingState::Recording>()                  ? "recording"
            : state.is<RecordingState::Paused>()                     ? "paused"
            : state.is<RecordingState::Processing>()                 ? "processing"
            : state.is<RecordingState::Compressing>()                ? "compressing"
            : state.is<RecordingState::Completed>()                  ? "completed"
                                                                     : "failed";
        // Compares the pointers of the literals, not their text. A change that stays within one
        // state, such as a tick of the countdown, yields the same literal and is not logged again.
        if (name != m_lastLogged) {
            m_lastLogged = name;
            if (const auto* failed = state.as<RecordingState::Failed>())
                qCDebug(lcRecorderHost) << "recorder state: failed:" << failed->message;
            else
                qCDebug(lcRecorderHost) << "recorder state:" << name;
        }
    });
    // No screen shared means no recording: the bar shown for it goes.
    connect(&m_deps.engine, &ScreenRecorderEngine::startDeclined, this, [this] {
        if (m_deps.hideControls)
            m_deps.hideControls();
    });
}

bool ScreenRecorderHostController::isUnderWay(const RecordingState& state)
{
    // A failed recording counts as under way: a request then goes to the stop, which can still
    // save what was written, instead of starting a new recording over it.
    return !state.is<RecordingState::Idle>() && !state.is<RecordingState::Completed>();
}

QString ScreenRecorderHostController::baseName(const QDateTime& when)
{
    // The C locale keeps the digits the same whatever the user's language. The quotes make "at"
    // literal text in the pattern, and dots stand in the time because a colon is not allowed in
    // file names on some file systems.
    return QStringLiteral("Quorvel Recording ") + QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"));
}

std::unique_ptr<ConfirmationSheet> ScreenRecorderHostController::makeAlert(const QString& title, const QString& text)
{
    auto box = std::make_unique<ConfirmationSheet>();
    box->setObjectName(QStringLiteral("recorderAlert"));
    box->setTone(ConfirmationSheet::Tone::warning);
    box->setWindowTitle(title);
    box->setQuestion(title);
    box->setDetail(text);
    // The one button is also the escape button, so Escape closes the window just as OK does.
    box->setEscapeButton(box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "OK")), ConfirmationSheet::Role::accept));
    return box;
}

double ScreenRecorderHostController::minimumSavingsFraction(qint64 percent)
{
    // Clamped before the division, so a stray setting cannot ask for more than half: 10 gives 0.1,
    // 75 gives 0.5 and -5 gives 0.
    return double(std::clamp<qint64>(percent, 0, 50)) / 100.0;
}

void ScreenRecorderHostController::startListening()
{
    if (m_isListening || !m_deps.notifications)
        return;
    // Set before observing, so a second call returns above. Without it each call would add an
    // observer, and one notification would start a recording and then stop it again.
    m_isListening = true;
    QPointer<ScreenRecorderHostController> self(this);
    m_deps.notifications->observe(QString::fromLatin1(toggleNotification), this, [self](const QVariantMap&) {
        // Never inline: the poster finishes first.
        QTimer::singleShot(0, self, [self] {
            if (self)
                self->toggleRecording(RecordingTarget::fullDisplay());
        });
    });
}

bool ScreenRecorderHostController::readyToStart()
{
    // This check has a side effect: it clears a completed recording. Call it only where a new
    // recording is really wanted; isUnderWay() is the question without consequences.
    const RecordingState& state = m_deps.engine.state();
    if (state.is<RecordingState::Idle>())
        return true;
    // A finished recording's file is the user's already; clearing the state
    // leaves it alone, so the new recording starts at once.
    if (state.is<RecordingState::Completed>()) {
        m_deps.engine.reset();
        return true;
    }
    // Counting down, recording, paused, processing, compressing and failed all end here, and the
    // caller has to stop first.
    return false;
}

void ScreenRecorderHostController::toggleRecording(const RecordingTarget& target)
{
    // A start happens within the call, while a stop is put off to the next turn of the event loop,
    // so the caller has returned before the bar is hidden and the engine is stopped.
    if (readyToStart()) {
        beginRecording(target);
        return;
    }
    QPointer<ScreenRecorderHostController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->stopAndOpenEditor();
    });
}

void ScreenRecorderHostController::startAreaRecording()
{
    if (!readyToStart()) {
        // The target does not matter here: the recorder is not ready, so toggleRecording() takes
        // its stop branch and ignores it.
        toggleRecording(RecordingTarget::fullDisplay());
        return;
    }
    if (!m_deps.pickArea)
        return;
    QPointer<ScreenRecorderHostController> self(this);
    m_deps.pickArea(
        [self](QRectF area, quint32 displayID) {
            // The picker may stay open for a long time, so the state is asked again when the area
            // arrives, not taken from the check before the picker was shown.
            if (!self || !self->readyToStart())
                return; // a recording began meanwhile: the area is dropped
            self->beginRecording(RecordingTarget::customArea(area, displayID));
        },
        [self](const QString& why) {
            if (!self)
                return;
            qCWarning(lcRecorderHost).noquote() << "no area recording:" << why;
            // An alert window, not a card, because the reason may be too long for a card.
            if (self->m_deps.alert)
                self->m_deps.alert(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cannot Record This Screen")), why);
        });
}

void ScreenRecorderHostController::beginRecording(const RecordingTarget& target)
{
    // Checked here as well because this method is public and can be called without going through
    // toggleRecording(). After toggleRecording() the second check changes nothing.
    if (!readyToStart())
        return;
    // Stays empty for a target that is neither a display nor an area; the bar then shows on the
    // main display.
    std::optional<quint32> display;
    if (const auto* d = target.as<RecordingTarget::Display>())
        display = d->id;
    else if (const auto* area = target.as<RecordingTarget::CustomArea>())
        display = area->displayID;
    if (const auto* area = target.as<RecordingTarget::CustomArea>())
        qCDebug(lcRecorderHost).noquote() << QStringLiteral("recording starts: area %1,%2 %3x%4 on display %5")
                                                 .arg(area->rect.x()).arg(area->rect.y())
                                                 .arg(area->rect.width()).arg(area->rect.height())
                                                 .arg(area->displayID.value_or(0));
    // The bar first, so the countdown shows from its first second.
    if (m_deps.showControls)
        m_deps.showControls(display);
    m_deps.engine.startRecording(target);
}

void ScreenRecorderHostController::stopAndOpenEditor(std::function<void()> done)
{
    const MediaCompressionPreferences preferences =
        m_deps.compressionPreferences ? m_deps.compressionPreferences() : MediaCompressionPreferences{};
    // Without re-encoding nothing is left to show, so the bar goes at once. With it the bar stays
    // until the final file is known, and the callback below hides it.
    if (!preferences.compressRecordingsAutomatically && m_deps.hideControls)
        m_deps.hideControls();
    // What a failed recording wrote is kept for the user: it is offered as a
    // finished one would be.
    std::optional<QString> partial;
    // Asked before stopRecording(), while the state still says that the recording failed, and
    // carried into the callback as a copy.
    if (m_deps.engine.state().is<RecordingState::Failed>())
        partial = m_deps.engine.partialMovieURL();
    QPointer<ScreenRecorderHostController> self(this);
    m_deps.engine.stopRecording([self, partial, done](std::optional<QString> movie) {
        if (!self)
            return;
        // A movie handed over by the stop wins. The partial one is used only when there is none
        // and the file is really on disk.
        if (!movie && partial && QFile::exists(*partial))
            movie = partial;
        // Nothing was recorded, so there is nothing to move or open. `done` still runs, as its
        // caller may be waiting for the end of the stop.
        if (!movie) {
            if (self->m_deps.hideControls)
                self->m_deps.hideControls();
            if (done)
                done();
            return;
        }
        // The move comes before the re-encoding, so the recording is already in the user's folder
        // if the re-encoding fails or the program ends meanwhile.
        const QString saved = self->moveOutOfRuntimeFolder(*movie);
        self->compressIfEnabled(saved, [self, done](const QString& file) {
            if (!self)
                return;
            if (self->m_deps.hideControls)
                self->m_deps.hideControls();
            // Runs also when nothing was re-encoded; the engine then gets the path of the moved
            // movie as the final one.
            self->m_deps.engine.finishCompressing(file);
            self->finish(file);
            if (done)
                done();
        });
    });
}

QString ScreenRecorderHostController::moveOutOfRuntimeFolder(const QString& movie)
{
    const QString folder = m_deps.saveDirectory ? m_deps.saveDirectory() : QString();
    // Answers the old path after telling the user, so the callers go on with a file that exists: a
    // failed move does not stop the recording from being re-encoded and opened.
    const auto keptWhereItIs = [&](const QString& why) {
        qCWarning(lcRecorderHost) << "the recording stays in" << movie << ":" << why;
        if (m_deps.headsUp)
            m_deps.headsUp->show({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording Not Moved")),
                                  kit::tr(QT_TRANSLATE_NOOP("Quorvel", "It stays in %@ until you log out: %@"),
                                          {QFileInfo(movie).path(), why}),
                                  QStringLiteral("exclamationmark.triangle.fill"), QColor(255, 149, 0), 6, {}});
        return movie;
    };
    if (folder.isEmpty())
        return keptWhereItIs(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no folder to save it in")));
    const RecordingMove move = RecordingMove::into(m_deps.files, movie, folder,
                                                   baseName(m_deps.now ? m_deps.now() : QDateTime::currentDateTime()));
    // A failed move carries an errno value, which becomes the reason on the card.
    return move.moved() ? move.destination : keptWhereItIs(QString::fromLocal8Bit(std::strerror(move.error)));
}

QStringList ScreenRecorderHostController::finishForShutdown()
{
    QStringList saved;
    const QString folder = m_deps.saveDirectory ? m_deps.saveDirectory() : QString();
    // Blocks for up to the deadline of ten seconds. moveOutOfRuntimeFolder() is not used for the
    // result, because it shows a card on failure.
    for (const QString& movie : m_deps.engine.finishForShutdown(shutdownFinishDeadline)) {
        // No window is touched and no card shown: the display may be gone already.
        const RecordingMove move =
            folder.isEmpty() ? RecordingMove{{}, ENOENT}
                             : RecordingMove::into(m_deps.files, movie, folder,
                                                   baseName(m_deps.now ? m_deps.now() : QDateTime::currentDateTime()));
        if (move.moved()) {
            qCInfo(lcRecorderHost) << "recording saved as the program ends:" << move.destination;
            saved.append(move.destination);
        } else {
            qCWarning(lcRecorderHost) << "the recording stays in" << movie << "for the next start:"
                                      << (folder.isEmpty() ? QStringLiteral("no folder to save it in")
                                                           : QString::fromLocal8Bit(std::strerror(move.error)));
        }
    }
    // Holds only the files that reached the save folder; one that could not be moved appears in
    // the log alone.
    return saved;
}

void ScreenRecorderHostController::compressIfEnabled(const QString& movie, std::function<void(QString)> then)
{
    const MediaCompressionPreferences preferences =
        m_deps.compressionPreferences ? m_deps.compressionPreferences() : MediaCompressionPreferences{};
    // `then` runs within this call when there is nothing to re-encode, but later from the event
    // loop otherwise. A caller must cope with both.
    if (!preferences.compressRecordingsAutomatically || !m_deps.compress || !m_deps.runInBackground) {
        then(movie);
        return;
    }
    m_deps.engine.beginCompressing();
    const double minimum = minimumSavingsFraction(preferences.minimumSavingsPercent);
    QPointer<ScreenRecorderHostController> self(this);
    // The job gets copies of all it needs, so the background thread does not read m_deps or the
    // preferences while the main thread may be using them.
    auto compress = m_deps.compress;
    const VideoCompressionPreset preset = preferences.videoPreset;
    const bool keepOriginals = preferences.keepOriginals;
    m_deps.runInBackground([self, compress, movie, preset, minimum, keepOriginals, then] {
        // Stays empty when the re-encoding throws, which the main thread below takes as a reason
        // to go on with the movie as it is.
        std::optional<MediaCompressionResult> result;
        try {
            result = compress(movie, preset, minimum, [self](const VideoCompressionProgress& report) {
                const double fraction = report.fractionCompleted;
                // The report arrives on the thread that re-encodes, so it is queued to the
                // controller's own thread, where the engine is used.
                QMetaObject::invokeMethod(
                    self, [self, fraction] {
                        if (self)
                            self->m_deps.engine.updateCompressionProgress(fraction);
                    },
                    Qt::QueuedConnection);
            });
        } catch (const Error& failure) {
            qCWarning(lcRecorderHost) << "re-encoding the recording failed:" << failure.what();
        }
        // Back to the controller's thread, as the card, the engine and `then` belong there.
        QMetaObject::invokeMethod(
            self, [self, result, movie, keepOriginals, then] {
                if (!self)
                    return;
                // Any outcome but `compressed` keeps the movie as it was, without a card.
                if (!result || result->outcome != MediaCompressionOutcome::compressed) {
                    then(movie);
                    return;
                }
                const MediaCompressionResult done = *result;
                if (self->m_deps.headsUp)
                    self->m_deps.headsUp->show({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording compressed")),
                                                done.savingsSummary(), QStringLiteral("arrow.down.circle.fill"),
                                                QColor(52, 199, 89), 4, [self, done] {
                                                    if (self && self->m_deps.reveal)
                                                        self->m_deps.reveal(done.outputURL);
                                                }});
                // The original goes only here, once a re-encoded file is known to exist, and
                // before `then` passes on the new path.
                if (!keepOriginals)
                    QFile::remove(movie);
                then(done.outputURL);
            },
            Qt::QueuedConnection);
    });
}

void ScreenRecorderHostController::finish(const QString& file)
{
    qCInfo(lcRecorderHost) << "recording saved:" << file;
    // Opening the recording replaces the card: the user sees the file itself, so the card is left
    // for a program without an opener.
    if (m_deps.openRecording) {
        m_deps.openRecording(file);
        return;
    }
    if (!m_deps.headsUp)
        return;
    QPointer<ScreenRecorderHostController> self(this);
    m_deps.headsUp->show({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording Saved")),
                          kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved to %@"), {QFileInfo(file).fileName()}),
                          QStringLiteral("record.circle"), QColor(255, 59, 48), 4, [self, file] {
                              if (self && self->m_deps.reveal)
                                  self->m_deps.reveal(file);
                          }});
}

} // namespace quorvel
