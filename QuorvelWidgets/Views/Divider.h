#pragma once

#include "QuorvelWidgets/Views/ViewInk.h"

#include <QSizePolicy>
#include <QWidget>

namespace quorvel {

// A 1-point line across its layout: a colour of the scheme at an opacity.
class Divider : public QWidget {
public:
    // `width`: how the line takes part in its layout's width (Expanding makes
    // the layout around it grow, Preferred leaves that to its neighbours).
    Divider(ViewInk ink, double opacity, QSizePolicy::Policy width = QSizePolicy::Preferred, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewInk m_ink;
    double m_opacity;
};

} // namespace quorvel
