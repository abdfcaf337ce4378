// Paints the bare room with its stains wherever the image is solid. MaskManager shares the parameters.
uniform sampler2D _Backdrop;
uniform sampler2D _Stains;
uniform vec4 _MaskArea;  // where in the world both pictures lie: the bottom left corner and the size

void main() {
  vec2 place = (world - _MaskArea.xy) / max(_MaskArea.zw, 0.001);
  vec4 stains = texture(_Stains, place);
  vec4 room = stains + texture(_Backdrop, place) * (1.0 - stains.a);
  color = room * (texture(_MainTex, uv).a * tint.a);
}
