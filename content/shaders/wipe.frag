// The frozen picture of the room, gone where the squeegee has been.
uniform float _offset;  // the share of the width that is swept

void main() {
  color = texture(_MainTex, uv) * tint * step(_offset, uv.x);
}
