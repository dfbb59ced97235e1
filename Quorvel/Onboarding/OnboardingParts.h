#pragma once

#include "Quorvel/Onboarding/OnboardingMotion.h"

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class QGraphicsOpacityEffect;
class QVBoxLayout;

namespace quorvel {

class MotionPreference;

// The small widgets the first-run wizard's pages are built from. The wizard
// is always dark: it paints on the brand's backdrop in white at a few
// opacities and in the brand's mint and teal, whatever the desktop's scheme.
namespace onboarding {

// White at `opacity`.
QColor white(double opacity);
// The desktop's named hues of the dark scheme (green, blue, pink, ...).
QColor hue(QColor SystemColors::*member);

QFont headline();            // 13, semibold
QFont title3();              // 15
QFont subheadline(QFont::Weight weight = QFont::Normal); // 11
QFont callout();             // 12
QFont caption(QFont::Weight weight = QFont::Normal);     // 11

// A plain-text label in `color`; wrapped over as many lines as it needs when `wraps`.
QLabel* label(const QString& text, const QFont& font, const QColor& color, bool wraps = false, QWidget* parent = nullptr);

} // namespace onboarding

// A block of a page that fades in and rises into place: hidden it is
// transparent and sits 14 points below its place (and takes no clicks);
// shown, it springs up after its delay. Hiding it again drops it at once.
// With reduced motion it is shown and hidden without movement.
class RevealBlock final : public QWidget {
    Q_OBJECT
public:
    RevealBlock(QWidget* content, int delayMs, const MotionPreference& motion, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    int delayMs() const { return m_delayMs; }
    bool isRevealed() const { return m_revealed; }
    // 0 hidden ... 1 in place.
    double progress() const { return m_progress.value(); }
    // Whether its spring (or the wait before it) is still under way.
    bool isMoving() const { return m_wait.isActive() || m_progress.isRunning(); }

    void setRevealed(bool revealed);
    // Ends any movement in its end state.
    void settle();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* m_content;
    int m_delayMs;
    QPointer<const MotionPreference> m_motion;
    bool m_revealed = false;
    SpringAnimator m_progress;
    QTimer m_wait;
    QGraphicsOpacityEffect* m_fade = nullptr;
};

// The wizard's card look behind a block: white at 6 % in a rounded
// rectangle, outlined inside with the highlight at 45 % (white at 10 %
// without one). Holds its content in a layout the caller fills.
class OnboardingCard : public QWidget {
public:
    OnboardingCard(double cornerRadius, std::optional<QColor> highlight, QWidget* parent = nullptr);

    void setHighlight(std::optional<QColor> highlight);
    const std::optional<QColor>& highlight() const { return m_highlight; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_radius;
    std::optional<QColor> m_highlight;
};

// A tinted symbol tile of side s: the symbol at 0.45 s in the tint, on the
// tint at 16 % in a rounded square of radius 0.3 s, outlined with it at 25 %.
class IconTile final : public QWidget {
public:
    IconTile(QString symbol, QColor tint, int side, QWidget* parent = nullptr);

    void setTint(const QColor& tint);
    const QColor& tint() const { return m_tint; }
    const QString& symbol() const { return m_symbol; }

    QSize sizeHint() const override { return QSize(m_side, m_side); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    QColor m_tint;
    int m_side;
};

// The header of the permissions and workspace pages: a 48-point badge with
// the symbol on the brand gradient, the title (26, bold, rounded) and the
// subtitle (white at 65 %, wrapping).
class StepHeader final : public QWidget {
public:
    static constexpr int badgeSide = 48;

    StepHeader(const QString& symbol, const QString& title, const QString& subtitle, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
};

// A hint box: an icon tile of side 36 in brand mint beside its text (white at
// 85 %, wrapping), on brand teal at 14 % outlined with mint at 30 %.
class InfoCallout final : public QWidget {
public:
    InfoCallout(const QString& symbol, const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The wizard's main button: its title and an arrow on the brand gradient in a
// capsule 46 points high, with a teal glow below; while pressed it shrinks to
// 97 % and its glow lightens. Room for the glow is kept around the capsule
// (more below it, where the glow falls).
class OnboardingPrimaryButton final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int capsuleHeight = 46;
    static constexpr int glowSide = 16;
    static constexpr int glowTop = 6;
    static constexpr int glowBottom = 18;

    OnboardingPrimaryButton(const QString& text, const MotionPreference& motion, QWidget* parent = nullptr);

    // 1 at rest, 0.97 pressed (on its way there while it springs).
    double scale() const { return m_scale.value(); }
    // The glow's opacity now: 0.45 at rest, 0.2 pressed.
    double glowOpacity() const;
    QRectF capsule() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void pressedChanged();

    QPointer<const MotionPreference> m_motion;
    SpringAnimator m_scale;
};

// A small capsule button of a permission row: its title on the brand gradient.
class OnboardingCapsuleButton final : public QAbstractButton {
public:
    explicit OnboardingCapsuleButton(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A status capsule of a permission row: "Granted" with a check in green on
// green at 16 %, or another state's words in white on white at 10 %.
class StatusCapsule final : public QWidget {
public:
    StatusCapsule(QWidget* parent = nullptr);

    void setStatus(const QString& text, const QString& symbol, const QColor& color, const QColor& fill);
    const QString& text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_symbol;
    QColor m_color;
    QColor m_fill;
};

// The three progress capsules of the top bar: the current step's wide and
// coloured, those done brighter than those to come.
class ProgressCapsules final : public QWidget {
public:
    static constexpr int steps = 3;
    static constexpr double currentWidth = 26;
    static constexpr double otherWidth = 8;

    ProgressCapsules(const MotionPreference& motion, QWidget* parent = nullptr);

    void setStep(int step);
    int step() const { return m_step; }
    // The capsule of step `index` now.
    QRectF capsule(int index) const;
    QColor fillOf(int index) const;
    void settle();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<const MotionPreference> m_motion;
    int m_step = 0;
    // Each capsule's width, springing between 8 and 26.
    std::array<SpringAnimator*, steps> m_widths{};
};

// The footer's round back button: a chevron in a 46-point circle of white at
// 8 %, outlined with white at 12 %. It grows in from nothing when it appears
// and shrinks away when it goes.
class OnboardingBackButton final : public QAbstractButton {
public:
    OnboardingBackButton(const MotionPreference& motion, QWidget* parent = nullptr);

    // Shows or hides it, growing or shrinking it unless motion is reduced.
    void setPresent(bool present);
    bool isPresent() const { return m_present; }
    double scale() const { return m_scale.value(); }
    void settle();

    QSize sizeHint() const override { return QSize(46, 46); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<const MotionPreference> m_motion;
    bool m_present = false;
    SpringAnimator m_scale;
};

// A plain text button (the top bar's "Skip"): white at 60 %.
class OnboardingTextButton final : public QAbstractButton {
public:
    explicit OnboardingTextButton(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorvel
