#pragma once

#include "QuorvelKit/Capture/AnnotationColor.h"
#include "QuorvelKit/Capture/AnnotationTool.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUuid>

namespace quorvel {

// One annotation on a screenshot. Geometry is in pixels of the screenshot,
// origin at its top-left corner, y growing downward.
struct AnnotationItem {
    QUuid id = QUuid::createUuid();
    AnnotationTool tool = AnnotationTool::rectangle;
    QRectF rect;
    QPointF startPoint;
    QPointF endPoint;
    QList<QPointF> points;
    AnnotationColor color{1, 0.23, 0.19, 1};
    double strokeWidth = 4;
    bool isFilled = false;
    QString text;
    double fontSize = 18;
    int stepNumber = 1;
    double blurRadius = 12;
    double magnification = 2;

    bool operator==(const AnnotationItem&) const = default;
};

} // namespace quorvel
