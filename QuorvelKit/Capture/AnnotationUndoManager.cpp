/*
 * Edits a list of annotations by building a changed copy and swapping it in through setItems(),
 * which puts the two signals around the swap. Undoable edits call record() first, which saves the
 * old list and drops the redo steps. undo() and redo() move whole lists between the two stacks,
 * with the current list crossing the other way.
 */
#include "QuorvelKit/Capture/AnnotationUndoManager.h"

namespace quorvel {

AnnotationUndoManager::AnnotationUndoManager(QList<AnnotationItem> initialItems, QObject* parent)
    : QObject(parent), m_items(std::move(initialItems))
{
}

// Must run before m_items changes, since it saves the state that undo() returns to.
void AnnotationUndoManager::record()
{
    m_undoStack.append(m_items); // shares the list's storage until one of them changes
    m_redoStack.clear();
}

void AnnotationUndoManager::setItems(QList<AnnotationItem> items)
{
    emit itemsAboutToChange();
    m_items = std::move(items);
    emit itemsChanged();
}

qsizetype AnnotationUndoManager::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).id == id)
            return i;
    return -1;
}

void AnnotationUndoManager::add(const AnnotationItem& item)
{
    record();
    // Edits a copy so that m_items still holds the old list when itemsAboutToChange() goes out.
    QList<AnnotationItem> next = m_items;
    next.append(item);
    setItems(std::move(next));
}

void AnnotationUndoManager::update(const AnnotationItem& item)
{
    const qsizetype index = indexOf(item.id);
    if (index < 0)
        return;
    record();
    QList<AnnotationItem> next = m_items;
    next[index] = item;
    setItems(std::move(next));
}

void AnnotationUndoManager::updateSilently(const AnnotationItem& item)
{
    const qsizetype index = indexOf(item.id);
    if (index < 0)
        return;
    QList<AnnotationItem> next = m_items;
    next[index] = item;
    setItems(std::move(next));
}

// updateSilently() has already moved the items, so the list from before the drag must come from
// the caller; record() would save the moved one.
void AnnotationUndoManager::commitDragSnapshot(const QList<AnnotationItem>& itemsBeforeDrag)
{
    m_undoStack.append(itemsBeforeDrag);
    m_redoStack.clear();
}

void AnnotationUndoManager::remove(const QUuid& id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    record();
    QList<AnnotationItem> next = m_items;
    next.removeAt(index);
    setItems(std::move(next));
}

void AnnotationUndoManager::replaceAll(const QList<AnnotationItem>& items)
{
    record();
    setItems(items);
}

void AnnotationUndoManager::clear()
{
    // Clearing an empty list adds no step and keeps the redo steps.
    if (m_items.isEmpty())
        return;
    record();
    setItems({});
}

void AnnotationUndoManager::undo()
{
    if (m_undoStack.isEmpty())
        return;
    // With [A] saved and [A, B] current, [A] comes back and [A, B] goes to the redo stack, where
    // redo() finds it.
    QList<AnnotationItem> previous = m_undoStack.takeLast();
    m_redoStack.append(m_items);
    setItems(std::move(previous));
}

void AnnotationUndoManager::redo()
{
    if (m_redoStack.isEmpty())
        return;
    QList<AnnotationItem> next = m_redoStack.takeLast();
    m_undoStack.append(m_items);
    setItems(std::move(next));
}

void AnnotationUndoManager::setItemsSilently(const QList<AnnotationItem>& items)
{
    setItems(items);
    m_undoStack.clear();
    m_redoStack.clear();
}

} // namespace quorvel
