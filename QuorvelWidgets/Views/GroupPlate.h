#pragma once

#include "QuorvelWidgets/Views/ViewInk.h"

#include <QWidget>

#include <optional>

class QPainter;

namespace quorvel {

// A rounded plate painted behind what its layout holds.
class GroupPlate : public QWidget {
public:
    // The plate of a group of rows, like a grouped list's section body: the
    // primary colour at 5 % with a faint inner border, 8 points round.
    explicit GroupPlate(QWidget* parent = nullptr);
    // A colour of the scheme at an opacity; a radius below zero draws a capsule.
    GroupPlate(ViewInk fill, double opacity, double radius, QWidget* parent = nullptr);

    void setFill(ViewInk fill, double opacity);
    // A line of `width` inside the plate's edge.
    void setOutline(ViewInk ink, double opacity, double width);

    // The grouped plate's look, for views that paint it themselves.
    static void paintGrouped(QPainter& painter, const QRectF& rect, const SystemColors& colors);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Outline {
        ViewInk ink;
        double opacity;
        double width;
    };

    ViewInk m_fill;
    double m_opacity;
    double m_radius;
    std::optional<Outline> m_outline;
    bool m_grouped = false;
};

} // namespace quorvel
