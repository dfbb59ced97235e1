#pragma once

#include "QuorvelKit/Capture/AnnotationItem.h"

#include <QList>
#include <QObject>
#include <QUuid>

namespace quorvel {

// The annotations of one picture open in the editor, with unbounded undo and
// redo. The history keeps whole lists; they share storage with the list they
// were taken from (copy on write), so a step copies no items and an undo is
// an exact restoration. Main thread only.
class AnnotationUndoManager : public QObject {
    Q_OBJECT

public:
    explicit AnnotationUndoManager(QList<AnnotationItem> initialItems = {}, QObject* parent = nullptr);

    const QList<AnnotationItem>& items() const { return m_items; }
    bool canUndo() const { return !m_undoStack.isEmpty(); }
    bool canRedo() const { return !m_redoStack.isEmpty(); }

    void add(const AnnotationItem& item);
    // Replaces the first item with the same id; nothing when no item has it.
    void update(const AnnotationItem& item);
    // The same without a history step (each movement of a drag).
    void updateSilently(const AnnotationItem& item);
    // Records `itemsBeforeDrag` as one step when a drag ends; the items stay.
    void commitDragSnapshot(const QList<AnnotationItem>& itemsBeforeDrag);
    void remove(const QUuid& id);
    void replaceAll(const QList<AnnotationItem>& items);
    void clear();
    void undo();
    void redo();
    // A fresh history with these items.
    void setItemsSilently(const QList<AnnotationItem>& items);

signals:
    // Sent before `items` changes; itemsChanged() follows once it has.
    void itemsAboutToChange();
    void itemsChanged();

private:
    void record();
    void setItems(QList<AnnotationItem> items);
    qsizetype indexOf(const QUuid& id) const;

    QList<AnnotationItem> m_items;
    QList<QList<AnnotationItem>> m_undoStack;
    QList<QList<AnnotationItem>> m_redoStack;
};

} // namespace quorvel
