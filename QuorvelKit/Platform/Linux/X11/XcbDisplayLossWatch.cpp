// GLib's headers come first: they use words that Qt defines as keywords.
#include <glib.h>
#include <glib-unix.h>

#include "QuorvelKit/Platform/Linux/X11/XcbDisplayLossWatch.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <poll.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <xcb/xcb.h>
// Xlib last: its macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xlib.h>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(displayLossLog, "quorvel.display", QtInfoMsg)

// Qt's X11 event source as it runs with the wrapped dispatch, and what ends
// the program when Xlib meets the loss. Main thread only; it outlives the
// watch object, as the source may.
struct WatchedConnection {
    GSource* source = nullptr;
    const GSourceFuncs* qtFuncs = nullptr;
    GSourceFuncs funcs{};
    xcb_connection_t* connection = nullptr;
    std::function<void()> finishHere;
    std::thread::id mainThread;
    bool finishing = false;
    guint hangUpWatch = 0;
};
WatchedConnection watch;

// The server closed its end (its last events may still be unread), or the
// connection failed.
bool serverIsGone()
{
    if (xcb_connection_has_error(watch.connection) != 0)
        return true;
    pollfd end{xcb_get_file_descriptor(watch.connection), POLLRDHUP, 0};
    return ::poll(&end, 1, 0) > 0 && (end.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

gboolean dispatchWhileServerAnswers(GSource* source, GSourceFunc callback, gpointer data)
{
    if (source != watch.source || !serverIsGone())
        return watch.qtFuncs->dispatch(source, callback, data);
    qCInfo(displayLossLog) << "the X server has gone; quitting";
    // Ends the loop as a quit does, without first asking the windows to
    // close: there is no server left to close them on. The source goes, so
    // Qt is never handed the broken connection, however often events are
    // processed from now on.
    QCoreApplication::exit(0);
    return G_SOURCE_REMOVE;
}

// The server's end of the socket closed. Qt's reader thread may meet the end
// without handing the main loop an event, and Qt's source is then never
// dispatched: this watch on the socket itself quits the loop in that case.
gboolean quitWhenTheServerHungUp(gint, GIOCondition, gpointer)
{
    watch.hangUpWatch = 0;
    if (!serverIsGone())
        return G_SOURCE_REMOVE;
    qCInfo(displayLossLog) << "the X server hung up; quitting";
    QCoreApplication::exit(0);
    return G_SOURCE_REMOVE;
}

// Xlib found the connection broken when a write failed, in the middle of Qt's
// work: Qt would carry on into calls that fail on the broken display, so the
// program ends here, its shutdown steps first. Xlib's own handler would exit
// with status 1 and nothing run.
int finishAfterXlibLostTheServer(Display*)
{
    // The shutdown steps belong to the main thread; elsewhere the end is
    // Xlib's own.
    if (std::this_thread::get_id() != watch.mainThread)
        std::exit(1);
    // Once: a step that met the broken display again ends the process as it is.
    if (!std::exchange(watch.finishing, true)) {
        qCInfo(displayLossLog) << "Xlib lost the connection to the X server; ending";
        if (watch.finishHere)
            watch.finishHere();
    }
    std::fflush(nullptr);
    ::_exit(0);
}

// The source through which Qt's X11 platform handles the X server's events on
// the main context, found by where its dispatch function lives.
GSource* qtX11EventSource(GMainContext* context)
{
    // Source ids grow: Qt's were given out before one made now.
    GSource* probe = g_idle_source_new();
    const guint newest = g_source_attach(probe, context);
    g_source_destroy(probe);
    g_source_unref(probe);
    for (guint id = 1; id < newest; ++id) {
        GSource* source = g_main_context_find_source_by_id(context, id);
        if (!source || !source->source_funcs || !source->source_funcs->dispatch)
            continue;
        Dl_info where{};
        if (::dladdr(reinterpret_cast<void*>(source->source_funcs->dispatch), &where) != 0 && where.dli_fname
            && std::strstr(where.dli_fname, "libQt6XcbQpa"))
            return source;
    }
    return nullptr;
}

} // namespace

XcbDisplayLossWatch::XcbDisplayLossWatch(QGuiApplication& app, std::function<void()> finishHere)
{
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    GSource* source = qtX11EventSource(g_main_context_default());
    if (!source) {
        qCInfo(displayLossLog) << "Qt's X11 events do not run through GLib; the loss of the X server ends the program at once";
        return;
    }
    watch.finishHere = std::move(finishHere);
    watch.mainThread = std::this_thread::get_id();
    watch.finishing = false;
    if (source->source_funcs == &watch.funcs)
        return;
    // GLib has no call to wrap a source's dispatch, so the functions its
    // public GSource structure points to are swapped, on the thread that
    // dispatches the source and outside a dispatch. Preparation, check and
    // finalization stay Qt's.
    watch.source = source;
    watch.qtFuncs = source->source_funcs;
    watch.funcs = *source->source_funcs;
    watch.funcs.dispatch = dispatchWhileServerAnswers;
    watch.connection = connection;
    source->source_funcs = &watch.funcs;
    // Only a hang-up or an error wakes this watch; the events themselves are
    // read by Qt.
    if (watch.hangUpWatch == 0)
        watch.hangUpWatch = g_unix_fd_add(xcb_get_file_descriptor(connection), static_cast<GIOCondition>(G_IO_HUP | G_IO_ERR),
                                          quitWhenTheServerHungUp, nullptr);
    if (x11->display())
        XSetIOErrorHandler(finishAfterXlibLostTheServer);
}

XcbDisplayLossWatch::~XcbDisplayLossWatch()
{
    watch.finishHere = nullptr;
}

} // namespace quorvel
