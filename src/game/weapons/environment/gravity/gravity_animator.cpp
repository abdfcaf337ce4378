#include "engine/particles/particles.h"

namespace zorvath {

// Lets a gravity device's animation start and stop its two emitters.
class GravityAnimator : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_ps, m_ps2);
    DECLARE_ACTIONS(fields, &GravityAnimator::StartParticles, &GravityAnimator::StopParticles,
                    &GravityAnimator::StartParticles2, &GravityAnimator::StopParticles2);
  }

 private:
  void StartParticles() { m_ps->Play(); }
  void StopParticles() { m_ps->Stop(); }
  void StartParticles2() { m_ps2->Play(); }
  void StopParticles2() { m_ps2->Stop(); }

  Ref<Particles> m_ps, m_ps2;
};

REGISTER_COMPONENT(GravityAnimator);

}  // namespace zorvath
