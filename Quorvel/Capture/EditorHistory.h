#pragma once

#include "QuorvelKit/Capture/AnnotationItem.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QUndoStack>
#include <QUuid>

#include <functional>

namespace quorvel {

class AnnotationUndoManager;

// The Studio's undo history over the notes' own manager. Every edit is a
// QUndoCommand on one stack, and each command that changes the notes stands
// for exactly one step of the manager's history (the manager keeps whole
// lists of notes), so the two stay in step: undo and redo move both. A turn
// of the picture is one step that turns the picture as it is then back (or
// again) with its notes; a redaction is one step that puts the picture before
// it back (or the redacted one again) and leaves the notes alone.
//
// The stack's clean state is the last save: what is not clean would be lost
// by closing.
//
// An edit the manager would not record (an update or removal of a note that
// is gone, clearing no notes) records nothing here either. Main thread only.
class EditorHistory : public QObject {
    Q_OBJECT
public:
    // `picture` is the picture under the notes now; `setPicture` replaces it
    // (turns, their undo and redo).
    EditorHistory(AnnotationUndoManager& notes, std::function<QImage()> picture,
                  std::function<void(const QImage&)> setPicture, QObject* parent = nullptr);
    ~EditorHistory() override;

    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    void undo() { m_stack.undo(); }
    void redo() { m_stack.redo(); }
    const QUndoStack& stack() const { return m_stack; }

    void add(const AnnotationItem& item);
    // Replaces the note with the same id (an unchanged value too); nothing when it is gone.
    void update(const AnnotationItem& item);
    // Nothing when no note has that id.
    void remove(const QUuid& id);
    // Nothing when there are no notes.
    void clear();
    // A move that ended: the notes as they were before it (the move itself
    // went in without steps) become one step.
    void commitMove(const QList<AnnotationItem>& before);
    // The picture turned a quarter clockwise to `after`, with its notes mapped to `turnedNotes`.
    void turn(const QImage& after, const QList<AnnotationItem>& turnedNotes);
    // The picture's pixels replaced by `after` (a redaction), the notes kept.
    void replacePicture(const QImage& after);

    // Whether everything since the last save (or the opening) is undone or saved.
    bool isClean() const { return m_stack.isClean(); }
    // Where the history stands, and marking a place as saved: only while the
    // history still stands there (a save of an older state leaves it unsaved).
    int position() const { return m_stack.index(); }
    void markSaved(int position);

signals:
    // Undo or redo availability changed.
    void availabilityChanged();

private:
    bool contains(const QUuid& id) const;

    AnnotationUndoManager& m_notes;
    std::function<QImage()> m_picture;
    std::function<void(const QImage&)> m_setPicture;
    QUndoStack m_stack;
};

} // namespace quorvel
