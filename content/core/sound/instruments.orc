; The instruments that sound recipes are layered from (see docs/sound.md).
;
; The comment on an `instr` line holds its defaults, and the bake reads it. An instrument need not mind its level:
; every layer is written to a channel of its own and levelled afterwards.

sr = 44100
ksmps = 16
0dbfs = 1

; Formants of the vowels m, u, o, a, e, i.
giFormant1 ftgen 1, 0, -6, -2, 250, 330, 480, 760, 560, 300
giFormant2 ftgen 2, 0, -6, -2, 900, 750, 850, 1250, 1850, 2300
giFormant3 ftgen 3, 0, -6, -2, 2200, 2400, 2500, 2600, 2600, 3000

; Reads a table of evenly spaced points at a position from 0 to 1.
opcode Contour, k, ik
  iTable, kPosition xin
  xout tablei:k(limit:k(kPosition, 0, 0.9999) * (ftlen(iTable) - 1), iTable)
endop

; Shapes 0 to 5 are hit, fade, swell, rise, hold and steady, which is what sustains a loop.
opcode Envelope, a, ii
  iShape, iLength xin
  iEdge = min(0.006, iLength / 4)
  iRelease = min(0.08, iLength / 4)
  if iShape == 0 then
    aLevel transeg 0, 0.0005, 0, 1, iLength - 0.0005, -5.5, 0
  elseif iShape == 1 then
    aLevel transeg 0, iEdge, 0, 1, iLength - iEdge, -1.5, 0
  elseif iShape == 2 then
    aLevel transeg 0.03, iLength * 0.4, 1.5, 1, iLength * 0.6, -2.5, 0
  elseif iShape == 3 then
    aLevel transeg 0.04, iLength - iEdge * 2, 2.5, 1, iEdge * 2, 0, 0
  elseif iShape == 4 then
    aLevel linseg 0, iEdge, 1, iLength - iEdge - iRelease, 0.85, iRelease, 0
  else
    aLevel = 1
  endif
  xout aLevel
endop

opcode Noise, a, 0
  xout random:a(-1, 1)
endop

opcode Pink, a, 0
  xout pinkish(Noise(), 1)
endop

; Keeps a filter's frequency where the filter is stable.
opcode Hz, k, k
  kFrequency xin
  xout limit:k(kFrequency, 20, 16000)
endop

; A gain that jumps about kSpeed times a second, by kDepth from 0 to 1.
opcode Flutter, a, kk
  kDepth, kSpeed xin
  aWalk randomi 0, 1, kSpeed, 3
  xout 1 - kDepth + kDepth * aWalk * aWalk * 2.5
endop

; One mode of a struck body, which loses 60 dB in iRing seconds.
opcode Partial, a, kki
  kLevel, kFrequency, iRing xin
  aRing expon 1, iRing, 0.001
  xout poscil:a(aRing * (kFrequency < 15000 ? kLevel : 0), kFrequency)
endop

; The noise of the first instant of a blow.
opcode Strike, a, ki
  kFrequency, iLength xin
  xout butterbp(Noise(), Hz(kFrequency), Hz(kFrequency)) * expon:a(1, iLength, 0.001)
endop

; Small pings at random, within an octave of kPitch. Each rings for iCycles and glides up by iRise meanwhile.
opcode Grains, a, kkiio
  kPitch, kRate, iCycles, iRise, iVoice xin
  iVoices = 6
  kWait init iVoice / iVoices
  kLevel, kCycles, kFrequency init 0, 0, 1000
  kWait -= kRate / kr / iVoices
  if kWait <= 0 then
    kWait = random:k(0.3, 1.7)
    kFrequency = Hz(kPitch * 2 ^ random:k(-1, 1))
    kLevel = random:k(0.45, 1) ^ 2
    kCycles = 0
  endif
  kAge = min(kCycles / iCycles, 12)
  kCycles += kFrequency / kr
  aSum poscil interp(kLevel * exp(-kAge)), Hz(kFrequency * (1 + iRise * kAge))
  if iVoice < iVoices - 1 then
    aSum += Grains(kPitch, kRate, iCycles, iRise, iVoice + 1)
  endif
  xout aSum
endop

; A throat and a mouth. kSize scales the formants: under 1 is a large beast, over 1 a small one.
opcode Throat, a, kkki
  kPitch, kVowel, kSize, iRough xin
  kJitter = 1 + randomi:k(-1, 1, 14, 3) * 0.012 + randomi:k(-1, 1, 90, 3) * iRough * 0.13
  aFolds = tone(vco2(1, kPitch * kJitter), 2200) * Flutter(iRough * 0.8, 70)
  aFolds = aFolds * (1 + iRough * 0.6 * poscil:a(1, kPitch / 2)) + Noise() * (0.02 + iRough * 0.16)
  kOpen = limit:k(kVowel, 0.12, 1)
  kFirst = max(Contour(giFormant1, kVowel / 5) * kSize, kPitch)
  aMouth = butterbp(aFolds, Hz(kFirst), 110 * kSize + kPitch * 0.25)
  aMouth -= butterbp(aFolds, Hz(Contour(giFormant2, kVowel / 5) * kSize), 130 * kSize + kPitch * 0.25) * kOpen * 1.3
  aMouth += butterbp(aFolds, Hz(Contour(giFormant3, kVowel / 5) * kSize), 220 * kSize + kPitch * 0.25) * kOpen * 1.1
  xout aMouth + butterlp(aFolds, Hz(kPitch * 1.3)) * 0.1
endop

opcode Throng, a, kkkii
  kPitch, kVowel, kSize, iRough, iCount xin
  kOwnPitch = kPitch * 2 ^ (random:i(-0.6, 0.6) + randomi:k(-0.2, 0.2, 2.5, 3))
  aSum = Throat(kOwnPitch, kVowel + randomi:k(-0.7, 0.7, 3, 3), kSize * random:i(0.85, 1.2), iRough) * Flutter(0.6, 4)
  if iCount > 1 then
    aSum += Throng(kPitch, kVowel, kSize, iRough, iCount - 1)
  endif
  xout aSum
endop

; p4 channel, p5 level, p6 envelope, p7 transposition, p8 to p11 the tables of pitch (in octaves above 1 Hz), tone,
; rate and vowel, p12 rough, p13 wobble, p14 pulse, p15 drive, p16 the seconds that the tables span.
#define BEGIN #
  kPosition phasor 1 / p16
  kTone Contour p9, kPosition
  kRate Contour p10, kPosition
  kVowel Contour p11, kPosition
  iRough = p12
  kSwing poscil 1, kRate
  kPitch = Hz(p7 * 2 ^ (Contour(p8, kPosition) + kSwing * p13 / 12))
#

#define END #
  aOut *= Envelope(p6, p3) * interp(1 - p14 * (0.5 - 0.5 * kSwing), 0, 1)
  if p15 > 0 then
    aOut = tanh(aOut * (1 + p15 * 9))
  endif
  outch p4, aOut * p5
#

; ---- Blows ----

instr crack ; len=0.16 pitch=2200 tone=0.6 env=hit
  $BEGIN
  aShock linseg 0, 0.0002, 1, 0.0012, -0.8, 0.0004, 0
  kFall expon 1, p3, 0.3
  aBlast = butterbp(Noise(), Hz(kPitch * kFall), Hz(kPitch * 1.4)) * Flutter(iRough, 300)
  aOut = butterlp(tanh(aBlast * 4 + aShock * 2 + Noise() * expon:a(1.5, 0.03, 0.001)), Hz(2500 + kTone * 11000))
  $END
endin

instr click ; len=0.035 pitch=2400 tone=0.5 env=hit
  $BEGIN
  aOut = Partial(0.6, kPitch, p3 * 1.5) + Partial(0.4 * kTone, kPitch * 1.73, p3) + Partial(0.3, kPitch * 0.41, p3 * 2)
  aOut += Strike(kPitch * 1.5, 0.012) * (0.5 + kTone * 2)
  $END
endin

instr thump ; len=0.25 pitch=85 tone=0.4 env=hit
  $BEGIN
  aBody poscil 1, kPitch * (1 + expon:k(1.8, 0.09, 0.02))
  aOut = tanh(aBody * (1.2 + kTone * 3) * expon:a(1, p3, 0.3)) + Strike(kPitch * 7, 0.09) * (1 + kTone * 5)
  $END
endin

instr boom ; len=1.7 pitch=55 tone=0.5 rough=0.6 env=hit
  $BEGIN
  kOpen = kPitch * (4 + kTone * 8) + expon:k(7000, p3 * 0.6, 120) * (0.2 + kTone)
  aFire = butterlp(butterhp(Pink(), 45), Hz(kOpen)) * Flutter(iRough, 38)
  aSub = poscil:a(expon:a(0.8, p3, 0.03), kPitch * (0.8 + expon:k(1.6, 0.25, 0.02)))
  aOut = butterlp(tanh(aFire * 6 + aSub * 0.8), Hz(kOpen * 3))
  $END
endin

instr wood ; len=0.16 pitch=420 tone=0.5 env=fade
  $BEGIN
  aOut = Partial(1, kPitch, p3) + Partial(0.7, kPitch * random:i(1.5, 1.7), p3 * 0.7)
  aOut += Partial(0.3 + kTone * 0.5, kPitch * random:i(2.45, 2.75), p3 * 0.5)
  aOut += Partial(kTone * 0.7, kPitch * random:i(3.9, 4.4), p3 * 0.3) + Partial(kTone * 0.4, kPitch * 6.3, p3 * 0.2)
  aOut = aOut * 0.4 + Strike(kPitch * 4, 0.035) * (0.5 + kTone * 2)
  $END
endin

instr metal ; len=0.7 pitch=620 tone=0.6 rough=0.2 env=fade
  $BEGIN
  aOut = Partial(0.8, kPitch, p3 * 1.4) + Partial(0.4, kPitch * 1.012, p3 * 1.2)
  aOut += Partial(0.7, kPitch * random:i(1.48, 1.62), p3) + Partial(0.7, kPitch * random:i(2.25, 2.45), p3 * 1.1)
  aHigh = Partial(1, kPitch * random:i(2.7, 3), p3 * 0.9) + Partial(0.9, kPitch * random:i(3.7, 4.2), p3 * 0.7)
  aHigh += Partial(0.8, kPitch * random:i(5.2, 5.7), p3 * 0.55) + Partial(0.6, kPitch * random:i(6.6, 7.3), p3 * 0.4)
  aHigh += Partial(0.5, kPitch * random:i(8.5, 9.4), p3 * 0.3) + Partial(0.4, kPitch * random:i(11, 13), p3 * 0.2)
  aOut = (aOut + aHigh * kTone) * 0.22 * Flutter(iRough, 420) + Strike(kPitch * 5, 0.04) * 1.5
  $END
endin

instr pop ; len=0.08 pitch=420 tone=0.4 env=hit
  $BEGIN
  aOut = poscil:a(0.9, kPitch * expon:k(0.6, p3, 2.4)) + Strike(kPitch * 5, 0.015) * kTone * 4
  $END
endin

instr twang ; len=0.5 pitch=130 tone=0.6 rate=22 pulse=0.3 env=hit
  $BEGIN
  aString vco2 0.8, kPitch * (1 + expon:k(0.12, 0.1, 0.005)), 2, 0.22
  aOut = moogladder(aString, Hz(kPitch * (2 + kTone * expon:k(45, p3, 3))), 0.35) + Strike(2200, 0.02)
  $END
endin

instr boing ; len=0.6 pitch=150>260 tone=0.5 rate=15 wobble=2.5 env=fade
  $BEGIN
  aCoil vco2 0.7, kPitch, 2, 0.3
  aOut = moogladder(aCoil, Hz(kPitch * (3 + kTone * 7) * (1 + kSwing * 0.35) * expon:k(1.4, p3, 0.6)), 0.7)
  $END
endin

; ---- Things that break ----

instr debris ; len=0.6 pitch=750 tone=0.5 rate=45>10 env=fade
  $BEGIN
  aKnocks = Grains(kPitch, kRate, 4, 0) + Grains(kPitch * 2.6, kRate, 4, 0) * kTone
  aOut = aKnocks * (0.6 + butterlp(Noise(), 2500) * 1.6)
  $END
endin

instr glass ; len=0.7 pitch=4200 tone=0.5 rate=110>15 env=fade
  $BEGIN
  aOut = Grains(kPitch, kRate, 130, 0) * 0.4 + Grains(kPitch * 1.4, kRate, 30, 0) * 0.3
  aOut += Strike(kPitch, 0.15) * kTone * 2
  $END
endin

instr crunch ; len=0.25 pitch=1300 tone=0.5 rate=260>70 env=fade
  $BEGIN
  aSnaps = Grains(kPitch * 0.6, kRate, 2.5, 0) * butterlp(Noise(), Hz(kPitch * 2)) * 4
  aOut = butterlp(tanh(aSnaps + Grains(kPitch * 2, kRate, 2, 0) * kTone), Hz(3000 + kTone * 9000))
  $END
endin

instr crackle ; len=1 pitch=2600 tone=0.5 rate=35 env=hold
  $BEGIN
  aOut = Grains(kPitch, kRate, 2.5, 0) * Noise() * 1.5 + Grains(kPitch * 0.3, kRate * 0.2, 2, 0) * 0.4
  aOut += butterbp(Noise(), Hz(kPitch), Hz(kPitch)) * Flutter(0.9, 60) * kTone * 0.12
  $END
endin

; ---- Wet things ----

instr splat ; len=0.3 pitch=900>350 tone=0.5 rate=55 env=hit
  $BEGIN
  kSquelch = Hz(kPitch * 2 ^ randomi:k(-0.8, 0.8, kRate, 3))
  aOut = butterbp(Noise(), kSquelch, kSquelch * 0.25) * 5 + butterbp(Noise(), Hz(kSquelch * 2.9), kSquelch) * kTone * 3
  aOut = tanh(aOut * Flutter(0.85, kRate * 1.7) + Grains(kPitch, kRate, 7, 0.35) * 0.6 + Strike(2500, 0.03) * 2)
  $END
endin

instr splash ; len=0.9 pitch=1500 tone=0.5 rate=140>25 env=fade
  $BEGIN
  aSpray = butterbp(Noise(), Hz(kPitch * 1.6), Hz(kPitch * (1 + kTone * 3))) * Flutter(0.6, 55) * expon:a(1.6, p3, 0.1)
  aOut = aSpray + Grains(kPitch * 0.8, kRate, 16, 0.14) * 0.3 + Partial(0.5, kPitch * expon:k(0.09, p3, 0.5), 0.25)
  $END
endin

instr bubbles ; len=1 pitch=600 rate=18 env=hold
  $BEGIN
  aOut = Grains(kPitch, kRate, 16, 0.2) * 0.7
  $END
endin

; ---- Air and fire ----

instr whoosh ; len=0.35 pitch=500>1700>600 tone=0.5 rough=0.15 env=swell
  $BEGIN
  aOut = butterbp(butterbp(Noise(), kPitch, kPitch * (0.15 + kTone)), kPitch, Hz(kPitch * 2.5)) * Flutter(iRough, 30) * 3
  $END
endin

instr hiss ; len=0.6 pitch=4500 tone=0.5 rough=0.15 env=fade
  $BEGIN
  aOut = butterlp(butterbp(Noise(), kPitch, Hz(kPitch * (0.3 + kTone))), Hz(kPitch * 2.2)) * Flutter(iRough, 80) * 1.5
  $END
endin

instr roar ; len=1.2 pitch=320 tone=0.4 rate=24 rough=0.55 env=hold
  $BEGIN
  aAir = butterhp(Pink(), 60) * 2.5
  kGust = Hz(kPitch * 2 ^ randomi:k(-0.4, 0.4, 6, 3))
  aOut = butterlp(aAir, kGust) - butterbp(aAir, Hz(kGust * 3), Hz(kGust * 4)) * kTone
  aOut *= Flutter(iRough, kRate)
  $END
endin

; ---- Electricity ----

instr zap ; len=0.25 pitch=2400>220 tone=0.5 rough=0.1 env=hit
  $BEGIN
  aBeam foscili 0.7, kPitch, 1, 1.5, kTone * 3 * expon:k(1, p3, 0.3), -1
  aOut = butterlp(aBeam + vco2(0.3, Hz(kPitch * 0.503)), 9000) * Flutter(iRough, 500)
  $END
endin

instr arc ; len=0.5 pitch=110 tone=0.6 rate=45 rough=0.7 env=hold
  $BEGIN
  aMains vco2 1, kPitch * (1 + randomh:k(-0.25, 0.25, kRate, 3) * iRough), 2, 0.1
  aSizzle = butterhp(Noise(), 1800) * limit:a(aMains, 0, 1) * 2.5 * kTone
  aOut = butterlp(tanh((butterhp(aMains, 250) + aSizzle) * Flutter(iRough, kRate * 1.5) * 1.5), 3000 + kTone * 7000)
  $END
endin

instr hum ; len=1 pitch=110 tone=0.4 rate=3 env=hold
  $BEGIN
  aStack = vco2(0.4, kPitch) + vco2(0.25, kPitch + 1) + vco2(0.2, Hz(kPitch * 1.5)) + poscil:a(0.25, kPitch / 2)
  aOut = moogladder(aStack, Hz(kPitch * (2 + kTone * 22) * (1 + kSwing * 0.15)), 0.45)
  $END
endin

; ---- Machines ----

instr motor ; len=1 pitch=45 tone=0.5 rough=0.3 env=hold
  $BEGIN
  aStroke = vco2(1, kPitch * (1 + randomi:k(-0.08, 0.08, 25, 3) * iRough), 2, 0.18) * Flutter(iRough, kPitch)
  aExhaust = butterbp(Noise(), 700 + kTone * 1600, 1500) * limit:a(aStroke, 0, 1)
  aOut = tanh(butterlp(aStroke, Hz(kPitch * (4 + kTone * 16))) + butterbp(aStroke, 380, 140) * 2 + aExhaust * 2)
  $END
endin

instr whine ; len=1 pitch=900 tone=0.5 rate=7 rough=0.25 wobble=0.12 env=hold
  $BEGIN
  aTeeth = vco2(0.4, kPitch * (1 + randomi:k(-0.03, 0.03, 200, 3) * iRough)) + poscil:a(0.18, Hz(kPitch * 2.51))
  aAir = butterbp(Noise(), Hz(kPitch * 3), Hz(kPitch * 2)) * iRough * 1.5
  aOut = butterlp(aTeeth + aAir + vco2(0.14, Hz(kPitch / 4)), Hz(min(kPitch * (2 + kTone * 8), 9000)))
  $END
endin

instr creak ; len=0.6 pitch=650 tone=0.5 rate=35>90>50 rough=0.4 env=hold
  $BEGIN
  aSlips = mpulse(random:k(0.6, 1), (1 + random:k(-0.4, 0.4) * iRough) / max(kRate, 1)) * 60
  aOut = butterbp(aSlips, kPitch, 55) + butterbp(aSlips, Hz(kPitch * 1.62), 70) + butterbp(aSlips, Hz(kPitch * 0.47), 45)
  aOut += (butterbp(aSlips, Hz(kPitch * 2.7), 90) + butterbp(aSlips, Hz(kPitch * 4.3), 130) * 0.5) * kTone
  $END
endin

instr scrape ; len=0.5 pitch=1400 tone=0.5 rate=120 rough=0.7 env=hold
  $BEGIN
  aGrit = Noise() * Flutter(iRough, kRate)
  aRing = butterbp(aGrit, kPitch, 25) + butterbp(aGrit, Hz(kPitch * 1.57), 30) + butterbp(aGrit, Hz(kPitch * 2.41), 40)
  aOut = aRing * kTone * 9 + butterbp(aGrit, kPitch, Hz(kPitch * 1.5)) * (1.1 - kTone)
  $END
endin

; ---- Voices and tones ----

instr voice ; len=0.5 pitch=200>240>170 tone=0.5 vowel=a rough=0.15 env=hold
  $BEGIN
  aOut = Throat(kPitch, kVowel, 2 ^ (kTone * 1.6 - 0.7), iRough) * 2.5
  $END
endin

instr crowd ; len=1.6 pitch=210>250>190 tone=0.5 vowel=a rough=0.35 env=swell
  $BEGIN
  aOut = Throng(kPitch, kVowel, 2 ^ (kTone * 1.6 - 0.7), iRough, 14) * 0.6
  $END
endin

instr chime ; len=0.8 pitch=1319 tone=0.4 env=fade
  $BEGIN
  aOut = Partial(0.6, kPitch, p3 * 1.3) + Partial(0.15, kPitch * 1.004, p3) + Partial(0.5 * kTone, kPitch * 2, p3 * 0.7)
  aOut += Partial(0.4 * kTone, kPitch * 3.01, p3 * 0.4) + Partial(0.35 * kTone, kPitch * 5.43, p3 * 0.15)
  $END
endin

instr beep ; len=0.12 pitch=880 tone=0.3 env=hold
  $BEGIN
  aOut = poscil:a(0.7 * (1 - kTone), kPitch) + butterlp(vco2(0.6 * kTone, kPitch, 10), 6000)
  aOut += butterbp(Noise(), kPitch, kPitch * 0.1) * iRough * 5
  $END
endin
