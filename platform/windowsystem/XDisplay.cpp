#include "platform/windowsystem/XDisplay.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Runs connect with standard error going to a pipe, and returns what it wrote there: libxcb
// writes the reason an X server gives for refusing a connection straight to standard error.
template <class Connect> std::string captured(Connect connect) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        connect();
        return {};
    }
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[1]);
    connect();
    dup2(saved, STDERR_FILENO);
    close(saved);
    char text[512];
    const ssize_t length = read(pipeEnds[0], text, sizeof text);
    close(pipeEnds[0]);
    std::string said(text, std::size_t(std::max<ssize_t>(length, 0)));
    while (!said.empty() && std::isspace(static_cast<unsigned char>(said.back())))
        said.pop_back();
    return said;
}

} // namespace

std::string xDisplayProblem() {
    const char* display = std::getenv("DISPLAY");
    const std::string named = std::string("DISPLAY=") + (display ? display : "");
    int screen = 0, error = 0;
    const std::string reason = captured([&] {
        xcb_connection_t* connection = xcb_connect(display, &screen);
        error = xcb_connection_has_error(connection);
        // The connection is made to the server whatever screen the name asks for.
        if (!error && screen >= xcb_setup_roots_length(xcb_get_setup(connection)))
            error = XCB_CONN_CLOSED_INVALID_SCREEN;
        xcb_disconnect(connection);
    });
    if (!error) return {};
    if (error == XCB_CONN_CLOSED_PARSE_ERR) return named + " names no X display";
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
        return "the X server of " + named + " has no such screen";
    if (!reason.empty())
        return "the X server of " + named + " refuses the connection (" + reason + ")";
    return "no X server answers at " + named;
}
