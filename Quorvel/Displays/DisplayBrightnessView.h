#pragma once

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>

class QSlider;
class QVBoxLayout;

namespace quorvel {

class BuiltInBrightnessControl;
class CapsuleButton;
class CardLabel;
class ExternalDisplayDDCController;
class ExternalDisplayRow;
class PercentSliderRow;
class StorageSpinner;

// "Display Brightness & DDC/CI": the brightness of this computer's displays,
// shown both in the popover's sheet and in the tray's window (each host adds
// its own title and way to close). At the top the built-in panel's backlight
// (hidden on a computer without one) under the notice that no display here
// has extra HDR headroom; below, one row per external monitor with its
// brightness and, over DDC/CI, its speaker's volume and mute, or "No
// external displays". Rescanning, and every time the view comes on screen,
// reads the displays again; while the monitors answer (they are slow) a
// spinner turns and the rows keep their last values.
//
// The view owns no display logic: every control calls the controllers, and
// the view redraws from their signals. Main thread only.
class DisplayBrightnessView final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        ExternalDisplayDDCController* displays = nullptr;
        // The built-in panel's backlight; none: no such row.
        BuiltInBrightnessControl* builtIn = nullptr;
        // Around the content: a sheet has margins of its own, a window has none.
        QMargins margins{18, 14, 18, 14};
        // Whether the main display has headroom above standard white. No
        // display here has (nor could a gamma ramp go above it), so the
        // presenters leave this false and the view says so; true shows the
        // overdrive slider, which hands each move (0...1) to `onBoostChange`.
        bool isSupported = false;
        std::function<void(double)> onBoostChange;
    };

    explicit DisplayBrightnessView(Dependencies dependencies, QWidget* parent = nullptr);

    // What the view shows now (for tests and screenshots).
    bool isBuiltInRowShown() const;
    PercentSliderRow* builtInRow() const { return m_builtInRow; }
    QString externalHeading() const;
    bool isEmptyNoteShown() const;
    bool isSpinnerShown() const;
    CapsuleButton* rescanButton() const { return m_rescan; }
    QList<ExternalDisplayRow*> rows() const { return m_rows; }
    // The overdrive group, shown only where the display has headroom.
    bool isHeadroomNoticeShown() const;
    QSlider* boostSlider() const { return m_boost; }
    QString boostLevelText() const;
    QString boostStatusText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeBuiltIn();
    QWidget* makeOverdrive();
    void showBoost(double boost);
    QWidget* makeExternalHeader();
    void renderBuiltIn();
    void renderExternal();

    Dependencies m_deps;
    QWidget* m_notice = nullptr;
    QSlider* m_boost = nullptr;
    CardLabel* m_boostLevel = nullptr;
    CardLabel* m_boostStatus = nullptr;
    QWidget* m_builtIn = nullptr;
    PercentSliderRow* m_builtInRow = nullptr;
    CardLabel* m_heading = nullptr;
    StorageSpinner* m_spinner = nullptr;
    CapsuleButton* m_rescan = nullptr;
    QWidget* m_emptyNote = nullptr;
    QVBoxLayout* m_rowsColumn = nullptr;
    QList<ExternalDisplayRow*> m_rows;
    bool m_wasRefreshing = false;
};

} // namespace quorvel
