// A round lens over what is behind it: space drawn towards the middle of the image, and twisted a little.
// Only the image's extent matters.
uniform float _mul;  // the strength: 0.007 is a shimmer, 0.05 a whirlpool

const float REACH = 14.0;      // world units of displacement for a strength of 1
const float MAX_SHIFT = 0.5;   // how far beyond its edge a shader may look

void main() {
  vec2 fromMiddle = uv * 2.0 - 1.0;
  float edge = max(0.0, 1.0 - dot(fromMiddle, fromMiddle));
  vec2 pull = (fromMiddle + 0.7 * vec2(-fromMiddle.y, fromMiddle.x)) * (3.0 * edge * edge);
  vec2 shift = pull * clamp(_mul * REACH, -MAX_SHIFT, MAX_SHIFT);
  color = vec4(Behind(world + shift).rgb, 1.0) * (tint.a * smoothstep(0.0, 0.1, edge));
}
