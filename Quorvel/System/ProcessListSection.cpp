/*
 * Draws the applications with their memory and processor share, and turns clicks and menu choices
 * into requests. The section's setFigures() takes a reading, updates in place the rows whose fixed
 * parts are unchanged and builds the others anew, matching them by main pid. Buttons and menu both
 * end in request(), which logs the action and passes it on as a signal; no process is touched
 * here. A reading that comes while a row's button is down is held back, and the row's
 * buttonReleased() brings it in through applyHeld().
 */
#include "Quorvel/System/ProcessListSection.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/ProcessAppIconView.h"
#include "Quorvel/Parts/SystemTabParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QMenu>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Says which process a row's button or menu acts on: the pid is logged when a
// button is pressed, before its release sends anything, and again when an
// action is asked for.
Q_LOGGING_CATEGORY(lcProcessList, "quorvel.app.system")

const char* actionName(ProcessAction action)
{
    // There is no default case, so a compiler that checks enum switches can point out an action
    // added without a name.
    switch (action) {
    case ProcessAction::freeze:
        return "freeze";
    case ProcessAction::resume:
        return "resume";
    case ProcessAction::quit:
        return "quit";
    case ProcessAction::forceQuit:
        return "force quit";
    case ProcessAction::showInFileManager:
        return "show in file manager";
    }
    return "";
}

QFont badgeFont(QFont::Weight weight)
{
    return QuorvelFont::system(8, weight);
}

} // namespace

// The constructor settles which parts the row has: badges, buttons, tooltips and note are made
// once from the figures, and later readings change just the memory and processor texts. A row
// whose other parts change has to be replaced.
ProcessRow::ProcessRow(ProcessRowFigures figures, const ApplicationIcons* icons, QWidget* parent)
    : QWidget(parent), m_figures(std::move(figures))
{
    // Bound to the member, because the parameter has already been moved from.
    const ProcessRowFigures& f = m_figures;
    setObjectName(QStringLiteral("processRow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    line->addWidget(new ProcessAppIconView(f.process, 14, icons), 0, Qt::AlignVCenter);

    auto* names = new QHBoxLayout;
    names->setSpacing(4);
    auto* name = new StorageText(f.name, CardStyle::caption(QFont::Medium), StorageHue::primary);
    name->setObjectName(QStringLiteral("processName"));
    names->addWidget(name);
    if (f.ownerBadge)
        names->addWidget(systemBadge(*f.ownerBadge, badgeFont(QFont::DemiBold), StorageHue::orange, StorageHue::orange, 0.16));
    if (f.subProcessBadge)
        names->addWidget(systemBadge(*f.subProcessBadge, badgeFont(QFont::Bold), StorageHue::secondary, StorageHue::veil,
                                     0.10, f.subProcessTip));
    // Frozen wins over protected: a process that is both shows the badge, and the lock is left for
    // a protected one that is running.
    if (f.frozen) {
        QWidget* frozen = systemBadge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Frozen")), badgeFont(QFont::Bold),
                                      StorageHue::cyan, StorageHue::cyan, 0.18);
        frozen->setObjectName(QStringLiteral("frozenBadge"));
        names->addWidget(frozen);
    } else if (f.protectedProcess) {
        auto* lock = new StorageSymbol(QStringLiteral("lock.fill"), 8, StorageHue::secondary);
        lock->setObjectName(QStringLiteral("protectedMark"));
        lock->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Protected Process")));
        auto* fade = new QGraphicsOpacityEffect(lock);
        fade->setOpacity(0.6);
        lock->setGraphicsEffect(fade);
        names->addWidget(lock, 0, Qt::AlignVCenter);
    }
    line->addLayout(names);
    line->addStretch(1);

    auto* figuresLine = new QHBoxLayout;
    figuresLine->setSpacing(4);
    m_memory = new StorageText(QString(), CardStyle::caption2(), StorageHue::secondary);
    m_memory->setObjectName(QStringLiteral("processMemory"));
    figuresLine->addWidget(m_memory);
    m_cpuSeparator = new StorageText(QStringLiteral("\u00B7"), CardStyle::caption2(), StorageHue::tertiary);
    figuresLine->addWidget(m_cpuSeparator);
    m_cpu = new StorageText(QString(), CardStyle::caption2(QFont::DemiBold), StorageHue::secondary);
    m_cpu->setObjectName(QStringLiteral("processCpu"));
    figuresLine->addWidget(m_cpu);
    line->addLayout(figuresLine);

    // For a protected process m_freeze and m_quit stay null, so code that uses them has to check
    // first.
    if (!f.protectedProcess) {
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(3);
        if (f.frozen) {
            m_freeze = new SystemSymbolButton(QStringLiteral("play.fill"), 9, StorageHue::green);
            m_freeze->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resume %@"), {f.name}));
        } else {
            m_freeze = new SystemSymbolButton(QStringLiteral("pause.fill"), 9, StorageHue::secondary, 0.8);
            m_freeze->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Freeze (Suspend) %@"), {f.name}));
        }
        m_freeze->setObjectName(QStringLiteral("freezeButton"));
        m_quit = new SystemSymbolButton(QStringLiteral("xmark.circle.fill"), 10, StorageHue::red, 0.8);
        m_quit->setObjectName(QStringLiteral("quitButton"));
        m_quit->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quit %@"), {f.name}));
        // The handlers can keep this value for the row's life: a process that is frozen or resumed
        // later no longer passes showsSameParts(), and the section builds it a new row with the
        // other button.
        const bool frozen = f.frozen;
        const qint32 pid = f.process.mainPid;
        connect(m_freeze, &QAbstractButton::pressed, this, [frozen, pid] {
            qCDebug(lcProcessList).noquote() << QStringLiteral("pressed the %1 button of pid %2")
                                                    .arg(QLatin1String(frozen ? "resume" : "freeze"))
                                                    .arg(pid);
        });
        connect(m_quit, &QAbstractButton::pressed, this, [pid] {
            qCDebug(lcProcessList).noquote() << QStringLiteral("pressed the quit button of pid %1").arg(pid);
        });
        // The process is read from m_figures at the click, so the request carries the newest
        // reading this row was given.
        connect(m_freeze, &QAbstractButton::clicked, this, [this, frozen] {
            emit actionRequested(frozen ? ProcessAction::resume : ProcessAction::freeze, m_figures.process);
        });
        // The inline button asks the program to quit; ending it by force is the
        // menu's, behind a question.
        connect(m_quit, &QAbstractButton::clicked, this,
                [this] { emit actionRequested(ProcessAction::quit, m_figures.process); });
        // A press ends on the button's release, wherever the pointer is let go,
        // or when the pointer leaves the button while pressed.
        for (QAbstractButton* button : {m_freeze, m_quit}) {
            // An ordinary click raises buttonReleased() twice, from the event filter and from
            // released(). That does no harm: the first queued applyHeld() takes the held figures
            // and the second finds none. The filter is needed for a release outside the button,
            // for which released() is not emitted again.
            button->installEventFilter(this);
            connect(button, &QAbstractButton::released, this, &ProcessRow::buttonReleased);
        }
        buttons->addWidget(m_freeze);
        buttons->addWidget(m_quit);
        line->addLayout(buttons);
    }
    column->addLayout(line);
    // Only now that the figures are inside the row: a widget made visible
    // while it has no parent shows as a window of its own, which a window
    // manager focuses, and the popover that lost the focus closes.
    applyFigureTexts();

    if (f.note) {
        auto* note = new StorageText(*f.note, CardStyle::caption2(), StorageHue::orange);
        note->setObjectName(QStringLiteral("processNote"));
        note->setWordWrap(true);
        note->setContentsMargins(20, 0, 0, 0);
        column->addWidget(note);
    }
}

// The fields read here are among those showsSameParts() clears before it compares. A field that is
// drawn anywhere else in the row must not be cleared there, or its change would reach a reused row
// without being shown.
void ProcessRow::applyFigureTexts()
{
    const ProcessRowFigures& f = m_figures;
    m_memory->setText(f.memoryText);
    m_memory->setFont(CardStyle::caption2(f.memoryBold ? QFont::DemiBold : QFont::Normal));
    m_memory->setHue(f.memoryOrange ? StorageHue::orange : StorageHue::secondary);
    // Without a processor figure the dot is hidden too, so the memory text does not end in a loose
    // separator.
    m_cpuSeparator->setVisible(f.cpuText.has_value());
    m_cpu->setVisible(f.cpuText.has_value());
    m_cpu->setText(f.cpuText.value_or(QString()));
    m_cpu->setHue(f.cpuOrange ? StorageHue::orange : StorageHue::secondary);
}

bool ProcessRow::showsSameParts(const ProcessRowFigures& figures) const
{
    // Everything but the right side's figures, which change with every reading.
    ProcessRowFigures shown = m_figures;
    // Both sides are copied and blanked alike, then compared whole. A row at 512 MB and 3% matches
    // a reading of 530 MB and 4% and is updated in place; if that reading also says frozen, the
    // copies differ and the row is rebuilt.
    ProcessRowFigures next = figures;
    for (ProcessRowFigures* f : {&shown, &next}) {
        f->process.totalCpuPercentage = 0;
        f->process.totalResidentMemoryBytes = 0;
        f->memoryText.clear();
        f->memoryBold = f->memoryOrange = f->cpuOrange = false;
        f->cpuText.reset();
    }
    return shown == next;
}

bool ProcessRow::eventFilter(QObject* watched, QEvent* event)
{
    // The button has not handled the release yet and still counts as down. Calling applyHeld()
    // directly from here would only hold the figures again, which is why the section connects to
    // this signal with a queued connection. The event is passed on, so the click still happens.
    if (event->type() == QEvent::MouseButtonRelease)
        emit buttonReleased();
    return QWidget::eventFilter(watched, event);
}

bool ProcessRow::buttonDown() const
{
    // A protected row has no buttons and so never holds a reading back.
    return (m_freeze && m_freeze->isDown()) || (m_quit && m_quit->isDown());
}

// To be called only with figures for which showsSameParts() is true: icon, badges, tooltips and
// note are not redrawn. Replacing m_figures also gives later clicks and menus the new process
// data.
void ProcessRow::setFigures(const ProcessRowFigures& figures)
{
    m_figures = figures;
    applyFigureTexts();
}

// The process actions are left out for a protected process and the file manager entry for one
// without a path, so the list can be empty. Force Quit is the entry marked destructive.
QList<ProcessMenuItem> ProcessRow::menuItems(const ProcessRowFigures& f)
{
    QList<ProcessMenuItem> items;
    if (!f.protectedProcess) {
        if (f.frozen)
            items.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resume %@"), {f.name}), ProcessAction::resume});
        else
            items.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Freeze %@ (SIGSTOP)"), {f.name}), ProcessAction::freeze});
        items.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Force Quit %@…"), {f.name}), ProcessAction::forceQuit, true});
        items.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quit %@"), {f.name}), ProcessAction::quit});
    }
    if (f.process.executablePath && !f.process.executablePath->isEmpty()) {
        // For a protected process this divider is the first item; QMenu by default does not draw a
        // separator at the top.
        items.append({QString(), std::nullopt});
        items.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show in File Manager")), ProcessAction::showInFileManager});
    }
    return items;
}

void ProcessRow::contextMenuEvent(QContextMenuEvent* event)
{
    // A protected process without a path has nothing to offer, so no menu is asked for.
    if (!menuItems(m_figures).isEmpty())
        emit menuRequested(event->globalPos(), m_figures);
}

// Builds the frame that stays for the section's life. The count, the placeholder's text and the
// rows come with the first setFigures().
ProcessListSection::ProcessListSection(const ApplicationIcons* icons, QWidget* parent) : QWidget(parent), m_icons(icons)
{
    setObjectName(QStringLiteral("processList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    m_header = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, 6});
    m_header->setObjectName(QStringLiteral("processListHeader"));
    auto* headerLine = new QHBoxLayout(m_header);
    headerLine->setContentsMargins(0, 0, 0, 0);
    headerLine->setSpacing(4);
    m_chevron = new StorageSymbol(QStringLiteral("chevron.down"), 9, StorageHue::secondary);
    headerLine->addWidget(m_chevron, 0, Qt::AlignVCenter);
    headerLine->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Apps using significant energy")),
                                          CardStyle::caption(QFont::Medium), StorageHue::secondary));
    headerLine->addStretch(1);
    m_countSlot = new QWidget;
    auto* countLine = new QHBoxLayout(m_countSlot);
    countLine->setContentsMargins(0, 0, 0, 0);
    headerLine->addWidget(m_countSlot);
    // A click changes nothing here: the section folds when figures with another `expanded` come
    // back through setFigures().
    connect(m_header, &QAbstractButton::clicked, this, &ProcessListSection::toggleRequested);
    column->addWidget(m_header);

    m_body = new QWidget;
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(8, 4, 0, 4);
    body->setSpacing(6);
    m_placeholder = new StorageText(QString(), CardStyle::caption2(), StorageHue::secondary);
    m_placeholder->setObjectName(QStringLiteral("processPlaceholder"));
    m_placeholder->setContentsMargins(12, 0, 0, 0);
    body->addWidget(m_placeholder);
    // The rows have a layout of their own, so setFigures() can empty and refill it without
    // touching the placeholder above.
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(6);
    body->addLayout(m_rowsLayout);
    column->addWidget(m_body);
}

void ProcessListSection::refreshHeader()
{
    // The chevron is redrawn as a new symbol: it has no setter of its own.
    auto* line = static_cast<QHBoxLayout*>(m_header->layout());
    auto* chevron = new StorageSymbol(m_figures.expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                                      9, StorageHue::secondary);
    // replaceWidget() returns the old symbol's layout item, which now belongs to the caller and is
    // deleted here. That does not free the symbol itself, so it is released separately.
    delete line->replaceWidget(m_chevron, chevron);
    m_chevron->deleteLater();
    m_chevron = chevron;
    clearLayout(m_countSlot->layout());
    if (m_figures.countBadge) {
        QWidget* badge = systemBadge(*m_figures.countBadge, QuorvelFont::system(10, QFont::Bold), StorageHue::secondary,
                                     StorageHue::veil, 0.10);
        badge->setObjectName(QStringLiteral("processCount"));
        badge->layout()->setContentsMargins(5, 1, 5, 1);
        m_countSlot->layout()->addWidget(badge);
    }
}

void ProcessListSection::setFigures(const ProcessListFigures& figures)
{
    // A list that re-sorts while a button is pressed would move another row
    // under the pointer, and the press would end on nothing (or on the wrong
    // program): the list waits for the button to be let go.
    for (const QPointer<ProcessRow>& row : std::as_const(m_rows)) {
        if (row && row->buttonDown()) {
            // Only the newest reading is kept: of two that come during one press, the second
            // replaces the first.
            m_held = figures;
            return;
        }
    }
    // Figures held from an earlier press are older than these and must not be applied after them.
    m_held.reset();
    // The rows follow the reading's order, busiest first, at every reading:
    // only a held button keeps them in place (above).
    const ProcessListFigures& shown = figures;
    // m_figures starts with default values, so an empty first list could compare equal to it;
    // m_built makes sure that list still gets its header and placeholder.
    if (m_built && shown == m_figures)
        return;
    // Worked out before m_figures is overwritten, since it compares the new figures with the ones
    // still on show.
    const bool headerChanged = !m_built || shown.expanded != m_figures.expanded || shown.countBadge != m_figures.countBadge;
    m_figures = shown;
    m_built = true;
    if (headerChanged)
        refreshHeader();
    // Folding hides the body alone; the rows below are brought up to date either way.
    m_body->setVisible(m_figures.expanded);
    m_placeholder->setText(m_figures.placeholder.value_or(QString()));
    m_placeholder->setVisible(m_figures.placeholder.has_value());

    // Rows whose figures are unchanged stay (their buttons with them); the
    // others are built anew; all go in the list's order.
    QMap<qint32, QPointer<ProcessRow>> kept;
    QList<ProcessRow*> ordered;
    // Each main pid should occur once in a list, as `kept` and m_rows hold one row per pid.
    for (const ProcessRowFigures& f : m_figures.rows) {
        const qint32 pid = f.process.mainPid;
        // Null for a pid that was not listed before, or whose row is already destroyed; both lead
        // to a new row.
        ProcessRow* row = m_rows.value(pid);
        if (row && row->showsSameParts(f)) {
            row->setFigures(f);
        } else {
            // The row has no parent until addWidget() below places it in the body, so it must not
            // be shown before that.
            row = new ProcessRow(f, m_icons);
            connect(row, &ProcessRow::actionRequested, this, &ProcessListSection::request);
            connect(row, &ProcessRow::menuRequested, this, &ProcessListSection::showMenu);
            // After the click the release brings: the row acts on the program it showed.
            connect(row, &ProcessRow::buttonReleased, this, &ProcessListSection::applyHeld, Qt::QueuedConnection);
        }
        kept.insert(pid, row);
        ordered.append(row);
    }
    // This deletes the layout's items and not the rows, which stay children of the body. Shown A,
    // B, C and a reading of C, A, D: C and A are reused, D is built, B is dropped, and the layout
    // is refilled as C, A, D.
    while (QLayoutItem* item = m_rowsLayout->takeAt(0))
        delete item;
    // Comparing pointers finds both kinds of row to drop: those whose pid left the list and those
    // replaced by a new row for the same pid. They vanish at once but are freed by the event loop,
    // so a row whose click led to this update is not destroyed inside its own handler.
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        if (it.value() && kept.value(it.key()) != it.value()) {
            it.value()->hide();
            it.value()->deleteLater();
        }
    }
    for (ProcessRow* row : ordered) {
        m_rowsLayout->addWidget(row);
        row->show(); // at once: see SystemTabView's slots
    }
    m_rows = kept;
}

void ProcessListSection::applyHeld()
{
    if (!m_held)
        return;
    // Moved to a local first: setFigures() takes a reference and resets m_held, so given *m_held
    // it would go on to read destroyed figures. If a button is down again by now, setFigures()
    // holds them once more.
    const ProcessListFigures next = std::move(*m_held);
    m_held.reset();
    setFigures(next);
}

void ProcessListSection::showMenu(const QPoint& globalPos, const ProcessRowFigures& figures)
{
    // The menu names the application it acts on; it acts on the application
    // as it was listed when the menu opened, whatever the list does meanwhile.
    // A popup of the window the list is in, so that window stays active
    // while the menu is open; held by a guard, as the window may go meanwhile.
    const QPointer<QMenu> menu = new QMenu(window());
    for (const ProcessMenuItem& item : ProcessRow::menuItems(figures)) {
        if (!item.action) {
            menu->addSeparator();
            continue;
        }
        // The action travels as an int in the entry's data and is cast back after the choice.
        menu->addAction(item.text)->setData(int(*item.action));
    }
    // exec() runs an event loop of its own, in which the section and the window can be destroyed;
    // hence the guards checked after it returns.
    const QPointer<ProcessListSection> self(this);
    QAction* chosen = menu->exec(globalPos);
    std::optional<ProcessAction> action;
    // `chosen` belongs to the menu, so it is read while the menu still exists and before the
    // delete below. It is null when the menu is dismissed, and then nothing is requested.
    if (menu && chosen)
        action = static_cast<ProcessAction>(chosen->data().toInt());
    delete menu.data();
    if (self && action)
        self->request(*action, figures.process);
}

void ProcessListSection::request(ProcessAction action, const AggregatedProcessInfo& process)
{
    qCDebug(lcProcessList).noquote()
        << QStringLiteral("asked to %1 pid %2").arg(QLatin1String(actionName(action))).arg(process.mainPid);
    emit actionRequested(action, process);
}

QList<ProcessRow*> ProcessListSection::rows() const
{
    // Read from the layout, because m_rows is sorted by pid and the layout has the order on
    // screen.
    QList<ProcessRow*> list;
    for (int i = 0; i < m_rowsLayout->count(); ++i)
        if (auto* row = qobject_cast<ProcessRow*>(m_rowsLayout->itemAt(i)->widget()))
            list.append(row);
    return list;
}

ProcessRow* ProcessListSection::row(qint32 mainPid) const
{
    // Null when no row has this main pid.
    return m_rows.value(mainPid);
}

QString ProcessListSection::placeholderText() const
{
    // Asks about visibility within the section, so the text is found even while the window is
    // hidden. A folded section gives an empty string, as its body is hidden.
    return m_placeholder->isVisibleTo(this) ? m_placeholder->text() : QString();
}

} // namespace quorvel
