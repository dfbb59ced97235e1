#pragma once

#include "Quorvel/Capture/ScreenshotEditorState.h"

#include "QuorvelKit/Foundation/MediaCompression.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

class ClipboardSource;
class OCREngine;
class SensitiveDataRedactor;

// The Studio's actions that hand the edited picture on or read it, for one
// opening: save, copy, pin, apply to the pin it came from, and the smart
// actions (redaction, text, codes). The picture is flattened (notes and
// frame drawn in) off the main thread for every result, and files are
// written off it too; outcomes come back to the editor's toast. Each smart
// action shows its button busy and "Reading text…" while its engine works,
// and a second press meanwhile does nothing. Made for each opening as a
// child of its state, so work still running when the editor goes reports
// nowhere. Main thread only.
class StudioActions : public QObject {
    Q_OBJECT
public:
    // How the user wants screenshots saved now.
    struct SaveChoice {
        bool compress = false;  // a smaller copy beside the opened file
        ImageCompressionFormat format = ImageCompressionFormat::heic; // resolved for this computer
        double quality = 0.82;
    };

    // The clipboard, the engines, pin, saveChoice and reveal are required:
    // the constructor throws std::logic_error when one is missing.
    struct Dependencies {
        ClipboardSource* clipboard = nullptr;
        const OCREngine* ocr = nullptr;
        const SensitiveDataRedactor* redactor = nullptr;
        std::function<void(const QImage&)> pin;
        // Writes a compressed copy as `folder`/`baseName`.<ext> or the next
        // free name and answers its path; throws an Error that says why not.
        std::function<QString(const QImage&, const QString& folder, const QString& baseName, ImageCompressionFormat,
                              double quality)>
            writeCompressed;
        std::function<SaveChoice()> saveChoice;
        // Shows a file in the file manager; `failed` gets why it could not.
        std::function<void(const QString& file, std::function<void(const QString&)> failed)> reveal;
        // Where the save of a pinned picture goes (it has no file of its
        // own): a folder and a base name without extension.
        std::function<std::pair<QString, QString>()> pinnedSaveTarget;
        // Asks over `window` whether `fileName` may be replaced (true: replace).
        std::function<bool(QWidget* window, const QString& fileName)> confirmReplace;
        // The Studio's window, for the question.
        std::function<QWidget*()> window;
        // Runs `work` off the main thread (default: the global thread pool).
        std::function<void(std::function<void()> work)> runInBackground;
    };

    // Where and how one save writes.
    struct SavePlan {
        enum class Kind {
            compressedCopy, // a new compressed file beside the opened one (or in the pinned pictures' folder)
            newPng,         // a new "name.png" that replaces nothing
            overwrite,      // PNG over the opened file
        };
        Kind kind = Kind::overwrite;
        QString folder;
        QString baseName;
        QString file; // the opened file, for an overwrite
        bool asks = false;

        bool operator==(const SavePlan&) const = default;
    };
    // The plan for a save of `originalURL` (`pinned`: a pinned picture's
    // copy) under `choice`; `replaceConfirmed`: this editing asked already.
    static SavePlan planSave(const QString& originalURL, bool pinned, const SaveChoice& choice,
                             const std::pair<QString, QString>& pinnedTarget, bool replaceConfirmed, bool fileExists);

    StudioActions(Dependencies dependencies, ScreenshotEditorState& state);
    ~StudioActions() override;

    // The actions for the state's editor (each held weakly).
    EditorActions actions();

    void saveImage();
    void copyImageToClipboard();
    void pinToScreen();
    void applyToPinnedImage();
    void revealSaved();
    void startRedaction();
    void startTextRecognition();
    void startBarcodeScan();

private:
    struct Snapshot {
        QImage base;
        QList<AnnotationItem> notes;
        CanvasBeautifierConfig frame;
    };
    Snapshot snapshot() const;
    // Flattens the snapshot off the main thread; `done` gets the picture
    // (none when it cannot be drawn) on the main thread while this exists.
    void flatten(std::function<void(std::optional<QImage>)> done);
    // `position`: where the history stood when the save began.
    void finishSave(const SavePlan& plan, const std::optional<QString>& written, const std::optional<QString>& failure,
                    int position);
    bool hasPixels();

    Dependencies m_deps;
    ScreenshotEditorState& m_state;
    // The user let the first save replace the opened file; later ones do not ask.
    bool m_replaceConfirmed = false;
};

} // namespace quorvel
