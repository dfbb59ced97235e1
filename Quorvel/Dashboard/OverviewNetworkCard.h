#pragma once

#include "QuorvelWidgets/Views/ColorScheme.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"

#include "QuorvelKit/Foundation/ColorTheme.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/NetworkSample.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace quorvel {

class Sparkline;
class CardLabel;

// What the overview's "Network Radar" card shows.
struct OverviewNetworkFigures {
    QString subtitle;              // connection, then the ping or the local address
    QString downloadText;          // shown verbatim
    QString uploadText;
    QList<HistoryPoint> history;   // the sparkline's data; empty: no sparkline
    QColor accent;                 // the sparkline's colour

    bool operator==(const OverviewNetworkFigures&) const = default;

    // `connectionName` names the connection (the network's name when known);
    // `pingMillis` is the newest speed test's ping, if any.
    static OverviewNetworkFigures make(const std::optional<NetworkSample>& network, const QString& connectionName,
                                       std::optional<double> pingMillis, const QList<HistoryPoint>& history, ColorTheme networkTheme,
                                       ColorScheme scheme);
    // The network card's theme colour: cyan for the default theme, else the theme's first colour.
    static QColor accentOf(ColorTheme theme, ColorScheme scheme);
};

// "Network Radar": a cyan bento card with the download and upload rates and a
// bar sparkline of the network history; clicking it opens the network screen.
class OverviewNetworkCard : public QWidget {
    Q_OBJECT
public:
    // `makeTrailing` makes the view at the trailing end of the header (the
    // instant speed-test chip) each time the frame is built; none: no view.
    OverviewNetworkCard(OverviewNetworkFigures figures, std::function<void()> action, QWidget* parent = nullptr,
                        std::function<QWidget*()> makeTrailing = {});

    const OverviewNetworkFigures& figures() const { return m_figures; }
    void setFigures(OverviewNetworkFigures figures);
    QuorvelBentoCard* frame() const { return m_frame; }
    // The sparkline while there is history (else none).
    Sparkline* sparkline() const { return m_sparkline; }

protected:
    bool event(QEvent* event) override;

private:
    void buildFrame();

    OverviewNetworkFigures m_figures;
    ColorScheme m_scheme = ColorScheme::dark;
    std::function<void()> m_action;
    std::function<QWidget*()> m_makeTrailing;
    QPointer<QuorvelBentoCard> m_frame;
    CardLabel* m_download = nullptr;
    CardLabel* m_upload = nullptr;
    Sparkline* m_sparkline = nullptr;
};

} // namespace quorvel
