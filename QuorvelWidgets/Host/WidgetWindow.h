#pragma once

#include "QuorvelWidgets/Widgets/WidgetFamily.h"

#include <QPoint>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <optional>

namespace quorvel {

class DesktopWidgetWindows;
struct WidgetEntry;
struct WidgetSupport;

// One placed widget on the desktop: a frameless tool window kept below other
// windows, of its size's fixed extent, that paints the container background
// and the entry. It moves by dragging and comes to rest on the 8-point grid
// of its screen; its context menu edits, resizes, removes and adds widgets.
class WidgetWindow : public QWidget {
    Q_OBJECT
public:
    // `widget` outlives the window; `desktop` (may be null) keeps the window
    // below others, on every workspace and out of the task bar.
    WidgetWindow(const QUuid& id, const WidgetSupport& widget, WidgetFamily family, DesktopWidgetWindows* desktop,
                 QWidget* parent = nullptr);
    ~WidgetWindow() override;

    const QUuid& id() const { return m_id; }
    WidgetFamily family() const { return m_family; }
    void setFamily(WidgetFamily family);
    void setEntry(std::shared_ptr<const WidgetEntry> entry);
    // Shows the window at `topLeft` (desktop coordinates), kept on the desktop.
    void place(QPoint topLeft);

signals:
    void moved(const QUuid& id, QPoint topLeft, const QString& screen);
    void editRequested(const QUuid& id);
    void resizeRequested(const QUuid& id, WidgetFamily family);
    void removeRequested(const QUuid& id);
    void addRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A new interface language: the title again (the entry is drawn anew).
    void changeEvent(QEvent* event) override;

private:
    QUuid m_id;
    const WidgetSupport& m_widget;
    // The name's English key (static text): a window removed and waiting
    // for its deletion may outlive the catalog and still be told of a new language.
    const char* m_nameKey;
    WidgetFamily m_family;
    DesktopWidgetWindows* m_desktop;
    std::shared_ptr<const WidgetEntry> m_entry;
    std::optional<QPoint> m_dragOffset;
};

} // namespace quorvel
