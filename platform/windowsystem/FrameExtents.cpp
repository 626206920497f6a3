#include "platform/windowsystem/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// A window manager answers within a few milliseconds. One that has not answered by then is
// not waited for any longer: the window is then placed without its frame.
constexpr auto AnswerBound = std::chrono::milliseconds(100);
// Between two readings of the answer, so that the wait does not keep the server busy.
constexpr auto ReadingInterval = std::chrono::microseconds(200);
// More atoms than any window manager lists as supported.
constexpr uint32_t SupportedAtomsRead = 1024;
// Left, right, top, bottom.
constexpr uint32_t ExtentsCount = 4;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

enum AtomIndex { NetSupported, NetRequestFrameExtents, NetFrameExtents, AtomCount };
constexpr std::array<const char*, AtomCount> AtomNames = {
    "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};

ReplyPointer<xcb_get_property_reply_t> getProperty(xcb_connection_t* connection,
                                                   xcb_window_t window, xcb_atom_t property,
                                                   xcb_atom_t type, uint32_t length) {
    return ReplyPointer<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, property, type, 0, length),
        nullptr));
}

bool supports(xcb_connection_t* connection, xcb_window_t root,
              const std::array<xcb_atom_t, AtomCount>& atoms) {
    const auto supported =
        getProperty(connection, root, atoms[NetSupported], XCB_ATOM_ATOM, SupportedAtomsRead);
    if (!supported || supported->format != 32) return false;
    const auto* begin = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const auto* end = begin + xcb_get_property_value_length(supported.get()) / sizeof(xcb_atom_t);
    return std::find(begin, end, atoms[NetRequestFrameExtents]) != end;
}

void sendRequest(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                 const std::array<xcb_atom_t, AtomCount>& atoms) {
    xcb_client_message_event_t request;
    std::memset(&request, 0, sizeof request);
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms[NetRequestFrameExtents];
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

// The extents in the server's pixels once the window manager has set them, else nothing
// after the bound.
std::optional<QMargins> awaitExtents(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t extents) {
    const auto deadline = std::chrono::steady_clock::now() + AnswerBound;
    for (;;) {
        const auto reply =
            getProperty(connection, window, extents, XCB_ATOM_CARDINAL, ExtentsCount);
        if (reply && reply->format == 32 && reply->value_len == ExtentsCount) {
            const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
            return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(ReadingInterval);
    }
}

} // namespace

std::optional<QMarginsF> requestFrameExtents(QWidget& window) {
    // Other platforms may offer an X connection too (offscreen does, for OpenGL), but only on
    // xcb is the window an X window.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());

    // The names and the root window in one round trip.
    std::array<xcb_intern_atom_cookie_t, AtomCount> atomCookies;
    for (int i = 0; i < AtomCount; ++i)
        atomCookies[i] =
            xcb_intern_atom(connection, false, std::strlen(AtomNames[i]), AtomNames[i]);
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(connection, id);
    std::array<xcb_atom_t, AtomCount> atoms;
    for (int i = 0; i < AtomCount; ++i) {
        const ReplyPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, atomCookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    const ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, treeCookie, nullptr));
    if (!tree || std::find(atoms.begin(), atoms.end(), XCB_ATOM_NONE) != atoms.end())
        return std::nullopt;

    if (!supports(connection, tree->root, atoms)) return std::nullopt;
    sendRequest(connection, tree->root, id, atoms);
    const std::optional<QMargins> extents = awaitExtents(connection, id, atoms[NetFrameExtents]);
    if (!extents) return std::nullopt;
    // The server counts device pixels; the window's geometry is in scaled ones.
    return QMarginsF(*extents) / window.devicePixelRatioF();
}
