// A rim round whatever is solid in the image, and a faint wash over it.
uniform float _Thickness;  // as a share of the image's side

const int TAPS = 12;
const float WASH = 0.18;

void main() {
  float near = 0.0;
  for (int i = 0; i < TAPS; ++i) {
    float angle = 6.2831853 * float(i) / float(TAPS);
    near = max(near, texture(_MainTex, uv + _Thickness * vec2(cos(angle), sin(angle))).a);
  }
  color = tint * mix(near, WASH, texture(_MainTex, uv).a);
}
