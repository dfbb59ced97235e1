#pragma once

#include "QuorvelWidgets/Views/ShapeFill.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

#include <optional>

namespace quorvel {

struct NeonGaugeGeometry;
struct SystemColors;

// A large ring with a glowing, gradient-coloured progress arc, the value
// (verbatim) and an upper-case caption inside, and an optional subtitle
// below. Title and subtitle are localization keys.
class NeonBentoGauge : public QWidget {
    Q_OBJECT
public:
    // `value` is kept within 0...1; a value that is not a number draws as an
    // empty ring (never a full one).
    NeonBentoGauge(double value, QString title, QString valueFormatted, std::optional<QString> subtitle, QColor tint, double size,
                   double strokeWidth, QWidget* parent = nullptr);

    double value() const { return m_value; }
    const QString& title() const { return m_title; }
    const QString& valueFormatted() const { return m_valueFormatted; }
    const std::optional<QString>& subtitle() const { return m_subtitle; }
    QColor tint() const { return m_tint; }
    double ringSize() const { return m_size; }
    double strokeWidth() const { return m_strokeWidth; }
    void setValue(double value, QString valueFormatted);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double subtitleHeight() const;
    // The caption as drawn: the title in the current language, in capitals.
    QString caption() const;
    // Its width at the smallest it is drawn before it is cut.
    double captionWidth() const;
    // How far below the centre the caption's line reaches: the value and
    // the caption under it stand centred as one block.
    double captionBelow() const;
    // Draws the whole gauge (ring, glow, arc and texts) with `p`.
    void paintGauge(QPainter& p, const NeonGaugeGeometry& g, const SystemColors& colors);

    double m_value;
    QString m_title;
    QString m_valueFormatted;
    std::optional<QString> m_subtitle;
    QColor m_tint;
    double m_size;
    double m_strokeWidth;
    // The glows under the arc, newest use first, each with what it was made for.
    struct Glow {
        QString key;
        paint::ShadowImage shadow;
    };
    QList<Glow> m_glows;
    ShapeFill m_fill;
    // The track ring as last drawn, and what it was drawn for: it changes
    // only with the size, the colours and the screen.
    QImage m_track;
    QString m_trackKey;
    // The whole gauge as last drawn, and what it shows: a repaint that
    // changes nothing draws this picture again.
    QImage m_picture;
    QString m_pictureKey;
    // The caption's width, measured once for each caption: layouts and every
    // paint ask for it.
    mutable QString m_measuredCaption;
    mutable double m_captionWidth = 0;
    // captionBelow(), which only the ring's size and the fonts change.
    mutable std::optional<double> m_captionBelow;
};

} // namespace quorvel
