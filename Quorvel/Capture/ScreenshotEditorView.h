#pragma once

#include <QWidget>

#include <memory>
#include <tuple>

namespace quorvel {

class EditorActionBar;
class EditorCanvas;
class EditorOptionsRow;
class EditorPreviewRenderer;
class EditorToast;
class EditorToolbar;
class ScreenshotEditorState;

// The Screenshot Studio for one opening, in four bands: the tools, the
// options of the next note, the canvas, and the action bar; with the toast
// over them and the barcode alert when a scan finds a code. It owns the
// opening's state and its preview renderer, and redraws the preview when
// the notes, the picture or the frame change. Keys: Ctrl+R turns the
// picture, Ctrl+T pins it, Ctrl+S saves, Ctrl+C copies, Ctrl+Return applies it
// to its pin (each when available), Delete (or Backspace) removes the
// selected note, Ctrl+Z and Shift+Ctrl+Z undo and redo.
class ScreenshotEditorView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize minimumViewSize{820, 560};

    explicit ScreenshotEditorView(std::unique_ptr<ScreenshotEditorState> state, QWidget* parent = nullptr);
    ~ScreenshotEditorView() override;

    ScreenshotEditorState& state() const { return *m_state; }
    EditorPreviewRenderer& preview() const { return *m_preview; }
    EditorToolbar* toolbar() const { return m_toolbar; }
    EditorOptionsRow* optionsRow() const { return m_options; }
    EditorCanvas* canvas() const { return m_canvas; }
    EditorActionBar* actionBar() const { return m_actionBar; }
    EditorToast* toast() const { return m_toast; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The toolbar, the options row, the canvas, the action bar and the toast
    // over the state, in place of any made before.
    void buildRows();
    void refreshPreview();

    std::unique_ptr<ScreenshotEditorState> m_state;
    std::unique_ptr<EditorPreviewRenderer> m_preview;
    EditorToolbar* m_toolbar = nullptr;
    EditorOptionsRow* m_options = nullptr;
    EditorCanvas* m_canvas = nullptr;
    EditorActionBar* m_actionBar = nullptr;
    EditorToast* m_toast = nullptr;
    std::tuple<qint64, qsizetype> m_loggedPreview{0, -1};
};

} // namespace quorvel
