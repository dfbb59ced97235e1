#pragma once

#include "Quorvel/Parts/CardTint.h"

#include "QuorvelWidgets/Views/Sparkline.h"

#include "QuorvelKit/Foundation/HistoryPoint.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace quorvel {


// A card's history strip: a bar sparkline of the card's history in the
// theme's primary colour (resolved for the colour scheme in force), with the
// density's bar count and an optional fixed value range. New points update the
// strip in place; a new bar count, range, tint or colour scheme builds it anew.
class CardSparkline : public QWidget {
    Q_OBJECT
public:
    CardSparkline(QList<HistoryPoint> points, int barCount, std::optional<ValueRange> domain, CardTint tint,
                  QWidget* parent = nullptr);

    void setPoints(const QList<HistoryPoint>& points);
    void setLook(int barCount, std::optional<ValueRange> domain, CardTint tint);

    Sparkline* sparkline() const { return m_sparkline; }
    int barCount() const { return m_barCount; }
    const std::optional<ValueRange>& domain() const { return m_domain; }

protected:
    bool event(QEvent* event) override;

private:
    void build();

    QList<HistoryPoint> m_points;
    int m_barCount;
    std::optional<ValueRange> m_domain;
    CardTint m_tint;
    int m_scheme = -1;
    QPointer<Sparkline> m_sparkline;
};

} // namespace quorvel
