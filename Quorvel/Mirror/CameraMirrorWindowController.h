#pragma once

#include "Quorvel/Mirror/CameraMirrorStore.h"
#include "Quorvel/Mirror/CameraMirrorView.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <optional>

class QWidget;

namespace quorvel {

class ColorSchemeSource;

// The one Quick Mirror window: frameless and above other windows, made on
// the first show and kept. Every show applies the stored window mode, places
// the window (at the tray icon under it in the popover mode, in the screen's
// top-right corner without one, centred when floating) and starts the
// mirror; every way of hiding it (the close button, Escape, Ctrl+W, another
// window taking the focus in the popover mode) stops the mirror.
class CameraMirrorWindowController : public QObject {
    Q_OBJECT
public:
    CameraMirrorWindowController(CameraMirrorStore& store, ColorSchemeSource& scheme, CameraMirrorView::Actions actions,
                                 QObject* parent = nullptr);
    ~CameraMirrorWindowController() override;

    // `anchor`: the tray icon's place on screen; none: the pointer's screen.
    void show(std::optional<QPoint> anchor = std::nullopt);
    void hide();
    void toggle(std::optional<QPoint> anchor = std::nullopt);
    bool isShown() const;

    QWidget* window() const { return m_window; }
    CameraMirrorView* view() const { return m_view; }

    // Where the window goes: `available` is its screen's free area.
    static QPoint placement(CameraMirrorWindowMode mode, QSize window, const QRect& available,
                            std::optional<QPoint> anchor);

signals:
    void shownChanged(bool shown);

private:
    void make();
    void apply(CameraMirrorWindowMode mode);

    CameraMirrorStore& m_store;
    ColorSchemeSource& m_scheme;
    CameraMirrorView::Actions m_actions;
    QPointer<QWidget> m_window;
    CameraMirrorView* m_view = nullptr;
    std::optional<CameraMirrorWindowMode> m_appliedMode;
};

} // namespace quorvel
