#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QWidget>

namespace quorvel {

// The application's brand palette: five fixed sRGB colours, the accent
// gradient, and a dark full-window backdrop. Onboarding draws its primary
// buttons and icon tiles with them; the logo mark uses the same values.
class QuorvelBrand {
public:
    QuorvelBrand() = delete;

    static const QColor& accentLight();     // 0.369, 0.918, 0.831: light end of the gradient
    static const QColor& accent();          // 0.078, 0.722, 0.651: the main brand colour
    static const QColor& backdropTop();     // 0.071, 0.188, 0.286
    static const QColor& backdropBottom();  // 0.031, 0.078, 0.122
    static const QColor& onAccent();        // 0.031, 0.078, 0.122: text on the gradient

    // accentLight then accent, from the top-leading to the bottom-trailing
    // corner of `rect`.
    static QLinearGradient accentGradient(const QRectF& rect);

    // A dark background for a whole window: a top-to-bottom gradient of the
    // two backdrop colours with two soft glows, the brand accent (420 points,
    // 170 left and 260 up of the centre) and the desktop blue (380 points, 190
    // right and 300 down). Only the gradient stretches with the window; the
    // glows keep their sizes and offsets.
    class Backdrop : public QWidget {
    public:
        static constexpr double glowBlurRadius = 120;

        explicit Backdrop(QWidget* parent = nullptr);

        struct Glow {
            QPointF center;  // in the backdrop
            double diameter = 0;
            QColor color;
        };
        // The two glows for a backdrop of `size`, back to front.
        static QList<Glow> glows(QSizeF size);

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        // Each glow's blurred disc at the current pixel ratio, rendered once.
        QList<QImage> m_discs;
        double m_discScale = 0;
    };
};

} // namespace quorvel
