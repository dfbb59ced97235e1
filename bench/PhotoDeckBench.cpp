// The swipe deck's next card: the picture of the photo after the one shown,
// asked of the photo cleaner's engine at the card's size (640 points), from
// a Pictures folder of 24-megapixel JPEGs the library has indexed. The goal
// is under 100 ms a card, reported as `goal_met` beside the time. Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter='PhotoDeck'
// The folder is made once in the temporary folder and removed at exit.
#include "QuorvelKit/Cleaner/AIPhotoPurgerEngine.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegVideoTranscoder.h"
#include "QuorvelKit/Platform/Linux/Media/FolderPhotoLibrary.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <random>

using namespace quorvel;

namespace {

constexpr int deckPhotos = 6;
constexpr QSize cameraPixels(6000, 4000); // 24 megapixels
constexpr double deckGoalMs = 100;

struct DeckFolder {
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/quorvel-bench-deck-XXXXXX")};
    bool made = false;

    DeckFolder()
    {
        if (!root.isValid() || !QDir().mkpath(pictures()))
            return;
        std::mt19937 random(3);
        for (int i = 0; i < deckPhotos; ++i) {
            // Shapes and noise on a gradient: a JPEG about as large as a camera's.
            QImage image(cameraPixels, QImage::Format_RGB32);
            QLinearGradient gradient(0, 0, cameraPixels.width(), cameraPixels.height());
            gradient.setColorAt(0, QColor::fromHsv(int(random() % 360), 150, 230));
            gradient.setColorAt(1, QColor::fromHsv(int(random() % 360), 200, 60));
            QPainter painter(&image);
            painter.fillRect(image.rect(), gradient);
            for (int n = 0; n < 400; ++n) {
                painter.setBrush(QColor::fromHsv(int(random() % 360), 255, int(60 + random() % 190)));
                painter.drawEllipse(QPointF(random() % cameraPixels.width(), random() % cameraPixels.height()), 40 + random() % 400,
                                    40 + random() % 300);
            }
            painter.end();
            if (!image.save(pictures() + QStringLiteral("/DSC_%1.jpg").arg(i), "JPG", 92))
                return;
        }
        made = true;
    }
    QString pictures() const { return root.path() + QStringLiteral("/Pictures"); }
};

} // namespace

static void BM_PhotoDeckNextCard(benchmark::State& state)
{
    static DeckFolder folder;
    if (!folder.made) {
        state.SkipWithError("could not make the folder");
        return;
    }
    FolderPhotoLibrary::Options options;
    options.folders = {folder.pictures()};
    options.indexPath = folder.root.path() + QStringLiteral("/index.sqlite");
    options.moveItemToTrash = [](const QString&, double) {};
    AIPhotoPurgerEngine::Dependencies dependencies;
    dependencies.library = std::make_shared<FolderPhotoLibrary>(options);
    dependencies.transcoder = std::make_shared<FFmpegVideoTranscoder>();
    dependencies.now = [] { return Date::now(); };
    dependencies.workFolder = [&] { return folder.root.path() + QStringLiteral("/work"); };
    AIPhotoPurgerEngine engine(std::move(dependencies));
    // The deck is loaded (and the folder indexed) before the cards are turned.
    const QList<PhotoCleanupCandidate> deck = engine.scanSwipeDeck(false, 80).result();
    if (deck.size() != deckPhotos) {
        state.SkipWithError("the deck does not hold every photo");
        return;
    }
    // The picture plug-in loads with the first decode, once per process: not a card's cost.
    (void)engine.thumbnail(deck.last().id, QSize(64, 64)).result();
    qsizetype next = 0;
    double slowestMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QImage card = engine.thumbnail(deck.at(next++ % deck.size()).id, QSize(640, 640)).result();
        slowestMs = std::max(slowestMs, timer.nsecsElapsed() / 1e6);
        if (card.isNull() || std::max(card.width(), card.height()) > 640) {
            state.SkipWithError("the card's picture is wrong");
            return;
        }
    }
    state.counters["slowest_ms"] = slowestMs;
    state.counters["goal_met"] = slowestMs < deckGoalMs ? 1 : 0;
}
BENCHMARK(BM_PhotoDeckNextCard)->Unit(benchmark::kMillisecond)->Iterations(12)->UseRealTime();
