// The Screenshot Studio's canvas while a note is dragged over a 2880 × 1800
// picture holding 20 notes and 2 blurs: one pointer event, the preview drawn
// again for it and the canvas repainted (budget: 16 ms, one frame, in an
// optimised build). The blurred picture is kept while the blurs stay put,
// which the second figure shows by moving a blur instead.
#include "Quorvel/Capture/CanvasTool.h"
#include "Quorvel/Capture/EditorCanvas.h"
#include "Quorvel/Capture/EditorPreviewRenderer.h"
#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/ScreenshotEditorView.h"

#include "QuorvelKit/Capture/AnnotationUndoManager.h"
#include "tests/support/IdleEditorActions.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

using namespace quorvel;

namespace {

QImage busyPicture(QSize size)
{
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    QPainter p(&image);
    for (int y = 0; y < size.height(); y += 60)
        for (int x = 0; x < size.width(); x += 60)
            p.fillRect(x, y, 60, 60, QColor::fromHsv((x / 60 * 7 + y / 60 * 13) % 360, 90, 230));
    return image;
}

// Twenty notes of every kind, and two blurs.
QList<AnnotationItem> notes()
{
    QList<AnnotationItem> all;
    const AnnotationTool kinds[] = {AnnotationTool::rectangle, AnnotationTool::ellipse, AnnotationTool::arrow,
                                    AnnotationTool::pen,       AnnotationTool::text,    AnnotationTool::stepBadge,
                                    AnnotationTool::highlighter, AnnotationTool::magnifier, AnnotationTool::line,
                                    AnnotationTool::roundedRectangle};
    for (int i = 0; i < 20; ++i) {
        AnnotationItem item = CanvasTool::blankItem(kinds[i % 10]);
        const QPointF at(150 + (i % 5) * 520, 150 + (i / 5) * 400);
        item.rect = QRectF(at, QSizeF(300, 180));
        item.startPoint = at;
        item.endPoint = at + QPointF(260, 150);
        item.points = {at, at + QPointF(80, 40), at + QPointF(160, 10), at + QPointF(260, 120)};
        item.text = QStringLiteral("Note %1").arg(i);
        item.stepNumber = i;
        all.append(item);
    }
    for (const QRectF region : {QRectF(400, 300, 900, 500), QRectF(1600, 900, 1000, 600)}) {
        AnnotationItem blur = CanvasTool::blankItem(AnnotationTool::blur);
        blur.rect = region;
        all.append(blur);
    }
    return all;
}

void moveDrag(benchmark::State& state, int movedIndex)
{
    ScreenshotEditorState::Opening opening;
    opening.originalURL = QStringLiteral("/tmp/bench.png");
    opening.baseImage = busyPicture({2880, 1800});
    auto editorState = std::make_unique<ScreenshotEditorState>(std::move(opening), ScreenshotEditorState::Services{});
    ScreenshotEditorState& s = *editorState;
    s.setActions(test::idleEditorActions());
    s.undoManager().setItemsSilently(notes());
    ScreenshotEditorView view(std::move(editorState));
    view.resize(980, 700);
    view.show();
    QCoreApplication::processEvents();
    view.preview().waitUntilCurrent();
    EditorCanvas& canvas = *view.canvas();

    const AnnotationItem moved = s.notes().at(movedIndex);
    const QPointF grip = canvas.canvasGeometry().viewPoint(moved.boundingBox().center());
    QMouseEvent press(QEvent::MouseButtonPress, grip, canvas.mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&canvas, &press);
    int step = 0;
    for (auto _ : state) {
        ++step;
        const QPointF to = grip + QPointF(step % 40, step % 23);
        QMouseEvent move(QEvent::MouseMove, to, canvas.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&canvas, &move);
        view.preview().waitUntilCurrent();
        canvas.repaint();
    }
    QMouseEvent release(QEvent::MouseButtonRelease, grip, canvas.mapToGlobal(grip), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&canvas, &release);
    state.counters["reused"] = view.preview().reusedRegionCount();
}

void BM_StudioDragANoteOverBlurs(benchmark::State& state)
{
    moveDrag(state, 2); // an arrow: the blurs stay put
}
BENCHMARK(BM_StudioDragANoteOverBlurs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StudioDragABlur(benchmark::State& state)
{
    moveDrag(state, 20); // the first blur: blurred again at every step
}
BENCHMARK(BM_StudioDragABlur)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
