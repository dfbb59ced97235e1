#pragma once

#include "Quorvel/Cleaner/CleanerPaneFigures.h"
#include "Quorvel/Parts/StorageParts.h"

#include <QFont>
#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QVBoxLayout;

namespace quorvel {

// The ring of a cleaner pane's header: a faint track, an arc in the
// section's colour growing clockwise from twelve o'clock, the section's
// symbol in the middle; while busy a three-quarter arc turning once a second.
class CleanerRing : public QWidget {
    Q_OBJECT
public:
    CleanerRing(double size, double stroke, const QString& symbol, StorageHue tint, QWidget* parent = nullptr);

    void setFigures(const CleanerRingFigures& figures);
    const CleanerRingFigures& figures() const { return m_figures; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_stroke;
    StorageHue m_tint;
    CleanerRingFigures m_figures;
    QTimer m_spin;
    double m_angle = 0; // degrees turned while spinning
};

namespace cleanerParts {

QFont paneFont(double size, QFont::Weight weight = QFont::Normal, double letterSpacing = 0);
QHBoxLayout* row(int spacing, const QMargins& margins = {});
QVBoxLayout* column(QWidget* owner, int spacing, const QMargins& margins = {});
// A plate of `look` named `objectName` holding `layout`.
QWidget* plate(const QString& objectName, StoragePlateLook look, QLayout* layout);
// A pane button: symbol and text in a row on a plate; `prominent` fills it
// with `tint` and writes white; a plain one writes secondary while disabled.
// While `busy` it shows the turning-arrows symbol.
QAbstractButton* button(const QString& objectName, const QString& symbol, const QString& text, bool prominent,
                        StorageHue tint, bool enabled, bool busy);
// The header card of a scan-and-clean pane: the ring with the section's
// symbol beside the headline over the subline; the pane adds its buttons to
// `body`, the card's column below that row.
struct SummaryCardLook {
    double ringSize = 48;
    double ringStroke = 5;
    int rowSpacing = 14;
    int columnSpacing = 10;
    // The section whose info button ends the row; none: no button.
    std::optional<CleanerSection> infoSection;
};
QWidget* summaryCard(const QString& objectName, const QString& symbol, StorageHue tint, const CleanerRingFigures& ring,
                     const QString& headline, const QString& subline, const SummaryCardLook& look, QVBoxLayout*& body);
// A small capsule badge ("Default", "Browser/Sensitive").
QWidget* badge(const QString& text, StorageHue hue, double fillOpacity);
// A list of rows in a scroll area as tall as the rows, up to `maximumHeight`.
QWidget* cappedList(QWidget* list, int maximumHeight, const QString& objectName);
// A line on a faint plate: a symbol and a text, centred or leading.
QWidget* noteLine(const QString& objectName, const QString& symbol, StorageHue hue, const QString& text, bool centred);

} // namespace cleanerParts

} // namespace quorvel
