/*
 * Builds a fixed-size sheet for one stored speed-test result and wires its buttons to callbacks
 * the owner supplies. The constructor creates the whole widget tree once from the record, using
 * the helpers below for tiles, detail rows and buttons, while speedTestFigures supplies the grade,
 * names and timestamp wording. After that only the feedback line changes: copying and mailing both
 * write it through setFeedback, and a single-shot timer clears it after a copy. The clipboard, the
 * mail program and closing are reached through the callbacks.
 */
#include "Quorvel/Network/SpeedTestDetailView.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Network/SpeedTestFigures.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewInk.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace quorvel {
namespace {


QWidget* tile(const QString& symbol, const QString& word, double figure, StorageHue hue, const char* name)
{
    auto* plate = new StoragePlate(StoragePlateLook{hue, 0.08, std::nullopt, 0, 10});
    auto* column = new QVBoxLayout(plate);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(4);
    // Has no parent yet, so the widgets added to it stay unparented until addLayout below hands
    // them to the plate.
    auto* header = new QHBoxLayout;
    header->setSpacing(4);
    header->addWidget(new StorageSymbol(symbol, 12, hue));
    header->addWidget(new StorageText(word, QuorvelFont::system(10, QFont::Bold), StorageHue::secondary));
    header->addStretch(1);
    column->addLayout(header);
    auto* value = new StorageText(QString::number(figure, 'f', 1),
                                  QuorvelFont::system(28, QFont::Black, QuorvelFont::Design::rounded),
                                  StorageHue::primary);
    // The object name tells the two tiles apart, since both are built by this one function.
    value->setObjectName(QLatin1String(name));
    column->addWidget(value);
    column->addWidget(new StorageText(QStringLiteral("Mbps"), CardStyle::caption2(QFont::Medium),
                                      StorageHue::secondary));
    return plate;
}

QWidget* detailRow(const QString& symbol, const QString& label, const QString& value)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* icon = new StorageSymbol(symbol, 13, StorageHue::secondary);
    // A fixed width starts the labels of all rows at the same place, however wide each symbol is
    // drawn.
    icon->setFixedWidth(22);
    line->addWidget(icon);
    line->addWidget(new StorageText(label, CardStyle::caption(), StorageHue::secondary));
    line->addStretch(1);
    auto* shown = new StorageText(value, CardStyle::caption(QFont::DemiBold), StorageHue::primary);
    shown->setObjectName(QStringLiteral("detailValue"));
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shown->setWordWrap(true);
    // Shares the spare width with the stretch before it, so a long server name wraps inside its
    // part instead of widening the row.
    line->addWidget(shown, 1);
    return row;
}

// Makes the filled button used for both ways of sharing; the caller connects the click and decides
// whether it is enabled.
QPushButton* actionButton(const QString& symbol, const QString& title, const char* name)
{
    auto* button = new CardButton(title);
    button->setObjectName(QLatin1String(name));
    // Drawn in white to match the title colour of the style sheet, which does not recolour a
    // pixmap.
    button->setIcon(QIcon(SymbolIcons::pixmap(symbol, 14, QColor(Qt::white), 2.0)));
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(CardStyle::body(QFont::DemiBold));
    button->setMinimumHeight(34);
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #0a84ff; border: none;"
                                         " border-radius: 10px; padding: 6px 12px; }"
                                         "QPushButton:pressed { background: #0062cc; }"));
    return button;
}

} // namespace

// Both arguments are taken by value and moved into members, so the record and the callbacks live
// as long as the view. The body must read m_record and m_d, not the moved-from parameters.
SpeedTestDetailView::SpeedTestDetailView(SpeedTestHistoryRecord record, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_record(std::move(record)), m_d(std::move(dependencies))
{
    setObjectName(QStringLiteral("speedTestDetail"));
    // The size never follows the content; whatever does not fit scrolls in the area below the bar.
    setFixedSize(440, 560);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    auto* bar = new QHBoxLayout;
    auto* done = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")), CardButton::Kind::accent);
    done->setObjectName(QStringLiteral("done"));
    connect(done, &QPushButton::clicked, this, [this] {
        // The callback is optional; without it the button does nothing.
        if (m_d.done)
            m_d.done();
    });
    bar->addWidget(done);
    bar->addStretch(1);
    bar->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Test Details")), CardStyle::body(QFont::Bold),
                                   StorageHue::primary));
    bar->addStretch(1);
    // Balances the Done button's width on the other side, so the title sits in the middle of the
    // bar and not off to the right.
    bar->addSpacing(done->sizeHint().width());
    outer->addLayout(bar);

    // A thin bar in the scheme's colours, over the sheet's own surface.
    auto* scroll = new CardScrollArea;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(16);

    // The speed card: two tiles and the latency line.
    auto* speed = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.05, std::nullopt, 0, 14});
    auto* speedColumn = new QVBoxLayout(speed);
    speedColumn->setContentsMargins(14, 14, 14, 14);
    speedColumn->setSpacing(14);
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    // Equal stretch factors give both tiles the same share of the width.
    tiles->addWidget(tile(QStringLiteral("arrow.down.circle.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "DOWNLOAD")),
                          m_record.downloadMbps, StorageHue::blue, "downloadFigure"), 1);
    tiles->addWidget(tile(QStringLiteral("arrow.up.circle.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "UPLOAD")),
                          m_record.uploadMbps, StorageHue::purple, "uploadFigure"), 1);
    speedColumn->addLayout(tiles);
    auto* latency = new StoragePlate(StoragePlateLook{StorageHue::green, 0.10, std::nullopt, 0, 8});
    auto* latencyLine = new QHBoxLayout(latency);
    latencyLine->setContentsMargins(12, 8, 12, 8);
    latencyLine->setSpacing(6);
    latencyLine->addWidget(new StorageSymbol(QStringLiteral("gauge.with.needle.fill"), 12, StorageHue::green));
    auto* latencyText = new StorageText(speedTestFigures::latencyLine(m_record.latencyMs), CardStyle::caption(QFont::DemiBold),
                                        StorageHue::primary);
    latencyText->setObjectName(QStringLiteral("latencyLine"));
    latencyLine->addWidget(latencyText);
    latencyLine->addStretch(1);
    // The grade weighs latency and download together: 20 ms with 15 Mbps is only Fair, since both
    // better grades need at least 20 Mbps.
    auto* rating = new StorageText(speedTestFigures::ratingText(m_record.latencyMs, m_record.downloadMbps),
                                   CardStyle::caption(QFont::Bold), StorageHue::green);
    rating->setObjectName(QStringLiteral("rating"));
    latencyLine->addWidget(rating);
    speedColumn->addWidget(latency);
    column->addWidget(speed);

    // The details card.
    auto* details = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.05, std::nullopt, 0, 14});
    auto* detailColumn = new QVBoxLayout(details);
    detailColumn->setContentsMargins(14, 14, 14, 14);
    detailColumn->setSpacing(10);
    QFont heading = QuorvelFont::system(10, QFont::Bold);
    heading.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    detailColumn->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CONNECTION & SERVER DETAILS")),
                                            heading, StorageHue::secondary));
    // Resolved once because the first row uses it twice: as its value and to choose its symbol.
    const QString name = speedTestFigures::connectionDisplayName(m_record);
    const QList<std::tuple<QString, QString, QString>> rows{
        {speedTestFigures::connectionSymbolName(name), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Connection Name")), name},
        {QStringLiteral("antenna.radiowaves.left.and.right"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Interface Medium")),
         m_record.interfaceType},
        {QStringLiteral("server.rack"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Testing Server")), m_record.serverName},
        {QStringLiteral("calendar.badge.clock"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Timestamp")),
         speedTestFigures::timestampText(m_record.timestamp, m_d.zone)},
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Dividers go between rows only, so four rows get three.
        if (i > 0)
            detailColumn->addWidget(new Divider(ink::secondary(), 0.2));
        const auto& [symbol, label, value] = rows[i];
        detailColumn->addWidget(detailRow(symbol, label, value));
    }
    column->addWidget(details);

    // Passing the result on: the clipboard and a mail draft stand in for a share menu.
    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    auto* copy = actionButton(QStringLiteral("doc.on.clipboard"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy Result")),
                              "copyResult");
    connect(copy, &QPushButton::clicked, this, &SpeedTestDetailView::copyResult);
    actions->addWidget(copy, 1);
    auto* email = actionButton(QStringLiteral("envelope"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Email…")),
                               "emailResult");
    // Disabled when no draft callback was given. emailResult checks again because it is public and
    // can be called without the button.
    email->setEnabled(static_cast<bool>(m_d.emailDraft));
    connect(email, &QPushButton::clicked, this, &SpeedTestDetailView::emailResult);
    actions->addWidget(email, 1);
    column->addLayout(actions);
    // Starts empty and is kept as a member: feedback() and setFeedback dereference it, so it must
    // exist before either runs.
    m_feedback = new StorageText(QString(), CardStyle::caption(), StorageHue::secondary);
    m_feedback->setObjectName(QStringLiteral("shareFeedback"));
    m_feedback->setAlignment(Qt::AlignCenter);
    m_feedback->setWordWrap(true);
    column->addWidget(m_feedback);
    // Takes up leftover height, so the cards stay together at the top.
    column->addStretch(1);
    scroll->setContent(body);
    outer->addWidget(scroll, 1);

    m_copiedMark.setSingleShot(true);
    m_copiedMark.setInterval(copiedMarkMs);
    connect(&m_copiedMark, &QTimer::timeout, this, [this] {
        // A mail failure said since then stays.
        if (feedback() == kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied")))
            setFeedback(QString());
    });
}

void SpeedTestDetailView::copyResult()
{
    if (m_d.copyText)
        m_d.copyText(speedTestFigures::shareText(m_record, m_d.zone));
    setFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied")));
    // Starting a running timer restarts it, so copies at 0 s and 1.5 s leave the word up until 3.5
    // s.
    m_copiedMark.start();
}

// The mail body is the intro sentence, a blank line, then the same text that copyResult hands
// over. Success clears the line, which removes an earlier failure message; the failure text has no
// timer of its own and stays until the next copy or successful draft.
void SpeedTestDetailView::emailResult()
{
    if (!m_d.emailDraft)
        return;
    const QString body = speedTestFigures::shareMessage(m_record) + QStringLiteral("\n\n") + speedTestFigures::shareText(m_record, m_d.zone);
    if (m_d.emailDraft(speedTestFigures::shareSubject(), body))
        setFeedback(QString());
    else
        setFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No mail program could be opened. Copy the result instead.")));
}

// The label is the only place the message is kept; the timer handler reads it back through here to
// decide whether to clear it.
QString SpeedTestDetailView::feedback() const
{
    return m_feedback->text();
}

// The hue follows the text: the confirmation and the empty line are secondary, everything else
// counts as a problem and turns orange. The test compares the translated word, so copyResult, the
// timer handler and this line must keep using the same source string.
void SpeedTestDetailView::setFeedback(const QString& text)
{
    m_feedback->setText(text);
    m_feedback->setHue(text == kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied")) || text.isEmpty() ? StorageHue::secondary
                                                                                                : StorageHue::orange);
}

} // namespace quorvel
