#pragma once

#include "QuorvelKit/Foundation/SystemInfo.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QLayout;

namespace quorvel {

class HeaderChip;
class HeaderIconButton;
class NotificationCenter;
class PopoverServices;

// The top of the popover: which computer this is (a green status dot, the
// processor's name, chips for its logical cores, memory and uptime) and the
// seven one-click actions: free memory, mute the microphone, the
// presentation-privacy mode, keyboard cleaning, the brightness sheet, pop out
// to a window (not in the window itself) and settings. Every action reports
// through the popover's toast; an engine that cannot act here says why there.
// The microphone button follows "Quorvel.MicMuteStateChanged", so a mute made
// elsewhere shows at once.
class HeaderBar final : public QWidget {
    Q_OBJECT
public:
    // All three are required (checked at construction).
    struct Actions {
        std::function<void(const QString&)> showToast;
        std::function<void()> showBrightnessSheet;
        // The presentation privacy sheet, from the presentation button's context menu.
        std::function<void()> showPresentationSheet;
    };

    static constexpr const char* micMuteStateChangedNotification = "Quorvel.MicMuteStateChanged";
    static constexpr const char* popOutNotification = "Quorvel.PopOutPopover";

    HeaderBar(const SystemInfo& systemInfo, PopoverServices& services, NotificationCenter& notifications,
              bool isDetached, Actions actions, QWidget* parent = nullptr);

    void purgeInactiveMemory();
    // The purge is over: the button comes back and the toast says what it did.
    void finishPurge(const QString& toast);
    void toggleMicrophone();
    void togglePresentation();
    // The presentation button's context menu ("Presentation Privacy…"), made anew each time.
    QMenu* makePresentationMenu();
    void startKeyboardCleanMode();
    void popOut();
    void openSettings();

    bool isPurging() const { return m_purging; }
    bool isMicMuted() const { return m_micMuted; }
    // The processor's name as shown: the brand, or "Unknown processor".
    static QString processorName(const SystemInfo& info);
    // The name without trademark marks, clock speed, built-in graphics and
    // filler words ("Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz" gives
    // "Intel Core i7-8565U").
    static QString shortProcessorName(const QString& brand);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refreshLooks();
    void refreshMicrophone();
    void refreshPresentation();
    void refreshUptime();
    void fitStatusLine();

    SystemInfo m_info;
    PopoverServices& m_services;
    NotificationCenter& m_notifications;
    Actions m_actions;
    bool m_purging = false;
    bool m_micMuted = false;
    // The presentation state the button shows, and the one it says it drew
    // once it has been drawn (for drivers of the real program).
    std::optional<bool> m_presentationShown;
    QString m_presentationToAnnounce;
    HeaderIconButton* m_purge = nullptr;
    HeaderIconButton* m_microphone = nullptr;
    HeaderIconButton* m_presentation = nullptr;
    HeaderIconButton* m_keyboard = nullptr;
    HeaderIconButton* m_brightness = nullptr;
    HeaderIconButton* m_popOut = nullptr;
    HeaderChip* m_cores = nullptr;
    HeaderChip* m_memory = nullptr;
    HeaderChip* m_uptime = nullptr;
    QWidget* m_name = nullptr;
    QLayout* m_actionsRow = nullptr;
    bool m_uptimeKnown = false;
    QTimer m_uptimeTimer;
};

} // namespace quorvel
