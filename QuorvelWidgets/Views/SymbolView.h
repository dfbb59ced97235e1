#pragma once

#include "QuorvelWidgets/Views/ViewInk.h"

#include <QSize>
#include <QString>
#include <QWidget>

namespace quorvel {

// A system symbol `size` points square in one colour, centred in its frame
// (by default the size rounded up, square).
class SymbolView : public QWidget {
public:
    SymbolView(QString symbol, double size, ViewInk ink, QSize frame = {}, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    void setInk(ViewInk ink);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    double m_size;
    ViewInk m_ink;
};

} // namespace quorvel
