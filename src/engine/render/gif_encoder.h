#pragma once

#include <string>

#include "engine/render/picture.h"

struct GifFileType;

namespace zorvath {

// Makes a looping GIF in memory. A frame stores only the pixels that have changed, in a palette chosen for them, so a
// still backdrop neither flickers nor takes colours from what moves. It shares nothing: any one thread may run it.
// Whatever fails throws.
class GifEncoder {
 public:
  GifEncoder(int width, int height, int delayMilliseconds);
  GifEncoder(const GifEncoder&) = delete;
  GifEncoder& operator=(const GifEncoder&) = delete;
  ~GifEncoder();

  // Of the size given at the start. It is shown over black.
  void AddFrame(Picture frame);
  // The bytes of the file. Nothing can be added afterwards.
  std::string Finish();

 private:
  void Check(int result) const;

  std::string m_bytes;
  GifFileType* m_gif = nullptr;
  int m_delay;  // in hundredths of a second
  Picture m_previous;
};

}  // namespace zorvath
