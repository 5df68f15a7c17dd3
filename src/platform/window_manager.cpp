// Whether a window manager runs: on X11 without one, nobody acts on a request for full screen.
// Apart from the rest of the platform, as Xlib's macros (None, Bool, Status) would clash there.
#include "platform/window_internal.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

bool platform_window_manager_present(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return true;
    // A window manager announces itself on the root window, as the desktop's conventions ask.
    Display* display = wm.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool announced = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                              &format, &count, &after, &data) == Success &&
                           type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return announced;
#else
    (void)window;
    return true;
#endif
}
