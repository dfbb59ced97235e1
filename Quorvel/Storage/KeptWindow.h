#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

namespace quorvel {

class ColorSchemeSource;

// A storage tool's own window: a titled, resizable top-level window around
// one content view, themed after the desktop's scheme (the standard widgets
// in it get a palette of that scheme too). Closing it (its close button,
// Escape, or the content's Close calling window()->close()) only hides it, so
// it comes back with the same view in the same state, where it was and as
// large as it was. It holds no popover dismissal guard: shown, it takes the
// focus, and the tray popover it was opened from closes instead of covering
// it. Main thread only.
class KeptWindow final : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QString objectName; // also names the window in the log
        QString title;
        QSize size;
        QSize minimumSize;
    };

    // Takes `content`; `scheme` may be null (no theme follows the desktop)
    // and otherwise outlives the window.
    KeptWindow(const Look& look, QWidget* content, ColorSchemeSource* scheme);
    ~KeptWindow() override;

    QWidget* content() const { return m_content; }
    // Shows the window (centred on the screen the first time), raises it and
    // asks for the focus; the window manager may only flash it instead.
    void present();
    // Takes the place and size of `other`, which it replaces: shown later,
    // it is not centred again.
    void takePlaceOf(const KeptWindow& other);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* m_content;
    bool m_placed = false;
};

// Owns the one window of a storage tool: made by `make` on the first show()
// and kept for the life of the controller; every show() presents it. When
// the interface language changes, `make` builds the window again in the new
// language, in the old one's place and shown if it was; its view starts
// afresh (a shown one scans again).
class KeptWindowController {
public:
    using Factory = std::function<KeptWindow*()>;
    explicit KeptWindowController(Factory make) : m_make(std::move(make)) {}
    ~KeptWindowController();
    KeptWindowController(const KeptWindowController&) = delete;
    KeptWindowController& operator=(const KeptWindowController&) = delete;

    void show();
    // None before the first show().
    KeptWindow* window() const { return m_window; }

private:
    void make();
    void remake();

    Factory m_make;
    KeptWindow* m_window = nullptr;
};

} // namespace quorvel
