/*
 * Shows a list of system insights as one tinted card: the first in full, the others folded away
 * behind an expand control. A new list either rewrites the label texts in place or replaces the
 * whole content widget, depending on whether it would be laid out the same. Each block first gets
 * a plan of its badges and buttons, worked out from the insight and what the actions object
 * allows, and is then built from that plan. A click goes through the actions object, and its
 * outcome returns as a feedback line that is drawn by another rebuild. Rebuild and retext share a
 * list of label sets, which holds good only while both visit the blocks in the same order.
 */
#include "Quorvel/Dashboard/SmartInsightsCard.h"

#include "QuorvelKit/Foundation/WhenFinished.h"
#include "Quorvel/Dashboard/InsightActions.h"
#include "Quorvel/Dashboard/SteadyTextBox.h"
#include "Quorvel/Parts/ProcessAppIconView.h"

#include "QuorvelKit/Care/InsightsEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

// The severity's fill opacity of the card.
double insightFillOpacity(InsightSeverity severity)
{
    // The opacity rises by a hundredth with each step of severity, from 0.05 to 0.08, so a
    // critical card is only slightly denser than a calm one; the hue carries most of the
    // difference.
    switch (severity) {
    case InsightSeverity::optimal: return 0.05;
    case InsightSeverity::info: return 0.06;
    case InsightSeverity::warning: return 0.07;
    case InsightSeverity::critical: return 0.08;
    }
    // Reached only by a value outside the enumerators; it gets the calmest fill.
    return 0.05;
}

// Two lists show the same when they differ at most in their time stamps.
bool insightsLookAlike(const QList<SystemInsight>& a, const QList<SystemInsight>& b)
{
    // Entries are compared by position, so the same insights in another order count as a change.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        SystemInsight left = a[i];
        // The copy takes the other side's time stamp, which leaves equality to judge the remaining
        // fields. Two insights that differ only by being taken a second apart therefore match, and
        // the card is left alone.
        left.timestamp = b[i].timestamp;
        if (!(left == b[i]))
            return false;
    }
    return true;
}

// Two lists are drawn alike when they differ at most in their time stamps,
// their sentences and the live figures of their processes (which the
// sentences name): their texts can then be rewritten in place.
bool insightsLaidOutAlike(const QList<SystemInsight>& a, const QList<SystemInsight>& b)
{
    // Works on a copy and blanks what may change without moving a widget. A message going from
    // "uses 41%" to "uses 43%" leaves both copies equal, so the labels are rewritten; an
    // explanation going from empty to some text gives "" against "-", and the card is rebuilt
    // because a label has to be added.
    const auto layout = [](SystemInsight i) {
        i.timestamp = Date();
        i.title.clear();
        i.message.clear();
        // Only whether there is an explanation shapes the block.
        i.plainExplanation = i.plainExplanation.isEmpty() ? QString() : QStringLiteral("-");
        // Processor share, memory and child ids are not drawn on the process line, so they are
        // levelled out here. The sub-process count stays as it is, because a badge shows it and
        // retext does not touch badges.
        if (i.targetProcess) {
            i.targetProcess->totalCpuPercentage = 0;
            i.targetProcess->totalResidentMemoryBytes = 0;
            i.targetProcess->childPids = QList<qint32>();
        }
        return i;
    };
    // Another number of insights means another number of blocks, which retext cannot add or
    // remove.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(layout(a[i]) == layout(b[i])))
            return false;
    return true;
}

// Makes a label without a parent; it gets its owner once the caller puts it into a box or a layout
// that belongs to a widget.
QLabel* insightText(const QString& text, const QFont& font, const QColor& color, bool wraps)
{
    auto* label = new QLabel(text);
    // A label guesses by default whether its text is rich text. Insight sentences can carry a
    // process's name, and a name with angle brackets in it must show as written.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(wraps);
    QPalette palette = label->palette();
    // QLabel draws its words in the WindowText role, so setting this one role colours the text
    // without a style sheet.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// The header's dot: the severity colour with a soft glow.
class InsightDot final : public QWidget {
public:
    // The fixed 14 pixels are twice the glow's radius of 7, so the glow just fits.
    InsightDot(QColor color, QWidget* parent = nullptr) : QWidget(parent), m_color(color) { setFixedSize(14, 14); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        QRadialGradient glow(centre, 7);
        // The gradient keeps 0.8 opacity up to half its radius, 3.5 pixels, and fades to nothing
        // at 7. The solid core of radius 4 is drawn afterwards and covers the even part, so only
        // the fading ring is seen around it.
        glow.setColorAt(0.5, withOpacity(m_color, 0.8));
        glow.setColorAt(1.0, withOpacity(m_color, 0.0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, 7, 7);
        p.setBrush(m_color);
        p.drawEllipse(centre, 4, 4);
    }

private:
    QColor m_color;
};

// A symbol centred on a tinted circle.
class InsightSymbolCircle final : public QWidget {
public:
    InsightSymbolCircle(QString symbol, double symbolSize, QColor color, QWidget* parent = nullptr)
        : QWidget(parent), m_symbol(std::move(symbol)), m_size(symbolSize), m_color(color)
    {
        // The circle is 22 pixels wide for both symbol sizes in use, so the texts of primary and
        // further insights start at the same distance from the left.
        setFixedSize(22, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(m_color, 0.15));
        p.drawEllipse(QRectF(rect()));
        // A symbol name the icon table does not know falls back to the sparkles, so the circle is
        // not left empty.
        const QString symbol = SymbolIcons::entry(m_symbol) ? m_symbol : QStringLiteral("sparkles");
        const QPixmap pixmap = SymbolIcons::pixmap(symbol, m_size, m_color, devicePixelRatioF());
        // Centres the symbol in the circle: a size of 16 starts at (22 - 16) / 2 = 3 pixels, a
        // size of 13 at 4.5.
        p.drawPixmap(QPointF((width() - m_size) / 2, (height() - m_size) / 2), pixmap);
    }

private:
    QString m_symbol;
    double m_size;
    QColor m_color;
};

// A capsule with a text and an optional leading symbol: the badges, the
// action buttons and the expand control.
class InsightCapsule final : public QAbstractButton {
public:
    // Everything that sets one capsule apart from another. The sizes feed both sizeHint and
    // paintEvent, so a new measure has to be used in both or the drawing no longer fits the
    // widget.
    struct Look {
        QString symbol;        // none: text only
        double symbolSize = 8;
        bool symbolTrailing = false;
        QFont font;
        QColor foreground;
        QColor fill;
        double padX = 5;
        double padY = 1;
        double spacing = 3;
    };

    InsightCapsule(QString text, Look look, bool clickable, QWidget* parent = nullptr)
        : QAbstractButton(parent), m_look(std::move(look))
    {
        setText(text);
        setFont(m_look.font);
        // The capsule keeps exactly its hinted size, so spare room in a row goes to the stretch
        // beside it.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (clickable)
            setCursor(Qt::PointingHandCursor);
        else
            setAttribute(Qt::WA_TransparentForMouseEvents);
        // A badge is still a button by class, so it must be kept out of the tab order as well as
        // out of the mouse's way; otherwise the keyboard would stop at something that does
        // nothing.
        setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        // Padding on both sides plus the text, and the symbol with one gap if there is one. With
        // padX 5, a text 30 wide, a symbol of 8 and spacing 3 this gives 10 + 30 + 11 = 51.
        double width = 2 * m_look.padX + metrics.horizontalAdvance(text());
        if (!m_look.symbol.isEmpty())
            width += m_look.symbolSize + m_look.spacing;
        const double height = std::max(metrics.height(), m_look.symbol.isEmpty() ? 0.0 : m_look.symbolSize) + 2 * m_look.padY;
        // Rounded up, since rounding down could cut off part of the last letter.
        return {int(std::ceil(width)), int(std::ceil(height))};
    }
    // The same as the hint, so a tight layout cannot squeeze the capsule below its text.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF plate(rect());
        p.setPen(Qt::NoPen);
        // The darker fill while the mouse button is held is the only sign of a press; there is no
        // separate hover or focus look.
        p.setBrush(isDown() ? m_look.fill.darker(120) : m_look.fill);
        // A corner radius of half the height makes both ends full half circles.
        p.drawPath(paint::roundedRect(plate, plate.height() / 2));
        double x = m_look.padX;
        const double textWidth = QFontMetricsF(font()).horizontalAdvance(text());
        // Draws the symbol at the given x, centred in height. The device pixel ratio goes along so
        // the pixmap stays sharp on a scaled screen.
        const auto drawSymbol = [&](double at) {
            const QPixmap pixmap = SymbolIcons::pixmap(m_look.symbol, m_look.symbolSize, m_look.foreground, devicePixelRatioF());
            p.drawPixmap(QPointF(at, (height() - m_look.symbolSize) / 2), pixmap);
        };
        if (!m_look.symbol.isEmpty() && !m_look.symbolTrailing) {
            drawSymbol(x);
            x += m_look.symbolSize + m_look.spacing;
        }
        p.setPen(m_look.foreground);
        p.setFont(font());
        // The box is one pixel wider than the measured text, as slack against rounding that could
        // clip the last glyph.
        p.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
        // Moves past the text and one gap, which is where a trailing symbol starts. A leading
        // symbol has already moved x before the text, so the total matches sizeHint in both cases.
        x += textWidth + m_look.spacing;
        if (!m_look.symbol.isEmpty() && m_look.symbolTrailing)
            drawSymbol(x);
    }

private:
    Look m_look;
};

// The process line's plate: black at a quarter opacity, rounded.
// (a lighter shade on the light canvas, where a quarter of black is heavy).
class InsightProcessPlate final : public QWidget {
public:
    explicit InsightProcessPlate(ColorScheme scheme, QWidget* parent = nullptr) : QWidget(parent), m_scheme(scheme) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgbF(0, 0, 0, m_scheme == ColorScheme::dark ? 0.25 : 0.06));
        p.drawPath(paint::roundedRect(QRectF(rect()), 6));
    }

private:
    // Fixed when the plate is made. The card rebuilds its content when the scheme changes, so a
    // new plate takes the new value.
    ColorScheme m_scheme;
};

} // namespace

// Takes the actions by reference and keeps it, so that object must outlive the card. The card
// starts with the all-well insight and is complete before the first setInsights.
SmartInsightsCard::SmartInsightsCard(InsightActions& actions, const ApplicationIcons* icons, int feedbackMs, QWidget* parent)
    : QWidget(parent), m_actions(actions), m_icons(icons), m_feedbackMs(feedbackMs)
{
    setObjectName(QStringLiteral("smartInsightsCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(12, 12, 12, 12);
    m_column->setSpacing(0);
    m_column->setAlignment(Qt::AlignTop);
    // Must come before the first rebuild, which reads the primary insight's severity and texts.
    m_primary = primaryInsight({}, Date::now());
    // A block asks whether its process is frozen only while it is being built, so a change made
    // elsewhere needs a rebuild to swap Freeze for Resume and to add or drop the badge.
    connect(&m_actions, &InsightActions::frozenChanged, this, &SmartInsightsCard::rebuild);
    rebuild();
}

// Chooses what the main block shows: the first entry of the list as it stands, with no sorting by
// severity here, or a made-up all-well insight when the list is empty.
SystemInsight SmartInsightsCard::primaryInsight(const QList<SystemInsight>& insights, Date now)
{
    if (!insights.isEmpty())
        return insights.first();
    // Nothing has been measured yet: the all-well card that claims no heat.
    SystemInsight all = InsightsEngine::allWellInsight(false, now);
    all.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return all;
}

// Decides what a block shows without touching a widget or any state of the card: the result
// depends on the arguments alone. makeBlock draws the line and badges from it, makeButtons the
// buttons in the order given here.
InsightBlockPlan SmartInsightsCard::plan(const SystemInsight& insight, bool frozen, bool canPurgeMemory, bool canRestartSync,
                                         bool confirmingRestart)
{
    using Button = InsightBlockPlan::Button;
    InsightBlockPlan result;
    const QList<InsightAction>& actions = insight.availableActions;
    // Offers the restart as one button, or as the pair that confirms or cancels it once it has
    // been pressed. If the client can't be restarted neither appears, even in the middle of the
    // question.
    const auto restartButtons = [&] {
        if (!canRestartSync)
            return;
        if (confirmingRestart)
            result.buttons << Button::confirmRestart << Button::cancelRestart;
        else
            result.buttons.append(Button::restartSync);
    };
    if (insight.targetProcess) {
        const AggregatedProcessInfo& process = *insight.targetProcess;
        const bool critical = process.safetyLevel == ProcessSafetyLevel::systemCritical;
        result.processLine = true;
        // The owner is worth a badge only when it tells more than the name does: owner "Firefox"
        // for a process "firefox" is dropped, since the comparison ignores case.
        result.ownerBadge = process.ownerAppName && process.ownerAppName->compare(process.name, Qt::CaseInsensitive) != 0;
        result.subProcessBadge = process.subProcessCount >= 2;
        // Frozen is tested before critical, so a frozen critical process carries the Frozen badge,
        // though it still gets no button.
        result.status = frozen     ? InsightBlockPlan::Status::frozen
                      : critical   ? InsightBlockPlan::Status::systemLocked
                                   : InsightBlockPlan::Status::none;
        // A process whose stop would hang the desktop gets no buttons at all.
        if (critical)
            return result;
        // Resume depends on the process's state and not on the insight's actions, so a frozen
        // process can always be woken from here unless it is critical. A frozen process whose
        // actions are freeze and terminate gets Resume and Quit.
        if (frozen)
            result.buttons.append(Button::resume);
        else if (actions.contains(InsightAction::freeze))
            result.buttons.append(Button::freeze);
        if (actions.contains(InsightAction::terminate))
            result.buttons.append(Button::quit);
        if (actions.contains(InsightAction::resuscitateICloud))
            restartButtons();
        // With a process, the buttons come in the fixed order above whatever order the actions
        // have, and the machine-wide actions for memory and resuming all are passed over.
        return result;
    }
    // Without a process, the buttons follow the order of the insight's actions, and an action
    // listed twice gives two buttons.
    for (InsightAction action : actions) {
        switch (action) {
        case InsightAction::purgeRAM:
            if (canPurgeMemory)
                result.buttons.append(Button::freeMemory);
            break;
        case InsightAction::resumeAll:
            result.buttons.append(Button::resumeAll);
            break;
        case InsightAction::resuscitateICloud:
            restartButtons();
            break;
        // These three act on one process, and here there is none to act on.
        case InsightAction::freeze:
        case InsightAction::resume:
        case InsightAction::terminate:
            break;
        }
    }
    return result;
}

// The titles are translated at each call, so a rebuild picks up the language then in force. Each
// literal has to stay inside the macro, which is what lets Qt's tools collect it for translation.
QString SmartInsightsCard::buttonTitle(InsightBlockPlan::Button button)
{
    switch (button) {
    case InsightBlockPlan::Button::resume: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resume"));
    case InsightBlockPlan::Button::freeze: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Freeze"));
    case InsightBlockPlan::Button::quit: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quit"));
    case InsightBlockPlan::Button::freeMemory: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Free Memory"));
    case InsightBlockPlan::Button::resumeAll: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resume All"));
    case InsightBlockPlan::Button::restartSync: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Restart Sync"));
    case InsightBlockPlan::Button::confirmRestart: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Restart Now"));
    case InsightBlockPlan::Button::cancelRestart: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    }
    return {};
}

// Takes over a new list with as little change on screen as it can: nothing if only time stamps
// moved, new label texts if the layout is the same, and a full rebuild otherwise. In the first
// case the old list stays, old time stamps included.
void SmartInsightsCard::setInsights(QList<SystemInsight> insights)
{
    if (insightsLookAlike(insights, m_insights))
        return;
    // A sentence that names a live figure changes each second: its labels
    // take the new text, the card keeps its widgets.
    const bool inPlace = !m_insights.isEmpty() && insightsLaidOutAlike(insights, m_insights);
    // The comparison above needs the old list, so the new one may be moved in only after it.
    m_insights = std::move(insights);
    m_primary = primaryInsight(m_insights, Date::now());
    if (inPlace)
        retext();
    else
        rebuild();
}

// Rewrites the sentences of the blocks already on screen. It relies on setInsights having found
// the layouts alike; badges, colours and buttons are left as they are.
void SmartInsightsCard::retext()
{
    // Lists the insights in the order rebuild made their blocks: the primary one first, then
    // entries 1 onwards if expanded. With three insights unfolded, indexes 0, 1 and 2 here meet
    // the same three sets of labels in m_blockTexts.
    QList<const SystemInsight*> shown{&m_primary};
    if (m_expanded && m_insights.size() >= 2)
        for (qsizetype i = 1; i < m_insights.size(); ++i)
            shown.append(&m_insights[i]);
    const auto localized = [](const QString& english) { return kit::tr(english.toUtf8().constData()); };
    for (qsizetype i = 0; i < shown.size() && i < m_blockTexts.size(); ++i) {
        const BlockTexts& texts = m_blockTexts[i];
        if (texts.title)
            texts.title->setText(localized(shown[i]->title));
        if (texts.message)
            texts.message->setText(localized(shown[i]->message));
        // Filled in only for a primary insight that has an explanation, so further insights skip
        // this.
        if (texts.explanation)
            texts.explanation->setText(localized(shown[i]->plainExplanation));
    }
}

// Finds the current form of an insight by its id. If it has left the list, or was the made-up
// all-well one, the given insight itself comes back, so the returned reference lives only as long
// as the argument or the list does.
const SystemInsight& SmartInsightsCard::newest(const SystemInsight& shown) const
{
    for (const SystemInsight& insight : m_insights)
        if (insight.id == shown.id)
            return insight;
    return shown;
}

void SmartInsightsCard::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    // The choice outlasts the list: if it shrinks to one insight the control disappears, and when
    // a second one arrives the card is unfolded again.
    m_expanded = expanded;
    rebuild();
}

QColor SmartInsightsCard::severityColor(InsightSeverity severity) const
{
    const SystemColors colors = ViewEnvironment::colors(this);
    switch (severity) {
    case InsightSeverity::optimal: return colors.green;
    case InsightSeverity::info: return colors.cyan;
    case InsightSeverity::warning: return colors.orange;
    case InsightSeverity::critical: return colors.red;
    }
    return colors.green;
}

// Throws away the content widget and makes a new one from the current state: insights, expansion,
// pending restart question, feedback line and colour scheme. Whatever changes one of these calls
// this afterwards.
void SmartInsightsCard::rebuild()
{
    if (m_content) {
        // Deletion waits for the event loop because a rebuild is often started by a click on a
        // button inside this very widget, which must survive until its handler returns. Hiding it
        // at once takes it out of the layout, so old and new content don't stand one above the
        // other meanwhile.
        m_content->hide();
        m_content->deleteLater();
    }
    // The old labels go with the old content. The list has to be empty before the first makeBlock,
    // which appends to it.
    m_blockTexts.clear();
    // Remembered so that event can tell a real change of scheme from other events.
    m_scheme = ViewEnvironment::colorScheme(this);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QColor tint = severityColor(m_primary.severity);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    // The header: dot, name, and the expand control while there are more insights.
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new InsightDot(tint), 0, Qt::AlignVCenter);
    QFont headerFont = QuorvelFont::system(9, QFont::Bold);
    headerFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    header->addWidget(insightText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "SMART INSIGHTS ENGINE")), headerFont, colors.secondary, false), 0,
                      Qt::AlignVCenter);
    header->addStretch(1);
    // The count takes in the primary insight: with three, the control reads three and two blocks
    // unfold below the line.
    const bool several = m_insights.size() >= 2;
    if (several) {
        InsightCapsule::Look look;
        look.symbol = m_expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down");
        look.symbolTrailing = true;
        look.font = QuorvelFont::system(9, QFont::DemiBold);
        look.foreground = textHue(tint, m_scheme);
        look.fill = withOpacity(tint, 0.12);
        look.padX = 6;
        look.padY = 2;
        auto* expand = new InsightCapsule(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Insights"), m_insights.size()),
                                          look, true);
        expand->setObjectName(QStringLiteral("insightsExpand"));
        connect(expand, &QAbstractButton::clicked, this, [this] { setExpanded(!m_expanded); });
        header->addWidget(expand, 0, Qt::AlignVCenter);
    }
    column->addLayout(header);

    column->addWidget(makeBlock(m_primary, true));

    if (m_expanded && several) {
        column->addWidget(new Divider(ink::primary(), 0.2, QSizePolicy::Expanding));
        auto* list = new QVBoxLayout;
        list->setSpacing(8);
        for (qsizetype i = 1; i < m_insights.size(); ++i) {
            list->addWidget(makeBlock(m_insights[i], false));
            // The last entry is recognised by its id, so no divider follows it, nor an earlier
            // entry that shares its id.
            if (m_insights[i].id != m_insights.last().id)
                list->addWidget(new Divider(ink::primary(), 0.1, QSizePolicy::Expanding));
        }
        column->addLayout(list);
    }

    if (m_feedback) {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 2, 0, 0);
        line->setSpacing(4);
        auto* mark = new QLabel;
        mark->setPixmap(SymbolIcons::pixmap(QStringLiteral("checkmark.circle.fill"), 10, colors.green, devicePixelRatioF()));
        line->addWidget(mark, 0, Qt::AlignVCenter);
        auto* text = insightText(*m_feedback, QuorvelFont::system(10, QFont::Medium), textHue(colors.green, m_scheme), true);
        text->setObjectName(QStringLiteral("insightFeedback"));
        line->addWidget(text, 1, Qt::AlignVCenter);
        column->addLayout(line);
    }

    m_column->addWidget(content);
    m_content = content;
    // A child added to a parent that is already visible stays hidden until it is shown.
    content->show();
    // The card paints its own plate and border in the primary insight's colour, which may have
    // changed along with the content.
    update();
}

// Builds the widget for one insight and appends its labels to m_blockTexts, so the order of calls
// matters: retext expects the primary block first and the others in list order. The primary block
// has larger type and is the only one to show the explanation.
QWidget* SmartInsightsCard::makeBlock(const SystemInsight& insight, bool primary)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const QColor tint = severityColor(insight.severity);
    auto* block = new QWidget;
    block->setObjectName(primary ? QStringLiteral("primaryInsight") : QStringLiteral("insight-") + insight.id);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(new InsightSymbolCircle(insight.systemIcon, primary ? 16 : 13, tint), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    // The engine's fixed sentences are catalogue keys; a sentence it built around a
    // process's name has no entry and shows as it came.
    const auto shown = [](const QString& english) { return kit::tr(english.toUtf8().constData()); };
    BlockTexts labels;
    // The severity's hue at text depth: the card behind it is tinted with a hue.
    labels.title = insightText(shown(insight.title), QuorvelFont::system(primary ? 12 : 11, QFont::Bold),
                               textHue(tint, m_scheme), true);
    labels.message = insightText(shown(insight.message), QuorvelFont::system(primary ? 11 : 10, QFont::Medium), colors.primary, true);
    // Each in a box of its own: a live figure in a sentence rewritten in
    // place lays out the whole popover again only when the sentence needs
    // another line.
    texts->addWidget(new SteadyTextBox(labels.title));
    texts->addWidget(new SteadyTextBox(labels.message));
    if (primary && !insight.plainExplanation.isEmpty()) {
        labels.explanation = insightText(shown(insight.plainExplanation), QuorvelFont::system(9.5, QFont::Normal), colors.secondary, true);
        texts->addWidget(new SteadyTextBox(labels.explanation));
    }
    // Added for every block, even without an explanation, so that positions stay in step with the
    // insights.
    m_blockTexts.append(labels);
    line->addLayout(texts, 1);
    line->addSpacing(4);
    column->addLayout(line);

    // Asked by the main process id at the moment of building; frozenChanged brings a rebuild when
    // the answer may differ.
    const bool frozen = insight.targetProcess && m_actions.isFrozen(insight.targetProcess->mainPid);
    // The pending question holds the id of one insight, so only the block where Restart Sync was
    // pressed shows the confirm and cancel pair. With no question pending the comparison is false
    // for each block.
    const InsightBlockPlan plan = SmartInsightsCard::plan(insight, frozen, m_actions.canPurgeMemory(), m_actions.canRestartSyncClient(),
                                                          m_confirmingRestart == insight.id);
    if (plan.processLine) {
        // The plan sets processLine only when there is a target process, so it can be read here
        // without another test. The same holds for the owner's name behind ownerBadge.
        const AggregatedProcessInfo& process = *insight.targetProcess;
        // White on the dark canvas, ink on the light one.
        const QColor faint = withOpacity(m_scheme == ColorScheme::dark ? QColor(Qt::white) : colors.primary, 0.08);
        auto* plate = new InsightProcessPlate(m_scheme);
        plate->setObjectName(QStringLiteral("insightProcess"));
        auto* row = new QHBoxLayout(plate);
        row->setContentsMargins(8, 5, 8, 5);
        row->setSpacing(6);
        row->addWidget(new ProcessAppIconView(process, 14, m_icons), 0, Qt::AlignVCenter);
        auto* name = insightText(process.name, QuorvelFont::system(10, QFont::Bold), colors.primary, false);
        // A label that does not wrap otherwise asks for its whole text as minimum width. With 20
        // pixels a long process name gives way, and the badges and buttons beside it keep their
        // place.
        name->setMinimumWidth(20);
        row->addWidget(name, 0, Qt::AlignVCenter);
        // The grey badges' words: secondary text falls under 4.5:1 on a hot row's tint.
        const QColor badgeInk = withOpacity(colors.primary, 0.8);
        const auto badge = [](const QString& text, QFont font, QColor foreground, QColor fill, double padX,
                              QString symbol = QString()) {
            InsightCapsule::Look look;
            look.symbol = std::move(symbol);
            look.symbolSize = 7;
            look.symbolTrailing = true;
            look.font = std::move(font);
            look.foreground = foreground;
            look.fill = fill;
            look.padX = padX;
            return new InsightCapsule(text, look, false);
        };
        if (plan.ownerBadge)
            row->addWidget(badge(*process.ownerAppName, QuorvelFont::system(8, QFont::DemiBold), textHue(colors.orange, m_scheme),
                                 withOpacity(colors.orange, 0.16), 5),
                           0, Qt::AlignVCenter);
        if (plan.subProcessBadge)
            row->addWidget(badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ sub-processes"), {QString::number(process.subProcessCount)}),
                                 QuorvelFont::system(8, QFont::Medium), badgeInk, faint, 4),
                           0, Qt::AlignVCenter);
        // The state's sign is a symbol: the desktop's fonts may have no pictographs.
        if (plan.status == InsightBlockPlan::Status::frozen)
            row->addWidget(badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Frozen")), QuorvelFont::system(8, QFont::Bold), textHue(colors.cyan, m_scheme),
                                 withOpacity(colors.cyan, 0.18), 4, QStringLiteral("pause.fill")),
                           0, Qt::AlignVCenter);
        else if (plan.status == InsightBlockPlan::Status::systemLocked)
            row->addWidget(badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System")), QuorvelFont::system(8, QFont::Medium),
                                 badgeInk, faint, 4, QStringLiteral("lock.shield")),
                           0, Qt::AlignVCenter);
        // Pushes the buttons to the right edge. For a critical process the plan has none, and an
        // empty widget stands there.
        row->addStretch(1);
        row->addWidget(makeButtons(insight, plan), 0, Qt::AlignVCenter);
        column->addWidget(plate);
    } else if (!plan.buttons.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addStretch(1);
        row->addWidget(makeButtons(insight, plan));
        column->addLayout(row);
    }
    return block;
}

// Turns the planned buttons into capsules in the plan's order. They sit a little closer together
// on a process line, where they share the width with the name and badges.
QWidget* SmartInsightsCard::makeButtons(const SystemInsight& insight, const InsightBlockPlan& plan)
{
    using Button = InsightBlockPlan::Button;
    const SystemColors colors = ViewEnvironment::colors(this);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(plan.processLine ? 4 : 6);
    for (Button button : plan.buttons) {
        InsightCapsule::Look look;
        look.font = QuorvelFont::system(9, QFont::Bold);
        look.foreground = Qt::white;
        look.padX = 7;
        look.padY = 3;
        QColor fill;
        switch (button) {
        case Button::resume: look.symbol = QStringLiteral("play.fill"); fill = colors.green; break;
        case Button::freeze: look.symbol = QStringLiteral("pause.fill"); fill = colors.blue; break;
        case Button::quit: look.symbol = QStringLiteral("xmark.circle.fill"); fill = colors.red; break;
        case Button::freeMemory: look.symbol = QStringLiteral("trash.circle"); fill = colors.orange; break;
        case Button::resumeAll: look.symbol = QStringLiteral("play.circle.fill"); fill = colors.cyan; break;
        case Button::restartSync: look.symbol = QStringLiteral("arrow.clockwise"); fill = colors.blue; break;
        case Button::confirmRestart: look.symbol = QStringLiteral("arrow.clockwise"); fill = colors.orange; break;
        case Button::cancelRestart: look.symbol = QStringLiteral("xmark"); fill = colors.secondary; break;
        }
        // Solid and deep enough that the white title on it reads.
        look.fill = fillUnderWhite(fill);
        auto* capsule = new InsightCapsule(buttonTitle(button), look, true);
        // The number is the enumerator's position, so reordering the Button enumeration changes
        // these object names.
        capsule->setObjectName(QStringLiteral("insightButton-") + QString::number(int(button)));
        // The closure keeps its own copy of the insight, since the buttons outlive the list they
        // were made from when only texts are rewritten. Looking up the newest form at click time
        // hands the action the process as last reported, not as it was when the button was made.
        connect(capsule, &QAbstractButton::clicked, this, [this, insight, button] { press(newest(insight), button); });
        row->addWidget(capsule);
    }
    return buttons;
}

// Carries out one button's action. Freezing, resuming and quitting answer at once, while
// restarting the client and freeing memory answer later through a future. Cases that need a
// process do nothing without one.
void SmartInsightsCard::press(const SystemInsight& insight, InsightBlockPlan::Button button)
{
    using Button = InsightBlockPlan::Button;
    // Each line says what really happened: a refused or failed action is not
    // reported as done.
    const QString name = insight.targetProcess ? insight.targetProcess->name : QString();
    switch (button) {
    case Button::freeze:
        if (insight.targetProcess)
            showFeedback(m_actions.freeze(*insight.targetProcess) ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Frozen %@"), {name})
                                                                   : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not freeze %@"), {name}));
        break;
    case Button::resume:
        if (insight.targetProcess)
            showFeedback(m_actions.resume(*insight.targetProcess) ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resumed %@"), {name})
                                                                   : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not resume %@"), {name}));
        break;
    case Button::quit:
        if (insight.targetProcess)
            showFeedback(m_actions.terminate(*insight.targetProcess)
                             ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Terminated %@"), {name})
                             : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not quit %@"), {name}));
        break;
    case Button::resumeAll:
        // The number of applications resumed also picks the singular or plural form of the
        // sentence.
        showFeedback(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Resumed %n applications"), m_actions.resumeAll()));
        break;
    case Button::restartSync:
        // Asked first: the client's syncing stops while it restarts.
        m_confirmingRestart = insight.id;
        rebuild();
        break;
    case Button::cancelRestart:
        m_confirmingRestart.reset();
        rebuild();
        break;
    case Button::confirmRestart:
        // The question is closed before the restart begins, so the row shows the plain button
        // again while the client restarts, and a second press has to be confirmed anew.
        m_confirmingRestart.reset();
        rebuild();
        if (!insight.targetProcess)
            break;
        // The name is captured by value because the insight is only a reference, which may be gone
        // when the restart finishes.
        whenFinished(m_actions.restartSyncClient(*insight.targetProcess), this, [this, name](const QFuture<SyncClientRestart>& done) {
            // A result can be read only from a future that has one. A cancelled or empty future
            // counts as refused, so the user still gets an answer.
            const SyncClientRestart result = !done.isCanceled() && done.resultCount() > 0 ? done.result() : SyncClientRestart::refused;
            switch (result) {
            case SyncClientRestart::restarted:
                showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Restarted %@"), {name}));
                break;
            case SyncClientRestart::noService:
                showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ does not run as a user service"), {name}));
                break;
            case SyncClientRestart::refused:
                showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not restart %@"), {name}));
                break;
            }
        });
        break;
    case Button::freeMemory:
        whenFinished(m_actions.purgeMemory(), this, [this](const QFuture<std::optional<RAMPurgeController::Result>>& done) {
            // No value stands both for a purge that reports nothing and for a future that was
            // cancelled or came back empty; both are told as not available, apart from a purge
            // that ran and failed.
            const std::optional<RAMPurgeController::Result> result =
                !done.isCanceled() && done.resultCount() > 0 ? done.result() : std::nullopt;
            if (!result)
                showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Freeing memory is not available")));
            else if (*result == RAMPurgeController::Result::succeeded)
                showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Memory purge finished")));
            else
                showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not free memory")));
        });
        break;
    }
}

// Puts a line at the foot of the card and takes it away after m_feedbackMs. There is one line at a
// time: a new text replaces the old one at once instead of waiting for it.
void SmartInsightsCard::showFeedback(const QString& text)
{
    m_feedback = text;
    // With two lines shown shortly after each other, the first timer holds 1 and finds 2, so it
    // does nothing; the second finds its own 2 and clears the line.
    const quint64 serial = ++m_feedbackSerial;
    rebuild();
    // Only the newest line goes when its own time is up; an older timer finds
    // a newer line (even one with the same words) and leaves it.
    QTimer::singleShot(m_feedbackMs, this, [this, serial] {
        if (serial == m_feedbackSerial && m_feedback) {
            m_feedback.reset();
            rebuild();
        }
    });
}

void SmartInsightsCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint = severityColor(m_primary.severity);
    // Half a pixel inwards on each side, so the border, one pixel wide and centred on the path,
    // lies wholly inside the widget. In a card 300 wide the path runs from 0.5 to 299.5.
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(withOpacity(tint, 0.25), 1));
    p.setBrush(withOpacity(tint, insightFillOpacity(m_primary.severity)));
    p.drawPath(paint::roundedRect(plate, 12));
}

bool SmartInsightsCard::event(QEvent* event)
{
    // Colours are resolved for one scheme: a new scheme draws the card anew.
    const QEvent::Type type = event->type();
    // Being moved to another parent or shown for the first time can bring another scheme without a
    // change event, so those are checked too. The rebuild stores the new scheme, so further events
    // with the same one do not rebuild again.
    if ((type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        && ViewEnvironment::colorScheme(this) != m_scheme)
        rebuild();
    // The event still goes to the base class, which does the normal handling, painting included.
    return QWidget::event(event);
}

} // namespace quorvel
