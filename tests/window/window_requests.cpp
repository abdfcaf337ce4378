// Asks of a window what a window manager would: `window-requests WINDOW close|blur|focus`. A test's X server has no
// manager of its own.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: window-requests WINDOW close|blur|focus\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("window-requests: no display\n", stderr);
    return 1;
  }
  // Base 0 accepts decimal as well as 0x hex, and text that is not a number becomes 0.
  const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const std::string_view request = argv[2];
  if (request == "close") {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty mask sends the event to the client that created the window, whatever events it has
    // selected.
    XSendEvent(display, window, False, NoEventMask, &event);
  } else if (request == "blur") {
    // With None as the focus, the server discards key events until a focus is set again.
    XSetInputFocus(display, None, RevertToNone, CurrentTime);
  } else if (request == "focus") {
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  } else {
    std::fprintf(stderr, "window-requests: no request %s\n", argv[2]);
    return 2;
  }
  // Xlib may still hold the request in its buffer. This sends it and waits until the server has
  // handled it.
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
