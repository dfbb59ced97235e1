#pragma once

#include "Quorvel/Capture/ScreenRecordingEditorView.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace quorvel {

// The editor's one window: each recording opened replaces the one shown;
// closing it lets it go, and the next recording opens a new one. Main thread.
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
