#include "Quorvel/Capture/EditorHistory.h"

#include "QuorvelKit/Capture/AnnotationUndoManager.h"
#include "QuorvelKit/Capture/ScreenshotCanvasRenderer.h"

#include <QUndoCommand>

#include <algorithm>

namespace quorvel {
namespace {

// One step of the notes: done the first time by `firstDo` (which records
// the manager's step), then undone and redone by the manager itself.
class NotesStep final : public QUndoCommand {
public:
    NotesStep(AnnotationUndoManager& notes, std::function<void()> firstDo)
        : m_notes(notes), m_firstDo(std::move(firstDo))
    {
    }

    void redo() override
    {
        if (m_firstDo) {
            auto firstDo = std::move(m_firstDo);
            m_firstDo = nullptr;
            firstDo();
            return;
        }
        m_notes.redo();
    }
    void undo() override { m_notes.undo(); }

private:
    AnnotationUndoManager& m_notes;
    std::function<void()> m_firstDo;
};

// A quarter turn: the picture and its notes together. Undone, the picture
// as it is then turns back a quarter; redone, it turns again (quarter turns
// lose nothing).
class TurnStep final : public QUndoCommand {
public:
    TurnStep(AnnotationUndoManager& notes, std::function<QImage()> picture, std::function<void(const QImage&)> setPicture,
             QImage after, QList<AnnotationItem> turnedNotes)
        : m_notes(notes), m_picture(std::move(picture)), m_setPicture(std::move(setPicture)), m_after(std::move(after)),
          m_turnedNotes(std::move(turnedNotes))
    {
    }

    void redo() override
    {
        // The picture first: whoever follows the notes sees them over the picture they belong to.
        if (m_first) {
            m_first = false;
            m_setPicture(m_after);
            m_after = QImage();
            m_notes.replaceAll(m_turnedNotes);
            m_turnedNotes.clear();
            return;
        }
        turnPicture(true);
        m_notes.redo();
    }
    void undo() override
    {
        turnPicture(false);
        m_notes.undo();
    }

private:
    void turnPicture(bool clockwise)
    {
        if (const std::optional<QImage> turned = ScreenshotCanvasRenderer::rotate90Degrees(m_picture(), clockwise))
            m_setPicture(*turned);
    }

    AnnotationUndoManager& m_notes;
    std::function<QImage()> m_picture;
    std::function<void(const QImage&)> m_setPicture;
    QImage m_after;
    QList<AnnotationItem> m_turnedNotes;
    bool m_first = true;
};

// A change of the pixels alone: undone, the picture before it comes back;
// redone, the changed one again. The notes are not touched.
class PictureStep final : public QUndoCommand {
public:
    PictureStep(std::function<QImage()> picture, std::function<void(const QImage&)> setPicture, QImage after)
        : m_setPicture(std::move(setPicture)), m_before(picture()), m_after(std::move(after))
    {
    }

    void redo() override { m_setPicture(m_after); }
    void undo() override { m_setPicture(m_before); }

private:
    std::function<void(const QImage&)> m_setPicture;
    QImage m_before;
    QImage m_after;
};

} // namespace

EditorHistory::EditorHistory(AnnotationUndoManager& notes, std::function<QImage()> picture,
                             std::function<void(const QImage&)> setPicture, QObject* parent)
    : QObject(parent), m_notes(notes), m_picture(std::move(picture)), m_setPicture(std::move(setPicture))
{
    connect(&m_stack, &QUndoStack::canUndoChanged, this, &EditorHistory::availabilityChanged);
    connect(&m_stack, &QUndoStack::canRedoChanged, this, &EditorHistory::availabilityChanged);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &EditorHistory::availabilityChanged);
}

EditorHistory::~EditorHistory() = default;

bool EditorHistory::contains(const QUuid& id) const
{
    const QList<AnnotationItem>& items = m_notes.items();
    return std::any_of(items.begin(), items.end(), [&](const AnnotationItem& item) { return item.id == id; });
}

void EditorHistory::add(const AnnotationItem& item)
{
    m_stack.push(new NotesStep(m_notes, [this, item] { m_notes.add(item); }));
}

void EditorHistory::update(const AnnotationItem& item)
{
    if (!contains(item.id))
        return;
    m_stack.push(new NotesStep(m_notes, [this, item] { m_notes.update(item); }));
}

void EditorHistory::remove(const QUuid& id)
{
    if (!contains(id))
        return;
    m_stack.push(new NotesStep(m_notes, [this, id] { m_notes.remove(id); }));
}

void EditorHistory::clear()
{
    if (m_notes.items().isEmpty())
        return;
    m_stack.push(new NotesStep(m_notes, [this] { m_notes.clear(); }));
}

void EditorHistory::commitMove(const QList<AnnotationItem>& before)
{
    m_stack.push(new NotesStep(m_notes, [this, before] { m_notes.commitDragSnapshot(before); }));
}

void EditorHistory::turn(const QImage& after, const QList<AnnotationItem>& turnedNotes)
{
    m_stack.push(new TurnStep(m_notes, m_picture, m_setPicture, after, turnedNotes));
}

void EditorHistory::replacePicture(const QImage& after)
{
    m_stack.push(new PictureStep(m_picture, m_setPicture, after));
}

void EditorHistory::markSaved(int position)
{
    if (m_stack.index() == position)
        m_stack.setClean();
}

} // namespace quorvel
