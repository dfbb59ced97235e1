#pragma once

#include "QuorvelKit/Foundation/PopoverDismissHold.h"

#include <QString>
#include <QWidget>

namespace quorvel {

class PopoverDismissGuard;

// A sheet drawn inside the popover: a dimming scrim over everything and a
// centred panel with a title and a "Done" button in its top-leading corner
// above the content. Esc or Done closes it (Esc goes to the sheet before any
// shortcut of the screens under it). While it is up it holds the popover's
// dismissal guard; the hold ends when it closes or goes away.
class PopoverSheet final : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize minimumPanelSize{320, 280};

    // Covers `overlaid`; takes ownership of `content`.
    PopoverSheet(QWidget* overlaid, PopoverDismissGuard& guard, const QString& title, QWidget* content);
    ~PopoverSheet() override;

    void present();
    void dismiss();
    bool isPresented() const { return isVisible(); }
    bool holdsGuard() const { return m_hold.isRetained(); }
    QWidget* panel() const { return m_panel; }

signals:
    void dismissed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutPanel();

    PopoverDismissHold m_hold;
    QWidget* m_panel = nullptr;
};

} // namespace quorvel
