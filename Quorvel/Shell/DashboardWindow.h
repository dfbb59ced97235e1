#pragma once

#include <QByteArray>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace quorvel {

class Settings;

// The dashboard in a normal window: where the popover goes when the user pops
// it out, and what opens at launch on a desktop without a tray. At least
// 520 x 600, 640 x 760 and centred the first time; its frame is kept in the
// settings under "QuorvelDetachedWindow" and restored next time.
//
// It reports being closed, minimised and restored, so the owner can stop its
// store and set the sampling cadence.
class DashboardWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* frameKey = "QuorvelDetachedWindow";
    static constexpr QSize minimumSize{520, 600};
    static constexpr QSize defaultSize{640, 760};
    static constexpr int frameSaveDelayMs = 400;

    // Takes ownership of `content`.
    DashboardWindow(Settings& settings, QWidget* content, QWidget* parent = nullptr);
    ~DashboardWindow() override;

    // Shows it where it was last (or centred at its default size) and brings it forward.
    void present();
    // Visible on screen: shown and not minimised.
    bool isOnScreen() const;

signals:
    void closed();
    void minimizedChanged(bool minimized);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void saveFrame();

    Settings& m_settings;
    QTimer m_saveFrame;
    bool m_placed = false;
};

} // namespace quorvel
