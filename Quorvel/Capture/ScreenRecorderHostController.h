#pragma once

#include "QuorvelKit/Capture/RecordingTarget.h"
#include "QuorvelKit/Foundation/MediaCompression.h"
#include "QuorvelKit/Capture/VideoCompressionProgress.h"

#include <QDateTime>
#include <QObject>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>


namespace quorvel {

class ConfirmationSheet;
class HeadsUpPresenter;
class MediaFileOps;
class NotificationCenter;
class ScreenRecorderEngine;
struct RecordingState;

// Runs one screen recording from the request to the saved file: a request
// (the tray, the shortcut, the quick toggles, "Quorvel.ToggleScreenRecorder")
// starts the recorder from idle or stops the recording under way; the
// controls bar shows before the recorder starts; an area recording asks the
// area picker first. The stop moves the finished movie out of the private
// runtime folder (emptied at logout) into the screenshot folder under a name
// the user can find, re-encodes it when the user asked for that, and opens
// it; the program's end saves the recording under way the same way. The
// recorder's state is the only record of where a recording stands.
// Main thread.
class ScreenRecorderHostController final : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        ScreenRecorderEngine& engine;
        NotificationCenter* notifications = nullptr;
        std::function<MediaCompressionPreferences()> compressionPreferences;
        // Re-encodes a movie; blocks, so it runs through `runInBackground`.
        // Throws MediaCompressionFailure.
        std::function<MediaCompressionResult(const QString& movie, VideoCompressionPreset preset, double minimumSavings,
                                             const VideoCompressionProgressCallback& progress)>
            compress;
        std::function<void(std::function<void()>)> runInBackground;
        HeadsUpPresenter* headsUp = nullptr;
        std::function<void(const QString& file)> reveal;
        // The folder finished recordings are moved to (the screenshot folder).
        std::function<QString()> saveDirectory;
        MediaFileOps& files;
        std::function<QDateTime()> now;
        // The controls bar: shown on a display (none: the main one), hidden.
        std::function<void(std::optional<quint32> displayID)> showControls;
        std::function<void()> hideControls;
        // Shows the area picker; `confirmed` gets the area (points, from the
        // display's top-left corner) and the display it was drawn on;
        // `unavailable` why no picker showed (no display of the recorder is
        // that screen).
        std::function<void(std::function<void(QRectF area, quint32 displayID)> confirmed,
                           std::function<void(const QString& why)> unavailable)>
            pickArea;
        // Opens the finished recording; none: a card tells where it was saved.
        std::function<void(const QString& file)> openRecording;
        // Tells the user what needs reading whole (a window of its own, not a
        // card that cuts a long text): a title and the text.
        std::function<void(const QString& title, const QString& text)> alert;
    };

    explicit ScreenRecorderHostController(Dependencies dependencies, QObject* parent = nullptr);

    // Observes "Quorvel.ToggleScreenRecorder" (once, however often called).
    void startListening();
    // From idle (or a finished recording) starts recording `target`;
    // otherwise stops the recording under way.
    void toggleRecording(const RecordingTarget& target);
    // From idle shows the area picker and records the confirmed area;
    // otherwise stops the recording under way.
    void startAreaRecording();
    // Starts recording `target` when the recorder can start; nothing otherwise.
    void beginRecording(const RecordingTarget& target);
    // Stops the recorder, saves and re-encodes the movie and opens it; the
    // bar is hidden at the end. `done` runs when everything is settled.
    void stopAndOpenEditor(std::function<void()> done = {});
    // The program is ending and its event loop no longer runs: the recording
    // under way is finished as a stop finishes it and moved into the save
    // folder under its usual name, here and now, without a window touched or
    // a card shown. Answers the files saved, for the user to hear of at the
    // next start. Nothing is re-encoded or opened.
    QStringList finishForShutdown();

    // Whether a tray entry offers "Stop Recording": the recorder counts down,
    // records, pauses, finishes or re-encodes, or shows a failed start.
    static bool isUnderWay(const RecordingState& state);
    // "Quorvel Recording 2026-12-19 at 13.45.12".
    static QString baseName(const QDateTime& when);
    // 0 … 0.5 from a percent.
    static double minimumSavingsFraction(qint64 percent);
    // The window `alert` shows, not shown yet: the title, the text in full, plain, with OK.
    static std::unique_ptr<ConfirmationSheet> makeAlert(const QString& title, const QString& text);

    static constexpr const char* toggleNotification = "Quorvel.ToggleScreenRecorder";

private:
    // Moves a movie of the runtime folder into the save folder, the name made
    // unique; on failure the movie stays and a card says where.
    QString moveOutOfRuntimeFolder(const QString& movie);
    void compressIfEnabled(const QString& movie, std::function<void(QString)> then);
    void finish(const QString& file);
    // A finished or failed recording is cleared before a new one starts.
    bool readyToStart();

    Dependencies m_deps;
    bool m_isListening = false;
    const char* m_lastLogged = nullptr;
};

} // namespace quorvel
