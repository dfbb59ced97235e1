#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace quorvel {

class HeadsUpPresenter;
class MediaFileOps;
class Settings;
class UserNotifier;

// The recordings the user has not heard of yet when the program starts:
// - those a run could not finish (killed, crashed, the power gone), left in
//   the recorder's private folder, which logout empties: each is cut to what
//   plays (FragmentedMovieExtent) and moved into the save folder under a name
//   that says it was recovered; one with nothing to play is removed, one that
//   is no movie of the recorder's is left alone;
// - those the last run saved as it ended (finishForShutdown of the host),
//   kept in the settings until then.
// The user is told once of each, by a desktop notification (which stays in
// the desktop's list) and by the heads-up card, whose click shows the file.
// Main thread; the movies are read, cut and copied off it.
class RecordingRecovery final : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        MediaFileOps& files;
        Settings& settings;
        // The recorder's private folder (ScreenRecorderEngine::recordingFolder); empty: none.
        QString recordingsFolder;
        std::function<QString()> saveDirectory;
        std::function<void(std::function<void()>)> runInBackground;
        // Either may be absent.
        std::shared_ptr<UserNotifier> notifier;
        HeadsUpPresenter* headsUp = nullptr;
        std::function<void(const QString& file)> reveal;
    };

    explicit RecordingRecovery(Dependencies dependencies, QObject* parent = nullptr);

    // At start, before a recording can begin (a movie made later is not
    // taken): recovers what the last runs left and tells the user of it and
    // of what was saved as the last run ended. `done`, when given, runs on
    // the main thread once all is told.
    void recoverLeftovers(std::function<void()> done = {});
    // As the program ends: `files` were saved for the user, who hears of them
    // at the next start. Written at once, as the program may end right after.
    void tellAtNextStart(const QStringList& files);

    // "Quorvel Recording 2026-12-19 at 13.45.12 (recovered)", from when the
    // recording last wrote.
    static QString recoveredBaseName(const QDateTime& when);

    // Files saved as the program ended, not told of yet.
    static constexpr const char* savedAtEndKey = "quorvel.recorder.savedAsTheProgramEnded";

private:
    enum class Kind { recovered, savedAtEnd };
    void tell(Kind kind, const QString& file);

    Dependencies m_deps;
};

} // namespace quorvel
