/*
 * Lays out a scrolling column with the built-in panel's slider, an overdrive slider or a notice in
 * its place, and a row for each external monitor. The constructor builds the fixed widgets once;
 * after that the controllers' changed signals run the render functions, which read the
 * controllers' current state afresh. Slider moves travel the other way, from the built-in row
 * straight into its controller. The display controller is required, while the built-in one may be
 * null and is tested before each use.
 */
#include "Quorvel/Displays/DisplayBrightnessView.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Displays/BrightnessParts.h"
#include "Quorvel/Displays/ExternalDisplayRow.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolView.h"

#include "QuorvelKit/Control/BuiltInBrightnessControl.h"
#include "QuorvelKit/Control/ExternalDisplayDDCController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QSlider>
#include <QVBoxLayout>

// Qt's logging rules match on this name, so after a rename the existing rules no longer switch
// these messages on.
Q_LOGGING_CATEGORY(lcBrightness, "quorvel.app.brightness")

namespace quorvel {

DisplayBrightnessView::DisplayBrightnessView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(dependencies)
{
    setObjectName(QStringLiteral("displayBrightnessView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(m_deps.margins);
    column->setSpacing(10);

    column->addWidget(makeBuiltIn());
    // Read only once, so the choice holds for the life of the view. Just one of the two groups is
    // built, which is why the accessors at the end test the notice and boost labels for null.
    if (m_deps.isSupported) {
        column->addWidget(makeOverdrive());
    } else {
        // No headroom above standard white: the notice stands in the overdrive's place.
        m_notice = new QWidget;
        auto* notice = new QHBoxLayout(m_notice);
        notice->setContentsMargins(0, 0, 0, 0);
        notice->setSpacing(6);
        notice->addWidget(new SymbolView(QStringLiteral("display"), 11, ink::secondary()), 0, Qt::AlignTop);
        auto* noticeText = new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This display has no extra HDR headroom to use.")),
                                         CardStyle::caption(), CardLabel::Tone::secondary);
        noticeText->setObjectName(QStringLiteral("headroomNotice"));
        noticeText->setWordWrap(true);
        notice->addWidget(noticeText, 1);
        column->addWidget(m_notice);
    }
    column->addWidget(new Divider(ink::primary(), 0.15, QSizePolicy::Expanding));

    column->addWidget(makeExternalHeader());
    // Built once and kept; renderExternal() only shows or hides it as the list of monitors empties
    // or fills.
    m_emptyNote = new QWidget;
    m_emptyNote->setObjectName(QStringLiteral("noExternalDisplays"));
    auto* empty = new QVBoxLayout(m_emptyNote);
    empty->setContentsMargins(0, 0, 0, 0);
    empty->setSpacing(2);
    empty->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No external displays")),
                                   CardStyle::caption(QFont::DemiBold)));
    auto* hint = new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Connect an external monitor via USB-C, DisplayPort, or "
                                                                    "HDMI to control its hardware brightness and speaker "
                                                                    "volume.")),
                               CardStyle::caption2(), CardLabel::Tone::secondary);
    hint->setWordWrap(true);
    empty->addWidget(hint);
    column->addWidget(m_emptyNote);
    m_rowsColumn = new QVBoxLayout;
    m_rowsColumn->setSpacing(8);
    // The rows get a layout of their own, so rows added later still land above the stretch that
    // follows and below the empty note.
    column->addLayout(m_rowsColumn);
    // Takes up the spare height, so the parts stay together at the top when the view is taller
    // than they are.
    column->addStretch(1);

    // Several monitors do not fit a sheet: the content scrolls.
    outer->addWidget(new CardScrollArea(content));

    if (m_deps.builtIn)
        connect(m_deps.builtIn, &BuiltInBrightnessControl::changed, this, &DisplayBrightnessView::renderBuiltIn);
    connect(m_deps.displays, &ExternalDisplayDDCController::changed, this, &DisplayBrightnessView::renderExternal);
    // The first fill, from whatever the controllers hold already. Both calls must come after all
    // the building above, because they dereference the group, heading, spinner, note and rows
    // layout without a test.
    renderBuiltIn();
    renderExternal();
}

// Builds the header and slider as one group, so renderBuiltIn() can hide both together. The slider
// is wired here only when there is a controller to receive its moves.
QWidget* DisplayBrightnessView::makeBuiltIn()
{
    m_builtIn = new QWidget;
    m_builtIn->setObjectName(QStringLiteral("builtInDisplay"));
    auto* column = new QVBoxLayout(m_builtIn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new SymbolView(QStringLiteral("sun.max.fill"), 12, ink::of(&SystemColors::orange)));
    header->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Built-in Display")), CardStyle::caption(QFont::DemiBold)));
    header->addStretch(1);
    column->addLayout(header);
    m_builtInRow = new PercentSliderRow(new SymbolView(QStringLiteral("laptopcomputer"), 11, ink::secondary()));
    m_builtInRow->setObjectName(QStringLiteral("builtInBrightnessRow"));
    m_builtInRow->slider()->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Built-in display brightness")));
    column->addWidget(m_builtInRow);
    // The row speaks in percent and the controller in fractions, so a move to 75 sets 0.75. Each
    // move sets the level, and the release calls commit(). With the controller as the connection's
    // context, Qt drops the connection when it is destroyed, so the captured pointer is not used
    // after that.
    if (BuiltInBrightnessControl* backlight = m_deps.builtIn) {
        connect(m_builtInRow, &PercentSliderRow::valueMoved, backlight,
                [backlight](double percent) { backlight->setLevel(percent / 100); });
        connect(m_builtInRow, &PercentSliderRow::letGo, backlight, &BuiltInBrightnessControl::commit);
    }
    return m_builtIn;
}

QWidget* DisplayBrightnessView::makeOverdrive()
{
    auto* group = new QWidget;
    group->setObjectName(QStringLiteral("overdrive"));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(8);
    auto* description = new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Raises this display above its standard white "
                                                                           "for maximum outdoor visibility.")),
                                      CardStyle::caption(), CardLabel::Tone::secondary);
    description->setWordWrap(true);
    column->addWidget(description);
    auto* slider = new QHBoxLayout;
    slider->setSpacing(8);
    slider->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "500 nits")), QuorvelFont::system(9, QFont::Normal),
                                    CardLabel::Tone::secondary));
    m_boost = new QSlider(Qt::Horizontal);
    m_boost->setObjectName(QStringLiteral("boostSlider"));
    // A thousand steps make each one 0.001 of boost, finer than the whole percents the label
    // shows.
    m_boost->setRange(0, 1000);
    followCardScheme(m_boost);
    slider->addWidget(m_boost, 1);
    auto* peak = new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "1600 nits")), QuorvelFont::system(9, QFont::Bold));
    slider->addWidget(peak);
    column->addLayout(slider);
    auto* texts = new QHBoxLayout;
    m_boostLevel = new CardLabel(QString(), CardStyle::caption2(QFont::DemiBold));
    m_boostStatus = new CardLabel(QString(), QuorvelFont::system(9, QFont::Bold), CardLabel::Tone::secondary);
    texts->addWidget(m_boostLevel);
    texts->addStretch(1);
    texts->addWidget(m_boostStatus);
    column->addLayout(texts);
    // Every move goes on at once, while dragging as well; opening at 0 hands nothing over.
    connect(m_boost, &QSlider::valueChanged, this, [this](int value) {
        // The divisor must be a floating one: integer division would give 0 for every position
        // below 1000. At 425 the boost is 0.425, which reads as 42% with the sustained text.
        const double boost = overdrive::clampedBoost(value / 1000.0);
        showBoost(boost);
        if (m_deps.onBoostChange)
            m_deps.onBoostChange(boost);
    });
    // The slider already stands at 0, so no valueChanged would come to fill the labels. Calling
    // showBoost() directly writes them without going through onBoostChange.
    showBoost(0);
    return group;
}

// Needs both labels, so it may run only once makeOverdrive() has created them. The level is cut to
// whole percents but the status goes by the exact boost: 0.8 and 0.805 both read 80%, the first as
// sustained and the second as peak.
void DisplayBrightnessView::showBoost(double boost)
{
    m_boostLevel->setText(overdrive::levelText(boost));
    m_boostStatus->setText(overdrive::statusText(boost));
}

QWidget* DisplayBrightnessView::makeExternalHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new SymbolView(QStringLiteral("display"), 11, ink::secondary()));
    // Left empty here because the heading carries the number of monitors, which renderExternal()
    // writes on every run.
    m_heading = new CardLabel(QString(), CardStyle::caption(QFont::Bold), CardLabel::Tone::secondary);
    m_heading->setObjectName(QStringLiteral("externalHeading"));
    row->addWidget(m_heading);
    m_spinner = new StorageSpinner(11);
    m_spinner->setObjectName(QStringLiteral("refreshSpinner"));
    m_spinner->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Asking the monitors…")));
    row->addWidget(m_spinner);
    row->addStretch(1);
    m_rescan = new CapsuleButton(QString(), QStringLiteral("arrow.clockwise"));
    m_rescan->setObjectName(QStringLiteral("rescanButton"));
    m_rescan->setFillOpacity(0);
    m_rescan->setPadding(3, 3);
    m_rescan->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rescan external displays")));
    // The button has no text of its own, so a screen reader gets the tooltip's wording. This must
    // follow setToolTip(), or the name would be empty.
    m_rescan->setAccessibleName(m_rescan->toolTip());
    row->addWidget(m_rescan);
    connect(m_rescan, &QAbstractButton::clicked, this, [this] {
        m_deps.displays->refreshDisplays();
        if (m_deps.builtIn)
            m_deps.builtIn->refresh();
    });
    return header;
}

void DisplayBrightnessView::renderBuiltIn()
{
    // Empty in two cases: there is no controller, or the controller has no level to give.
    // Otherwise it is a fraction, and 0.64 is shown as 64. Changes that arrive during a drag do no
    // harm to it, as setShown() leaves a held slider where it is.
    const std::optional<double> level = m_deps.builtIn ? m_deps.builtIn->level() : std::nullopt;
    // Without a panel (or until it is found) the row is not there, rather than at 0.
    m_builtIn->setVisible(level.has_value());
    if (level)
        m_builtInRow->setShown(*level * 100);
}

void DisplayBrightnessView::renderExternal()
{
    const QList<ExternalDisplayControlItem>& items = m_deps.displays->externalDisplays();
    m_heading->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "External Displays (%@)"), {QString::number(items.size())}));
    const bool refreshing = m_deps.displays->isRefreshing();
    m_spinner->setVisible(refreshing);
    m_emptyNote->setVisible(items.isEmpty());
    // Compared with the state of the previous run, so the log gets one line when a refresh starts
    // and one when it ends, not one for every changed signal in between.
    if (!m_wasRefreshing && refreshing)
        qCDebug(lcBrightness) << "brightness view: asking the monitors";
    // The level is tested here because the loop that builds the text would otherwise run even with
    // debug output off.
    if (m_wasRefreshing && !refreshing && lcBrightness().isDebugEnabled()) {
        QStringList shown;
        // All four texts go into one arg() call, which fills the places in a single pass, so a
        // monitor name that itself contains "%1" is left as it is.
        for (const ExternalDisplayControlItem& item : items)
            shown.append(QStringLiteral("%1 \"%2\" %3 %4").arg(item.id, item.name, item.resolution,
                                                                  item.supportsHardwareDDC ? QStringLiteral("DDC/CI")
                                                                                           : QStringLiteral("software dimming")));
        qCDebug(lcBrightness).noquote() << "brightness view:" << items.size() << "external:" << shown.join(QStringLiteral("; "));
    }
    // Has to come after both tests above, which need the value from the previous run.
    m_wasRefreshing = refreshing;

    // Rows are made again only when the monitors themselves change, so a
    // slider the user holds is never taken from under the pointer.
    bool same = items.size() == m_rows.size();
    // The size test comes first, so m_rows[i] stays in range, and the loop stops at the first
    // difference. Ids are compared place by place: A, B turning into B, A counts as a change and
    // makes the rows again.
    for (qsizetype i = 0; same && i < items.size(); ++i)
        same = m_rows[i]->displayId() == items[i].id;
    if (!same) {
        // Later, not now: this may run inside a row's own signal.
        for (ExternalDisplayRow* row : std::as_const(m_rows)) {
            // deleteLater() leaves the row alive until the event loop gets to it, so without
            // hiding it the old rows would stand beside the new ones for a while.
            row->hide();
            row->deleteLater();
        }
        // Drops the pointers to the rows that are about to go, so the next run compares against
        // the new rows only.
        m_rows.clear();
        for (const ExternalDisplayControlItem& item : items) {
            auto* row = new ExternalDisplayRow(*m_deps.displays, item);
            // Adding the row to the layout also gives it the content widget as its parent, which
            // then owns it; m_rows only refers to it.
            m_rowsColumn->addWidget(row);
            m_rows.append(row);
        }
        // The new rows were given their items when they were made, so they skip the update below.
        return;
    }
    // Same monitors in the same order, so each item goes to the row at its own index, which keeps
    // its widgets and any drag in progress.
    for (qsizetype i = 0; i < items.size(); ++i)
        m_rows[i]->render(items[i]);
}

// Draws nothing itself: what the controllers find reaches the view through the changed signals
// connected in the constructor.
void DisplayBrightnessView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Displays come and go while the view is away: read again each time it shows.
    m_deps.displays->refreshDisplays();
    if (m_deps.builtIn)
        m_deps.builtIn->refresh();
}

// False when the overdrive was built instead, since there is no notice then. isVisibleTo() leaves
// out whether the view itself is on screen, so the answer also holds before it is shown; the other
// visibility accessors rely on the same.
bool DisplayBrightnessView::isHeadroomNoticeShown() const
{
    return m_notice && m_notice->isVisibleTo(this);
}

// Empty when the notice stands in the overdrive's place, as the label was never made;
// boostStatusText() does the same.
QString DisplayBrightnessView::boostLevelText() const
{
    return m_boostLevel ? m_boostLevel->text() : QString();
}

QString DisplayBrightnessView::boostStatusText() const
{
    return m_boostStatus ? m_boostStatus->text() : QString();
}

// Follows the whole group, header included, and so tells whether the last render found a level.
bool DisplayBrightnessView::isBuiltInRowShown() const
{
    return m_builtIn->isVisibleTo(this);
}

QString DisplayBrightnessView::externalHeading() const
{
    return m_heading->text();
}

bool DisplayBrightnessView::isEmptyNoteShown() const
{
    return m_emptyNote->isVisibleTo(this);
}

bool DisplayBrightnessView::isSpinnerShown() const
{
    // True while the last render saw a refresh running, even if the view is hidden.
    return m_spinner->isVisibleTo(this);
}

} // namespace quorvel
