#include "engine/render/gl/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

#include "engine/render/gl/fill_threads.h"

namespace zorvath::gl {

OffscreenContext::OffscreenContext() {
  LeaveCoresForTheGame();
  m_display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  constexpr EGLint VERSION[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (m_display && eglInitialize(m_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, VERSION);
  }
  if (!m_context || !eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
    throw std::runtime_error("OpenGL ES 3.0 is not available for drawing without a window");
  }
}

OffscreenContext::~OffscreenContext() {
  eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(m_display, m_context);
  // The display is the process's own and stays: terminating it unloads the driver, which then leaks its tables.
}

}  // namespace zorvath::gl
