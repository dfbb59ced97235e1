#include "Quorvel/Capture/ScreenRecordingEditorView.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/ClipboardSource.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

Q_LOGGING_CATEGORY(lcRecordingEditor, "quorvel.app.recorder.editor")

namespace quorvel {
namespace {

constexpr int sliderSteps = 1000; // per second
constexpr double editorMinimumRange = 0.2;

QIcon editorIcon(const char* symbol, const QColor& colour)
{
    return QIcon(SymbolIcons::pixmap(QString::fromLatin1(symbol), 14, colour));
}

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(QuorvelFont::system(11, QFont::DemiBold));
    return label;
}

} // namespace

QString ScreenRecordingEditorView::formatTime(double seconds)
{
    const double value = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 9.0e15) : 0.0;
    const qint64 whole = qint64(value);
    const qint64 tenth = qint64((value - double(whole)) * 10.0);
    return QString::asprintf("%02lld:%02lld.%lld", whole / 60, whole % 60, tenth);
}

ScreenRecordingEditorView::Bounds ScreenRecordingEditorView::trimBounds(double trimStart, double trimEnd,
                                                                        double totalDuration)
{
    return {0.0, std::max(trimEnd - editorMinimumRange, 0.1), std::min(trimStart + editorMinimumRange, totalDuration),
            std::max(totalDuration, editorMinimumRange)};
}

ScreenRecordingEditorView::ScreenRecordingEditorView(Dependencies dependencies, QString file,
                                                     std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)), m_file(std::move(file)), m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("recordingEditor"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_preview = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Loading Recording Preview…")), this);
    m_preview->setObjectName(QStringLiteral("recordingPreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setWordWrap(true);
    m_preview->setMargin(24);
    m_preview->setAutoFillBackground(true);
    m_preview->setStyleSheet(QStringLiteral("QLabel#recordingPreview { background: black; color: white; }"));
    m_preview->setFont(QuorvelFont::system(14, QFont::DemiBold));
    column->addWidget(m_preview, 1);

    auto* controls = new QWidget(this);
    auto* rows = new QVBoxLayout(controls);
    rows->setContentsMargins(14, 14, 14, 14);
    rows->setSpacing(14);
    column->addWidget(controls);

    m_trimRow = new QWidget(controls);
    auto* trim = new QHBoxLayout(m_trimRow);
    trim->setContentsMargins(0, 0, 0, 0);
    trim->setSpacing(12);
    trim->addWidget(captionLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trim:")), m_trimRow));
    const auto slider = [&](const char* name) {
        auto* s = new QSlider(Qt::Horizontal, m_trimRow);
        s->setObjectName(QLatin1String(name));
        s->setStyleSheet(QStringLiteral("QSlider::sub-page:horizontal { background: #ff9500; }"));
        return s;
    };
    const auto timeLabel = [&] {
        auto* label = new QLabel(m_trimRow);
        label->setFont(QuorvelFont::system(11, QFont::Normal, QuorvelFont::Design::monospaced));
        label->setMinimumWidth(92);
        return label;
    };
    m_startSlider = slider("trimStart");
    m_startLabel = timeLabel();
    m_endSlider = slider("trimEnd");
    m_endLabel = timeLabel();
    trim->addWidget(m_startSlider, 1);
    trim->addWidget(m_startLabel);
    trim->addWidget(m_endSlider, 1);
    trim->addWidget(m_endLabel);
    connect(m_startSlider, &QSlider::valueChanged, this, [this](int value) { setTrimStart(double(value) / sliderSteps); });
    connect(m_endSlider, &QSlider::valueChanged, this, [this](int value) { setTrimEnd(double(value) / sliderSteps); });
    rows->addWidget(m_trimRow);
    m_trimRow->hide();

    auto* status = new QHBoxLayout;
    status->addStretch(1);
    m_feedback = new QLabel(controls);
    m_feedback->setObjectName(QStringLiteral("editorFeedback"));
    m_feedback->setFont(QuorvelFont::system(11, QFont::DemiBold));
    status->addWidget(m_feedback);
    rows->addLayout(status);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    const auto button = [&](const QString& text, const char* name, const char* symbol) {
        auto* b = new QPushButton(text, controls);
        b->setObjectName(QLatin1String(name));
        if (symbol)
            b->setIcon(editorIcon(symbol, palette().color(QPalette::ButtonText)));
        return b;
    };
    m_delete = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete…")), "editorDelete", "trash");
    m_delete->setStyleSheet(QStringLiteral("QPushButton#editorDelete { color: #d70015; }"));
    connect(m_delete, &QPushButton::clicked, this, &ScreenRecordingEditorView::deleteAfterAsking);
    actions->addWidget(m_delete);
    auto* close = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")), "editorClose", nullptr);
    connect(close, &QPushButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    actions->addWidget(close);
    actions->addStretch(1);
    auto* reveal = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show in Folder")), "editorReveal", "folder");
    reveal->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show the recording in the file manager")));
    connect(reveal, &QPushButton::clicked, this, &ScreenRecordingEditorView::revealRecording);
    actions->addWidget(reveal);
    auto* copy = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy")), "editorCopy", "doc.on.doc");
    connect(copy, &QPushButton::clicked, this, &ScreenRecordingEditorView::copyToClipboard);
    actions->addWidget(copy);
    m_gif = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Export as GIF")), "editorGIF", nullptr);
    m_gif->setEnabled(false);
    connect(m_gif, &QPushButton::clicked, this, &ScreenRecordingEditorView::exportGIF);
    actions->addWidget(m_gif);
    m_save = button(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save Video (MP4)…")), "editorSave", "arrow.down.circle.fill");
    m_save->setEnabled(false);
    connect(m_save, &QPushButton::clicked, this, &ScreenRecordingEditorView::saveVideo);
    actions->addWidget(m_save);

    // While an export runs its progress covers the preview, with Cancel.
    m_exportCover = new QWidget(m_preview);
    m_exportCover->setObjectName(QStringLiteral("exportCover"));
    m_exportCover->setStyleSheet(QStringLiteral("QWidget#exportCover { background: black; }"));
    auto* cover = new QVBoxLayout(m_exportCover);
    cover->addStretch(1);
    m_exportLabel = new QLabel(m_exportCover);
    m_exportLabel->setAlignment(Qt::AlignCenter);
    m_exportLabel->setStyleSheet(QStringLiteral("color: white;"));
    m_exportLabel->setFont(QuorvelFont::system(14, QFont::DemiBold));
    cover->addWidget(m_exportLabel);
    auto* cancel = new QPushButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), m_exportCover);
    cancel->setObjectName(QStringLiteral("exportCancel"));
    connect(cancel, &QPushButton::clicked, this, &ScreenRecordingEditorView::cancelExport);
    cover->addWidget(cancel, 0, Qt::AlignHCenter);
    cover->addStretch(1);
    m_exportCover->hide();
    rows->addLayout(actions);

    // Loading reads the file off the main thread; the answer comes back here.
    auto* watcher = new QFutureWatcher<RecordingLoad>(this);
    connect(watcher, &QFutureWatcher<RecordingLoad>::finished, this, [this, watcher] {
        applyLoad(watcher->result());
        watcher->deleteLater();
    });
    auto load = m_deps.load;
    const QString path = m_file;
    watcher->setFuture(QtConcurrent::run([load, path] {
        if (!load)
            return RecordingLoad{std::nullopt, false, QStringLiteral("no reader")};
        try {
            return load(path);
        } catch (const Error& failure) {
            return RecordingLoad{std::nullopt, false, failure.description()};
        }
    }));
}

void ScreenRecordingEditorView::applyLoad(const RecordingLoad& load)
{
    m_loaded = true;
    if (!load.failure.isEmpty() || !load.probe) {
        const QString why = load.failure.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the file cannot be read"))
                                                   : load.failure;
        m_preview->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not load video: %@"), {why}));
    } else if (!(load.probe->durationSeconds > 0) || load.probe->videoTrackCount == 0) {
        m_preview->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording file is too short or contains no video frames.")));
    } else {
        m_total = load.probe->durationSeconds;
        m_trimStart = 0;
        m_trimEnd = m_total;
        const QSizeF size = load.probe->naturalSize.value_or(QSizeF());
        QStringList facts;
        if (!size.isEmpty())
            facts.append(QStringLiteral("%1 × %2").arg(qRound(size.width())).arg(qRound(size.height())));
        facts.append(formatTime(m_total));
        if (load.probe->audioTrackCount > 0)
            facts.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "with sound")));
        m_preview->setText(QFileInfo(m_file).fileName() + QStringLiteral("\n") + facts.join(QStringLiteral(" · ")));
        m_trimRow->setVisible(m_total > 0.3);
        enableExports();
        refreshTrim();
    }
    qCDebug(lcRecordingEditor) << "recording editor loaded:" << m_preview->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Where the export buttons are in the window once laid out, for a driver
    // of the real program (the debug log only).
    QTimer::singleShot(0, this, [self = QPointer<ScreenRecordingEditorView>(this)] {
        if (!self || !self->window())
            return;
        QStringList where;
        for (const QPushButton* button : {self->m_gif, self->m_save}) {
            const QPoint centre = button->mapTo(self->window(), button->rect().center());
            where.append(QStringLiteral("%1@%2,%3").arg(button->objectName()).arg(centre.x()).arg(centre.y()));
        }
        qCDebug(lcRecordingEditor).noquote() << "recording editor buttons:" << where.join(QLatin1Char(' '));
    });
    emit loaded();
}

void ScreenRecordingEditorView::setTrimStart(double seconds)
{
    const Bounds bounds = trimBounds(m_trimStart, m_trimEnd, m_total);
    m_trimStart = std::clamp(seconds, bounds.startMin, bounds.startMax);
    refreshTrim();
}

void ScreenRecordingEditorView::setTrimEnd(double seconds)
{
    const Bounds bounds = trimBounds(m_trimStart, m_trimEnd, m_total);
    m_trimEnd = std::clamp(seconds, bounds.endMin, bounds.endMax);
    refreshTrim();
}

void ScreenRecordingEditorView::refreshTrim()
{
    const Bounds bounds = trimBounds(m_trimStart, m_trimEnd, m_total);
    const auto steps = [](double seconds) { return int(std::lround(seconds * sliderSteps)); };
    const QSignalBlocker a(m_startSlider);
    const QSignalBlocker b(m_endSlider);
    m_startSlider->setRange(steps(bounds.startMin), steps(bounds.startMax));
    m_startSlider->setValue(steps(m_trimStart));
    m_endSlider->setRange(steps(bounds.endMin), steps(bounds.endMax));
    m_endSlider->setValue(steps(m_trimEnd));
    m_startLabel->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start: %@"), {formatTime(m_trimStart)}));
    m_endLabel->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "End: %@"), {formatTime(m_trimEnd)}));
}

QString ScreenRecordingEditorView::previewText() const
{
    return m_preview->text();
}

QString ScreenRecordingEditorView::feedback() const
{
    return m_feedback->text();
}

void ScreenRecordingEditorView::showFeedback(const QString& text, bool failure)
{
    m_feedback->setStyleSheet(failure ? QStringLiteral("color: #d70015;") : QStringLiteral("color: #248a3d;"));
    m_feedback->setText(text);
}

void ScreenRecordingEditorView::copyToClipboard()
{
    if (!m_deps.clipboard)
        return;
    ClipboardWrite write;
    write.urls = {QUrl::fromLocalFile(m_file)};
    write.copiesFiles = true;
    m_deps.clipboard->write(write);
    showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied to Clipboard! 📋")), false);
}

void ScreenRecordingEditorView::revealRecording()
{
    if (m_deps.reveal)
        m_deps.reveal(m_file);
}

void ScreenRecordingEditorView::deleteAfterAsking()
{
    const QString name = QFileInfo(m_file).fileName();
    const auto ask = m_deps.confirmDelete ? m_deps.confirmDelete : [](QWidget* parent, const QString& fileName) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvel"),
                        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move “%@” to the Trash?"), {fileName}),
                        QMessageBox::NoButton, parent);
        box.setObjectName(QStringLiteral("recordingDeleteAsk"));
        box.setInformativeText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "You can put it back from the Trash.")));
        QPushButton* move = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash")), QMessageBox::DestructiveRole);
        box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), QMessageBox::RejectRole);
        box.setDefaultButton(move);
        qCDebug(lcRecordingEditor) << "recording editor asks to delete" << fileName;
        box.exec();
        return box.clickedButton() == move;
    };
    if (!ask(this, name))
        return;
    m_delete->setEnabled(false);
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, name] {
        const QString failure = watcher->result();
        watcher->deleteLater();
        m_delete->setEnabled(true);
        if (!failure.isEmpty()) {
            showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ could not be moved to the Trash: %@"), {name, failure}),
                         true);
            return;
        }
        qCDebug(lcRecordingEditor) << "recording moved to the Trash:" << m_file;
        if (m_onClose)
            m_onClose();
    });
    auto trash = m_deps.trash;
    const QString path = m_file;
    watcher->setFuture(QtConcurrent::run([trash, path]() -> QString {
        if (!trash)
            return QStringLiteral("no Trash");
        try {
            trash(path);
            return {};
        } catch (const Error& failure) {
            return failure.description();
        }
    }));
}

QString ScreenRecordingEditorView::exportName(const QDateTime& when, const QString& suffix)
{
    return QStringLiteral("Quorvel_Recording_") + QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd_HH.mm.ss"))
        + QStringLiteral(".") + suffix;
}

void ScreenRecordingEditorView::enableExports()
{
    const bool ready = m_loaded && m_total > 0 && !m_exporting;
    const QString missing = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not available on this computer yet"));
    m_save->setEnabled(ready && bool(m_deps.exportMP4));
    m_save->setToolTip(m_deps.exportMP4 ? QString() : missing);
    m_gif->setEnabled(ready && bool(m_deps.exportGIF));
    m_gif->setToolTip(m_deps.exportGIF ? QString() : missing);
}

void ScreenRecordingEditorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_exportCover)
        m_exportCover->setGeometry(m_preview->rect());
}

QString ScreenRecordingEditorView::exportText() const
{
    return m_exporting ? m_exportLabel->text() : QString();
}

void ScreenRecordingEditorView::cancelExport()
{
    if (m_cancelExport)
        m_cancelExport->store(true);
}

void ScreenRecordingEditorView::saveVideo()
{
    startExport(ExportKind::movie);
}

void ScreenRecordingEditorView::exportGIF()
{
    startExport(ExportKind::gif);
}

void ScreenRecordingEditorView::startExport(ExportKind kind)
{
    const bool gif = kind == ExportKind::gif;
    const Dependencies::Export write = gif ? m_deps.exportGIF : m_deps.exportMP4;
    if (m_exporting || !write || m_total <= 0)
        return;
    const QString suffix = gif ? QStringLiteral("gif") : QStringLiteral("mp4");
    const auto choose = m_deps.chooseDestination ? m_deps.chooseDestination
                                                 : [gif, suffix](QWidget* parent, const QString& suggested) -> std::optional<QString> {
        QFileDialog dialog(parent,
                           gif ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Export as Animated GIF"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save Screen Recording")),
                           QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).filePath(suggested),
                           gif ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Animated GIF (*.gif)"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)")));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        dialog.setLabelText(QFileDialog::Accept, gif ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Export"))
                                                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save")));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    };
    const std::optional<QString> destination = choose(this, exportName(QDateTime::currentDateTime(), suffix));
    if (!destination)
        return;
    if (QFileInfo(*destination).absoluteFilePath() == QFileInfo(m_file).absoluteFilePath()) {
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose another name: that is the recording itself.")), true);
        return;
    }
    // Written beside the destination, which is replaced only by a complete file.
    const QString partial = QFileInfo(*destination).absolutePath() + QStringLiteral("/.")
        + QFileInfo(*destination).completeBaseName() + QStringLiteral(".")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8) + QStringLiteral(".part.") + suffix;
    m_exporting = true;
    m_feedback->clear();
    m_cancelExport = std::make_shared<std::atomic_bool>(false);
    m_exportLabel->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Exporting Recording… %@%"), {QStringLiteral("0")}));
    m_exportCover->setGeometry(m_preview->rect());
    m_exportCover->show();
    m_exportCover->raise();
    enableExports();
    qCDebug(lcRecordingEditor) << "recording export started:" << *destination;

    QPointer<ScreenRecordingEditorView> self(this);
    auto cancelled = m_cancelExport;
    const QString source = m_file;
    const double from = m_trimStart;
    const double to = m_trimEnd;
    // The whole recording, untouched, is saved as it is: a copy keeps every byte.
    const bool whole = !gif && from <= 0.05 && to >= m_total - 0.05;
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, destination = *destination, partial] {
        const QString failure = watcher->result();
        watcher->deleteLater();
        m_exporting = false;
        m_exportCover->hide();
        enableExports();
        if (!failure.isEmpty()) {
            QFile::remove(partial);
            qCDebug(lcRecordingEditor) << "recording export failed:" << failure;
            showFeedback(failure, true);
            emit exportFinished(false);
            return;
        }
        qCDebug(lcRecordingEditor) << "recording exported:" << destination;
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved %@ & revealed it in its folder! 📂"),
                             {QFileInfo(destination).fileName()}),
                     false);
        if (m_deps.reveal)
            m_deps.reveal(destination);
        emit exportFinished(true);
        // The editor closes a moment later; a recording opened meanwhile
        // replaces this view, and its timer goes with it.
        QTimer::singleShot(m_deps.closeAfterExportMs, this, [this] {
            if (m_onClose)
                m_onClose();
        });
    });
    watcher->setFuture(QtConcurrent::run([self, write, cancelled, source, partial, destination = *destination, from, to,
                                          whole, gif]() -> QString {
        const QString couldNot = gif ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not export the GIF"))
                                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not export the trimmed range"));
        // A copy that fails leaves the range to be written instead.
        if (!whole || !QFile::copy(source, partial)) {
            QFile::remove(partial);
            try {
                const bool written = write(
                    source, partial, from, to,
                    [self](double fraction) {
                        QMetaObject::invokeMethod(
                            self, [self, fraction] {
                                if (self && self->m_exporting)
                                    self->m_exportLabel->setText(
                                        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Exporting Recording… %@%"),
                                                {QString::number(int(fraction * 100))}));
                            },
                            Qt::QueuedConnection);
                    },
                    [cancelled] { return cancelled->load(); });
                if (!written)
                    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The export was cancelled."));
            } catch (const Error& failure) {
                return couldNot + QStringLiteral(": ") + failure.description();
            }
        }
        // The save dialog has asked before an existing file is replaced.
        if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(destination).constData()) != 0)
            return couldNot + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }));
}

ScreenRecordingEditorWindowController::ScreenRecordingEditorWindowController(
    ScreenRecordingEditorView::Dependencies dependencies)
    : m_deps(std::move(dependencies))
{
}

ScreenRecordingEditorWindowController::~ScreenRecordingEditorWindowController()
{
    delete m_window.data();
}

void ScreenRecordingEditorWindowController::show(const QString& file)
{
    if (!m_window) {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("recordingEditorWindow"));
        window->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel — Screen & Audio Recording Editor")));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(720, 520);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - QPoint(360, 260));
        m_window = window;
    }
    // A new recording replaces the one shown; the window keeps its place and size.
    delete m_view.data();
    QPointer<QWidget> window = m_window;
    m_view = new ScreenRecordingEditorView(m_deps, file, [window] {
        if (window)
            window->close();
    }, m_window);
    m_window->layout()->addWidget(m_view);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    qCDebug(lcRecordingEditor) << "recording editor shown:" << file;
}

} // namespace quorvel
