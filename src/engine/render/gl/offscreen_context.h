#pragma once

namespace zorvath::gl {

// An OpenGL ES 3 context that needs neither window nor display, current for as long as it lives.
class OffscreenContext {
 public:
  // Throws if the machine has no such thing.
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void* m_display = nullptr;
  void* m_context = nullptr;
};

}  // namespace zorvath::gl
