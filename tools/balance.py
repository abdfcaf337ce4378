#!/usr/bin/env python3
"""Measures the damage for each dollar of every weapon, at each upgrade level.

Each weapon stands alone in an empty room of its mode and faces one dummy for a fixed time of play, once from each
spot of a fixed list in its zones, and once more with each spring under the door to bring the dummy within its reach;
the best of them counts. The harness reports the damage dealt; the price is the weapon's row in the weapons
table. Prints a Markdown table.

In the hand mode a weapon is held instead: it is taken in hand, aimed at the dummy from a fixed point, and fired
without a break for the same time; its price is what the attacks cost.

    tools/balance.py [--harness build/zorvath-play] [--seconds 20] [--only ID,ID] [--hand NAME,NAME]
"""

import argparse
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAB, DUNGEON = 1, 4
FIRST_DUNGEON_ID = 39

# Where a weapon may be tried, zone by zone: spots beside the dummy's fall from the door, then further off.
SPOTS = {
    "FLOOR": [("floor", 0, -4.3), ("floor", -1.5, -4.3), ("floor", 1.5, -4.3), ("floor", -4, -4.3)],
    "ROOF": [("ceiling", -3, 3.8), ("ceiling", 3, 3.8), ("ceiling", 0.5, 3.8)],
    "WALLS": [("left", -9.2, -3.5), ("left", -9.2, 0), ("right", 9.2, -3.5)],
    "CENTER": [("centre", 0, -2.5), ("centre", -2, -2.5), ("centre", 2, -2.5), ("centre", -3, -1)],
}


# Most weapons meet the dummy where it falls from the door. For those that reach no further than their own wall or the
# ceiling, a spring under the door throws it up, left or right first; the spring's own damage is left out.
HELPERS = [None, 1, 2, 3]
# Weapons of two parts, a wall apart, that strike what passes between them; the second stands across the room.
TRIPWIRES = {13, 34}
# The springs of each mode, by how far their ids lie from the lab's.
SPRING_IDS = {LAB: 0, DUNGEON: 57}


def read_weapons():
    """Returns (id, name, cost, zones) for each row of the table that can be bought."""
    ids = {}
    for name, number in re.findall(r"^\s+([A-Z_0-9]+) = (\d+),", (ROOT / "src/game/grid/weapon_type.h").read_text(),
                                   re.M):
        ids.setdefault(name, int(number))
    rows, row = [], None
    for line in (ROOT / "content/weapons/weapons.table.yaml").read_text().splitlines():
        if re.match(r"^[A-Z_0-9]+:", line):
            row = {"key": line[:-1]}
            rows.append(row)
        elif row is not None and (match := re.match(r"^  (\w+): (.*)$", line)):
            row[match[1]] = match[2]
    weapons = []
    for row in rows:
        if "prefab" not in row or row["key"] not in ids or int(row.get("cost", 0)) <= 0:
            continue
        zones = [zone.strip() for zone in row.get("zones", "[]").strip("[]").split(",") if zone.strip()]
        weapons.append((ids[row["key"]], row.get("name", row["key"].lower()), int(row.get("cost", 0)), zones))
    return weapons


def run(harness, script):
    done = subprocess.run([harness, "-"], input=script, capture_output=True, text=True, check=False)
    lines = [line for line in done.stdout.splitlines() if line.startswith("{")]
    return (json.loads(lines[-1]) if lines else None), done.stderr.strip()


def measure(harness, weapon, level, seconds):
    """The damage of one weapon at one level in the set-up that serves it best, or None when it stands nowhere."""
    wid, _, _, zones = weapon
    mode = DUNGEON if wid >= FIRST_DUNGEON_ID else LAB
    spring_offset = SPRING_IDS[mode]
    best = None
    for zone in zones:
        for where, x, y in SPOTS.get(zone, []):
            for helper in HELPERS:
                helping = [] if helper is None else [f"place {helper + spring_offset} floor 0 -4.3"]
                placing = [f"place {wid} {where} {x} {y}"]
                if wid in TRIPWIRES and where in ("left", "right"):
                    placing.append(f"place {wid} {'right' if where == 'left' else 'left'} {-x} {y}")
                script = "\n".join(["skip-tutorials", f"mode {mode}", "money 100000", f"level {wid} {level}"] +
                                    helping + placing + ["play", f"seconds {seconds}", "report", ""])
                report, failure = run(harness, script)
                if report is not None:
                    helped = 0 if helper is None else report["hits"].get(str(helper + spring_offset), 0)
                    best = max(best or 0, report["damage"] - helped)
                elif "not within" in failure:
                    return None
    return best


# What the hand mode's picker offers, by the names of HM_WeaponType: all but the bare hand cost each attack.
HAND_WEAPONS = ["DAGGER", "AXE", "MACE", "BOMB", "STICKY_BOMB", "SHOTGUN", "MINIGUN", "ROCKET", "TESLA", "FIRE_DRAGON",
                "ICE_DRAGON", "BLACKHOLE", "SPIDER", "MONSTRO", "FISH", "GOBLIN", "BARREL", "FREE_HAND"]
SWUNG = {"AXE", "MACE", "FREE_HAND"}
HAND = 5
# The last of the hand mode's list is on the card, so that few rewards come in while the dollars are counted.
HAND_CARD = 321
HAND_REWARD = 100


def firing(name, seconds):
    """The fingers that work a held weapon for a while: most aim with the first and fire with the second, the black hole
    fires with one, and what strikes by hand is swung through the dummy where it lies."""
    if name == "BLACKHOLE":
        return ["touch 1 down -1 -2", f"seconds {seconds}", "touch 1 up -1 -2"]
    if name in SWUNG:
        swings = ["touch 1 move 0.5 -3.2", "seconds 0.2", "touch 1 move -2 -2.5", "seconds 0.2"] * round(seconds / 0.4)
        return ["touch 1 down -2 -2.5", "seconds 0.5"] + swings + ["touch 1 up -2 -2.5"]
    return ["touch 1 down -4 -2", "seconds 1", "touch 2 down 5 0", f"seconds {seconds}", "touch 2 up 5 0", "touch 1 up -4 -2"]


def measure_hand(harness, name, seconds):
    """The damage of one held weapon worked for a while, and the dollars that its attacks cost."""
    script = "\n".join(["skip-tutorials", f"come-up-to {HAND} {HAND_CARD}", f"mode {HAND}", "money 100000", "play",
                        "seconds 3", "report", f"hold {name}"] + firing(name, seconds) + ["seconds 3", "report", ""])
    done = subprocess.run([harness, "-"], input=script, capture_output=True, text=True, check=False)
    reports = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    if len(reports) < 2:
        return None
    before, after = reports
    rewards = (after["achievements"] - before["achievements"]) * HAND_REWARD
    return after["damage"], before["dollars"] - after["dollars"] + rewards


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--harness", default=str(ROOT / "build/zorvath-play"))
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--only", default="", help="weapon ids, separated by commas")
    parser.add_argument("--hand", default=",".join(HAND_WEAPONS), help="held weapons, separated by commas")
    arguments = parser.parse_args()
    only = {int(wid) for wid in arguments.only.split(",") if wid}

    shown_mode = None
    for weapon in read_weapons():
        wid, name, cost, _ = weapon
        if only and wid not in only:
            continue
        mode = DUNGEON if wid >= FIRST_DUNGEON_ID else LAB
        if mode != shown_mode:
            shown_mode = mode
            print(f"\n{'The lab' if mode == LAB else 'The dungeon'}, damage in {arguments.seconds:g} s (damage for each dollar)\n")
            print("| weapon | id | price | level 1 | level 2 | level 3 |")
            print("|---|---|---|---|---|---|")
        cells = []
        for level in (1, 2, 3):
            damage = measure(arguments.harness, weapon, level, arguments.seconds)
            cells.append("" if damage is None else f"{damage:.0f} ({damage / cost:.1f}/$)")
            if damage is None and level == 1:
                break
        cells += [""] * (3 - len(cells))
        print(f"| {name} | {wid} | {cost} | " + " | ".join(cells) + " |", flush=True)

    print(f"\nThe hand mode, held and worked for {arguments.seconds:g} s\n")
    print("| held weapon | damage | dollars spent | damage for each dollar |")
    print("|---|---|---|---|")
    for name in filter(None, arguments.hand.split(",")):
        measured = measure_hand(arguments.harness, name, arguments.seconds)
        if measured is None:
            print(f"| {name} | | | |", flush=True)
            continue
        damage, spent = measured
        share = f"{damage / spent:.1f}" if spent > 0 else "free"
        print(f"| {name} | {damage:.0f} | {spent} | {share} |", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
