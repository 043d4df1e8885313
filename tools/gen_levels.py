#!/usr/bin/env python3
"""Writes content/db/*.sql, the source of the level database: level rows, upgrade ranks and missions.

The committed .sql files are what the build reads; this script is only how their rows were authored.
Run it from anywhere: python3 tools/gen_levels.py
"""

import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "db")

# Restaurant number -> (first level, last level).
RESTAURANTS = {1: (1, 30), 2: (31, 70), 3: (71, 120), 4: (121, 160),
               5: (161, 200), 6: (201, 240), 7: (241, 280)}

# Order templates 1..18: the kinds of item in the order (A first main, B second main, D drink, S side).
TEMPLATES = {1: "A", 2: "D", 3: "AD", 4: "DD", 5: "AA", 6: "B", 7: "DB", 8: "BB", 9: "BA", 10: "ABD",
             11: "DAS", 12: "BSD", 13: "BAS", 14: "BS", 15: "AS", 16: "DS", 17: "SS", 18: "S"}

CUSTOMER_LIMITED = {1, 3, 4, 5, 9, 11, 12, 13, 14, 15}
COIN_GOALS = {1, 2, 5, 6, 7, 8, 9, 11}
HAPPY_GOALS = {3, 10, 13, 15}
DISH_GOALS = {4, 12, 14}
GOAL_NAMES = {
    1: "coins, customers", 2: "coins, time", 3: "happy customers, customers", 4: "dishes, customers",
    5: "coins, customers, nobody leaves", 6: "coins, time, nothing burns", 7: "coins, time, no bin",
    8: "coins, time, nobody leaves", 9: "coins, customers, no bin", 10: "happy customers, time",
    11: "coins, customers, nothing burns", 12: "dishes, customers, no bin",
    13: "happy customers, customers, nobody leaves", 14: "dishes, customers, nobody leaves",
    15: "happy customers, customers, no bin"}

ROMAN = {1: "I", 2: "II", 3: "III"}
DRINK_TIME = 7.0      # "TimeSoda" default: one glass refills in 7 s at drink machine level 1
HANDLING = 1.0        # seconds of tapping per item on top of its cook time
TIP = 1               # tip counted per customer (1 coin: served within 25 s; a quick serve pays 3)

# ---------------------------------------------------------------------------------------------
# Upgrade tables. Per product: id, enum name, display name, rank values, coin prices of ranks 2
# and 3 and gem prices of ranks 2 and 3.
# ---------------------------------------------------------------------------------------------

R1_PRODUCTS = [
    # id, enum, name, (v1, v2, v3), (coin2, coin3), (gem2, gem3)
    (1, "Round_Pan", "Grill Pan", (7, 6, 5), (0, 450), (0, 1)),
    (2, "Square_Pan", "Sausage Pan", (7, 6, 5), (180, 500), (0, 1)),
    (3, "Dish_Bugger", "Burger Plate", (1, 2, 3), (120, 400), (0, 0)),
    (4, "Dish_Hotdog", "Hot Dog Plate", (1, 2, 3), (150, 420), (0, 0)),
    (5, "Hotdog", "Hot Dog Bun", (3, 4, 5), (100, 300), (0, 0)),
    (6, "Burger", "Burger Bun", (3, 4, 5), (100, 300), (0, 0)),
    (7, "Sausage", "Sausage", (4, 5, 7), (140, 380), (0, 0)),
    (8, "Meat", "Patty", (5, 6, 8), (140, 380), (0, 0)),
    (9, "Tomato", "Tomato", (2, 3, 4), (90, 260), (0, 0)),
    (10, "Chetkup", "Ketchup", (2, 3, 4), (90, 260), (0, 0)),
    (11, "Soda", "Soda", (4, 5, 6), (110, 320), (0, 0)),
    (12, "Chesse", "Cheese", (3, 4, 5), (120, 340), (0, 0)),
    (13, "Lettuce", "Lettuce", (2, 3, 4), (90, 260), (0, 0)),
    (14, "Machine", "Fryer", (1, 2, 3), (200, 500), (0, 1)),
    (15, "Fried", "Fries", (4, 5, 6), (110, 320), (0, 0)),
    (16, "Coke", "Drink Machine", (1, 2, 3), (200, 550), (0, 2)),
]

# Restaurants 2 to 7: the same ids; sale values of restaurant 2, scaled for the later ones.
R2_PRODUCTS = [
    (1, "Pan_Burrito", "Burrito Pan", (7, 6, 5), (220, 600), (0, 1)),
    (2, "Pan_Taco", "Taco Pan", (7, 6, 5), (220, 600), (0, 1)),
    (3, "Dish_Burrito", "Burrito Plate", (1, 2, 3), (160, 480), (0, 0)),
    (4, "Dish_Taco", "Taco Plate", (1, 2, 3), (180, 500), (0, 0)),
    (5, "Burrito", "Tortilla", (5, 6, 8), (150, 420), (0, 0)),
    (6, "Taco", "Taco Shell", (4, 5, 7), (150, 420), (0, 0)),
    (7, "Cheese", "Cheese", (2, 3, 4), (120, 340), (0, 0)),
    (8, "Meat", "Taco Meat", (4, 5, 7), (150, 420), (0, 0)),
    (9, "Salad", "Salad", (2, 3, 4), (110, 300), (0, 0)),
    (10, "Guacaole", "Guacamole", (3, 4, 5), (120, 340), (0, 0)),
    (11, "Chilli", "Chilli", (3, 4, 5), (120, 340), (0, 0)),
    (12, "Yorgurt", "Yogurt", (3, 4, 5), (120, 340), (0, 0)),
    (13, "Soda", "Soda", (5, 6, 8), (130, 360), (0, 0)),
    (14, "Nacho", "Nachos", (6, 7, 9), (140, 380), (0, 0)),
    (15, "MachineNacho", "Nacho Machine", (7, 6, 5), (240, 620), (0, 1)),
    (16, "Coke", "Drink Machine", (1, 2, 3), (240, 650), (0, 2)),
]

# Sale-value scale and upgrade-price scale per restaurant 2..7.
VALUE_SCALE = {2: 1.0, 3: 1.2, 4: 1.4, 5: 1.6, 6: 1.8, 7: 2.0}
COST_SCALE = {2: 1.0, 3: 1.2, 4: 1.4, 5: 1.6, 6: 1.8, 7: 2.0}
# Ids whose rank value is a sale price (the rest are cook times or counts and are not scaled).
SALE_IDS_R2 = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}


def products(r):
    """Rows of restaurant r's upgrade table: (id, enum, name, values, coins, gems)."""
    if r == 1:
        return R1_PRODUCTS
    rows = []
    for pid, enum, name, vals, coins, gems in R2_PRODUCTS:
        if pid in SALE_IDS_R2:
            s = VALUE_SCALE[r]
            v1 = round(vals[0] * s)
            v2 = max(v1 + 1, round(vals[1] * s))
            v3 = max(v2 + 1, round(vals[2] * s))
            vals = (v1, v2, v3)
        c = COST_SCALE[r]
        coins = (int(round(coins[0] * c / 10.0)) * 10, int(round(coins[1] * c / 10.0)) * 10)
        rows.append((pid, enum, name, vals, coins, gems))
    return rows


def rank1(r):
    return {p[0]: p[3][0] for p in products(r)}


# ---------------------------------------------------------------------------------------------
# Orders: food codes by tier, their sale prices and the ingredients (product ids) they need.
# ---------------------------------------------------------------------------------------------

def tier_codes(r, kind, tier):
    off = 10000 * (r - 2) if r >= 3 else 0
    if r == 1:
        if kind == "A":
            return {0: [1], 1: [1, 2], 2: [1, 2, 3], 3: [1, 2, 3, 4, 5]}.get(tier, [])
        if kind == "B":
            return {1: [6], 2: [6, 7]}.get(tier, [])
        return [8] if kind == "D" else [9]
    if r == 2:
        if kind == "A":
            return {1: [3], 2: [106], 3: [6], 4: [100]}.get(tier, [])
        if kind == "B":
            return {1: [7], 2: [345], 3: [15], 4: [312]}.get(tier, [])
        return [12] if kind == "D" else [13]
    if kind == "A":
        return [off + k for k in {1: [1, 2], 2: [1, 2, 3], 3: [1, 2, 3, 4], 4: [1, 2, 3, 4, 5, 6]}.get(tier, [])]
    if kind == "B":
        return [off + k for k in {1: [7, 8], 2: [7, 8, 9], 3: [7, 8, 9, 10], 4: [7, 8, 9, 10, 11]}.get(tier, [])]
    return [off + 12] if kind == "D" else [off + 13]


# Restaurant 1: product ids whose prices a code adds up, which are also the ingredients it needs.
R1_CODE_FIELDS = {1: [6, 8], 2: [6, 8, 9], 3: [6, 8, 9, 13], 4: [6, 8, 9, 12], 5: [6, 8, 9, 13, 12],
                  6: [5, 7], 7: [5, 7, 10], 8: [11], 9: [15]}
# Restaurants 2 to 7, by code less the restaurant offset (burrito 5 + cheese 7, taco 6 + meat 8,
# salad 9, guacamole 10, chilli 11, yogurt 12, drink 13, nachos 14).
R2_CODE_FIELDS = {1: [5, 7], 2: [5, 7, 9], 3: [5, 7, 9, 10], 4: [5, 7, 9, 10, 11], 5: [5, 7, 9, 10, 11, 12],
                  6: [5, 7, 9, 12], 7: [6, 8], 8: [6, 8, 9], 9: [6, 8, 9, 10], 10: [6, 8, 9, 10, 11],
                  11: [6, 8, 9, 10, 11, 12], 12: [13], 13: [14]}
R2_SHARED_ROW = {11, 15, 100, 312, 345}   # priced as the taco with all four toppings


def code_price(r, code, prices):
    if r == 1:
        return sum(prices[i] for i in R1_CODE_FIELDS.get(code, []))
    if r == 2 and code in R2_SHARED_ROW:
        return sum(prices[i] for i in R2_CODE_FIELDS[11])
    base = code - (10000 * (r - 2) if r >= 3 else 0)
    if r == 2 and base > 13:
        return 0      # 106 has no price row; counted as nothing
    return sum(prices[i] for i in R2_CODE_FIELDS.get(base, []))


def level_stats(r, f1, f2, f3, k):
    """Expected items per order by kind, order value in coins and items, at rank-1 prices."""
    prices = rank1(r)
    tiers = {"A": f1, "B": f2, "D": 1, "S": f3}
    mean_price = {}
    for kind in "ABDS":
        codes = tier_codes(r, kind, tiers[kind]) if kind in "AB" else tier_codes(r, kind, 1)
        mean_price[kind] = (sum(code_price(r, c, prices) for c in codes) / len(codes)) if codes else 0.0
    count = {kind: 0.0 for kind in "ABDS"}
    value = items = 0.0
    for t in range(1, k + 1):
        for kind in TEMPLATES[t]:
            if kind in "AB" and not tier_codes(r, kind, tiers[kind]):
                continue
            count[kind] += 1.0 / k
            value += mean_price[kind] / k
            items += 1.0 / k
    return count, value, items


def cycles(r):
    """Seconds one rank-1 station needs per item of each kind."""
    p = rank1(r)
    if r == 1:
        a, b, s = p[1], p[2], p[1]          # the fryer cooks with the patty time
    elif r == 2:
        a, b, s = 9, p[2], p[15]            # three fixed 3 s burrito stages
    elif r in (3, 4):
        a, b, s = p[1], p[2], p[15]
    else:
        a, b, s = p[1] + 3, p[2], p[15]     # plus the 3 s cheese stage
    return {"A": a + HANDLING, "B": b + HANDLING, "D": DRINK_TIME, "S": s + HANDLING}


def bottleneck(r, count):
    """Seconds per customer that the busiest rank-1 station needs."""
    c = cycles(r)
    return max(count[kind] * c[kind] for kind in "ABDS")


# Toppings on each ordered code, and the taps or drags an item needs besides its toppings.
R1_TOPPINGS = {1: 0, 2: 1, 3: 2, 4: 2, 5: 3, 6: 0, 7: 1}
R2_TOPPINGS = {3: 2, 106: 2, 6: 2, 100: 1, 7: 0, 345: 2, 15: 3, 312: 2}
LATER_TOPPINGS = {1: 0, 2: 1, 3: 2, 4: 3, 5: 4, 6: 2, 7: 0, 8: 1, 9: 2, 10: 3, 11: 4}
TAP = 0.6             # seconds per tap or drag of a quick player


def base_actions(r):
    if r == 1:
        return {"A": 4, "B": 4, "D": 1, "S": 2}    # bun, patty, pan, serve; drink: serve; fries: start, serve
    if r == 2:
        return {"A": 6, "B": 5, "D": 1, "S": 2}    # plate, burrito, cheese, chilli, pan, serve; taco adds the shell
    return {"A": 5, "B": 5, "D": 1, "S": 2}


def toppings(r, code):
    if r == 1:
        return R1_TOPPINGS.get(code, 0)
    if r == 2:
        return R2_TOPPINGS.get(code, 0)
    return LATER_TOPPINGS.get(code - 10000 * (r - 2), 0)


def hands(r, f1, f2, count):
    """Seconds of the player's own taps and drags per customer."""
    base = base_actions(r)
    total = 0.0
    for kind, tier in (("A", f1), ("B", f2), ("D", 1), ("S", 1)):
        codes = tier_codes(r, kind, tier)
        extra = (sum(toppings(r, c) for c in codes) / len(codes)) if codes and kind in "AB" else 0.0
        total += count[kind] * (base[kind] + extra)
    return total * TAP


# ---------------------------------------------------------------------------------------------
# Level plan: goal type, FOOD1, FOOD2, FOOD3 and ORDER_KINDS per level.
# ---------------------------------------------------------------------------------------------

R1_INTRO = [  # levels 1..15: each teaches one thing
    (1, 0, 0, 0, 3, "first burger and drink", "TutorialDay1"),
    (1, 0, 0, 0, 3, "burnt food and the bin", "TutorialDay2"),
    (1, 0, 1, 0, 7, "hot dogs", "TutorialHotdog"),
    (2, 0, 1, 0, 7, "time limit", "TutorialTimer"),
    (3, 0, 1, 0, 8, "happy customers; upgrades", "TutorialHeart"),
    (1, 0, 2, 0, 8, "ketchup", "TutorialKetchup"),
    (2, 1, 2, 0, 8, "tomato", "TutorialTomato"),
    (1, 1, 2, 1, 12, "fries", "TutorialFry"),
    (2, 2, 2, 1, 12, "lettuce", "TutorialLecture"),
    (5, 2, 2, 1, 12, "nobody may leave hungry", "TutorialCustomerHungry"),
    (4, 2, 2, 1, 13, "dishes served", "TutorialGem"),
    (11, 2, 2, 1, 13, "nothing may burn", "TutorialItemBurn"),
    (1, 3, 2, 1, 14, "cheese", "TutorialCheese"),
    (10, 3, 2, 1, 14, "", ""),
    (9, 3, 2, 1, 14, "nothing in the bin", "TutorialBin"),
]
R1_GOALS = [1, 2, 13, 4, 6, 1, 7, 3, 8, 12, 2, 14, 15, 5, 1]

R2_INTRO = [
    (1, 1, 0, 0, 3, "burritos", "TutorialRes2Day1"),
    (1, 1, 1, 0, 7, "tacos", "TutorialRes2Day2"),
    (2, 1, 1, 1, 12, "nachos", ""),
    (3, 1, 1, 1, 12, "guacamole", ""),
    (1, 1, 2, 1, 13, "chilli", ""),
    (2, 4, 3, 1, 13, "yogurt", ""),
]
R2_FOODS = [(4, 2, 1), (1, 2, 1), (4, 4, 1), (4, 3, 1), (1, 1, 1), (4, 1, 1)]


def later_intro(r):
    return [
        (1, 1, 0, 0, 3, "burritos", "TutorialRes%dDay1" % r),
        (1, 1, 1, 0, 7, "tacos", "TutorialRes%dDay2" % r),
        (2, 2, 1, 1, 12, "nachos", ""),
        (3, 3, 2, 1, 13, "chilli", ""),
        (1, 4, 2, 1, 13, "yogurt", ""),
    ]


LATER_FOODS = [(3, 3, 1), (4, 3, 1), (4, 4, 1), (2, 2, 1), (4, 2, 1), (3, 2, 1)]
LATER_GOALS = [1, 2, 4, 3, 5, 6, 1, 9, 10, 2, 11, 12, 7, 13, 8, 14, 15, 1, 2, 3]


def plan(r):
    first, last = RESTAURANTS[r]
    n = last - first + 1
    if r == 1:
        intro, goals, foods = R1_INTRO, R1_GOALS, [(3, 2, 1)]
    elif r == 2:
        intro, goals, foods = R2_INTRO, LATER_GOALS, R2_FOODS
    else:
        intro, goals, foods = later_intro(r), LATER_GOALS, LATER_FOODS
    rows = list(intro)
    rot = 3 * (r - 2) if r >= 2 else 0
    k_start = intro[-1][4]
    rest = n - len(intro)
    for i in range(rest):
        g = goals[(i + rot) % len(goals)]
        f1, f2, f3 = foods[i % len(foods)]
        k = min(18, k_start + int(round((18 - k_start) * (i + 1) / rest)))
        rows.append((g, f1, f2, f3, k, "", ""))
    return rows


def round_half(x):
    return math.floor(x * 2 + 0.5) / 2.0


def make_levels():
    levels = []
    for r, (first, last) in RESTAURANTS.items():
        n = last - first + 1
        for day, (goal, f1, f2, f3, k, topic, tutorial) in enumerate(plan(r), start=1):
            level = first + day - 1
            t = (day - 1) / (n - 1)
            count, value, items = level_stats(r, f1, f2, f3, k)
            neck = max(bottleneck(r, count), hands(r, f1, f2, count))
            # Pace: mean wait between customers as a multiple of the time the kitchen or the player's
            # hands need per customer, whichever is longer.
            if r == 1:
                factor = 2.2 if day <= 2 else 1.9 - 0.5 * t
                patience = 45 - 15 * t
                customers = int(round(4 + 10 * t))
                seconds = int(round((90 + 90 * t) / 10.0)) * 10
            else:
                factor = 2.0 if day <= 2 else 1.85 - 0.5 * t
                top = {2: 42, 3: 40, 4: 38, 5: 38, 6: 37, 7: 36}[r]
                patience = top - 10 * t
                customers = int(round(5 + (r - 2) * 0.4 + 11 * t))
                seconds = int(round((100 + 90 * t) / 10.0)) * 10
            mean = max(4.0, neck * factor)
            amin, amax = round_half(mean * 0.8), round_half(mean * 1.2)
            patience = round_half(patience)
            if goal in CUSTOMER_LIMITED:
                served = customers
                level_time = int(math.ceil((customers * mean + 60) / 10.0)) * 10
            else:
                served = int((seconds - 10) // max(amax, neck))
                level_time = seconds
                customers = served
            if goal in COIN_GOALS:
                most = served * (value + TIP)
            elif goal in DISH_GOALS:
                most = served * items
            else:
                most = served
            s1r = 0.42 + 0.26 * t
            s3r = (0.84 if goal in COIN_GOALS else 0.78) + 0.08 * t
            s1 = max(1, int(math.floor(most * s1r)))
            s3 = max(s1 + 2, int(math.floor(most * s3r)))
            s2 = int(round((s1 + s3) / 2.0))
            assert s1 < s2 < s3 <= most, (level, s1, s2, s3, most)
            difficulty = 1 + int(round(9 * (0.5 * t + 0.5 * (level - 1) / 279)))
            levels.append(dict(level=level, r=r, day=day, goal=goal, f1=f1, f2=f2, f3=f3, k=k,
                               topic=topic, tutorial=tutorial, time=level_time, customers=customers,
                               s1=s1, s2=s2, s3=s3, patience=patience, amin=amin, amax=amax,
                               difficulty=difficulty))
    return levels


# ---------------------------------------------------------------------------------------------
# Writers.
# ---------------------------------------------------------------------------------------------

def q(text):
    return "'" + text.replace("'", "''") + "'"


def fnum(x):
    return ("%.1f" % x)


def write(name, header, create, rows):
    path = os.path.join(OUT, name + ".sql")
    with open(path, "w") as f:
        for line in header:
            f.write("-- " + line + "\n" if line else "--\n")
        f.write("\n" + create.strip() + "\n\n")
        for row in rows:
            f.write(row + "\n")


def write_levels(levels):
    write("GamePlay", [
        "GamePlay: one row per level 1..280, read by column position.",
        "Positions read by the game: 1 LEVEL_TIME, 2 CUSTOMER_COUNT, 3-5 STAR1..3_GOAL, 6 CUSTOMER_TIME,",
        "12 ORDER_KINDS, 13 GOAL_TYPE, 15 STAR; LEVELS and UNLOCK by name. RESTAURANT, DAY, TOPIC,",
        "GOAL_NAME, TUTORIAL and DIFFICULTY are authoring notes that nothing reads.",
        "On time-limited goal types CUSTOMER_COUNT is the customers the time allows; on customer-limited",
        "ones LEVEL_TIME is only shown.",
    ], """
CREATE TABLE GamePlay (
  LEVELS INTEGER PRIMARY KEY,
  LEVEL_TIME INTEGER NOT NULL,
  CUSTOMER_COUNT INTEGER NOT NULL,
  STAR1_GOAL INTEGER NOT NULL,
  STAR2_GOAL INTEGER NOT NULL,
  STAR3_GOAL INTEGER NOT NULL,
  CUSTOMER_TIME REAL NOT NULL,
  RESTAURANT INTEGER NOT NULL,
  DAY INTEGER NOT NULL,
  TOPIC TEXT NOT NULL,
  GOAL_NAME TEXT NOT NULL,
  TUTORIAL TEXT NOT NULL,
  ORDER_KINDS INTEGER NOT NULL,
  GOAL_TYPE INTEGER NOT NULL,
  DIFFICULTY INTEGER NOT NULL,
  STAR INTEGER NOT NULL DEFAULT 0,
  UNLOCK INTEGER NOT NULL DEFAULT 0
);""", [
        "INSERT INTO GamePlay VALUES (%d, %d, %d, %d, %d, %d, %s, %d, %d, %s, %s, %s, %d, %d, %d, 0, %d);" % (
            v["level"], v["time"], v["customers"], v["s1"], v["s2"], v["s3"], fnum(v["patience"]), v["r"],
            v["day"], q(v["topic"]), q(GOAL_NAMES[v["goal"]]), q(v["tutorial"]), v["k"], v["goal"],
            v["difficulty"], 1 if v["level"] == 1 else 0)
        for v in levels])

    write("TimeInitCus", [
        "TimeInitCus: one row per level 1..280: the shortest and longest wait in seconds before the",
        "next customer comes (positions 2 and 3). RESTAURANT is an authoring note.",
    ], """
CREATE TABLE TimeInitCus (
  LEVELS INTEGER PRIMARY KEY,
  RESTAURANT INTEGER NOT NULL,
  ARRIVAL_MIN REAL NOT NULL,
  ARRIVAL_MAX REAL NOT NULL
);""", ["INSERT INTO TimeInitCus VALUES (%d, %d, %s, %s);" % (v["level"], v["r"], fnum(v["amin"]), fnum(v["amax"]))
        for v in levels])

    write("Food", [
        "Food: one row per level 1..280: the food tiers of the first main (FOOD1), the second main",
        "(FOOD2, 0 = none) and the side (FOOD3, 1 = fryer or nacho machine), positions 1 to 3.",
        "Restaurant 1: FOOD1 0..3, FOOD2 0..2. Restaurants 2 to 7: FOOD1 1..4, FOOD2 0..4.",
    ], """
CREATE TABLE Food (
  LEVELS INTEGER PRIMARY KEY,
  FOOD1 INTEGER NOT NULL,
  FOOD2 INTEGER NOT NULL,
  FOOD3 INTEGER NOT NULL
);""", ["INSERT INTO Food VALUES (%d, %d, %d, %d);" % (v["level"], v["f1"], v["f2"], v["f3"]) for v in levels])


def first_needed(levels, r):
    """Level at which each product of restaurant r is first needed by an order."""
    first = {}
    for v in levels:
        if v["r"] != r:
            continue
        kinds = set("".join(TEMPLATES[t] for t in range(1, v["k"] + 1)))
        tiers = {"A": v["f1"], "B": v["f2"], "D": 1, "S": v["f3"]}
        need = set()
        for kind in kinds:
            codes = tier_codes(r, kind, tiers[kind])
            if not codes:
                continue
            need |= {"A": {1, 3}, "B": {2, 4}, "D": {16}, "S": {14} if r == 1 else {15}}[kind]
            for c in codes:
                if r == 1:
                    need |= set(R1_CODE_FIELDS[c])
                else:
                    base = c - (10000 * (r - 2) if r >= 3 else 0)
                    fields = {106: [5, 7, 10, 12], 100: [5, 7, 10], 345: [6, 8, 9, 11], 15: [6, 8, 9, 11, 12],
                              312: [6, 8, 11, 12]}.get(base, R2_CODE_FIELDS.get(base, []))
                    need |= set(fields)
                    if r == 2 and kind == "A":
                        need |= {11}    # the chilli stage on the pan
        for p in need:
            first.setdefault(p, v["level"])
    return first


def write_upgrades(levels):
    for r, (lo, hi) in RESTAURANTS.items():
        table = "Upgrade" if r == 1 else "UpgradeRestaurant%d" % r
        need = first_needed(levels, r)
        rows = []
        span = hi - lo
        for pid, enum, name, vals, coins, gems in products(r):
            start = need[pid]
            if r == 1 and pid == 1:
                unlock2 = 5                                  # the upgrade tutorial's free second pan
            else:
                unlock2 = max(start, lo + 1)
            unlock3 = min(hi, max(unlock2 + 3, lo + int(round(span * 0.35)), start + 4))
            for rank in (1, 2, 3):
                coin = 0 if rank == 1 else coins[rank - 2]
                gem = 0 if rank == 1 else gems[rank - 2]
                unlock = lo if rank == 1 else (unlock2 if rank == 2 else unlock3)
                rows.append("INSERT INTO %s VALUES (%d, %d, %d, %d, %d, %s, %d, %s);" % (
                    table, pid, rank, vals[rank - 1], coin, unlock, q("%s %s" % (name, ROMAN[rank])), gem, q(enum)))
        write(table, [
            "%s: the upgrade ranks of restaurant %d, one row per product id and rank 1..3." % (table, r),
            "Read by position: 2 RankValue (cook time in s for the pans and the nacho machine, count for the",
            "plates, drink machine and fryer, sale price for everything sold), 3 PriceCoin, 4 LevelUnlock",
            "(lowest level number that may buy the rank), 5 ItemName, 6 PriceGem (below 1: coins only).",
            "IdProduct and Rank are the keys; Product (the tile's product name) is an authoring note.",
        ], """
CREATE TABLE %s (
  IdProduct INTEGER NOT NULL,
  Rank INTEGER NOT NULL,
  RankValue INTEGER NOT NULL,
  PriceCoin INTEGER NOT NULL,
  LevelUnlock INTEGER NOT NULL,
  ItemName TEXT NOT NULL,
  PriceGem INTEGER NOT NULL,
  Product TEXT NOT NULL,
  PRIMARY KEY (IdProduct, Rank)
);""" % table, rows)


MISSIONS = [
    ("Mission: Warm Welcome", "A welcome gift for opening the missions board", 100, 2, 1, 1),
    ("Mission: Starter Purse", "A purse of coins to set up the first kitchen", 200, 0, 1, 1),
    ("Mission: Busy Counter", "SERVE 50 customers in any restaurant", 150, 1, 0, 50),
    ("Mission: Thirsty Crowd", "DRINK orders: hand out 30 drinks", 100, 1, 0, 30),
    ("Mission: Bun Master", "SANDWICH orders: serve 40 burgers and hot dogs", 200, 1, 0, 40),
    ("Mission: Piggy Bank", "COINS to bank: earn 1000 coins in won levels", 300, 2, 0, 1000),
    ("Mission: Quick Hands", "TIPS from quick service: collect 100 tip coins", 150, 1, 0, 100),
    ("Mission: Never Give Up", "LOSE a level 5 times and keep cooking", 100, 1, 0, 5),
    ("Mission: Clean Kitchen", "THROW 10 burnt items into the bin", 100, 1, 0, 10),
    ("Mission: Long Haul", "SERVE 500 customers across the seven restaurants", 1000, 5, 0, 500),
]


def write_missions():
    write("MISSION", [
        "MISSION: the missions listed by the missions popup, read by position: 0 TITLE, 1 CONTENT,",
        "2 COIN_REWARD, 3 GEM_REWARD, 4 CUR_RESULT, 5 FINISH_RESULT, 6 IS_FINISH; IS_DONE is only written.",
        "Titles and contents double as settings keys, so each is unique and contains a blank.",
        "Nothing in the game advances CUR_RESULT: the first two rows ship claimable as welcome gifts.",
    ], """
CREATE TABLE MISSION (
  TITLE TEXT NOT NULL UNIQUE,
  CONTENT TEXT NOT NULL UNIQUE,
  COIN_REWARD INTEGER NOT NULL,
  GEM_REWARD INTEGER NOT NULL,
  CUR_RESULT INTEGER NOT NULL,
  FINISH_RESULT INTEGER NOT NULL,
  IS_FINISH INTEGER NOT NULL DEFAULT 0,
  IS_DONE INTEGER NOT NULL DEFAULT 0
);""", ["INSERT INTO MISSION VALUES (%s, %s, %d, %d, %d, %d, 0, 0);" % (q(t), q(c), coin, gem, cur, fin)
        for t, c, coin, gem, cur, fin in MISSIONS])


def main():
    os.makedirs(OUT, exist_ok=True)
    levels = make_levels()
    write_levels(levels)
    write_upgrades(levels)
    write_missions()


if __name__ == "__main__":
    main()
