#pragma once

#include "Quorvel/Capture/CanvasGeometry.h"

#include "QuorvelKit/Capture/AnnotationColor.h"
#include "QuorvelKit/Capture/AnnotationItem.h"
#include "QuorvelKit/Capture/AnnotationTool.h"
#include "QuorvelKit/Capture/BarcodeResult.h"
#include "QuorvelKit/Capture/CanvasBeautifierConfig.h"
#include "QuorvelKit/Platform/ColorSampler.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class AnnotationUndoManager;
class EditorHistory;
class ScreenshotEditorState;

// The Studio's actions that hand the edited picture on or read it (save,
// copy, pin, redaction, text and code recognition). Every one is required
// (applyToPin for a pinned picture only): the state refuses a set with one
// missing, so a wiring mistake fails when the editor is made.
struct EditorActions {
    std::function<void()> redact;
    std::function<void()> recognizeText;
    std::function<void()> scanCodes;
    std::function<void()> pinToScreen;
    std::function<void()> save;
    std::function<void()> copyImage;
    // Hands the edited picture back to the pin it came from (a pinned picture only).
    std::function<void()> applyToPin;
    // Shows the last saved file in the file manager.
    std::function<void()> revealSaved;
};

// One opening of the Screenshot Studio: the picture, its notes with their
// undo history, the tool and style of the next note, the ruler, the drag in
// progress, the text entry, the beautifier's frame and the toast. Every
// opening makes a new state, so nothing of it survives into the next one.
// The views only read it and call its operations; it never touches a widget.
//
// Coordinates: view space (points of the canvas) for the drag, the ruler and
// the text card's place; image space (pixels of the picture) for every note.
// Main thread only.
class ScreenshotEditorState : public QObject {
    Q_OBJECT
public:
    static constexpr int toastMs = 2200;
    static constexpr double smallestFontSize = 10;
    static constexpr double largestFontSize = 48;
    static constexpr double fontSizeStep = 2;
    static constexpr QPointF duplicateOffset{20, 20};
    static constexpr QSizeF newNoteSize{140, 36};
    // A note counts as hit within this many pixels around its bounds.
    static constexpr double hitSlop = 10;
    // A move this short (pixels) records no step.
    static constexpr double smallestMove = 1;

    // What the editor was opened on.
    struct Opening {
        QString originalURL;  // the file; saving writes over it or beside it
        QImage baseImage;     // the picture under the notes
        // Ends the editing (closes the window).
        std::function<void()> onClose;
        // Set when a pinned picture was opened: the edited picture goes back to it.
        std::function<void(const QImage&)> onUpdatePinnedImage;
    };

    // What the editor calls outside itself; an empty one is not available.
    struct Services {
        // The screen's colour sampler.
        std::function<void(std::function<void(ColorPick)>)> pickColor;
        // Puts text on the clipboard.
        std::function<void(const QString&)> copyText;
        // Hands a web address to the desktop's browser.
        std::function<void(const QUrl&)> openURL;
        // Runs `work` once after `ms` milliseconds on the main thread, unless
        // `context` is gone by then (default: a single-shot timer).
        std::function<void(int ms, QObject* context, std::function<void()> work)> schedule;
    };

    ScreenshotEditorState(Opening opening, Services services, QObject* parent = nullptr);
    ~ScreenshotEditorState() override;

    // ---- The opening and the picture.
    const QString& originalURL() const { return m_opening.originalURL; }
    bool isPinnedPicture() const { return bool(m_opening.onUpdatePinnedImage); }
    const Opening& opening() const { return m_opening; }
    const QImage& baseImage() const { return m_baseImage; }
    // The picture's bitmap, or a blank 1 × 1 one when it has none.
    QImage baseCGImage() const;
    // A change of the pixels alone (a redaction): one step of the history.
    void replacePicture(const QImage& picture);
    // Counts every change of the picture (turns, their undo and redo,
    // replacements), so work begun on one picture can tell it changed.
    quint64 pictureGeneration() const { return m_pictureGeneration; }

    // ---- Notes and history.
    const QList<AnnotationItem>& notes() const;
    AnnotationUndoManager& undoManager() { return *m_notes; }
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // Edits that closing or replacing the editor would lose: the history
    // moved since the opening or the last save.
    bool hasUnsavedEdits() const;
    // Where the history stands now, for a save that begins.
    int historyPosition() const;
    // A save of the history as it stood at `position` has been written.
    void markSaved(int position);
    std::optional<AnnotationItem> note(const QUuid& id) const;

    // ---- Tool and style (toolbar and options row).
    AnnotationTool activeTool() const { return m_activeTool; }
    void chooseTool(AnnotationTool tool);
    const AnnotationColor& activeColor() const { return m_activeColor; }
    void setActiveColor(const AnnotationColor& color);
    AnnotationStrokeWidth strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(AnnotationStrokeWidth width);
    bool isShapeFilled() const { return m_shapeFilled; }
    void setShapeFilled(bool filled);
    double textFontSize() const { return m_textFontSize; }
    qint64 nextStepNumber() const { return m_nextStepNumber; }
    const std::optional<AnnotationColor>& sampledColor() const { return m_sampledColor; }
    const CanvasBeautifierConfig& beautifierConfig() const { return m_beautifier; }
    void setBeautifierConfig(const CanvasBeautifierConfig& config);

    // Removes every note (one step when there were any), restarts the step
    // numbers at 1 and takes the ruler away.
    void clearAllAnnotations();
    // Turns the picture and its notes a quarter clockwise (one step) and takes the ruler away.
    void rotateClockwise();
    // Opens the screen's colour sampler; the picked colour becomes the active one.
    void openColorSampler();
    bool canSampleColors() const { return bool(m_services.pickColor); }
    // A colour picked with the sampler (none: the pick was cancelled).
    void applySampledColor(const ColorPick& pick);
    // Copies the sampled colour's hexadecimal text.
    void copySampledColorHex(const AnnotationColor& color);

    // ---- The canvas's drag (23.109). The start location is the press's.
    void handleDragChanged(QPointF location, QPointF startLocation, const CanvasGeometry& geometry);
    void handleDragEnded(QPointF location, QPointF startLocation, const CanvasGeometry& geometry);
    // The most recently added note whose bounds, grown by hitSlop, hold the point.
    std::optional<AnnotationItem> hitTestAnnotation(QPointF imagePoint) const;
    const std::optional<QPointF>& dragStart() const { return m_dragStart; }
    const std::optional<QPointF>& dragCurrent() const { return m_dragCurrent; }
    const QList<QPointF>& activePoints() const { return m_activePoints; }
    bool isDraggingAnnotation() const { return m_draggingAnnotation; }
    const std::optional<QPointF>& rulerStart() const { return m_rulerStart; }
    const std::optional<QPointF>& rulerEnd() const { return m_rulerEnd; }

    // ---- Selection and its bar (23.110, 23.113).
    const std::optional<QUuid>& selectedAnnotationID() const { return m_selected; }
    // The selected note while it is in the list.
    std::optional<AnnotationItem> selectedNote() const;
    void deleteSelectedAnnotation();
    void deleteAnnotation(const QUuid& id);
    void duplicateAnnotation(const AnnotationItem& item);
    void recolor(const AnnotationItem& item, const AnnotationColor& color);
    void decreaseFontSize(const AnnotationItem& item);
    void increaseFontSize(const AnnotationItem& item);

    // ---- Text entry (23.113).
    bool isEnteringText() const { return m_enteringText; }
    const std::optional<QUuid>& editingAnnotationID() const { return m_editing; }
    const QString& textInputBuffer() const { return m_textBuffer; }
    void setTextInputBuffer(const QString& text);
    QPointF textPlacementScreenPoint() const { return m_textPlacementScreen; }
    QPointF textPlacementImagePoint() const { return m_textPlacementImage; }
    void beginEditingText(const AnnotationItem& note, const CanvasGeometry& geometry);
    void commitTextEntry();
    void cancelTextEntry();

    // ---- Toast, busy flags and results the actions report.
    const std::optional<QString>& toastMessage() const { return m_toast; }
    // Shows `text` for toastMs; each call's clear removes whatever shows then.
    void showToast(const QString& text);
    // Shows `text` while work runs: the clears of earlier toasts leave it,
    // the next toast (the work's outcome) replaces it.
    void showProgress(const QString& text);
    bool isRedacting() const { return m_redacting; }
    void setRedacting(bool busy);
    bool isScanningOCR() const { return m_scanningOCR; }
    void setScanningOCR(bool busy);
    bool isScanningCodes() const { return m_scanningCodes; }
    void setScanningCodes(bool busy);
    bool isSaving() const { return m_saving; }
    void setSaving(bool busy);
    const std::optional<QString>& savedURL() const { return m_savedURL; }
    void setSavedURL(const QString& file);
    // Presents a code the scan found (the barcode alert).
    void presentBarcode(const BarcodeResult& code);
    const std::optional<BarcodeResult>& detectedBarcode() const { return m_barcode; }
    // The barcode alert's buttons.
    void copyBarcodePayload(const QString& payload);
    void openBarcodeURL(const QUrl& url);

    // ---- The actions of the program that hand the picture on.
    const EditorActions& actions() const { return m_actions; }
    // Throws std::logic_error when one of the actions is missing.
    void setActions(EditorActions actions);
    // Throws std::logic_error unless setActions() was given every action.
    void requireActions() const;

signals:
    // Something the views show changed.
    void changed();
    // The notes changed (the preview follows).
    void notesChanged();
    // The picture changed (a turn, its undo or redo, a redaction).
    void pictureChanged();
    void beautifierChanged();
    void toastChanged();
    // A code to present in the barcode alert.
    void barcodeDetected();

private:
    void setPicture(const QImage& picture);
    void resetDragState();
    void openTextEntryAt(QPointF screenPoint, QPointF imagePoint);
    void closeTextEntry();
    void stepFontSize(const AnnotationItem& item, double delta);

    Opening m_opening;
    Services m_services;
    EditorActions m_actions;
    bool m_hasActions = false;
    QImage m_baseImage;
    std::unique_ptr<AnnotationUndoManager> m_notes;
    std::unique_ptr<EditorHistory> m_history;

    AnnotationTool m_activeTool = AnnotationTool::select;
    AnnotationColor m_activeColor = AnnotationColor::Named::red;
    AnnotationStrokeWidth m_strokeWidth = AnnotationStrokeWidth::medium;
    bool m_shapeFilled = false;
    double m_textFontSize = 16;
    qint64 m_nextStepNumber = 1;
    CanvasBeautifierConfig m_beautifier = CanvasBeautifierConfig::standard();
    std::optional<AnnotationColor> m_sampledColor;
    std::optional<QPointF> m_rulerStart;
    std::optional<QPointF> m_rulerEnd;

    std::optional<QPointF> m_dragStart;
    std::optional<QPointF> m_dragCurrent;
    QList<QPointF> m_activePoints;
    std::optional<QUuid> m_selected;
    std::optional<QUuid> m_editing;
    bool m_draggingAnnotation = false;
    QPointF m_dragAnnotationStartImage;
    std::optional<AnnotationItem> m_dragAnnotationOriginal;
    QList<AnnotationItem> m_dragPreSnapshot;

    bool m_enteringText = false;
    QString m_textBuffer;
    QPointF m_textPlacementScreen;
    QPointF m_textPlacementImage;

    std::optional<QString> m_toast;
    bool m_toastIsProgress = false;
    bool m_redacting = false;
    bool m_scanningOCR = false;
    bool m_scanningCodes = false;
    bool m_saving = false;
    quint64 m_pictureGeneration = 0;
    std::optional<QString> m_savedURL;
    std::optional<BarcodeResult> m_barcode;
};

} // namespace quorvel
