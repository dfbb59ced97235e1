#pragma once

#include "QuorvelKit/Platform/MovieMediaBackend.h"
#include "QuorvelKit/Platform/MoviePreviewPlayer.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLayout;
class QPushButton;
class QSlider;
class QStackedLayout;
class QToolButton;

namespace quorvel {

class ClipboardSource;
class RecordingPreviewSurface;

// What loading a recording found: its probe, whether it plays, or why it
// could not be read.
struct RecordingLoad {
    std::optional<MovieProbe> probe;
    bool playable = false;
    QString failure; // empty when the file was read
};

// The editor of a finished recording: a preview that plays the range to keep
// (two handles at least 0.2 s apart; moving one pauses on its picture), its
// volume, and the file's actions: copy it for a file manager, show it in its
// folder, move it to the Trash after asking, close. Main thread; loading and
// the Trash run off it.
class ScreenRecordingEditorView final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        // Blocks: runs off the main thread.
        std::function<RecordingLoad(const QString& file)> load;
        ClipboardSource* clipboard = nullptr;
        // Makes the preview's player; none: the preview shows what the file holds, without pictures.
        MoviePreviewPlayerFactory* players = nullptr;
        std::function<void(const QString& file)> reveal;
        // Moves the file to the Trash; blocks (off the main thread). Throws Error.
        std::function<void(const QString& file)> trash;
        // Asks before the file goes to the Trash; default: a message box.
        std::function<bool(QWidget* parent, const QString& fileName)> confirmDelete;
        // Writes the range of `source` at `output`; false when stopped; throws Error; blocks.
        using Export = std::function<bool(const QString& source, const QString& output, double start, double end,
                                          const std::function<void(double)>& progress,
                                          const std::function<bool()>& shouldStop)>;
        // As an MPEG-4 movie (MovieMediaBackend::exportTrimmedMP4); both exports are required.
        Export exportMP4;
        // As an animated GIF (MovieMediaBackend::exportAnimatedGIF).
        Export exportGIF;
        // Where to save (a save dialog, which has asked before an existing
        // file is replaced); none: cancelled. Default: a file dialog in Downloads.
        std::function<std::optional<QString>(QWidget* parent, const QString& suggestedName)> chooseDestination;
        // How long a finished export stays before the editor closes (ms).
        int closeAfterExportMs = 2000;
    };

    ScreenRecordingEditorView(Dependencies dependencies, QString file, std::function<void()> onClose,
                              QWidget* parent = nullptr);

    // "mm:ss.t": 75.34 → 01:15.3, 3725 → 62:05.0.
    static QString formatTime(double seconds);
    // The ranges of the two handles.
    struct Bounds {
        double startMin, startMax, endMin, endMax;
    };
    static Bounds trimBounds(double trimStart, double trimEnd, double totalDuration);

    double totalDuration() const { return m_total; }
    double trimStart() const { return m_trimStart; }
    double trimEnd() const { return m_trimEnd; }
    void setTrimStart(double seconds);
    void setTrimEnd(double seconds);
    QString previewText() const;
    QString feedback() const;
    bool isLoaded() const { return m_loaded; }

    // The preview. Playing runs from the start handle and stops at the end
    // handle; Play there starts again at the start handle.
    bool hasPlayer() const { return bool(m_player); }
    bool isPlaying() const { return m_playing; }
    double position() const { return m_position; }
    void togglePlayback();
    // 0…1; 0 or muted shows the crossed-out speaker.
    double audioVolume() const { return m_volume; }
    void setAudioVolume(double volume);
    bool isMuted() const { return m_muted; }
    void setMuted(bool muted);

    void copyToClipboard();
    void revealRecording();
    void deleteAfterAsking();
    // Asks where, then writes the range there through a file beside it,
    // which replaces the destination only once it is complete. The whole
    // recording, untrimmed, is copied as it is.
    void saveVideo();
    // The same for an animated GIF of the range.
    void exportGIF();
    void cancelExport();
    bool isExporting() const { return m_exporting; }
    // "Exporting Recording… 42%" while an export runs.
    QString exportText() const;
    // "Quorvel_Recording_2026-12-19_13.45.12.mp4" (or ".gif").
    static QString exportName(const QDateTime& when, const QString& suffix = QStringLiteral("mp4"));

signals:
    void loaded();
    // The preview shows a picture for the first time.
    void pictureShown();
    void exportFinished(bool written);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLayout* makePlaybackRow(QWidget* controls);
    void applyLoad(const RecordingLoad& load);
    void startPlayer();
    void stopPlayer();
    void playerFailed(const QString& reason);
    void playerMoved(double seconds);
    void seekPreview(double seconds);
    void refreshPlayback();
    void refreshTrim();
    void showFeedback(const QString& text, bool failure);
    enum class ExportKind { movie, gif };
    void startExport(ExportKind kind);
    void enableExports();

    Dependencies m_deps;
    QString m_file;
    std::function<void()> m_onClose;
    double m_total = 0;
    double m_trimStart = 0;
    double m_trimEnd = 1.0;
    bool m_loaded = false;
    std::unique_ptr<MoviePreviewPlayer> m_player;
    bool m_playing = false;
    double m_position = 0;
    // A seek to before the end handle not yet reported: a report from past
    // the end handle is then one from before the seek.
    bool m_seekPending = false;
    bool m_shownPicture = false;
    double m_volume = 1.0;
    bool m_muted = false;
    QWidget* m_previewArea = nullptr;
    QStackedLayout* m_previewPages = nullptr;
    RecordingPreviewSurface* m_surface = nullptr;
    QLabel* m_preview = nullptr;
    QPushButton* m_play = nullptr;
    QLabel* m_positionLabel = nullptr;
    QToolButton* m_speaker = nullptr;
    QSlider* m_volumeSlider = nullptr;
    QWidget* m_volumeGroup = nullptr;
    QWidget* m_audioBadge = nullptr;
    QWidget* m_trimRow = nullptr;
    QSlider* m_startSlider = nullptr;
    QSlider* m_endSlider = nullptr;
    QLabel* m_startLabel = nullptr;
    QLabel* m_endLabel = nullptr;
    QLabel* m_feedback = nullptr;
    QPushButton* m_gif = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_delete = nullptr;
    QWidget* m_exportCover = nullptr;
    QLabel* m_exportLabel = nullptr;
    bool m_exporting = false;
    std::shared_ptr<std::atomic_bool> m_cancelExport;
};

} // namespace quorvel
