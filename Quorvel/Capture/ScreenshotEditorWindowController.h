#pragma once

#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/ScreenshotEditorView.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

class ClipboardSource;
class ConfirmationSheet;
class ColorSampler;
class ColorSchemeSource;
class PopoverDismissGuard;
class StudioWindow;

// The Screenshot Studio's one window: 980 × 700 at first (at least 820 ×
// 560), centred once when it is made and later left where the user puts it,
// themed after the desktop's colour scheme, holding the popover open while it
// shows. Closing it only hides it; it is made on the first opening and kept
// for the rest of the process. Its editor (the picture, its history, what
// the canvas drew) goes when it closes: each opening puts a new editor in
// it, so nothing of an earlier editing survives; when that earlier editing still
// has unsaved edits, the user is asked first, naming its file. Closing the
// window with unsaved edits asks too: Save (the window closes once the save
// is written), Discard Edits, or Cancel, the default.
//
// A pinned picture opened here is written as a PNG (0600) into a private
// folder (0700), which the editor names as its file; that copy is removed
// when the editor closes or is replaced, and copies an earlier run left are
// removed when the controller is made. Main thread only.
class ScreenshotEditorWindowController : public QObject {
    Q_OBJECT
public:
    static constexpr QSize windowSize{980, 700};
    static constexpr QSize minimumWindowSize{820, 560};

    enum class CloseAnswer { save, discard, cancel };

    struct Dependencies {
        ColorSchemeSource& colorScheme;
        PopoverDismissGuard& dismissGuard;
        ClipboardSource& clipboard;
        // None: colours cannot be picked (the sampler's button is disabled).
        ColorSampler* colorSampler = nullptr;
        std::function<void(const QUrl&)> openURL;
        // The private folder for pinned pictures' copies.
        QString pinFolder;
        // Asks whether the edits of `fileName` may be discarded (true: go on);
        // default: a question over the window.
        std::function<bool(QWidget* window, const QString& fileName)> confirmDiscard;
        // Asks what becomes of the unsaved edits of `fileName` when the
        // window closes; default: the question of makeCloseQuestion().
        std::function<CloseAnswer(QWidget* window, const QString& fileName)> confirmClose;
        // The actions that hand the picture on, for each new editor (required).
        std::function<EditorActions(ScreenshotEditorState&)> makeActions;
        // Reads a picture file (a null image when it is none); default: Qt's readers.
        std::function<QImage(const QString& path)> readPicture;
        // Called once the editor of a closed window is gone (none: nothing),
        // to hand what it freed back to the system.
        std::function<void()> editorGone;
    };

    enum class OpenResult {
        opened,
        notAPicture,        // nothing shown
        keptEarlierEditing, // the user kept the editing that was open
    };

    explicit ScreenshotEditorWindowController(Dependencies dependencies, QObject* parent = nullptr);
    ~ScreenshotEditorWindowController() override;

    // Opens the editor on the picture in `imagePath`.
    OpenResult show(const QString& imagePath);
    // Opens the editor on a pinned picture under `title`; `onUpdate` takes the
    // edited picture back.
    OpenResult show(const QImage& pinnedImage, const QString& title, std::function<void(const QImage&)> onUpdate);
    // Hides the window and lets its editor go, asking nothing: the editing
    // has been handed on (to a pin) or given up.
    void close();
    // What closing the window by its frame does: true when it may close now.
    bool mayClose();

    // The question closing the window with unsaved edits asks, not shown yet:
    // "Save", "Discard Edits" (destructive) and "Cancel", the default and
    // what Escape answers.
    static std::unique_ptr<ConfirmationSheet> makeCloseQuestion(QWidget* window, const QString& fileName);
    // What the question was answered with.
    static CloseAnswer answerOf(const ConfirmationSheet& question);

    QWidget* window() const;
    bool isVisible() const;
    ScreenshotEditorView* editor() const { return m_editor; }
    ScreenshotEditorState* state() const;

    // The private folder pinned pictures go to by default: under the
    // session's runtime folder, else the temporary folder, one per user.
    static QString defaultPinFolder();
    // Removes the pinned-picture copies left in `folder`; how many went.
    static int sweepPinFolder(const QString& folder);

private:
    OpenResult open(QImage picture, const QString& file, const QString& title, std::function<void(const QImage&)> onUpdate);
    void makeWindow();
    void dropTemporaryCopy();
    // The window's editor goes once the events under way are done (they may
    // come from one of its own controls); `gone` runs after it went.
    void dropEditor(std::function<void()> gone);
    // The window was hidden: the editing goes with its pinned copy.
    void putAway();
    std::optional<QString> writePinCopy(const QImage& picture);
    // The editing as the questions name it: its file, or the pinned picture.
    static QString editingName(const ScreenshotEditorState& state);
    // Saves and closes the window once the save is written; a save that
    // does not begin or fails leaves it open.
    void saveThenClose(ScreenshotEditorState& state);

    Dependencies m_deps;
    std::unique_ptr<StudioWindow> m_window;
    QPointer<ScreenshotEditorView> m_editor;
    // The title is the studio's own, not one a pinned picture came with.
    bool m_titleFollowsLanguage = false;
    QString m_temporaryCopy;
};

} // namespace quorvel
