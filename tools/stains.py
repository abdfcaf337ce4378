#!/usr/bin/env python3
"""Gives every weapon stain a picture for each skin: the stain's shape, in that skin's blood, with a shade on its
lower rim, a highlight inside its upper rim and the skin's own texture.

    tools/stains.py .

Draw a new stain as a white or grey silhouette group in the weapon's SVG and list its stages in a BloodStages of the
template as a plain list; this turns the list into one by skin and adds each skin's pictures (ids with _ichor, _oil,
_sap; the dummy's is the silhouette itself) to the end of the SVG. It can be run again: it redoes only its own part."""
import re, sys, pathlib

ROOT = pathlib.Path(sys.argv[1])
# skin enum name -> (suffix, base, shade, highlight, texture colour, texture kind)
SKINS = {
    'Dummy':   ('',       '#3f8cff', '#2153b5', '#c4ecff', '#b4dcff', 'bubbles'),
    'Zombi':   ('_ichor', '#7fb83a', '#466f1a', '#e0f59a', '#5a8a22', 'lumps'),
    'Robot':   ('_oil',   '#3a3450', '#17141f', '#86e8ee', '#b07ae0', 'sheen'),
    'LogSkin': ('_sap',   '#ffb527', '#c26d0c', '#fff3b8', '#fff0a0', 'bubbles'),
}
TEXTURE = {
    # little round blobs: dark lumps for ichor, bright bubbles for coolant and sap
    'bubbles': ('0.09', '2', '7', '0 0 0 0 0 0 0 1 1'),
    'lumps':   ('0.07', '3', '11', '0 0 0 0 0 0 1 1 1'),
    # long streaks, like the rainbow on a film of oil
    'sheen':   ('0.02 0.14', '2', '5', '0 0 0 0 0 0 0 1 0 0'),
}

def filter_defs(name, base, shade, hi, tex, kind):
    freq, octaves, seed, table = TEXTURE[kind]
    r, g, b = (int(base[i:i+2], 16) / 255 for i in (1, 3, 5))
    return f'''<filter id="{name}" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">
      <feColorMatrix in="SourceGraphic" values="{r:.3f} 0 0 0 0 0 {g:.3f} 0 0 0 0 0 {b:.3f} 0 0 0 0 0 1 0" result="base"/>
      <feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="{octaves}" seed="{seed}" result="noise"/>
      <feComponentTransfer in="noise" result="spots"><feFuncA type="discrete" tableValues="{table}"/></feComponentTransfer>
      <feMorphology in="SourceAlpha" operator="erode" radius="3" result="inner"/>
      <feFlood flood-color="{tex}"/><feComposite in2="spots" operator="in"/><feComposite in2="inner" operator="in" result="texture"/>
      <feOffset in="SourceAlpha" dy="-4" result="raised"/>
      <feFlood flood-color="{shade}"/><feComposite in2="raised" operator="out" result="shade"/>
      <feOffset in="SourceAlpha" dx="2" dy="2" result="in1"/><feComposite in="SourceAlpha" in2="in1" operator="in" result="inset"/>
      <feOffset in="inset" dx="2" dy="3" result="in2"/><feComposite in="inset" in2="in2" operator="out" result="band"/>
      <feFlood flood-color="{hi}"/><feComposite in2="band" operator="in" result="highlight"/>
      <feMerge><feMergeNode in="base"/><feMergeNode in="texture"/><feMergeNode in="shade"/><feMergeNode in="highlight"/></feMerge>
      <feComposite in2="SourceAlpha" operator="in"/>
    </filter>'''

def top_group(text, gid):
    m = re.search(r'<g\b[^>]*\bid="%s"[^>]*>' % re.escape(gid), text)
    if not m: raise SystemExit(f'no group {gid}')
    depth, i = 0, m.start()
    for t in re.finditer(r'<g\b[^>]*?(/?)>|</g>', text[m.start():]):
        if t.group(0).startswith('</'): depth -= 1
        elif not t.group(1): depth += 1
        if depth == 0: return m.start(), m.start() + t.end()
    raise SystemExit('unbalanced')

def skin_svg(path, ids):
    text = path.read_text()
    text = re.sub(r'\n*  <!-- stains by skin -->.*?<!-- /stains by skin -->\n?', '\n', text, flags=re.S)
    text = re.sub(r'\s*<filter id="(coolant|ichor|oil|sap)"[^>]*>.*?</filter>', '', text, flags=re.S)
    defs = ''.join('\n    ' + filter_defs(n, *v[1:]) for n, v in zip(('coolant', 'ichor', 'oil', 'sap'), SKINS.values()))
    if '<defs>' in text: text = text.replace('<defs>', '<defs>' + defs, 1)
    else: text = re.sub(r'(<svg\b[^>]*>)', r'\1\n  <defs>' + defs + '\n  </defs>', text, count=1)
    extra = []
    for gid in ids:
        s, e = top_group(text, gid)
        group = text[s:e]
        # the dummy's is the stain itself
        head = re.match(r'<g\b[^>]*>', group).group(0)
        if 'filter=' not in head:
            text = text[:s] + head[:-1] + ' filter="url(#coolant)">' + group[len(head):] + text[e:]
            group = text[s:e + len(' filter="url(#coolant)"')]
        for name, (suffix, *_r) in zip(('ichor', 'oil', 'sap'), list(SKINS.values())[1:]):
            g = group.replace(f'id="{gid}"', f'id="{gid}{suffix}"', 1).replace('url(#coolant)', f'url(#{name})', 1)
            extra.append(g)
    block = '\n  <!-- stains by skin -->\n  ' + '\n  '.join(extra) + '\n  <!-- /stains by skin -->'
    text = text.replace('</svg>', block + '\n</svg>')
    path.write_text(text)

LIST = re.compile(r'\[((?:\s*[\w/.]+\.svg#\w+\s*,?)+)\]')

def by_skin(refs):
    parts = [f'default: [{", ".join(refs)}]']
    for skin, (suffix, *_r) in list(SKINS.items())[1:]:
        parts.append(f'{skin}: [{", ".join(r + suffix for r in refs)}]')
    return '{' + ', '.join(parts) + '}'

def main():
    wanted = {}
    for yaml in ROOT.glob('content/**/*.yaml'):
        text = yaml.read_text()
        lines = text.split('\n')
        out, in_variants = [], False
        for line in lines:
            stripped = line.strip()
            if 'm_variants:' in line: in_variants = True
            elif in_variants and not stripped.startswith('- '): in_variants = False
            if ('BloodStages' in line and ('m_stages: [' in line or 'm_stages: {default' in line)) or re.match(r'\s*(stains|spikeStains):\s*[\[{]', line) \
               or (in_variants and stripped.startswith(('- [', '- {default'))) or (('stains: [' in line or 'stains: {default' in line) and 'with:' in line and 'svg#' in line):
                def repl(m):
                    refs = [r.strip() for r in m.group(1).split(',') if r.strip()]
                    for r in refs:
                        f, gid = r.split('#')
                        svg = (yaml.parent / f) if not f.startswith(('weapons/', 'fatalities/', 'handmode/')) else ROOT / 'content' / f
                        wanted.setdefault(svg.resolve(), []).append(gid)
                    return by_skin(refs)
                if 'default: [' in line:
                    m = re.search(r'default: \[([^\]]*)\]', line); repl(m)
                else:
                    line = LIST.sub(repl, line)
            out.append(line)
        new = '\n'.join(out)
        if new != text: yaml.write_text(new); print('yaml', yaml)
    # Other lists by skin may name a stain of the same drawings, such as a scene that throws a weapon's splashes.
    for yaml in ROOT.glob('content/**/*.yaml'):
        for m in re.finditer(r'default:\s*\[([^\]]*)\],?\s*Zombi:\s*\[([^\]]*)\]', yaml.read_text()):
            plain = [r.strip() for r in m.group(1).split(',')]
            ichor = [r.strip() for r in m.group(2).split(',')]
            for r, z in zip(plain, ichor):
                if z != r + '_ichor' or '#' not in r: continue
                f, gid = r.split('#')
                svg = ((yaml.parent / f) if not f.startswith(('weapons/', 'fatalities/', 'handmode/')) else ROOT / 'content' / f).resolve()
                if svg not in wanted or gid in wanted[svg]: continue
                # Skip pictures drawn for each skin by hand.
                own = re.sub(r'<!-- stains by skin -->.*?<!-- /stains by skin -->', '', svg.read_text(), flags=re.S)
                if f'id="{gid}_ichor"' not in own: wanted[svg].append(gid)
    for svg, ids in wanted.items():
        skin_svg(svg, list(dict.fromkeys(ids)))
        print('svg', svg, list(dict.fromkeys(ids)))

main()
