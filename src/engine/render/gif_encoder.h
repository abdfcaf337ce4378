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
  // A GIF counts time in hundredths of a second; the frames' delays take turns round `millisecondsAFrame`, so that the
  // whole runs as long as the frames were apart.
  GifEncoder(int width, int height, double millisecondsAFrame);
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
  double m_millisecondsAFrame;
  // In hundredths of a second.
  int m_frames = 0, m_shownTime = 0;
  Picture m_previous;
};

}  // namespace zorvath
