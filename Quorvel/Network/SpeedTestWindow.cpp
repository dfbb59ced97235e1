/*
 * Draws the stand-alone speed test window and runs its test. The part below the Close bar is
 * thrown away and built again by rebuild() from m_phase, m_result and m_notice, so code that
 * changes these sets them first and calls it last. A press of the start button reaches
 * startTest(), which hands a callback to the shared InstantSpeedTest and moves to the running
 * phase; the callback stores the result or the failure text and redraws. The shared store's
 * signals also come in: its status text is written into the phase line in place, and a change of
 * its running flag redraws the window outside its own run.
 */
#include "Quorvel/Network/SpeedTestWindow.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/InstantSpeedTest.h"
#include "Quorvel/Network/SpeedTestFigures.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// Says when the window is made and each time it is brought forward.
Q_LOGGING_CATEGORY(lcSpeedTestWindow, "quorvel.app.speedtest.window")

// The window's content on the theme's canvas.
class SpeedTestCanvas : public QWidget {
protected:
    // The theme is looked up at each paint rather than kept, so a repaint after a scheme change
    // takes the new canvas colour.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ViewEnvironment::theme(this).canvas); }
};

} // namespace

// The test is held by reference and must outlive the window. CustomizeWindowHint switches off the
// default title bar buttons, which leaves the title and the close button named beside it.
SpeedTestWindow::SpeedTestWindow(InstantSpeedTest& test, ColorSchemeSource& scheme, std::function<QUrl()> service,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_test(test)
    , m_service(std::move(service))
{
    setObjectName(QStringLiteral("speedTestWindow"));
    setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Speed Test")));
    // Closing hides the window; the program keeps it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* content = new SpeedTestCanvas;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(12);
    auto* bar = new QHBoxLayout;
    auto* close = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")));
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(close);
    bar->addStretch(1);
    column->addLayout(bar);
    // rebuild() clears this inner column and nothing else, so the bar with Close stays through all
    // phases.
    m_slot = new QVBoxLayout;
    m_slot->setSpacing(20);
    column->addLayout(m_slot, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new QuorvelThemedRoot(scheme, content));
    setFixedSize(340, 330);

    // While running, the phase and its rate follow the shared store.
    connect(&m_test.store(), &NetworkSpeedTestStore::currentStatusTextChanged, this, [this](const QString& status) {
        // The store is shared, so its status also changes for tests that other screens run; those
        // must not touch this window.
        if (m_phase != Phase::running)
            return;
        if (m_status)
            m_status->setText(speedTestFigures::runningText(status));
    });
    // A test another screen runs takes the start button away until it ends.
    connect(&m_test.store(), &NetworkSpeedTestStore::isRunningChanged, this, [this] {
        // The other phases show a button whose enabled state is read while drawing, so they need a
        // redraw when the flag flips. During the window's own run the callback in startTest()
        // redraws; if the flag drops only after that, the phase has already changed and this
        // redraws once more, now with the button enabled.
        if (m_phase != Phase::running)
            rebuild();
    });
    rebuild();
    qCDebug(lcSpeedTestWindow) << "speed test window made";
}

void SpeedTestWindow::bringForward()
{
    qCDebug(lcSpeedTestWindow) << "speed test window brought forward";
    // Centred on the screen the first time; where the user left it after that.
    if (!m_placed) {
        // Without a primary screen the window system chooses the place. On an available area of
        // 1440 by 900 at the origin, the 340 by 330 window lands at 550, 285.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        m_placed = true;
    }
    // show() alone would do nothing for a window that is already open behind others, so it is
    // raised and given the focus as well.
    show();
    raise();
    activateWindow();
}

void SpeedTestWindow::startTest()
{
    // The callback may come after the window is destroyed; the guarded pointer then reads null and
    // the result is dropped.
    QPointer<SpeedTestWindow> self(this);
    const bool started = m_test.runKeepingNothing(
        [self](const std::optional<NetworkSpeedTestResult>& result, const QString& failure) {
            if (!self)
                return;
            self->m_result = result;
            self->m_notice = result ? QString() : failure;
            // Finished goes with a result and failed with none; rebuild() relies on this pairing
            // when it reads m_result.
            self->m_phase = result ? Phase::finished : Phase::failed;
            self->rebuild();
        });
    if (!started) {
        // A refused start leaves phase and result alone, so an earlier result stays on show with
        // the refusal under it.
        m_notice = InstantSpeedTest::refusal();
        rebuild();
        return;
    }
    // At once, so the button is gone before any work starts.
    m_phase = Phase::running;
    // These lines run after the start call has returned and count on the callback coming later
    // than that.
    m_result.reset();
    m_notice.clear();
    rebuild();
}

void SpeedTestWindow::rebuild()
{
    clearLayout(m_slot);
    // Forgotten together with the cleared widgets, so a status change cannot write to a line no
    // longer shown; the running phase sets it again.
    m_status = nullptr;
    // This stretch and the one at the end share the spare height, which keeps the content in the
    // middle of the fixed window.
    m_slot->addStretch(1);
    // "Start Test" filled with the accent, the others on a plate of their own.
    const auto button = [this](const char* title, bool prominent) {
        auto* b = new StoragePlateButton(prominent ? StoragePlateLook{StorageHue::blue, 1.0, std::nullopt, 0, 8}
                                                   : StoragePlateLook{StorageHue::veil, 0.10, std::nullopt, 0, 8});
        b->setObjectName(QStringLiteral("startTest"));
        // The title is drawn by a text widget inside the button, so a screen reader needs the name
        // set on the button itself.
        b->setAccessibleName(kit::tr(title));
        b->setCursor(Qt::PointingHandCursor);
        auto* face = new QHBoxLayout;
        face->setContentsMargins(14, 6, 14, 6);
        face->addWidget(new StorageText(kit::tr(title), CardStyle::body(QFont::DemiBold),
                                        prominent ? StorageHue::white : StorageHue::primary));
        b->setLayout(face);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Another screen's test holds the store: nothing can start here meanwhile.
        b->setEnabled(!m_test.store().isRunning());
        connect(b, &QAbstractButton::clicked, this, &SpeedTestWindow::startTest);
        return b;
    };
    const auto centred = [](QWidget* w) {
        auto* line = new QHBoxLayout;
        line->addStretch(1);
        line->addWidget(w);
        line->addStretch(1);
        return line;
    };
    switch (m_phase) {
    case Phase::idle: {
        // Calling an empty std::function throws, so a window made without a service passes an
        // empty address instead.
        auto* intro = new StorageText(speedTestFigures::windowIntro(m_service ? m_service() : QUrl()), CardStyle::body(),
                                      StorageHue::secondary);
        intro->setObjectName(QStringLiteral("windowIntro"));
        intro->setWordWrap(true);
        intro->setAlignment(Qt::AlignCenter);
        m_slot->addWidget(intro);
        m_slot->addLayout(centred(button(QT_TRANSLATE_NOOP("Quorvel", "Start Test"), true)));
        break;
    }
    case Phase::running: {
        m_slot->addLayout(centred(new StorageSpinner(22)));
        // The store's present status is read here, as its next change signal may be a while away.
        auto* status = new StorageText(speedTestFigures::runningText(m_test.store().currentStatusText()),
                                       CardStyle::body(), StorageHue::secondary);
        status->setObjectName(QStringLiteral("windowStatus"));
        status->setAlignment(Qt::AlignCenter);
        m_slot->addWidget(status);
        m_status = status;
        break;
    }
    case Phase::finished: {
        auto* rows = new QVBoxLayout;
        rows->setSpacing(8);
        // The finished phase is entered only with a result, so m_result holds a value here.
        for (const auto& [label, value] : speedTestFigures::windowRows(*m_result)) {
            auto* line = new QHBoxLayout;
            line->addWidget(new StorageText(label, CardStyle::body(), StorageHue::secondary));
            line->addStretch(1);
            auto* shown = new StorageText(value, CardStyle::body(QFont::DemiBold), StorageHue::primary);
            shown->setObjectName(QStringLiteral("resultValue"));
            line->addWidget(shown);
            rows->addLayout(line);
        }
        m_slot->addLayout(rows);
        m_slot->addLayout(centred(button(QT_TRANSLATE_NOOP("Quorvel", "Test Again"), false)));
        break;
    }
    case Phase::failed: {
        // The headline is the same for all failures; the particular reason follows as the notice
        // below.
        m_slot->addLayout(centred(new StorageSymbol(QStringLiteral("exclamationmark.triangle"), 18, StorageHue::orange)));
        auto* failed = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Test failed — check your connection")),
                                       CardStyle::body(QFont::DemiBold), StorageHue::orange);
        failed->setWordWrap(true);
        failed->setAlignment(Qt::AlignCenter);
        m_slot->addWidget(failed);
        m_slot->addLayout(centred(button(QT_TRANSLATE_NOOP("Quorvel", "Try Again"), false)));
        break;
    }
    }
    // The window's own notice comes first. With none, a test running elsewhere explains the
    // disabled button: in the idle phase the refusal line appears when that test starts and goes
    // with the redraw when it ends. The window's own run never shows it.
    const QString said = m_notice.isEmpty() && m_phase != Phase::running && m_test.store().isRunning()
                             ? InstantSpeedTest::refusal()
                             : m_notice;
    if (!said.isEmpty()) {
        auto* notice = new StorageText(said, CardStyle::caption(), StorageHue::orange);
        notice->setObjectName(QStringLiteral("windowNotice"));
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignCenter);
        m_slot->addWidget(notice);
    }
    m_slot->addStretch(1);
}

} // namespace quorvel
