#pragma once

#include "Quorvel/Capture/ScreenRecordingEditorView.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace quorvel {

// The editor's one window: each recording opened replaces the one shown;
// closing it lets it go, and the next recording opens a new one. When the
// interface language changes the editor is made again in it over the same
// recording, keeping the range chosen; one that is exporting keeps its
// export and changes language when it is next opened. Main thread.
class ScreenRecordingEditorWindowController final {
public:
    // `afterWindowGone` (optional) runs once a closed window and everything
    // it showed are gone: the memory its pictures and decoder freed can then
    // go back to the system.
    explicit ScreenRecordingEditorWindowController(ScreenRecordingEditorView::Dependencies dependencies,
                                                   std::function<void()> afterWindowGone = {});
    ~ScreenRecordingEditorWindowController();

    void show(const QString& file);
    QWidget* window() const { return m_window; }
    ScreenRecordingEditorView* view() const { return m_view; }

private:
    void makeView(const QString& file);
    void retranslate();

    ScreenRecordingEditorView::Dependencies m_deps;
    QString m_file;
    std::function<void()> m_afterWindowGone;
    QPointer<QWidget> m_window;
    QPointer<ScreenRecordingEditorView> m_view;
};

} // namespace quorvel
