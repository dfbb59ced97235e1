#pragma once

#include "QuorvelKit/Platform/MovieMediaBackend.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;

namespace quorvel {

class ClipboardSource;

// What loading a recording found: its probe, whether it plays, or why it
// could not be read.
struct RecordingLoad {
    std::optional<MovieProbe> probe;
    bool playable = false;
    QString failure; // empty when the file was read
};

// The editor of a finished recording: what the file holds, the range to
// keep (two handles at least 0.2 s apart), and the file's actions: copy it
// for a file manager, show it in its folder, move it to the Trash after
// asking, close. Main thread; loading and the Trash run off it.
class ScreenRecordingEditorView final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        // Blocks: runs off the main thread.
        std::function<RecordingLoad(const QString& file)> load;
        ClipboardSource* clipboard = nullptr;
        std::function<void(const QString& file)> reveal;
        // Moves the file to the Trash; blocks (off the main thread). Throws Error.
        std::function<void(const QString& file)> trash;
        // Asks before the file goes to the Trash; default: a message box.
        std::function<bool(QWidget* parent, const QString& fileName)> confirmDelete;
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

    void copyToClipboard();
    void revealRecording();
    void deleteAfterAsking();

signals:
    void loaded();

private:
    void applyLoad(const RecordingLoad& load);
    void refreshTrim();
    void showFeedback(const QString& text, bool failure);

    Dependencies m_deps;
    QString m_file;
    std::function<void()> m_onClose;
    double m_total = 0;
    double m_trimStart = 0;
    double m_trimEnd = 1.0;
    bool m_loaded = false;
    QLabel* m_preview = nullptr;
    QWidget* m_trimRow = nullptr;
    QSlider* m_startSlider = nullptr;
    QSlider* m_endSlider = nullptr;
    QLabel* m_startLabel = nullptr;
    QLabel* m_endLabel = nullptr;
    QLabel* m_feedback = nullptr;
    QPushButton* m_gif = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_delete = nullptr;
};

// The editor's one window: each recording opened replaces the one shown;
// closing only hides it. Main thread.
class ScreenRecordingEditorWindowController final {
public:
    explicit ScreenRecordingEditorWindowController(ScreenRecordingEditorView::Dependencies dependencies);
    ~ScreenRecordingEditorWindowController();

    void show(const QString& file);
    QWidget* window() const { return m_window; }
    ScreenRecordingEditorView* view() const { return m_view; }

private:
    ScreenRecordingEditorView::Dependencies m_deps;
    QPointer<QWidget> m_window;
    QPointer<ScreenRecordingEditorView> m_view;
};

} // namespace quorvel
