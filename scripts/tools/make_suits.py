#!/usr/bin/env python3
"""Authoring tool: writes the hero's suit slots and skins into assets/skeletons/pellix.json, the
suit list resource assets/resources/PellixSuitsList.json and the wardrobe pictures under
assets/sprites/suits/. Run it again after changing a suit below; it replaces what it wrote before."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKELETON = os.path.join(ROOT, "assets/skeletons/pellix.json")
LIST = os.path.join(ROOT, "assets/resources/PellixSuitsList.json")
SPRITES = os.path.join(ROOT, "assets/sprites/suits")

NAMES = ["none", "cap", "crown", "cylinder", "helmet", "pirate", "santa", "diadem", "egypt", "hood",
         "viking", "cat", "cook", "deer", "earflaps", "zembrolt", "knight", "police", "sailor", "water",
         "witch", "crazy_hat", "fly_helmet", "swars", "ufo", "ufo2", "ufo3", "update1", "update2",
         "update3", "update4", "update5"]

# Suit slots: name, bone, drawn before the ball ("back") or over the face ("front").
BONES = [
    {"name": "hat", "parent": "face", "x": -0.1, "y": 0.24},
    {"name": "eyes", "parent": "face", "x": 0, "y": 0.005},
    {"name": "chin", "parent": "face", "x": 0.02, "y": -0.14},
    {"name": "neck", "parent": "body", "x": 0.12, "y": -0.27},
    {"name": "tailBone", "parent": "body", "x": -0.33, "y": -0.12},
]
SLOTS = [  # (slot, bone, layer); the part words of the attachment names follow the slot
    ("tail", "tailBone", "back"),
    ("ears1", "hat", "front"),
    ("ears2", "hat", "front"),
    ("beard", "chin", "front"),
    ("mustaches", "chin", "front"),
    ("tie", "neck", "front"),
    ("glasses", "eyes", "front"),
    ("head", "hat", "front"),
    ("hair", "hat", "front"),  # bands, pompoms and plumes over the hat
]
PART_WORD = {"head": "head", "glasses": "glasses", "beard": "beard", "mustaches": "mustache", "tie": "tie",
             "tail": "tail", "hair": "hair", "ears1": "ears", "ears2": "ears"}


def placeholder(slot):
    return "parts/pellix/skin/" + PART_WORD[slot] + ("2" if slot == "ears1" else "1" if slot == "ears2" else "")


def poly(points, color):
    return {"type": "polygon", "points": points, "color": color}


def circle(r, color, x=0.0, y=0.0):
    return {"type": "circle", "radius": r, "segments": 32, "x": x, "y": y, "color": color}


def rect(w, h, color, x=0.0, y=0.0, rotation=0.0):
    d = {"type": "rectangle", "width": w, "height": h, "x": x, "y": y, "color": color}
    if rotation:
        d["rotation"] = rotation
    return d


def dome(w, h, color, brim=0.0, visor=0.0):
    pts = [[-w - brim, 0], [-w, 0.05 * h / 0.2], [-w * 0.8, h * 0.7], [-w * 0.4, h], [w * 0.4, h], [w * 0.8, h * 0.7],
           [w, 0.05 * h / 0.2], [w + brim + visor, 0], [w + brim + visor, -0.035], [-w - brim, -0.035]]
    return poly(pts, color)


def horn(side, color, length=0.22):
    s = 1 if side > 0 else -1
    return poly([[s * 0.14, 0.02], [s * 0.22, 0.02], [s * (0.22 + length * 0.5), length], [s * 0.24, length * 0.55]], color)


def ear(side, color):
    s = 1 if side > 0 else -1
    return poly([[s * 0.08, 0.0], [s * 0.26, 0.0], [s * 0.2, 0.2]], color)


def glasses_round(color):
    return poly([[-0.15, 0.05], [0.15, 0.05], [0.15, -0.05], [0.02, -0.05], [0, -0.02], [-0.02, -0.05], [-0.15, -0.05]], color)


def beard(color, length=0.14):
    return poly([[-0.15, 0.04], [0.13, 0.04], [0.08, -length * 0.7], [-0.02, -length], [-0.12, -length * 0.6]], color)


def mustache(color):
    return poly([[-0.11, -0.01], [-0.02, 0.03], [0, 0.01], [0.02, 0.03], [0.11, -0.01], [0.05, 0.0], [0, -0.015], [-0.05, 0.0]], color)


def tie(color):
    return poly([[-0.03, 0.03], [0.03, 0.03], [0.015, 0.0], [0.045, -0.11], [0, -0.15], [-0.045, -0.11], [-0.015, 0.0]], color)


def bow_tie(color):
    return poly([[-0.09, 0.04], [-0.015, 0.012], [0.015, 0.012], [0.09, 0.04], [0.09, -0.04], [0.015, -0.012], [-0.015, -0.012], [-0.09, -0.04]], color)


def tail(color, length=0.18):
    return poly([[0.02, 0.04], [-length, 0.1], [-length - 0.04, 0.02], [0.02, -0.04]], color)


# Each suit: its parts (slot -> attachment) and the colour and shape slot its wardrobe picture takes.
SUITS = {
    "cap": {"head": dome(0.24, 0.2, "#D7263D", brim=0.0, visor=0.16)},
    "crown": {"head": poly([[-0.2, 0], [0.2, 0], [0.22, 0.2], [0.12, 0.1], [0, 0.24], [-0.12, 0.1], [-0.22, 0.2]], "#F5C518"),
              "hair": circle(0.035, "#D7263D", 0, 0.17)},
    "cylinder": {"head": poly([[-0.3, 0], [0.3, 0], [0.3, 0.04], [0.18, 0.04], [0.18, 0.36], [-0.18, 0.36], [-0.18, 0.04], [-0.3, 0.04]], "#22222A"),
                 "tie": bow_tie("#C0282D")},
    "helmet": {"head": dome(0.26, 0.2, "#F2B705", brim=0.06)},
    "pirate": {"head": poly([[-0.34, 0.02], [0.34, 0.02], [0.2, 0.12], [0.16, 0.26], [0, 0.2], [-0.16, 0.26], [-0.2, 0.12]], "#1F1F24"),
               "glasses": circle(0.055, "#111111", 0.085, 0.0), "hair": rect(0.08, 0.07, "#FFFFFF", 0.0, 0.15)},
    "santa": {"head": poly([[-0.26, 0], [0.26, 0], [0.16, 0.18], [0.02, 0.3], [-0.2, 0.34], [-0.1, 0.18]], "#D7263D"),
              "hair": circle(0.06, "#FFFFFF", -0.22, 0.33), "beard": beard("#F4F4F4", 0.2)},
    "diadem": {"head": poly([[-0.22, 0], [0.22, 0], [0.2, 0.05], [0.05, 0.07], [0, 0.16], [-0.05, 0.07], [-0.2, 0.05]], "#B8C7D9"),
               "hair": circle(0.03, "#3FA7D6", 0, 0.09)},
    "egypt": {"head": poly([[-0.3, -0.28], [-0.26, 0.1], [-0.12, 0.2], [0.12, 0.2], [0.26, 0.1], [0.22, -0.02], [0.2, 0.04], [-0.18, 0.04], [-0.16, -0.28]], "#2F5DA8"),
              "hair": rect(0.4, 0.04, "#F5C518", 0, 0.08), "beard": rect(0.05, 0.12, "#3B2A1A", 0.0, -0.07)},
    "hood": {"head": poly([[-0.34, -0.3], [-0.34, 0.06], [-0.2, 0.22], [0.0, 0.26], [0.18, 0.2], [0.28, 0.06], [0.2, 0.0], [-0.22, 0.0], [-0.22, -0.3]], "#2E7D32")},
    "viking": {"head": dome(0.24, 0.18, "#9AA5B1"), "ears1": horn(-1, "#F1E3C6"), "ears2": horn(1, "#F1E3C6"),
               "beard": beard("#A0461A", 0.18)},
    "cat": {"ears1": ear(-1, "#7D7D7D"), "ears2": ear(1, "#7D7D7D"), "mustaches": mustache("#333333"),
            "tail": tail("#7D7D7D", 0.22)},
    "cook": {"head": poly([[-0.16, 0], [0.16, 0], [0.17, 0.16], [0.26, 0.24], [0.16, 0.34], [0.0, 0.3], [-0.16, 0.34], [-0.26, 0.24], [-0.17, 0.16]], "#FAFAFA")},
    "deer": {"ears1": poly([[-0.1, 0], [-0.14, 0], [-0.2, 0.18], [-0.3, 0.24], [-0.2, 0.28], [-0.14, 0.2], [-0.1, 0.3], [-0.06, 0.18]], "#8D5A2B"),
             "ears2": poly([[0.1, 0], [0.14, 0], [0.2, 0.18], [0.3, 0.24], [0.2, 0.28], [0.14, 0.2], [0.1, 0.3], [0.06, 0.18]], "#8D5A2B"),
             "tail": tail("#C8A27A", 0.08)},
    "earflaps": {"head": poly([[-0.3, -0.22], [-0.3, 0.06], [-0.2, 0.18], [0.2, 0.18], [0.3, 0.06], [0.3, -0.22], [0.22, -0.22], [0.2, 0.0], [-0.2, 0.0], [-0.22, -0.22]], "#6D4C41"),
                 "hair": rect(0.5, 0.06, "#BCAAA4", 0, 0.03)},
    "zembrolt": {"head": poly([[-0.24, 0], [0.24, 0], [0.24, 0.14], [-0.24, 0.14]], "#2F4F2F"),
                 "ears1": rect(0.08, 0.05, "#9E9E9E", -0.3, -0.16), "ears2": rect(0.08, 0.05, "#9E9E9E", 0.3, -0.16)},
    "knight": {"head": dome(0.28, 0.24, "#B0BEC5"), "hair": poly([[-0.02, 0.2], [0.02, 0.2], [-0.12, 0.42], [-0.2, 0.36]], "#C62828"),
               "glasses": rect(0.3, 0.03, "#37474F", 0.0, 0.0)},
    "police": {"head": poly([[-0.22, 0], [0.32, -0.02], [0.32, 0.02], [0.22, 0.04], [0.3, 0.16], [-0.26, 0.16], [-0.22, 0.04]], "#1A237E"),
               "hair": circle(0.035, "#F5C518", 0.02, 0.1), "tie": tie("#1A237E")},
    "sailor": {"head": poly([[-0.24, 0], [0.24, 0], [0.26, 0.06], [0.14, 0.12], [-0.14, 0.12], [-0.26, 0.06]], "#FAFAFA"),
               "hair": rect(0.36, 0.025, "#1565C0", 0, 0.04), "tie": bow_tie("#1565C0")},
    "water": {"glasses": poly([[-0.17, 0.07], [0.17, 0.07], [0.17, -0.06], [-0.17, -0.06]], "#4FC3F7CC"),
              "head": rect(0.5, 0.04, "#0277BD", 0, -0.2), "hair": rect(0.04, 0.3, "#FF7043", -0.24, -0.1)},
    "witch": {"head": poly([[-0.34, 0], [0.34, 0], [0.14, 0.05], [0.06, 0.32], [-0.12, 0.46], [-0.06, 0.3], [-0.14, 0.05]], "#5E35B1"),
              "hair": rect(0.28, 0.04, "#FDD835", 0, 0.06)},
    "crazy_hat": {"head": poly([[-0.3, 0], [0.3, 0], [0.2, 0.05], [0.28, 0.4], [-0.1, 0.44], [-0.18, 0.05]], "#00897B", ),
                  "hair": rect(0.4, 0.06, "#FF4081", 0.02, 0.1, 6)},
    "fly_helmet": {"head": dome(0.27, 0.2, "#795548"), "glasses": glasses_round("#90CAF9"),
                   "hair": rect(0.06, 0.22, "#5D4037", -0.22, -0.12)},
    "swars": {"head": dome(0.28, 0.24, "#ECEFF1", brim=0.02), "glasses": poly([[-0.17, 0.04], [0.17, 0.04], [0.1, -0.05], [-0.1, -0.05]], "#212121")},
    "ufo": {"ears1": poly([[-0.1, 0], [-0.07, 0], [-0.16, 0.22], [-0.19, 0.2]], "#7CB342"),
            "ears2": poly([[0.1, 0], [0.07, 0], [0.16, 0.22], [0.19, 0.2]], "#7CB342"),
            "hair": circle(0.045, "#C6FF00", 0, 0.2)},
    "ufo2": {"head": poly([[-0.34, 0.04], [-0.14, 0.12], [-0.08, 0.22], [0.08, 0.22], [0.14, 0.12], [0.34, 0.04], [0.14, -0.01], [-0.14, -0.01]], "#90A4AE"),
             "hair": circle(0.03, "#FFEB3B", 0.0, 0.08)},
    "ufo3": {"head": circle(0.44, "#B3E5FC55", 0.1, -0.2), "hair": rect(0.3, 0.03, "#546E7A", 0.1, 0.22)},
    "update1": {"head": dome(0.24, 0.2, "#EF6C00"), "hair": circle(0.06, "#FFE0B2", 0, 0.22)},
    "update2": {"head": poly([[-0.2, 0.02], [0, 0.1], [0.2, 0.02], [0.2, 0.2], [0, 0.12], [-0.2, 0.2]], "#EC407A")},
    "update3": {"head": poly([[0, 0], [0.08, 0.08], [0.18, 0.06], [0.12, 0.16], [0.16, 0.26], [0.04, 0.2], [-0.06, 0.28], [-0.06, 0.16], [-0.16, 0.1], [-0.04, 0.06]], "#FFD54F")},
    "update4": {"head": rect(0.5, 0.07, "#43A047", 0, 0.0), "hair": circle(0.05, "#43A047", 0.22, 0.02)},
    "update5": {"head": poly([[-0.18, 0], [0.18, 0], [0.0, 0.36]], "#AB47BC"), "hair": circle(0.04, "#FFF176", 0, 0.36)},
}


def picture(name, parts):
    """The wardrobe picture: the suit's biggest part as one shape sprite."""
    for slot in ("head", "ears1", "glasses", "tail"):
        if slot in parts:
            a = parts[slot]
            break
    color = a["color"]
    if a["type"] == "polygon":
        pts = a["points"]
        if slot == "ears1":
            pts = pts + [[-x, y] for x, y in reversed(pts)]
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        w, h = max(xs) - min(xs), max(ys) - min(ys)
        k = 160 / max(w, h)
        pix = [[round((x - min(xs)) * k + 8, 1), round((y - min(ys)) * k + 8, 1)] for x, y in pts]
        return {"shape": "polygon", "size": [round(w * k + 16), round(h * k + 16)], "points": pix, "fill": color[:7],
                "outline": "#00000055", "outlineWidth": 4}
    if a["type"] == "circle":
        return {"shape": "circle", "radius": 80, "fill": color[:7], "outline": "#00000055", "outlineWidth": 4}
    w, h = a["width"], a["height"]
    k = 160 / max(w, h)
    return {"shape": "roundedRectangle", "size": [round(w * k), max(24, round(h * k))], "cornerRadius": 10, "fill": color[:7]}


def main():
    with open(SKELETON) as f:
        data = json.load(f)
    ours = {s for s, _, _ in SLOTS}
    data["bones"] = [b for b in data["bones"] if b["name"] not in {b["name"] for b in BONES}] + BONES
    slots = [s for s in data["slots"] if s["name"] not in ours]
    back = [{"name": s, "bone": b, "attachment": placeholder(s)} for s, b, layer in SLOTS if layer == "back"]
    front = [{"name": s, "bone": b, "attachment": placeholder(s)} for s, b, layer in SLOTS if layer == "front"]
    fx = next(i for i, s in enumerate(slots) if s["name"] == "fx")
    data["slots"] = back + slots[:fx] + front + slots[fx:]
    skins = {"default": data["skins"]["default"]}
    for name in NAMES[1:]:
        skins[name] = {slot: {placeholder(slot): att} for slot, att in SUITS[name].items()}
    data["skins"] = skins
    with open(SKELETON, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")

    os.makedirs(SPRITES, exist_ok=True)
    market = []
    for value, name in enumerate(NAMES):
        parts = SUITS.get(name, {})
        suit = {"suitName": name}
        for slot in ("head", "glasses", "beard", "mustaches", "tie", "ears1", "ears2", "tail", "hair"):
            suit[slot] = {"slot": slot, "attachment": placeholder(slot) if slot in parts else ""}
        suit["skeletonDataAsset"] = "pellix"
        # No suit: an empty ring in the wheel.
        pic = picture(name, parts) if parts else {"shape": "circle", "radius": 70, "fill": "#FFFFFF22",
                                                  "outline": "#FFFFFF", "outlineWidth": 8}
        with open(os.path.join(SPRITES, name + ".json"), "w") as f:
            json.dump(pic, f)
            f.write("\n")
        suit["suitSprite"] = "suits/" + name
        market.append({"suit": suit, "videoPrice": 0 if value <= 10 else 2, "chapterUnlock": 0})
    doc = {"name": "PellixSuitsList", "components": [{"type": "PellixSuitsList", "marketSuits": market}]}
    with open(LIST, "w") as f:
        f.write('{\n  "name": "PellixSuitsList",\n  "components": [\n    {\n      "type": "PellixSuitsList",\n      "marketSuits": [\n')
        f.write(",\n".join("        " + json.dumps(m, ensure_ascii=False) for m in market))
        f.write("\n      ]\n    }\n  ]\n}\n")


if __name__ == "__main__":
    main()
