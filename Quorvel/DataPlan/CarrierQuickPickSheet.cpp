/*
 * Builds the carrier choice sheet from small hand-painted widgets and turns a click or a typed
 * name into one call of the select handler. The constructor makes all rows and the name field
 * once; the checkmark is settled there and does not move on a click. Rows pass their stored value
 * straight to the handler, while the Set button and Return both go through submitCustomName(),
 * which trims the text first. Nothing here closes the sheet after a choice. Cancel runs a separate
 * handler, which present() fills in once the sheet exists.
 */
#include "Quorvel/DataPlan/CarrierQuickPickSheet.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetDoneButton.h"
#include "Quorvel/Parts/SheetPresenter.h"

#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Stores/DataPlanPreferences.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

// A rounded group of rows, like a list section's body.
class CarrierGroup : public GroupPlate {
public:
    explicit CarrierGroup(QWidget* parent = nullptr) : GroupPlate(parent)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 2, 0, 2);
        column->setSpacing(0);
    }
    // The cast holds because the constructor installs a QVBoxLayout. Adding a row also makes the
    // group its parent.
    void addRow(QWidget* row) { static_cast<QVBoxLayout*>(layout())->addWidget(row); }
};

// One choice: its name at the left and, when it is the current one, a blue
// checkmark at the right. A faint divider separates it from the row above.
class CarrierRow : public QAbstractButton {
public:
    // The checkmark and the divider are fixed for the row's lifetime, so showing another current
    // carrier takes new rows.
    CarrierRow(const QString& title, bool isCurrent, bool hasDivider, QWidget* parent = nullptr)
        : QAbstractButton(parent), m_isCurrent(isCurrent), m_hasDivider(hasDivider)
    {
        setText(title);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(title);
    }

    bool isCurrent() const { return m_isCurrent; }
    QSize sizeHint() const override { return QSize(200, 30); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const SystemColors colors = ViewEnvironment::colors(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        if (isDown())
            p.fillRect(box, withOpacity(colors.secondary, 0.12));
        // The divider starts 12 in from the left, in line with the text, and is drawn inside this
        // row's top edge, so the row above needs no knowledge of it.
        if (m_hasDivider)
            p.fillRect(QRectF(box.left() + 12, box.top(), box.width() - 12, 0.5), withOpacity(colors.secondary, 0.35));
        if (CardStyle::showsFocusRing(this))
            p.strokePath(paint::innerBorder(box.adjusted(2, 2, -2, -2), 5, 1.5), QPen(withOpacity(colors.accent, 0.7), 1.5));
        const QFont font = CardStyle::callout();
        const QFontMetricsF m(font);
        // 12 is the left inset and 34 is kept free at the right for the checkmark, on unchecked
        // rows too, so names are cut at the same place in each row. A row 200 wide leaves 154 for
        // the name.
        const double textWidth = box.width() - 12 - 34;
        p.setFont(font);
        p.setPen(colors.primary);
        p.drawText(QRectF(box.left() + 12, box.top(), textWidth, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   m.elidedText(text(), Qt::ElideRight, textWidth));
        if (m_isCurrent) {
            // The tick reaches 5 to either side of a centre 20 from the right edge, so it spans 25
            // to 15 from that edge and stays clear of the text, which ends 34 from it.
            const double cx = box.right() - 20;
            const double cy = box.center().y();
            p.setPen(QPen(colors.blue, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(cx - 5, cy), QPointF(cx - 1.5, cy + 3.5), QPointF(cx + 5, cy - 4)}));
        }
    }

private:
    bool m_isCurrent;
    bool m_hasDivider;
};

// A text button in the accent colour, for the title bar's Cancel.
class CarrierTextButton : public QAbstractButton {
public:
    explicit CarrierTextButton(const QString& text, QWidget* parent = nullptr) : QAbstractButton(parent)
    {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // Must come after setText(), which replaces a button's shortcut with the one its text
        // defines, or with none. Escape then acts as a click on Cancel.
        setShortcut(QKeySequence(Qt::Key_Escape));
    }
    QSize sizeHint() const override
    {
        // Measured with the same font paintEvent() uses and rounded up so the text is not clipped:
        // an advance of 41.2 gives 42 + 8 = 50.
        return QSize(int(std::ceil(QFontMetricsF(CardStyle::callout()).horizontalAdvance(text()))) + 8, 24);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const SystemColors colors = ViewEnvironment::colors(this);
        QPainter p(this);
        p.setFont(CardStyle::callout());
        p.setPen(withOpacity(textHue(colors.accent, ViewEnvironment::colorScheme(this)), isDown() ? 0.6 : 1.0));
        p.drawText(QRectF(rect()), Qt::AlignCenter, text());
        if (CardStyle::showsFocusRing(this)) {
            p.setRenderHint(QPainter::Antialiasing);
            p.strokePath(paint::innerBorder(QRectF(rect()), 5, 1.5), QPen(withOpacity(colors.accent, 0.7), 1.5));
        }
    }
};

// The "Carrier Name" field: no frame and no fill of its own on the group's
// plate, its text and placeholder in the theme's foreground levels.
class CarrierNameField : public QLineEdit {
public:
    explicit CarrierNameField(QWidget* parent = nullptr) : QLineEdit(parent)
    {
        setFont(CardStyle::callout());
        setFrame(false);
        setAttribute(Qt::WA_MacShowFocusRect, false);
        applyTheme();
    }

protected:
    // The colours are looked up for this widget, and the constructor may run before it has its
    // final parent. They are therefore read again when it gets a parent, when it is shown and when
    // the view environment changes.
    bool event(QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
            applyTheme();
        return QLineEdit::event(event);
    }

private:
    void applyTheme()
    {
        const SystemColors colors = ViewEnvironment::colors(this);
        QPalette p = palette();
        p.setColor(QPalette::Base, Qt::transparent);
        p.setColor(QPalette::Text, colors.primary);
        p.setColor(QPalette::PlaceholderText, CardStyle::tertiary(colors));
        p.setColor(QPalette::Highlight, withOpacity(colors.accent, 0.35));
        p.setColor(QPalette::HighlightedText, colors.primary);
        // Setting an equal palette again would only cause needless change events and repaints, as
        // several of the events above can arrive with the same colours.
        if (p == palette())
            return;
        setPalette(p);
    }
};

} // namespace

CarrierQuickPickSheet::CarrierQuickPickSheet(std::optional<QString> currentCarrier, std::optional<QString> detectedCarrier,
                                             SelectHandler onSelect, std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent), m_onSelect(std::move(onSelect)), m_onCancel(std::move(onCancel))
{
    setFixedSize(sheetWidth, sheetHeight);
    const QStringList carriers = DataPlanPreferences::commonCarrierNames();
    // An absent and an empty carrier both mean Automatic. Later code dereferences currentCarrier
    // only after checking that this is false.
    const bool isAutomatic = !currentCarrier || currentCarrier->isEmpty();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Title bar: the title and Cancel.
    auto* bar = new QWidget;
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(16, 12, 12, 8);
    barLayout->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cellular Carrier")), CardStyle::body(QFont::DemiBold)), 1);
    m_cancel = new CarrierTextButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")));
    // The handler is looked up at the click, not copied here, which lets present() assign it after
    // construction.
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        if (m_onCancel)
            m_onCancel();
    });
    barLayout->addWidget(m_cancel);
    outer->addWidget(bar);

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(16, 4, 16, 16);
    column->setSpacing(6);
    // Only the form scrolls. The title bar sits outside the scroll area, so Cancel stays in view
    // however long the list of carriers is.
    outer->addWidget(new CardScrollArea(form), 1);

    // Automatic and the common carriers.
    auto* choices = new CarrierGroup;
    // Creates a row, wires it and records it in m_rows in display order. The click handler copies
    // `value`, since it runs long after the constructor's locals are gone. The first row gets no
    // divider because m_rows is still empty when it is made.
    const auto addRow = [&](const QString& title, const QString& value, bool isCurrent) {
        auto* row = new CarrierRow(title, isCurrent, !m_rows.isEmpty());
        connect(row, &QAbstractButton::clicked, this, [this, value] {
            if (m_onSelect)
                m_onSelect(value);
        });
        choices->addRow(row);
        m_rows.append(row);
    };
    // Automatic is added first, which makes it row 0, and passes a null string, which the handler
    // receives as the empty text.
    addRow(automaticTitle(detectedCarrier), QString(), isAutomatic);
    // The match is exact, including case: a current carrier spelt differently from the list checks
    // no row and lands in the field below instead.
    for (const QString& carrier : carriers)
        addRow(carrier, carrier, !isAutomatic && *currentCarrier == carrier);
    column->addSpacing(6);
    column->addWidget(choices);

    // Other: a name of the user's own.
    column->addSpacing(6);
    column->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Other")), CardStyle::caption(QFont::DemiBold), CardLabel::Tone::secondary));
    auto* other = new CarrierGroup;
    auto* otherRow = new QWidget;
    auto* otherLayout = new QHBoxLayout(otherRow);
    otherLayout->setContentsMargins(12, 6, 8, 6);
    otherLayout->setSpacing(8);
    m_customName = new CarrierNameField;
    m_customName->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Carrier Name")));
    // A carrier that is not in the list is put in the field for editing. In that case no row is
    // checked and checkedRow() returns -1.
    if (!isAutomatic && !carriers.contains(*currentCarrier))
        m_customName->setText(*currentCarrier);
    otherLayout->addWidget(m_customName, 1);
    auto* set = new SheetDoneButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Set")));
    set->setShortcut(QKeySequence()); // Return in the field submits through the field
    m_set = set;
    otherLayout->addWidget(set);
    other->addRow(otherRow);
    column->addWidget(other);
    column->addStretch(1);

    connect(m_customName, &QLineEdit::textChanged, this, [this] { updateSetButton(); });
    connect(m_customName, &QLineEdit::returnPressed, this, [this] { submitCustomName(); });
    connect(m_set, &QAbstractButton::clicked, this, [this] { submitCustomName(); });
    // The field's first text was set before textChanged was connected, so the button's starting
    // state has to be worked out by hand.
    updateSetButton();
}

CarrierQuickPickSheet* CarrierQuickPickSheet::present(SheetPresenter& sheets, QWidget* from,
                                                      std::optional<QString> currentCarrier,
                                                      std::optional<QString> detectedCarrier, SelectHandler onSelect)
{
    // Built without a cancel handler, because that handler needs a pointer to the sheet itself.
    auto* sheet = new CarrierQuickPickSheet(std::move(currentCarrier), std::move(detectedCarrier), std::move(onSelect), {});
    QPointer<CarrierQuickPickSheet> guard(sheet);
    // The guard turns null if the sheet is deleted, so a late call does nothing. `sheets` is held
    // by reference and must live as long as Cancel can be pressed.
    sheet->m_onCancel = [&sheets, guard] {
        if (guard)
            sheets.dismiss(guard);
    };
    sheets.present(from, sheet);
    return sheet;
}

QString CarrierQuickPickSheet::automaticTitle(const std::optional<QString>& detectedCarrier)
{
    // An empty detected name counts as none, so the row does not end in empty brackets.
    if (detectedCarrier && !detectedCarrier->isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Automatic (%@)"), {*detectedCarrier});
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Automatic"));
}

// Moves both ends inwards past blanks and keeps those in the middle. A space, a tab, "Ab c" and a
// space make 7 characters: begin stops at 2, end at 6, and mid(2, 4) gives "Ab c". For text of
// blanks only, begin reaches end and the result is empty.
QString CarrierQuickPickSheet::trimmedName(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

int CarrierQuickPickSheet::checkedRow() const
{
    // The cast relies on m_rows holding only CarrierRow objects, which is what the constructor's
    // addRow puts there.
    for (int i = 0; i < m_rows.size(); ++i)
        if (static_cast<const CarrierRow*>(m_rows[i])->isCurrent())
            return i;
    return -1;
}

void CarrierQuickPickSheet::updateSetButton()
{
    const bool enabled = !trimmedName(m_customName->text()).isEmpty();
    m_set->setEnabled(enabled);
    // The capsule draws no disabled look of its own.
    if (enabled) {
        // Removing the effect also deletes it, since the widget owns it. The branch below creates
        // one only when none is installed, so typing more blanks does not replace it on each
        // keystroke.
        m_set->setGraphicsEffect(nullptr);
    } else if (!m_set->graphicsEffect()) {
        auto* faded = new QGraphicsOpacityEffect(m_set);
        faded->setOpacity(0.4);
        m_set->setGraphicsEffect(faded);
    }
}

void CarrierQuickPickSheet::submitCustomName()
{
    const QString name = trimmedName(m_customName->text());
    // The empty check is needed although Set is disabled for such text, because Return in the
    // field comes here directly.
    if (name.isEmpty() || !m_onSelect)
        return;
    m_onSelect(name);
}

} // namespace quorvel
