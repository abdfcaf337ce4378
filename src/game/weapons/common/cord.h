#pragma once

#include <vector>

#include "engine/render/ribbon.h"

namespace zorvath {

// A ribbon that is strung through objects and follows them: a bowstring, a rope of jointed links.
//
//   Cord: {m_through: [bow/top, nock, bow/bottom], m_smoothing: 0, width: 0.04}
class Cord : public Ribbon {
 public:
  void StringThrough(std::vector<Ref<Object>> objects) { m_through = std::move(objects); }

  void Declare(Fields& fields) override;
  void Draw(Batch& batch) const override;

 private:
  std::vector<Ref<Object>> m_through;
  // Passes that round its corners off.
  int m_smoothing = 0;
};

}  // namespace zorvath
