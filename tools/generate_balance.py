#!/usr/bin/env python3
"""Writes the shipped balance documents of Quarry Day into assets/balance/.

Each document is the compact one-line JSON text that the game reads for a remote table and uses as
the remote variable's default. The long coin perks are generated the way the upgrade table's
generator does it (level i: value = min + (max - min) * valueCurve(i / N), price = trunc(min + (max -
min) * costCurve((i - 1) / N)), N = stages * levels + 1, one extra level in the first stage); the
curves are smooth monotone curves pinned at the levels the designers fixed, so those rows come out
exactly. Run from the repository root: python3 tools/generate_balance.py
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "balance")

COIN, GEM = 0, 1


def monotone_curve(points):
    """A C1 monotone cubic (Fritsch-Carlson) through the (t, v) points, flat outside them."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    n = len(points)
    d = [(ys[k + 1] - ys[k]) / (xs[k + 1] - xs[k]) for k in range(n - 1)]
    m = [d[0]] + [0.0 if d[k - 1] * d[k] <= 0 else (d[k - 1] + d[k]) / 2 for k in range(1, n - 1)] + [d[-1]]
    for k in range(n - 1):
        if d[k] == 0:
            m[k] = m[k + 1] = 0.0
            continue
        a, b = m[k] / d[k], m[k + 1] / d[k]
        s = a * a + b * b
        if s > 9:
            tau = 3 / math.sqrt(s)
            m[k], m[k + 1] = tau * a * d[k], tau * b * d[k]

    def evaluate(t):
        if t <= xs[0]:
            return ys[0]
        if t >= xs[-1]:
            return ys[-1]
        k = max(i for i in range(n - 1) if xs[i] <= t)
        h = xs[k + 1] - xs[k]
        u = (t - xs[k]) / h
        h00 = 2 * u**3 - 3 * u**2 + 1
        h10 = u**3 - 2 * u**2 + u
        h01 = -2 * u**3 + 3 * u**2
        h11 = u**3 - u**2
        return h00 * ys[k] + h10 * h * m[k] + h01 * ys[k + 1] + h11 * h * m[k + 1]

    return evaluate


def f32(value):
    """The value as a 32-bit float, written with its shortest decimal text."""
    import struct

    x = struct.unpack("f", struct.pack("f", value))[0]
    for digits in range(1, 10):
        text = "%.*g" % (digits, x)
        if struct.unpack("f", struct.pack("f", float(text)))[0] == x:
            return int(float(text)) if float(text).is_integer() else float(text)
    return x


def level(value, cost=0, currency=COIN, presets=None):
    return {"PerkValue": f32(value), "CurrencyType": currency, "UpgradeCost": cost,
            "DepthMinePresets": presets or []}


def perk(perk_type, coefficient, stages):
    return {"Type": perk_type, "CurrencyRangeCoefficient": {"Min": coefficient[0], "Max": coefficient[1]},
            "PerkStages": [{"PerkLevels": s} for s in stages]}


def long_perk(perk_type, coefficient, stage_count, upgrade_count, values, costs, value_pins=(),
              cost_pins=(), value_shape=0.5, cost_shape=0.32, value_step=None, cost_step=10):
    """A generated coin perk. Pins are (level, exact value) rows the result must hold."""
    n = stage_count * upgrade_count + 1.0
    last = stage_count * upgrade_count
    min_value, max_value = values
    min_cost, max_cost = costs
    value_points = {0.0: 0.0, last / n: 1.0}
    for lvl, v in value_pins:
        value_points[lvl / n] = (v - min_value) / (max_value - min_value)
    if len(value_points) == 2:
        value_points[0.5 * last / n] = value_shape
    cost_points = {0.0: 0.0, (last - 1) / n: 1.0}
    for lvl, c in cost_pins:
        cost_points[(lvl - 1) / n] = (c - min_cost + 0.5) / (max_cost - min_cost)
    if len(cost_points) == 2:
        cost_points[0.5 * (last - 1) / n] = cost_shape
    value_curve = monotone_curve(sorted(value_points.items()))
    cost_curve = monotone_curve(sorted(cost_points.items()))
    pinned_values = dict(value_pins)
    pinned_costs = dict(cost_pins)
    stages, i = [], 0
    for s in range(stage_count):
        levels = []
        for _ in range(upgrade_count + (1 if s == 0 else 0)):
            value = min_value + (max_value - min_value) * min(1.0, max(0.0, value_curve(i / n)))
            if value_step and i not in pinned_values and i != last:
                value = round(value / value_step) * value_step
            cost = 0
            if i > 0:
                share = min(1.0, max(0.0, cost_curve((i - 1) / n)))
                cost = math.trunc(min_cost + (max_cost - min_cost) * share)
                if i not in pinned_costs and i not in (1, last) and cost_step:
                    cost = int(round(cost / cost_step) * cost_step)
            levels.append(level(value, cost))
            i += 1
        stages.append(levels)
    flat = [lv for st in stages for lv in st]
    for a, b in zip(flat, flat[1:]):
        # every level bought must change the value and cost more than the one before
        assert a["PerkValue"] != b["PerkValue"], (perk_type, a, b)
        assert a["UpgradeCost"] < b["UpgradeCost"], (perk_type, a, b)
    return perk(perk_type, coefficient, stages)


def short_perk(perk_type, coefficient, rows):
    levels = []
    for row in rows:
        value = row[0]
        if len(row) == 1:
            levels.append(level(value, 0, COIN, row_presets(perk_type, len(levels))))
        else:
            currency = COIN if row[1] == "C" else GEM
            levels.append(level(value, row[2], currency, row_presets(perk_type, len(levels))))
    return perk(perk_type, coefficient, [levels])


R = {"Granite_1": 0, "Granite_2": 1, "Granite_3": 2, "Sandstone_1": 3, "Sandstone_2": 4, "Marble_1": 6,
     "Marble_2": 7, "Limestone_1": 9, "Limestone_2": 10, "Agate_1": 12, "Agate_2": 13, "Aquamarine_1": 15,
     "Aquamarine_2": 16, "Volcanic_1": 18, "Volcanic_2": 19, "Geometry_1": 21, "Geometry_2": 22,
     "Graffiti_1": 23, "Graffiti_2": 24, "Ice_1": 25, "Glass_1": 26, "Gem": 27}

# What the mine draws from at each depth level, as the designers listed it.
DEPTH_PRESETS = [
    [("Granite_1", 1.0), ("Gem", 0.1)],
    [("Granite_2", 0.35), ("Sandstone_2", 0.65), ("Gem", 0.1)],
    [("Granite_2", 0.2), ("Sandstone_1", 0.35), ("Marble_1", 0.45), ("Gem", 0.08)],
    [("Sandstone_2", 0.2), ("Marble_2", 0.2), ("Agate_2", 0.6), ("Gem", 0.08)],
    [("Sandstone_1", 0.1), ("Marble_1", 0.1), ("Agate_2", 0.2), ("Volcanic_1", 0.6), ("Gem", 0.05)],
    [("Granite_1", 0.1), ("Agate_2", 0.3), ("Volcanic_2", 0.2), ("Ice_1", 0.4), ("Granite_1", 0.05)],
    [("Sandstone_2", 0.15), ("Marble_2", 0.2), ("Aquamarine_1", 0.65), ("Gem", 0.05)],
    [("Agate_2", 0.1), ("Volcanic_2", 0.1), ("Ice_1", 0.1), ("Aquamarine_2", 0.15), ("Limestone_1", 0.55),
     ("Gem", 0.05)],
    [("Granite_1", 0.1), ("Sandstone_1", 0.2), ("Aquamarine_2", 0.2), ("Limestone_2", 0.3), ("Glass_1", 0.2),
     ("Gem", 0.05)],
    [("Granite_2", 0.1), ("Sandstone_1", 0.1), ("Marble_2", 0.1), ("Agate_2", 0.15), ("Ice_1", 0.05),
     ("Aquamarine_2", 0.1), ("Limestone_1", 0.1), ("Glass_1", 0.05), ("Geometry_1", 0.25), ("Gem", 0.05)],
]

MINE_DEPTH = 30


def row_presets(perk_type, index):
    if perk_type != MINE_DEPTH:
        return []
    return [{"Type": R[name], "Probability": f32(weight)} for name, weight in DEPTH_PRESETS[index]]


def upgrades():
    truck = [
        long_perk(10, (0.3, 0.8), 3, 15, (4.75, 6.5), (350, 20000),
                  value_pins=[(1, 4.8), (2, 4.85), (15, 5.5), (16, 5.6)],
                  cost_pins=[(1, 350), (2, 569), (15, 5354), (16, 5918)], value_step=0.01),
        long_perk(12, (0, 0.85), 3, 15, (40, 140), (200, 23000), value_shape=0.45, value_step=1),
        short_perk(11, (-1, -1), [(1,), (2, "C", 30000)]),
    ]
    boer = [
        long_perk(0, (0, 0.9), 3, 12, (500, 3600), (950, 65000),
                  value_pins=[(1, 691.022156), (12, 1947.89441), (13, 1991.1676)],
                  cost_pins=[(1, 950), (12, 18254), (13, 20603)]),
        long_perk(1, (0.15, 0.9), 3, 12, (0.9, 1.2), (380, 52000), value_step=0.005),
        long_perk(2, (0.25, 1), 3, 15, (110, 230), (550, 50000), value_shape=0.48, value_step=1),
    ]
    refuelling = [
        short_perk(20, (0.65, 1), [(1,), (2, "C", 2500), (3, "C", 8500), (4, "C", 20000), (5, "C", 50000)]),
        long_perk(21, (0.1, 0.85), 3, 15, (11.5, 5.5), (380, 35000),
                  value_pins=[(1, 11.2060995), (16, 8.624896)], cost_pins=[(1, 380), (16, 11088)]),
        long_perk(22, (0, 0.9), 3, 15, (30, 65), (650, 30000), value_shape=0.47, value_step=0.1),
    ]
    mine = [
        short_perk(30, (-1, -1), [(0.1,), (0.2, "C", 9000), (0.3, "C", 15000), (0.4, "G", 25), (0.5, "C", 25000),
                                  (0.6, "C", 30000), (0.7, "G", 35), (0.8, "G", 45), (0.9, "G", 55),
                                  (1, "G", 70)]),
        short_perk(31, (-1, -1), [(50,), (65, "C", 4500), (80, "C", 7500), (95, "C", 12000), (110, "C", 24000),
                                  (125, "G", 12), (140, "G", 20), (155, "G", 25), (170, "G", 30), (185, "G", 35),
                                  (200, "G", 40)]),
        short_perk(32, (0.75, 1), [(7,), (6.2, "C", 3500), (5.5, "C", 8000), (4.9, "C", 10000), (4.5, "G", 13),
                                   (4.2, "C", 15000), (3.9, "C", 18000), (3.6, "C", 21500), (3.2, "G", 22),
                                   (2.8, "C", 25000), (2.45, "C", 26500), (2.15, "G", 10), (1.85, "G", 15),
                                   (1.55, "G", 18), (1.25, "G", 24), (0.9, "G", 30)]),
    ]
    rickshaw = [
        short_perk(40, (0.8, 1), [(2,), (2.4, "C", 2500), (2.7, "C", 5100), (2.9, "C", 10000), (3.05, "C", 15000),
                                  (3.15, "C", 18500), (3.25, "C", 22000), (3.35, "C", 24500), (3.4, "G", 10),
                                  (3.45, "G", 12), (3.5, "G", 15)]),
        short_perk(41, (0.8, 1), [(1,), (3, "C", 7500), (4, "C", 12500), (5, "C", 18500), (6, "G", 8),
                                  (7, "G", 12), (8, "G", 16), (9, "G", 18), (10, "C", 32000), (11, "G", 20),
                                  (12, "C", 35000), (13, "G", 22), (14, "G", 30)]),
    ]
    # Truck, Boer, RefuelingBuilding, Mine, Rickshaw
    return [{"UpgradeGroupType": g, "UpgradePerkPresets": p}
            for g, p in [(1, truck), (0, boer), (2, refuelling), (3, mine), (4, rickshaw)]]


def resources():
    rows = [("Granite_1", 53, 50, 56, 6, 2700), ("Granite_2", 75, 72, 78, 6, 3500),
            ("Granite_3", 110, 108, 112, 6, 6500), ("Sandstone_1", 150, 148, 152, 6, 7500),
            ("Sandstone_2", 200, 195, 205, 6, 8000), ("Marble_1", 230, 225, 235, 6, 12000),
            ("Marble_2", 245, 240, 250, 5, 13000), ("Agate_1", 270, 265, 275, 6, 16000),
            ("Agate_2", 290, 305, 315, 5, 17000), ("Volcanic_1", 310, 315, 325, 6, 20000),
            ("Volcanic_2", 320, 325, 335, 6, 21000), ("Ice_1", 350, 345, 355, 6, 24500),
            ("Aquamarine_1", 350, 345, 355, 6, 27500), ("Aquamarine_2", 355, 350, 360, 5, 28000),
            ("Limestone_1", 360, 355, 365, 6, 29000), ("Limestone_2", 365, 360, 370, 6, 29500),
            ("Glass_1", 370, 365, 375, 7, 31000), ("Graffiti_1", 380, 375, 385, 6, 33000),
            ("Graffiti_2", 385, 380, 390, 6, 33500), ("Geometry_1", 390, 387, 393, 6, 34000),
            ("Geometry_2", 395, 392, 398, 6, 34500)]
    records = [{"Type": R[name], "RewardItem": {"RewardType": 1, "IsInRange": True, "Count": count,
                                                "CountRange": {"Min": lo, "Max": hi}},
                "ConvertCount": convert, "Health": health} for name, count, lo, hi, convert, health in rows]
    records.append({"Type": 27, "RewardItem": {"RewardType": 2, "IsInRange": False, "Count": 1,
                                               "CountRange": {"Min": 0, "Max": 0}},
                    "ConvertCount": 1, "Health": 0})
    return records


def proposals():
    TIMER, TILL = 0, 1
    ADS = 10
    # type, activation, start, suggest, cooldown, duration, by currency, currency, price, hard coef,
    # continuous bonus, offered by a scheduler, about the wall
    rows = [(0, TILL, 5, 1600, 100, 0, True, GEM, 65, 0, False, False, False),
            (1, TILL, 10, 1600, 200, 0, True, GEM, 55, 0, False, False, False),
            (20, TILL, 10, 1600, 200, 0, True, GEM, 55, 0, False, False, False),
            (2, TIMER, 300, 180, 90, 0, True, GEM, 90, 0, False, True, False),
            (3, TIMER, 150, 180, 110, 0, False, ADS, 100, 0, False, True, False),
            (4, TILL, 120, 0, 75, 0, False, COIN, 0, 0, False, True, False),
            (5, TIMER, 110, 45, 110, 60, False, COIN, 0, 0, True, True, False),
            (6, TIMER, 110, 45, 90, 60, False, COIN, 0, 0, True, True, False),
            (7, TIMER, 110, 45, 110, 60, False, COIN, 0, 0, True, True, False),
            (8, TIMER, 300, 45, 300, 60, False, COIN, 0, 0, True, True, False),
            (9, TILL, 150, 60, 280, 60, False, COIN, 0, 4.0, False, True, True),
            (10, TILL, 135, 80, 80, 60, False, COIN, 0, 12.0, False, True, True),
            (100, TILL, 135, 80, 80, 60, False, COIN, 0, 12.0, False, False, False)]
    return [{"Type": t, "IsContinuesProposal": cont, "ActivationDuration": dur, "ActivationType": act,
             "SuggestDuration": sug, "CanCurrencyActivation": bycur, "CurrencyType": cur, "Price": price,
             "HardDrillCoef": coef, "IsCooldownable": cool, "StartDelay": start, "Cooldown": cd,
             "IsWallProposal": wall}
            for t, act, start, sug, cd, dur, bycur, cur, price, coef, cont, cool, wall in rows]


def day(environment, mountain, walls):
    configs = []
    for w in walls:
        text = str(w)
        configs.append({"WallType": int(text.rstrip("*")), "CanSpawnFossil": not text.endswith("*")})
    return {"LevelEnvironmentType": environment, "MountainType": mountain, "WallConfigs": configs}


def levels():
    DESERT, WINTER = 0, 1
    SMALL, MID, LONG = 0, 1, 2
    main = [
        day(DESERT, MID, [3, "32*", 1, "28*", 34, 33, "5*", 2, 4, "5*"]),
        day(WINTER, MID, [35, 28, 42, 27, 42, 4, 7, 2, 8, 27, 5]),
        day(WINTER, MID, [42, 28, 6, 3, 36, 38, 4, 8, 2, 5, 9, 9]),
        day(DESERT, LONG, [35, 4, 5, 40, 27, 2, 10, 11, 6, 11, 2, 4, 29, 4, 38, 11]),
        day(DESERT, MID, [46, 8, 42, 46, 6, 12, 29, 13, 45, 36, 13]),
        day(DESERT, LONG, [30, 27, 13, 41, 14, 14, 29, 15, 40, 11, 12, 8, 1, 45, 15]),
        day(WINTER, MID, [6, 16, 10, 16, 38, 41, 45, 30, 16, 39]),
        day(WINTER, MID, [16, 17, 13, 18, 8, 39, 26, 40, 45, 18, 16, 18]),
    ]
    looped = [main[k] for k in (3, 2, 4, 1, 5, 7, 6)]
    return {"TutorialConfig": day(DESERT, SMALL, [0, 25, 4, 1, 4, 25]), "MainFlowConfigs": main,
            "LoopedConfigs": looped}


def mine_price():
    return [{"Count": 40000, "Type": COIN}, {"Count": 100, "Type": GEM}]


def write(key, document):
    path = os.path.join(OUT, key + ".json")
    with open(path, "w") as f:
        f.write(json.dumps(document, separators=(",", ":")) + "\n")
    print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    write("S_PROPOSAL_SETTINGS", proposals())
    write("S_RESOURCE_SETTINGS", resources())
    write("S_UPGRADE_SETTINGS", upgrades())
    write("S_MINE_UNLOCK_PRICE", mine_price())
    write("S_LEVEL_SETTINGS", levels())
