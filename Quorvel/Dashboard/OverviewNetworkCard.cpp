/*
 * Turns a network sample, ping and history into display texts and an accent, and shows them in a
 * bento card with two rates and an optional bar sparkline. Figures are computed first by a
 * function that touches no widget; the card then compares them with those it holds and either
 * updates its labels and sparkline in place or builds a new frame. A change of colour scheme also
 * leads to a new frame, always from the figures last stored.
 */
#include "Quorvel/Dashboard/OverviewNetworkCard.h"

#include "QuorvelWidgets/Views/CardLabel.h"

#include "QuorvelWidgets/Views/ColorThemeColors.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/Sparkline.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

QString overviewRate(double bytesPerSecond)
{
    // An infinite or NaN rate reads as a dash instead of reaching the formatter.
    return std::isfinite(bytesPerSecond) ? Format::rate(bytesPerSecond) : QStringLiteral("—");
}

// "↓ DOWN" or "UP ↑": a small bold caption with its arrow in the direction's colour.
QWidget* rateCaption(const QString& symbol, const char* word, const QColor& arrowColor, bool arrowFirst)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    auto* arrow = new QLabel;
    arrow->setPixmap(SymbolIcons::pixmap(symbol, 8, arrowColor, 2.0));
    arrow->setFixedSize(8, 8);
    // The pixmap is scaled to the fixed 8 by 8 label, whatever size it was rendered at.
    arrow->setScaledContents(true);
    auto* text = new CardLabel(kit::tr(word), QuorvelFont::system(8, QFont::Bold), CardLabel::Tone::secondary);
    if (arrowFirst) {
        layout->addWidget(arrow);
        layout->addWidget(text);
    } else {
        layout->addWidget(text);
        layout->addWidget(arrow);
    }
    return row;
}

} // namespace

QColor OverviewNetworkFigures::accentOf(ColorTheme theme, ColorScheme scheme)
{
    // The system theme takes the scheme's cyan and never asks for a gradient; other themes use
    // their gradient's first colour, or the scheme's accent if the gradient is empty.
    if (theme == ColorTheme::system)
        return SystemColors::forScheme(scheme).cyan;
    const QList<QColor> colors = gradient(theme, scheme);
    return colors.isEmpty() ? SystemColors::forScheme(scheme).accent : colors.first();
}

OverviewNetworkFigures OverviewNetworkFigures::make(const std::optional<NetworkSample>& network, const QString& connectionName,
                                                    std::optional<double> pingMillis, const QList<HistoryPoint>& history,
                                                    ColorTheme networkTheme, ColorScheme scheme)
{
    OverviewNetworkFigures f;
    const QString bullet = QStringLiteral(" • ");
    // The first detail available wins: ping, local address, then "Online". With the connection
    // name "Home", a ping of 23 gives "Home • 23ms Ping"; a ping of zero, below zero or not finite
    // counts as none and falls through to the address.
    if (pingMillis && std::isfinite(*pingMillis) && *pingMillis > 0)
        f.subtitle = connectionName + bullet + QString::number(saturatingCast<qint64>(*pingMillis)) + QStringLiteral("ms Ping");
    else if (network && network->localIPv4Address)
        f.subtitle = connectionName + bullet + *network->localIPv4Address;
    else if (network)
        f.subtitle = connectionName + bullet + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Online"));
    else
        f.subtitle = connectionName;  // nothing measured yet: no state claimed
    // Without a sample both rates are formatted from zero; the dash is kept for values that are
    // not finite.
    f.downloadText = overviewRate(network ? network->downloadBytesPerSecond : 0.0);
    f.uploadText = overviewRate(network ? network->uploadBytesPerSecond : 0.0);
    f.history = history;
    f.accent = accentOf(networkTheme, scheme);
    return f;
}

OverviewNetworkCard::OverviewNetworkCard(OverviewNetworkFigures figures, std::function<void()> action, QWidget* parent,
                                         std::function<QWidget*()> makeTrailing)
    : QWidget(parent), m_figures(std::move(figures)), m_action(std::move(action)), m_makeTrailing(std::move(makeTrailing))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    buildFrame();
}

void OverviewNetworkCard::buildFrame()
{
    // deleteLater leaves the old frame alive until the event loop runs, so it is hidden first and
    // takes no room in the layout beside the new one.
    if (m_frame) {
        m_frame->hide();
        m_frame->deleteLater();
    }
    // Remembered so that event() can tell whether the colours used below still match the scheme.
    m_scheme = ViewEnvironment::colorScheme(this);
    const SystemColors colors = SystemColors::forScheme(m_scheme);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    const QFont rateFont = QuorvelFont::system(13, QFont::Bold, QuorvelFont::Design::rounded);
    auto* rates = new QHBoxLayout;
    rates->setSpacing(8);
    auto* down = new QVBoxLayout;
    down->setSpacing(1);
    down->addWidget(rateCaption(QStringLiteral("arrow.down"), QT_TRANSLATE_NOOP("Quorvel", "DOWN"), colors.cyan, true), 0, Qt::AlignLeft);
    m_download = new CardLabel(m_figures.downloadText, rateFont);
    down->addWidget(m_download, 0, Qt::AlignLeft);
    auto* up = new QVBoxLayout;
    up->setSpacing(1);
    up->addWidget(rateCaption(QStringLiteral("arrow.up"), QT_TRANSLATE_NOOP("Quorvel", "UP"), colors.blue, false), 0, Qt::AlignRight);
    m_upload = new CardLabel(m_figures.uploadText, rateFont);
    up->addWidget(m_upload, 0, Qt::AlignRight);
    rates->addLayout(down);
    rates->addStretch(1);
    rates->addLayout(up);
    column->addLayout(rates);

    // The old sparkline goes with the old frame, so the pointer is cleared; it stays null while
    // the history is empty, and setFigures() checks for that.
    m_sparkline = nullptr;
    if (!m_figures.history.isEmpty()) {
        m_sparkline = new Sparkline(m_figures.history, 28, std::nullopt, m_figures.accent, SparkStyle::bars, {}, colors.green);
        m_sparkline->setFixedHeight(22);
        column->addWidget(m_sparkline);
    }

    BentoCardOptions options;
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Network Radar"));
    options.icon = QStringLiteral("network");
    options.subtitle = m_figures.subtitle;
    options.glow = BentoGlowAccent::cyan;
    options.action = m_action;
    // Called once per frame built, so the callback has to return a new widget each time.
    if (m_makeTrailing)
        options.trailingAction = m_makeTrailing();
    m_frame = new QuorvelBentoCard(std::move(options), body);
    layout()->addWidget(m_frame);
    // A frame built while the card is on screen is not shown by its parent.
    m_frame->show();
}

bool OverviewNetworkCard::event(QEvent* event)
{
    // The arrows hold colours resolved for one scheme: a new scheme draws them anew.
    const QEvent::Type type = event->type();
    // The scheme read in the constructor can differ once the card gets a parent or is shown, so
    // those events are checked too. Comparing with m_scheme keeps an event under the same scheme
    // from rebuilding the frame.
    if ((type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        && ViewEnvironment::colorScheme(this) != m_scheme)
        buildFrame();
    return QWidget::event(event);
}

void OverviewNetworkCard::setFigures(OverviewNetworkFigures figures)
{
    if (figures == m_figures)
        return;
    // The subtitle and accent are fixed when the frame is built, and the sparkline exists only
    // with history. Going from no points to one therefore rebuilds, while going from one to two
    // only sets new points. This must be worked out before the move below replaces the old
    // figures.
    const bool rebuild = figures.subtitle != m_figures.subtitle || figures.accent != m_figures.accent
        || figures.history.isEmpty() != m_figures.history.isEmpty();
    m_figures = std::move(figures);
    if (rebuild) {
        buildFrame();
        return;
    }
    m_download->setText(m_figures.downloadText);
    m_upload->setText(m_figures.uploadText);
    if (m_sparkline)
        m_sparkline->setPoints(m_figures.history);
}

} // namespace quorvel
