#!/usr/bin/env python3
"""Writes the ten digit templates of the digit tracing (assets/templates/0.json ... 9.json).

    python3 tools/digit_templates.py            # write the templates
    python3 tools/digit_templates.py --check    # only check that the written files are current

Each digit is drawn once below as its strokes in writing order (lines, arcs and Bezier
curves in canvas units, the digit's centre at the origin). From that the script builds
what the tracing mode reads by child index:

    template root "Digit{d}"          placed at the tracing area's centre
      child s: stroke s               PolygonCollider2D: a wide band around the whole stroke
        child c: checkpoint c         PolygonCollider2D: its part of the band
                                      Image: a dot of ink on the checkpoint (alpha 0)
          child 0: "Marker"           an arrow in the writing direction (scale 0)
          children "Ink"              the ink along its part of the stroke (alpha 0); the
                                      mode fades them with the checkpoint's own image
          children "Track"            the faint guide along its part of the stroke, drawn
                                      under every ink (a canvas of sort order 1)

The engine tests polygon paths even-odd, so every collider is written as pieces that do
not overlap. Checkpoints lie where only one part of the stroke passes (never on a crossing,
a cusp or the inside of a sharp corner), and the script proves by simulated tracing that a
finger following the stroke (on its line or off to either side) and a straight drag from
checkpoint to checkpoint both reach every checkpoint in order and touch no other. It fails
loudly when a digit does not meet that, so the geometry can be changed here and re-run.
Standard library only; the output is deterministic.
"""
import json
import math
import os
import sys

# --- sizes (canvas units) ----------------------------------------------------------------

TEMPLATE_CENTRE = (0.0, -250.0)  # where the digit sits on the 750 x 1334 canvas
BAND_HALF = 68.0        # half-width of a stroke's hit area (a band 136 wide)
CLEAR_HALF = 50.0       # a checkpoint keeps this far from the other parts of its stroke
POINT_HALF = 26.0       # a checkpoint's hit area runs this far along the stroke each way
FAR_GAP = 76.0          # parts of the stroke further along than this are "other parts"
SPACING = 84.0          # distance between checkpoints along the stroke
LAST_GAP = 64.0         # the last checkpoint before the end lies at least this far from it
SAMPLE_STEP = 4.0       # band pieces are this long
SMOOTH_TURN = 5.0       # pieces meeting at a smaller angle (degrees) join without a corner
INK_WIDTH = 50.0
TRACK_WIDTH = 64.0
BAR_PIECE = 24.0        # ink and guide follow curves in pieces of at most this length
MARKER_SIZE = 48.0
BAR_OVERLAP = 3.0       # each piece reaches this far into its neighbours, closing the outer side of curves
# Ink and guide are plain bars (UI/white) with round dots (UI/dot_off, a light grey disc that
# darkens its tint to these same colours) at the ends and corners of a stroke. The ink is
# transparent until reached.
BAR_SPRITE = "UI/white"
DOT_SPRITE = "UI/dot_off"
INK_COLOR = "#D6583200"
INK_DOT_TINT = "#FC653700"
TRACK_COLOR = "#D9DFE6"
TRACK_DOT_TINT = "#FFFFFF"
MARKER_COLOR = "#FFFFFF"  # the arrow sprite keeps its own orange and white rim
ARROW_SPRITE = "UI/trace_arrow"  # an arrow with a shaft: its direction reads at every angle
DISC_SIDES = 24
AREA_EPS = 0.5
# Tracing simulation.
SIDE_OFFSET = 0.45 * BAND_HALF
DRAG_START = 12.0       # the engine starts a drag after 10 pixels of movement
PROBE_SHIFT = 0.37      # simulated points keep off the seams between band pieces

# --- vectors -----------------------------------------------------------------------------


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def length(a):
    return math.hypot(a[0], a[1])


def unit(a):
    n = length(a)
    return (a[0] / n, a[1] / n)


def left_normal(t):
    return (-t[1], t[0])


def rotate(v, degrees):
    r = math.radians(degrees)
    c, s = math.cos(r), math.sin(r)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def angle_of(v):
    return math.degrees(math.atan2(v[1], v[0]))


# --- path pieces -------------------------------------------------------------------------


class Line:
    def __init__(self, p0, p1):
        self.p0, self.p1 = p0, p1

    def point(self, t):
        return add(self.p0, mul(sub(self.p1, self.p0), t))


class Arc:
    """An elliptic arc around `centre`; angles in degrees, a1 < a0 runs clockwise."""

    def __init__(self, centre, rx, ry, a0, a1):
        self.centre, self.rx, self.ry, self.a0, self.a1 = centre, rx, ry, a0, a1

    def point(self, t):
        a = math.radians(self.a0 + (self.a1 - self.a0) * t)
        return (self.centre[0] + self.rx * math.cos(a), self.centre[1] + self.ry * math.sin(a))


def circle(centre, r, a0, a1):
    return Arc(centre, r, r, a0, a1)


class Bezier:
    def __init__(self, p0, p1, p2, p3):
        self.p = (p0, p1, p2, p3)

    def point(self, t):
        u = 1 - t
        p0, p1, p2, p3 = self.p
        return (u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1])


def bezier_between(p0, t0, p3, t3, k0, k3):
    """A cubic from p0 leaving in direction t0 to p3 arriving in direction t3."""
    return Bezier(p0, add(p0, mul(unit(t0), k0)), sub(p3, mul(unit(t3), k3)), p3)


def arc_point(centre, rx, ry, a):
    r = math.radians(a)
    return (centre[0] + rx * math.cos(r), centre[1] + ry * math.sin(r))


def arc_tangent(rx, ry, a, clockwise):
    r = math.radians(a)
    t = (-rx * math.sin(r), ry * math.cos(r))
    return mul(t, -1) if clockwise else t


# --- the ten digits: strokes in writing order --------------------------------------------


def digit_pieces(d):
    if d == 0:
        return [[Arc((0, 0), 155, 275, 90, 90 + 322)]]
    if d == 1:
        return [[Line((0, 275), (0, -280))]]
    if d == 2:
        top = circle((0, 140), 140, 160, -45)
        bend = top.point(1)
        return [[top, Line(bend, (-160, -280)), Line((-160, -280), (168, -280))]]
    if d == 3:
        # Two bowls meeting at a point left of the middle, where the pen turns back.
        top_c, top_r = (0, 155), 118
        top = circle(top_c, top_r, 152, -20)
        cusp = (-25, 22)
        into_cusp = bezier_between(top.point(1), arc_tangent(top_r, top_r, -20, True), cusp, (-0.94, -0.34), 50, 50)
        low_c, low_r = (0, -125), 160
        out_of_cusp = bezier_between(cusp, (0.94, -0.34), arc_point(low_c, low_r, low_r, 45),
                                     arc_tangent(low_r, low_r, 45, True), 60, 50)
        return [[top, into_cusp, out_of_cusp, circle(low_c, low_r, 45, -150)]]
    if d == 4:
        return [[Line((50, 275), (-165, -95)), Line((-165, -95), (172, -95))],
                [Line((95, 232), (95, -280))]]
    if d == 5:
        belly_centre, belly_r = (0, -115), 165
        belly_start = arc_point(belly_centre, belly_r, belly_r, 112)
        return [[Line((-110, 275), (-128, 40)), Line((-128, 40), belly_start),
                 circle(belly_centre, belly_r, 112, -150)],
                [Line((-110, 275), (152, 275))]]
    if d == 6:
        loop_centre, loop_r = (5, -135), 145
        loop_start = arc_point(loop_centre, loop_r, loop_r, 180)
        return [[Bezier((105, 270), (10, 255), (-150, 120), loop_start),
                 circle(loop_centre, loop_r, 180, 180 + 290)]]
    if d == 7:
        return [[Line((-165, 270), (165, 270)), Line((165, 270), (-22, -280))]]
    if d == 8:
        up_c, up_r = (0, 140), 115
        lo_c, lo_r = (0, -130), 145
        upper = circle(up_c, up_r, 45, 215)
        down_cross = bezier_between(arc_point(up_c, up_r, up_r, 215), arc_tangent(up_r, up_r, 215, False),
                                    arc_point(lo_c, lo_r, lo_r, 65), arc_tangent(lo_r, lo_r, 65, True), 70, 70)
        lower = circle(lo_c, lo_r, 65, 65 - 310)
        up_cross = bezier_between(arc_point(lo_c, lo_r, lo_r, 115), arc_tangent(lo_r, lo_r, 115, True),
                                  arc_point(up_c, up_r, up_r, -35), arc_tangent(up_r, up_r, -35, False), 70, 70)
        close = circle(up_c, up_r, -35, 5)
        return [[upper, down_cross, lower, up_cross, close]]
    if d == 9:
        loop_c, loop_r = (0, 130), 125
        loop = circle(loop_c, loop_r, 35, 350)
        return [[loop, Line(loop.point(1), (116, -280))]]
    raise ValueError(d)


# --- sampling ----------------------------------------------------------------------------


class Stroke:
    """A stroke sampled every SAMPLE_STEP along its length."""

    def __init__(self, pieces):
        self.pieces = pieces
        self.samples = []  # (s, point, tangent, piece)
        self.joints = []   # (s, point, tangent before, tangent after)
        s0 = 0.0
        for index, piece in enumerate(pieces):
            fine = [piece.point(i / 4000) for i in range(4001)]
            cum = [0.0]
            for a, b in zip(fine, fine[1:]):
                cum.append(cum[-1] + length(sub(b, a)))
            total = cum[-1]
            count = max(1, int(math.ceil(total / SAMPLE_STEP)))
            piece_samples = []
            j = 0
            for k in range(count + 1):
                target = total * k / count
                while j < len(cum) - 2 and cum[j + 1] < target:
                    j += 1
                span = cum[j + 1] - cum[j]
                f = 0 if span == 0 else (target - cum[j]) / span
                p = add(fine[j], mul(sub(fine[j + 1], fine[j]), f))
                lo, hi = max(0, j - 2), min(len(fine) - 1, j + 3)
                t = unit(sub(fine[hi], fine[lo]))
                piece_samples.append((s0 + target, p, t, index))
            if index > 0:
                before = self.samples[-1]
                first = piece_samples[0]
                if length(sub(before[1], first[1])) > 1.0:
                    raise ValueError("pieces %d and %d do not meet" % (index - 1, index))
                turn = abs((angle_of(first[2]) - angle_of(before[2]) + 540) % 360 - 180)
                corner = turn > SMOOTH_TURN
                if not corner:
                    # A smooth joint: both pieces share one edge there, so the band has no seam.
                    t = unit(add(before[2], first[2]))
                    self.samples[-1] = (before[0], before[1], t, before[3])
                    piece_samples[0] = (first[0], before[1], t, first[3])
                self.joints.append((s0, before[1], before[2], first[2], corner))
            self.samples.extend(piece_samples)
            s0 += total
        self.length = s0

    def at(self, s):
        """Point and tangent at arc length s (on the piece that starts there at a joint)."""
        s = min(max(s, 0.0), self.length)
        best = None
        for i in range(len(self.samples) - 1):
            a, b = self.samples[i], self.samples[i + 1]
            if a[3] != b[3]:
                continue
            if a[0] <= s <= b[0]:
                f = 0 if b[0] == a[0] else (s - a[0]) / (b[0] - a[0])
                best = (add(a[1], mul(sub(b[1], a[1]), f)), unit(add(mul(a[2], 1 - f), mul(b[2], f))))
                if s < b[0]:
                    return best
        return best

    def corners(self):
        return [j for j in self.joints if j[4]]

    def corners_between(self, s_lo, s_hi):
        return [j for j in self.corners() if s_lo < j[0] < s_hi]


# --- convex polygons ---------------------------------------------------------------------


def area(poly):
    return 0.5 * sum(cross(poly[i], poly[(i + 1) % len(poly)]) for i in range(len(poly)))


def ccw(poly):
    return poly if area(poly) >= 0 else list(reversed(poly))


def clip(poly, a, b, keep_left):
    """The part of a convex polygon on one side of the line a -> b."""
    out = []
    n = len(poly)
    d = sub(b, a)

    def side(p):
        v = cross(d, sub(p, a))
        return v if keep_left else -v

    for i in range(n):
        p, q = poly[i], poly[(i + 1) % n]
        sp, sq = side(p), side(q)
        if sp >= 0:
            out.append(p)
        if (sp >= 0) != (sq >= 0):
            f = sp / (sp - sq)
            out.append(add(p, mul(sub(q, p), f)))
    # Drop repeated corners (zero-length edges).
    deduped = []
    for v in out:
        if not deduped or length(sub(v, deduped[-1])) > 1e-9:
            deduped.append(v)
    if len(deduped) > 1 and length(sub(deduped[0], deduped[-1])) <= 1e-9:
        deduped.pop()
    return deduped


def bbox(poly):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    return (min(xs), min(ys), max(xs), max(ys))


def boxes_meet(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def convex_overlap(p, q):
    for poly in (p, q):
        n = len(poly)
        for i in range(n):
            axis = left_normal(sub(poly[(i + 1) % n], poly[i]))
            if length(axis) < 1e-9:
                continue
            axis = unit(axis)
            pa = [dot(axis, v) for v in p]
            qa = [dot(axis, v) for v in q]
            if max(pa) <= min(qa) + 1e-6 or max(qa) <= min(pa) + 1e-6:
                return False
    return True


def overlap_area(p, q):
    rest = p
    n = len(q)
    for i in range(n):
        rest = clip(rest, q[i], q[(i + 1) % n], keep_left=True)
        if len(rest) < 3:
            return 0.0
    return area(rest)


def subtract(p, q):
    """p minus q, both convex and counter-clockwise: disjoint convex pieces."""
    if not boxes_meet(bbox(p), bbox(q)) or not convex_overlap(p, q):
        return [p]
    pieces = []
    rest = p
    n = len(q)
    for i in range(n):
        a, b = q[i], q[(i + 1) % n]
        outside = clip(rest, a, b, keep_left=False)
        if len(outside) >= 3 and area(outside) > AREA_EPS:
            pieces.append(outside)
        rest = clip(rest, a, b, keep_left=True)
        if len(rest) < 3 or area(rest) <= AREA_EPS:
            break
    return pieces


def subtract_all(frags, cutters):
    for q in cutters:
        qb = bbox(q)
        out = []
        for f in frags:
            out.extend(subtract(f, q) if boxes_meet(bbox(f), qb) else [f])
        frags = out
        if not frags:
            break
    return frags


def disc(centre, r):
    return [add(centre, rotate((r, 0), 360.0 * i / DISC_SIDES)) for i in range(DISC_SIDES)]


def inside(poly, p):
    """Even-odd point test, the same rule as the engine's PolygonCollider2D."""
    result = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        a, b = poly[i], poly[j]
        if (a[1] > p[1]) != (b[1] > p[1]) and p[0] < (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]) + a[0]:
            result = not result
        j = i
    return result


def in_paths(paths, p):
    return sum(1 for poly in paths if inside(poly, p)) % 2 == 1


# --- bands and hit areas -----------------------------------------------------------------


class Primitive:
    def __init__(self, poly, s_lo, s_hi, kind):
        self.poly = ccw(poly)
        self.s_lo, self.s_hi, self.kind = s_lo, s_hi, kind


def band_primitives(stroke, half):
    cache = stroke.__dict__.setdefault("band_cache", {})
    if half not in cache:
        cache[half] = make_band_primitives(stroke, half)
    return cache[half]


def make_band_primitives(stroke, half):
    prims = []
    start = stroke.samples[0]
    prims.append(Primitive(disc(start[1], half), 0.0, 0.0, "end"))
    for a, b in zip(stroke.samples, stroke.samples[1:]):
        if a[3] != b[3]:
            continue
        na, nb = left_normal(a[2]), left_normal(b[2])
        quad = [add(a[1], mul(na, -half)), add(b[1], mul(nb, -half)), add(b[1], mul(nb, half)),
                add(a[1], mul(na, half))]
        prims.append(Primitive(quad, a[0], b[0], "quad"))
    for s, p, _, _, _ in stroke.corners():
        prims.append(Primitive(disc(p, half), s, s, "joint"))
    end = stroke.samples[-1]
    prims.append(Primitive(disc(end[1], half), stroke.length, stroke.length, "end"))
    # Band pieces first, so they stay whole and join into long strips; the discs fill in round them.
    prims.sort(key=lambda q: (q.kind != "quad", q.s_lo))
    return prims


def disjoint(polys):
    """The union of convex polygons as disjoint convex pieces."""
    out = []
    for poly in polys:
        frags = [poly]
        pb = bbox(poly)
        for q in out:
            if not boxes_meet(pb, bbox(q)):
                continue
            nxt = []
            for f in frags:
                nxt.extend(subtract(f, q))
            frags = nxt
            if not frags:
                break
        out.extend(frags)
    return out


def merge_strips(pieces):
    """Joins runs of pieces that share an edge exactly (uncut band quads) into one polygon."""
    merged = []
    run = []

    def flush():
        if not run:
            return
        if len(run) == 1:
            merged.append(run[0])
        else:
            lower = [q[0] for q in run] + [run[-1][1]]
            upper = [run[-1][2]] + [q[3] for q in reversed(run)]
            merged.append(lower + upper)
        run.clear()

    for poly in pieces:
        if len(poly) == 4 and run and run[-1][1] == poly[0] and run[-1][2] == poly[3]:
            run.append(poly)
        else:
            flush()
            if len(poly) == 4:
                run.append(poly)
            else:
                merged.append(poly)
    flush()
    return merged


def stroke_band(stroke):
    return merge_strips(disjoint([p.poly for p in band_primitives(stroke, BAND_HALF)]))


def far_cutters(stroke, s_c):
    return [p.poly for p in band_primitives(stroke, CLEAR_HALF)
            if p.s_hi < s_c - FAR_GAP or p.s_lo > s_c + FAR_GAP]


def point_region(stroke, s_c, earlier):
    window = []
    for p in band_primitives(stroke, BAND_HALF):
        if p.kind == "joint":
            continue
        mid = 0.5 * (p.s_lo + p.s_hi)
        if s_c - POINT_HALF <= mid <= s_c + POINT_HALF:
            window.append(p.poly)
    frags = disjoint(window)
    frags = subtract_all(frags, far_cutters(stroke, s_c))
    for region in earlier:
        frags = subtract_all(frags, region)
    return frags


def drop_straight_corners(poly, tolerance=1e-6):
    """Leaves out corners that lie on the line between their neighbours."""
    out = list(poly)
    changed = True
    while changed and len(out) > 3:
        changed = False
        i = 0
        while i < len(out) and len(out) > 3:
            a, p, b = out[i - 1], out[i], out[(i + 1) % len(out)]
            ab = sub(b, a)
            if length(ab) > 0 and abs(cross(unit(ab), sub(p, a))) <= tolerance and 0 <= dot(sub(p, a), ab) <= dot(ab, ab):
                del out[i]
                changed = True
            else:
                i += 1
    return out


def r2(v):
    return round(v, 2) + 0.0


def rounded(polys):
    """Polygons as the template file holds them (0.01 units), so checks see what the app sees."""
    return [[(r2(v[0]), r2(v[1])) for v in drop_straight_corners(poly)] for poly in polys]


def region_holds(region, stroke, s_c):
    # Probes stay off the exact seams between band pieces.
    probes = []
    for ds in (-6.0, 0.0, 6.0):
        s = min(max(s_c + ds + PROBE_SHIFT, PROBE_SHIFT), stroke.length - PROBE_SHIFT)
        p, t = stroke.at(s)
        n = left_normal(t)
        probes += [p, add(p, mul(n, SIDE_OFFSET)), add(p, mul(n, -SIDE_OFFSET))]
    region = rounded(region)
    return bool(region) and all(in_paths(region, q) for q in probes)


def place_points(stroke):
    """Checkpoint positions along the stroke and their hit areas."""
    positions, regions = [], []

    def take(s):
        region = point_region(stroke, s, regions)
        if not region_holds(region, stroke, s):
            return False
        positions.append(s)
        regions.append(region)
        return True

    if not take(0.0):
        raise ValueError("the start of the stroke is not clear of its other parts")
    while True:
        target = positions[-1] + SPACING
        if target > stroke.length - LAST_GAP:
            break
        s, found = target, False
        while s <= min(stroke.length - LAST_GAP, target + 2.5 * SPACING):
            if take(s):
                found = True
                break
            s += 2.0
        if not found:
            # A stretch with no clear place (a crossing, a cusp): try again beyond it.
            s = target + 2.5 * SPACING
            while s <= stroke.length - LAST_GAP and not take(s):
                s += 2.0
            if s > stroke.length - LAST_GAP:
                break
    if not take(stroke.length):
        raise ValueError("the end of the stroke is not clear of its other parts")
    return positions, regions


# --- simulated tracing -------------------------------------------------------------------


class Tracer:
    """The tracing rule of the mode on one stroke: which checkpoint the star has reached."""

    def __init__(self, regions, first=0):
        self.regions = regions
        self.cleared = first

    def visit(self, p):
        k = self.cleared + 1
        if k < len(self.regions) and in_paths(self.regions[k], p):
            self.cleared = k
            return "reached"
        for i, region in enumerate(self.regions):
            if i in (self.cleared, self.cleared + 1):
                continue
            if in_paths(region, p):
                return "wrong %d (at %d)" % (i, self.cleared)
        return None


def offset_path(stroke, offset, step=1.0):
    """Points along the stroke moved sideways by `offset`, turning round corners."""
    points = []
    s = PROBE_SHIFT
    joints = list(stroke.joints)
    while s <= stroke.length:
        while joints and joints[0][0] <= s:
            _, p, before, after, _ = joints.pop(0)
            a0, a1 = angle_of(left_normal(before)), angle_of(left_normal(after))
            turn = (a1 - a0 + 540) % 360 - 180
            for i in range(1, 12):
                points.append(add(p, mul(rotate((1, 0), a0 + turn * i / 12), offset + PROBE_SHIFT)))
        p, t = stroke.at(s)
        points.append(add(p, mul(left_normal(t), offset + PROBE_SHIFT)))
        s += step
    return points


def check_stroke(name, stroke, band, positions, regions):
    problems = []
    # Checkpoints never share ground.
    for i in range(len(regions)):
        for j in range(i + 1, len(regions)):
            for a in regions[i]:
                for b in regions[j]:
                    if boxes_meet(bbox(a), bbox(b)) and overlap_area(a, b) > 1.0:
                        problems.append("%s: checkpoints %d and %d overlap" % (name, i, j))
    # A finger along the stroke, on its line and off to either side.
    for offset in (0.0, SIDE_OFFSET, -SIDE_OFFSET):
        path = offset_path(stroke, offset)
        tracer = Tracer(regions)
        begun = False
        off_band = 0
        for p in path:
            # A seam between band pieces may miss a single point: the star then waits a frame.
            off_band = 0 if in_paths(band, p) else off_band + 1
            if off_band > 2:
                problems.append("%s: offset %.0f leaves the band at (%.0f, %.0f)" % (name, offset, p[0], p[1]))
                break
            if not begun:
                if length(sub(p, path[0])) >= DRAG_START:
                    begun = True
                    if not in_paths(regions[0], p):
                        problems.append("%s: offset %.0f begins off the start" % (name, offset))
                        break
                else:
                    continue
            result = tracer.visit(p)
            if result and result != "reached":
                problems.append("%s: offset %.0f touches %s" % (name, offset, result))
                break
        if tracer.cleared != len(regions) - 1 and not problems:
            problems.append("%s: offset %.0f reaches only checkpoint %d of %d" %
                            (name, offset, tracer.cleared, len(regions) - 1))
    # Straight drags from checkpoint to checkpoint, each begun on the one reached last.
    centres = [stroke.at(s)[0] for s in positions]
    for c in range(len(centres) - 1):
        a, b = centres[c], centres[c + 1]
        steps = max(2, int(length(sub(b, a))))
        tracer = Tracer(regions, c)
        begun = False
        off_band = 0
        for k in range(1, steps + 1):
            p = add(a, mul(sub(b, a), (k - 1 + PROBE_SHIFT) / steps))
            if not begun:
                if length(sub(p, a)) >= DRAG_START:
                    begun = True
                    if not in_paths(regions[c], p):
                        problems.append("%s: a drag from checkpoint %d begins off it" % (name, c))
                        break
                else:
                    continue
            off_band = 0 if in_paths(band, p) else off_band + 1
            if off_band > 2:
                problems.append("%s: the drag %d -> %d leaves the band" % (name, c, c + 1))
                break
            result = tracer.visit(p)
            if result and result != "reached":
                problems.append("%s: the drag %d -> %d touches %s" % (name, c, c + 1, result))
                break
        if tracer.cleared != c + 1 and not problems:
            problems.append("%s: the drag %d -> %d does not reach %d" % (name, c, c + 1, c + 1))
    return problems


# --- template objects --------------------------------------------------------------------


def r1(v):
    return round(v, 1) + 0.0


def bar_fields(a, b, width, origin):
    """Fields of a bar from a to b, for an object placed relative to `origin`."""
    mid = mul(add(a, b), 0.5)
    return {
        "position": [r1(mid[0] - origin[0]), r1(mid[1] - origin[1])],
        "rotation": r1(angle_of(sub(b, a))),
        "size": [r1(length(sub(b, a)) + width), r1(width)],
    }


def local_paths(polys, origin):
    return [[[r2(v[0] - origin[0]), r2(v[1] - origin[1])] for v in poly] for poly in polys]


def part_bounds(stroke, positions):
    """Where each checkpoint's part of the stroke (its ink and guide) starts and ends: half
    way to its neighbours, or at a corner between them."""
    bounds = []
    for c in range(len(positions) - 1):
        corners = stroke.corners_between(positions[c], positions[c + 1])
        bounds.append(corners[0][0] if corners else 0.5 * (positions[c] + positions[c + 1]))
    return [0.0] + bounds + [stroke.length]


def bar_image(color):
    return {"type": "Image", "sprite": BAR_SPRITE, "color": color, "raycastTarget": False}


def dot_image(tint):
    return {"type": "Image", "sprite": DOT_SPRITE, "color": tint, "raycastTarget": False}


def bars_along(stroke, s_lo, s_hi, width, origin, name, bar, dot, extra=()):
    """The stroke from s_lo to s_hi as short bars that follow its curves, with a round dot
    at a start, an end or a corner of the stroke that lies in it."""
    pieces = []
    cuts = [s_lo] + [j[0] for j in stroke.corners_between(s_lo, s_hi)] + [s_hi]
    for lo, hi in zip(cuts, cuts[1:]):
        count = max(1, int(math.ceil((hi - lo) / BAR_PIECE)))
        for k in range(count):
            a = stroke.at(lo + (hi - lo) * k / count)[0]
            b = stroke.at(lo + (hi - lo) * (k + 1) / count)[0]
            if length(sub(b, a)) < 0.5:
                continue
            d = unit(sub(b, a))
            piece = {"name": name}
            piece.update(bar_fields(sub(a, mul(d, BAR_OVERLAP)), add(b, mul(d, BAR_OVERLAP)), 0.0, origin))
            piece["size"][1] = r1(width)
            piece["components"] = list(extra) + [bar]
            pieces.append(piece)
    dots = [0.0] if s_lo == 0.0 else []
    dots += [j[0] for j in stroke.corners() if s_lo <= j[0] < s_hi and j[0] > 0.0]
    if s_hi == stroke.length:
        dots.append(stroke.length)
    for s in dots:
        p = stroke.at(s)[0]
        pieces.append({"name": name, "position": [r1(p[0] - origin[0]), r1(p[1] - origin[1])],
                       "size": [r1(width), r1(width)], "components": list(extra) + [dot]})
    return pieces


def checkpoint_object(stroke, c, s_c, bounds, region):
    centre, tangent = stroke.at(s_c)
    marker = {"name": "Marker", "rotation": r1(angle_of(tangent)), "size": [MARKER_SIZE, MARKER_SIZE], "scale": 0,
              "components": [{"type": "Image", "sprite": ARROW_SPRITE, "color": MARKER_COLOR, "raycastTarget": False}]}
    ink = bars_along(stroke, bounds[c], bounds[c + 1], INK_WIDTH, centre, "Ink", bar_image(INK_COLOR),
                     dot_image(INK_DOT_TINT))
    track = bars_along(stroke, bounds[c], bounds[c + 1], TRACK_WIDTH, centre, "Track", bar_image(TRACK_COLOR),
                       dot_image(TRACK_DOT_TINT), extra=[{"type": "Canvas", "sortOrder": 1}])
    return {
        "name": "Point%d" % (c + 1),
        "position": [r1(centre[0]), r1(centre[1])],
        "size": [INK_WIDTH, INK_WIDTH],
        "components": [dot_image(INK_DOT_TINT), {"type": "PolygonCollider2D", "paths": local_paths(region, centre)}],
        "children": [marker] + ink + track,
    }


def build_digit(d):
    strokes_json = []
    problems = []
    for index, pieces in enumerate(digit_pieces(d)):
        name = "digit %d stroke %d" % (d, index + 1)
        stroke = Stroke(pieces)
        band = stroke_band(stroke)
        positions, regions = place_points(stroke)
        band = rounded(band)
        regions = [rounded(merge_strips(region)) for region in regions]
        problems += check_stroke(name, stroke, band, positions, regions)
        bounds = part_bounds(stroke, positions)
        strokes_json.append({
            "name": "Stroke%d" % (index + 1),
            "components": [{"type": "PolygonCollider2D", "paths": local_paths(band, (0, 0))}],
            "children": [checkpoint_object(stroke, c, s, bounds, regions[c]) for c, s in enumerate(positions)],
        })
        print("digit %d stroke %d: length %.0f, %d checkpoints, %d band pieces" %
              (d, index + 1, stroke.length, len(positions), len(band)), file=sys.stderr)
    root = {"name": "Digit%d" % d, "position": [TEMPLATE_CENTRE[0], TEMPLATE_CENTRE[1]], "children": strokes_json}
    return {"root": root}, problems


# --- output ------------------------------------------------------------------------------


def is_scalar_list(value):
    return isinstance(value, list) and all(not isinstance(v, (dict, list)) for v in value)


def is_flat(value):
    """Lists of numbers and lists of points are written on one line."""
    return isinstance(value, list) and all(not isinstance(v, (dict, list)) or is_scalar_list(v) for v in value)


def write_json(value, indent=0):
    pad = "  " * indent
    if isinstance(value, dict):
        items = ["%s  %s: %s" % (pad, json.dumps(k), write_json(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and not is_flat(value):
        items = ["%s  %s" % (pad, write_json(v, indent + 1)) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def main(argv):
    check_only = "--check" in argv
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = os.path.join(root, "assets", "templates")
    all_problems = []
    stale = []
    for d in range(10):
        template, problems = build_digit(d)
        all_problems += problems
        text = write_json(template) + "\n"
        path = os.path.join(out_dir, "%d.json" % d)
        if check_only:
            current = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
            if current != text:
                stale.append(path)
        elif not problems:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for problem in all_problems:
        print("problem: " + problem, file=sys.stderr)
    for path in stale:
        print("out of date: " + path, file=sys.stderr)
    return 1 if all_problems or stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
