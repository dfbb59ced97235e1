/*
 * Builds the sheet in which the user edits a data plan, and works on its own copy of the
 * preferences until Save. The handlers write each change into m_preferences; where a change
 * affects other controls they then call showPreferences(), which sets every control from that
 * copy. Save hands the whole copy to onSave and Cancel calls onCancel; present() wraps these so
 * that both also close the sheet. The static helpers hold the rules for carrier and size and touch
 * no widget.
 */
#include "Quorvel/DataPlan/DataPlanSettingsView.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetDoneButton.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/DataPlan/DataPlanLog.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelWidgets/Views/GroupPlate.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel {
namespace {

// The plate must come from settingsFormGroup(): the cast is unchecked and relies on its layout
// being a QVBoxLayout.
QHBoxLayout* settingsFormRow(QWidget* plate)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 6, 10, 6);
    row->setSpacing(8);
    static_cast<QVBoxLayout*>(plate->layout())->addLayout(row);
    return row;
}

GroupPlate* settingsFormGroup(QVBoxLayout* column)
{
    auto* plate = new GroupPlate;
    auto* rows = new QVBoxLayout(plate);
    rows->setContentsMargins(0, 2, 0, 2);
    rows->setSpacing(0);
    column->addWidget(plate);
    return plate;
}

// Wraps, because the sheet has a fixed width and a longer translation needs more lines.
void addSettingsFooter(QVBoxLayout* column, const QString& text)
{
    auto* footer = new CardLabel(text, CardStyle::caption2(), CardLabel::Tone::secondary);
    footer->setWordWrap(true);
    footer->setContentsMargins(12, 0, 12, 0);
    column->addWidget(footer);
}

CardLabel* settingsRowTitle(const QString& text)
{
    return new CardLabel(text, CardStyle::callout());
}

} // namespace

DataPlanSettingsView::DataPlanSettingsView(DataPlanPreferences preferences, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_preferences(std::move(preferences)), m_d(std::move(dependencies))
{
    setObjectName(QStringLiteral("dataPlanSettings"));
    setFixedSize(sheetWidth, sheetHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Cancel, the title, Save.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 12, 12, 8);
    auto* cancel = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")));
    cancel->setObjectName(QStringLiteral("dataPlanSettingsCancel"));
    cancel->setTextFont(CardStyle::callout());
    cancel->setFillOpacity(0);
    cancel->setPadding(4, 3);
    m_cancel = cancel;
    auto* save = new SheetDoneButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save")));
    save->setObjectName(QStringLiteral("dataPlanSettingsSave"));
    m_save = save;
    auto* title = new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Data Plan Settings")), CardStyle::body(QFont::DemiBold));
    title->setAlignment(Qt::AlignCenter);
    bar->addWidget(cancel);
    bar->addWidget(title, 1);
    bar->addWidget(save);
    // The title stays centred between buttons of different widths.
    const int balance = std::max(cancel->sizeHint().width(), save->sizeHint().width());
    cancel->setMinimumWidth(balance);
    save->setMinimumWidth(balance);
    outer->addLayout(bar);

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(16, 4, 16, 16);
    column->setSpacing(6);
    outer->addWidget(new CardScrollArea(form), 1);

    // 1. The plan's size.
    auto* sizeHeader = new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Plan Size")).toUpper(),
                                     CardStyle::caption2(QFont::DemiBold), CardLabel::Tone::secondary);
    sizeHeader->setContentsMargins(12, 4, 12, 0);
    column->addWidget(sizeHeader);
    QWidget* sizeGroup = settingsFormGroup(column);
    QHBoxLayout* sizeRow = settingsFormRow(sizeGroup);
    // Left empty here; showPreferences() at the end of the constructor fills in the size.
    m_planSize = settingsRowTitle(QString());
    m_planSize->setObjectName(QStringLiteral("dataPlanSizeText"));
    m_stepper = new MiniStepper;
    sizeRow->addWidget(m_planSize, 1);
    sizeRow->addWidget(m_stepper);
    // Goes through showPreferences() because a step changes the text and may also switch a stepper
    // button on or off at the end of the range.
    connect(m_stepper, &MiniStepper::stepped, this, [this](int direction) {
        m_preferences.planSizeGB = steppedPlanSize(m_preferences.planSizeGB, direction);
        qCDebug(lcDataPlan) << "data plan size stepped to" << m_preferences.planSizeGB;
        showPreferences();
    });
    column->addSpacing(8);

    // 2. The day the billing cycle resets.
    QWidget* dayGroup = settingsFormGroup(column);
    QHBoxLayout* dayRow = settingsFormRow(dayGroup);
    dayRow->addWidget(settingsRowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Billing Cycle Start Day"))), 1);
    m_startDay = new QComboBox;
    m_startDay->setObjectName(QStringLiteral("dataPlanStartDay"));
    // Each day is also stored as the item's int data. showPreferences() looks the entry up by that
    // data, so the type must stay int on both sides.
    for (int day = 1; day <= lastStartDay; ++day)
        m_startDay->addItem(QString::number(day), day);
    followCardScheme(m_startDay);
    dayRow->addWidget(m_startDay);
    // activated comes only from a choice by the user. A stored day outside the list is shown
    // clamped, but stays as it is in m_preferences until a day is picked.
    connect(m_startDay, &QComboBox::activated, this, [this](int index) {
        m_preferences.billingCycleStartDay = m_startDay->itemData(index).toInt();
    });
    addSettingsFooter(column, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The day of the month your cellular billing cycle resets.")));
    column->addSpacing(8);

    // 3. The carrier: automatic, a listed one, or a name of the user's own.
    QWidget* carrierGroup = settingsFormGroup(column);
    QHBoxLayout* carrierRow = settingsFormRow(carrierGroup);
    carrierRow->addWidget(settingsRowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Carrier"))), 1);
    m_carrier = new QComboBox;
    m_carrier->setObjectName(QStringLiteral("dataPlanCarrier"));
    // The item data, not the title, carries the choice: a null string for automatic, the name
    // itself for a listed carrier, and otherSelection for a name of the user's own.
    // carrierSelection() returns these same three kinds, so findData() can find the entry.
    m_carrier->addItem(automaticCarrierTitle(m_d.detectedCarrier), QString());
    for (const QString& name : DataPlanPreferences::commonCarrierNames())
        m_carrier->addItem(name, name);
    m_carrier->addItem(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Other…")), QString::fromLatin1(otherSelection));
    followCardScheme(m_carrier);
    carrierRow->addWidget(m_carrier);
    // The order matters: the new name decides whether showPreferences() shows the name row, and
    // only a visible row should take the focus.
    connect(m_carrier, &QComboBox::activated, this, [this](int index) {
        m_preferences.cellularCarrierName =
            carrierAfterSelecting(m_preferences.cellularCarrierName, m_carrier->itemData(index).toString());
        showPreferences();
        if (m_carrierNameRow->isVisible())
            m_carrierName->setFocus(Qt::OtherFocusReason);
    });
    // Sits inside the carrier's plate, below the combo box, and is shown only while "Other…" is
    // selected.
    m_carrierNameRow = new QWidget;
    auto* nameRow = new QHBoxLayout(m_carrierNameRow);
    nameRow->setContentsMargins(12, 2, 10, 6);
    nameRow->setSpacing(8);
    nameRow->addWidget(settingsRowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Carrier Name"))));
    m_carrierName = new QLineEdit;
    m_carrierName->setObjectName(QStringLiteral("dataPlanCarrierName"));
    m_carrierName->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Carrier Name")));
    followCardScheme(m_carrierName);
    nameRow->addWidget(m_carrierName, 1);
    static_cast<QVBoxLayout*>(carrierGroup->layout())->addWidget(m_carrierNameRow);
    // Every edit is the name, an emptied field the empty name (still "Other…").
    connect(m_carrierName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_preferences.cellularCarrierName = text; });
    addSettingsFooter(column, kit::tr(QT_TRANSLATE_NOOP(
                          "Quorvel", "The Data Plan speed test names this carrier when you're on a cellular connection. "
                                     "Automatic uses the operator your modem reports.")));
    column->addSpacing(8);

    // 4. The plan-limit notices.
    QWidget* noticeGroup = settingsFormGroup(column);
    // Captures by reference, which is fine only because it is called within this constructor and
    // not kept.
    const auto addSwitch = [&](const QString& text, const char* name) {
        QHBoxLayout* row = settingsFormRow(noticeGroup);
        row->addWidget(settingsRowTitle(text), 1);
        auto* toggle = new SwitchToggle;
        toggle->setObjectName(QLatin1String(name));
        toggle->setAccessibleName(text);
        row->addWidget(toggle);
        return toggle;
    };
    m_warn80 = addSwitch(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Warn at 80%")), "dataPlanWarn80");
    m_warn100 = addSwitch(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Warn at 100%")), "dataPlanWarn100");
    // std::exchange stores the new state and gives back the old one, which warningSwitched() needs
    // to tell a switch being turned on from one that already was.
    connect(m_warn80, &QAbstractButton::toggled, this, [this](bool on) {
        const bool wasOn = std::exchange(m_preferences.warnAt80Percent, on);
        warningSwitched(wasOn, on);
    });
    connect(m_warn100, &QAbstractButton::toggled, this, [this](bool on) {
        const bool wasOn = std::exchange(m_preferences.warnAt100Percent, on);
        warningSwitched(wasOn, on);
    });
    addSettingsFooter(column, kit::tr(QT_TRANSLATE_NOOP("Quorvel",
                                                "Local notifications only — nothing about your usage leaves this computer.")));
    column->addStretch(1);

    connect(m_save, &QAbstractButton::clicked, this, &DataPlanSettingsView::save);
    connect(m_cancel, &QAbstractButton::clicked, this, &DataPlanSettingsView::cancel);
    // Comes last because it touches all the controls made above.
    showPreferences();
}

// The presenter is kept by reference in the sheet's handlers, so it has to outlive the sheet.
DataPlanSettingsView* DataPlanSettingsView::present(SheetPresenter& sheets, QWidget* from, DataPlanPreferences preferences,
                                                    Dependencies dependencies)
{
    auto* sheet = new DataPlanSettingsView(std::move(preferences), std::move(dependencies));
    // Lets close() do nothing when the sheet is already gone, for instance because the caller's
    // onSave led to its destruction.
    QPointer<DataPlanSettingsView> guard(sheet);
    const auto close = [&sheets, guard] {
        if (guard)
            sheets.dismiss(guard);
    };
    // The caller's handler is moved into the new one before the assignment replaces it. It runs
    // before close() because `edited` refers to the sheet's own m_preferences, which must still
    // exist while it is read.
    sheet->m_d.onSave = [onSave = std::move(sheet->m_d.onSave), close](const DataPlanPreferences& edited) {
        if (onSave)
            onSave(edited);
        close();
    };
    // Cancel has nothing to undo: the edits were made only in the sheet's copy.
    sheet->m_d.onCancel = close;
    sheets.present(from, sheet);
    return sheet;
}

// Hands over the preferences even when nothing was edited; onSave has to cope with equal values.
void DataPlanSettingsView::save()
{
    if (m_d.onSave)
        m_d.onSave(m_preferences);
}

void DataPlanSettingsView::cancel()
{
    if (m_d.onCancel)
        m_d.onCancel();
}

void DataPlanSettingsView::showPreferences()
{
    const double size = m_preferences.planSizeGB;
    m_planSize->setText(planSizeText(size, kit::locale()));
    // A button is on only if its step would really move the size. At 20 the steps give 19 and 21
    // and both are on, provided the limits allow it; at smallestPlanGB the clamp returns the same
    // size and minus goes off. For a size above largestPlanGB plus is off, while minus brings it
    // down to that limit. Comparisons with NaN are false, so both are off then.
    m_stepper->minusButton()->setEnabled(steppedPlanSize(size, -1) < size);
    m_stepper->plusButton()->setEnabled(steppedPlanSize(size, 1) > size);
    {
        // A day stored outside 1…28 (edited by hand) shows as the day the cycle uses.
        const QSignalBlocker quiet(m_startDay);
        const qint64 day = std::clamp<qint64>(m_preferences.billingCycleStartDay, 1, lastStartDay);
        m_startDay->setCurrentIndex(m_startDay->findData(int(day)));
    }
    const QString selection = carrierSelection(m_preferences.cellularCarrierName);
    {
        const QSignalBlocker quiet(m_carrier);
        m_carrier->setCurrentIndex(m_carrier->findData(selection));
    }
    const bool other = selection == QLatin1String(otherSelection);
    m_carrierNameRow->setVisible(other);
    // Automatic, which has no name, shows an empty field. setText() does not emit textEdited, so
    // clearing the field here does not turn automatic into an empty name of the user's own.
    const QString name = m_preferences.cellularCarrierName.value_or(QString());
    // Setting the same text again would move the cursor to the end, for example when the size is
    // stepped in the middle of typing a name.
    if (m_carrierName->text() != name)
        m_carrierName->setText(name);
    for (auto [toggle, on] : {std::pair{m_warn80, m_preferences.warnAt80Percent}, std::pair{m_warn100, m_preferences.warnAt100Percent}}) {
        // Unlike activated and textEdited, toggled is also emitted for changes made by code, so
        // the block keeps a refresh from running the switch handlers.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(on);
    }
}

// Asks for permission only when a warning goes from off to on, and does so at once rather than on
// Save. A refusal calls onPermissionDenied but leaves the switch and the preference on.
void DataPlanSettingsView::warningSwitched(bool wasOn, bool on)
{
    if (wasOn || !on || !m_d.requestPermission)
        return;
    // The answer may come after the sheet has closed: it goes to the handler
    // alone, which holds nothing of the sheet.
    whenFinished(m_d.requestPermission(), QCoreApplication::instance(),
                 [denied = m_d.onPermissionDenied](const QFuture<bool>& answer) {
                     // A cancelled request or one without a result counts as a refusal. The count
                     // is checked first because result() needs a result to return.
                     const bool allowed = !answer.isCanceled() && answer.resultCount() > 0 && answer.result();
                     if (!allowed && denied)
                         denied();
                 });
}

// The selection is not stored but worked out from the name: none is automatic, an exact match with
// a listed name is that entry, and anything else, "My SIM" or an empty name, is "Other…". A typed
// name that equals a listed one therefore shows as that entry at the next refresh.
QString DataPlanSettingsView::carrierSelection(const std::optional<QString>& stored)
{
    if (!stored)
        return QString();
    if (!stored->isEmpty() && DataPlanPreferences::commonCarrierNames().contains(*stored))
        return *stored;
    return QString::fromLatin1(otherSelection);
}

std::optional<QString> DataPlanSettingsView::carrierAfterSelecting(const std::optional<QString>& stored,
                                                                   const QString& selection)
{
    if (selection.isEmpty())
        return std::nullopt;
    if (selection != QLatin1String(otherSelection))
        return selection;
    // A name of the user's own (also an empty one) stays; from automatic or a
    // listed carrier the field opens empty.
    if (carrierSelection(stored) == QLatin1String(otherSelection))
        return stored;
    // An empty name is not the same as no name: it has a value, so carrierSelection() answers
    // "Other…" and the name row stays open. Returning nullopt would make the box jump back to
    // automatic.
    return QString();
}

// The detected operator appears only in this title. The entry's data stays null, so choosing it
// stores no name.
QString DataPlanSettingsView::automaticCarrierTitle(const std::optional<QString>& detected)
{
    if (detected && !detected->isEmpty())
        return QStringLiteral("Automatic (") + *detected + QLatin1Char(')');
    return QStringLiteral("Automatic (Detect)");
}

QString DataPlanSettingsView::planSizeText(double planSizeGB, const QLocale& locale)
{
    // Rounding comes before the test for a whole number, so the decimals fit what is shown: 19.96
    // becomes 20.0 and reads "20", while 20.25 becomes 20.3 and keeps one decimal. Infinity equals
    // its own rounding, hence the isfinite() check.
    const double tenths = std::round(planSizeGB * 10.0) / 10.0;
    const bool whole = std::isfinite(tenths) && tenths == std::round(tenths);
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ GiB"), {locale.toString(tenths, 'f', whole ? 0 : 1)});
}

double DataPlanSettingsView::steppedPlanSize(double planSizeGB, int direction)
{
    // NaN would pass through std::clamp unchanged, so any size that is not finite restarts at the
    // smallest plan.
    if (!std::isfinite(planSizeGB))
        return smallestPlanGB;
    // A step keeps the fraction: 20.5 goes to 21.5 or 19.5, unless a limit cuts it off.
    return std::clamp(planSizeGB + direction, smallestPlanGB, largestPlanGB);
}

} // namespace quorvel
