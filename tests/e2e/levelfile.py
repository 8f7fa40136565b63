# levelfile.py: the one reader of the level file's layout for the end-to-end tests. A level file is
# a run of values, each followed by "," or a line end; its sections, in order: 2000 quads (a used
# flag, then 26 values when used), 500 barriers (a type, then 12 corner values when 0 or more), 500
# objects (a model, then 13 values when 0 or more), 200 navigation points (10 links, x, y, z, type),
# the sky box (a flag, then 200 model quads of 27 values and 5 of placement when set), the texture
# set (a flag, then its name when set) and the model table (200 of a flag, then a path when set).
#
#   levelfile.py summary LEVEL          what the level holds, a fact a line:
#                                       quads N | barrier TYPE | object MODEL KIND SUBTYPE AMOUNT X Y Z |
#                                       navpt I X Y Z TYPE LINKS... | skybox 0|1 | textures 0|1 [NAME] | models N
#   levelfile.py shifted LEVEL DX [I..] the file's text with DX added to the x of every quad, barrier,
#                                       object and navigation point in use but the points named
#   levelfile.py turn LEVEL SLOT        the turn angle of object SLOT
#   levelfile.py added-barriers OLD NEW how many barriers NEW has that OLD lacks, and the box their
#                                       corners span: "N xmin xmax ymin ymax zmin zmax"
#   levelfile.py fill-quads LEVEL N     the file's text with every free quad slot but the last N taken
#                                       by a copy of its first quad
#   levelfile.py quads LEVEL            the quads section as it stands in the file
#   levelfile.py faces LEVEL ROOT       what an export of the level holds: the faces of its .obj (the
#                                       level's quads, each object's model quads, the sky box's quads)
#                                       and the triangles of its .glb (each model's quads once, two
#                                       triangles a quad); models are read under ROOT
import os
import re
import sys


class Level:
    """The values of a level file with where each entry's values start."""

    def __init__(self, path):
        self.text = open(path).read()
        # Each value with the separator after it, so the text can be written back as it stood.
        self.pieces = re.findall(r'[^,\n]*[,\n]|[^,\n]+$', self.text)
        self.values = [p.rstrip(',\n') for p in self.pieces]
        at = 0
        self.quads = []  # where each used quad's 26 values start
        for _ in range(2000):
            at += 1
            if self.values[at - 1] == '1':
                self.quads.append(at)
                at += 26
        self.quads_end = at
        self.barriers = []  # (type, where its 12 corner values start)
        for _ in range(500):
            kind = int(self.values[at])
            at += 1
            if kind >= 0:
                self.barriers.append((kind, at))
                at += 12
        self.objects = {}  # slot -> where its 13 values after the model start (the model before it)
        for slot in range(500):
            model = int(self.values[at])
            at += 1
            if model >= 0:
                self.objects[slot] = at
                at += 13
        self.navpts = []  # where each point's 14 values start
        for _ in range(200):
            self.navpts.append(at)
            at += 14
        self.skybox = self.values[at] == '1'
        at += 1
        self.skyquads = 0
        if self.skybox:
            for _ in range(200):
                self.skyquads += self.values[at + 20] == '1'
                at += 27
            at += 5
        self.textureset = None
        if self.values[at] == '1':
            self.textureset = self.values[at + 1]
            at += 1
        at += 1
        self.models = {}
        for slot in range(200):
            if self.values[at] == '1':
                self.models[slot] = self.values[at + 1]
                at += 1
            at += 1

    def value(self, at):
        return self.values[at]

    def object_values(self, slot):
        at = self.objects[slot]
        return [self.values[at - 1]] + self.values[at:at + 13]

    def barrier_corners(self, at):
        return tuple(float(v) for v in self.values[at:at + 12])


def summary(level):
    lines = ['quads %d' % len(level.quads)]
    lines += ['barrier %d' % kind for kind, _ in level.barriers]
    for slot in sorted(level.objects):
        v = level.object_values(slot)
        lines.append('object ' + ' '.join([v[0], v[1], v[2], v[4], v[8], v[9], v[10]]))
    for i, at in enumerate(level.navpts):
        v = level.values[at:at + 14]
        links = [l for l in v[:10] if int(l) >= 0]
        if int(v[13]) >= 0 or links:
            lines.append(' '.join(['navpt', str(i), v[10], v[11], v[12], v[13]] + links))
    lines.append('skybox %d' % level.skybox)
    lines.append('textures 1 ' + level.textureset if level.textureset is not None else 'textures 0')
    lines.append('models %d' % len(level.models))
    return '\n'.join(lines)


def shifted(level, dx, staying):
    pieces = list(level.pieces)

    def shift(at):
        value, sep = pieces[at][:-1], pieces[at][-1]
        pieces[at] = '%g' % (float(value) + dx) + sep

    for at in level.quads:
        for corner in range(4):
            shift(at + 5 * corner)
    for _, at in level.barriers:
        for corner in range(4):
            shift(at + 3 * corner)
    for at in level.objects.values():
        shift(at + 7)
    for i, at in enumerate(level.navpts):
        if int(level.values[at + 13]) >= 0 and i not in staying:
            shift(at + 10)
    return ''.join(pieces)


def fill_quads(level, leave_free):
    first = level.quads[0] - 1  # the first used quad's flag
    copy = ''.join(level.pieces[first:first + 27])
    out, at, free = [], 0, 2000 - len(level.quads)
    for _ in range(2000):
        if level.values[at] == '1':
            out.append(''.join(level.pieces[at:at + 27]))
            at += 27
        else:
            out.append(copy if free > leave_free else level.pieces[at])
            free -= 1
            at += 1
    return ''.join(out) + ''.join(level.pieces[at:])


def added_barriers(old, new):
    before = [(kind, old.barrier_corners(at)) for kind, at in old.barriers]
    added = [(kind, new.barrier_corners(at)) for kind, at in new.barriers]
    for b in before:
        if b in added:
            added.remove(b)
    if not added:
        return '0 '
    axes = [[c for _, corners in added for c in corners[k::3]] for k in range(3)]
    return '%d %s' % (len(added), ' '.join('%g %g' % (min(a), max(a)) for a in axes))


def faces(level, root):
    def model_quads(path):
        lines = open(root + '/' + path.replace('\\', '/')).read().split('\n')[:200]
        return sum(1 for l in lines if l.split(',')[20] == '1')

    shown = [int(level.values[at - 1]) for at in level.objects.values()]
    each = sum(model_quads(level.models[m]) for m in shown)
    once = sum(model_quads(level.models[m]) for m in set(shown))
    quads = len(level.quads)
    return '%d %d' % (quads + each + level.skyquads, 2 * (quads + once + level.skyquads))


def main(args):
    command = args[0]
    if command == 'summary':
        print(summary(Level(args[1])))
    elif command == 'shifted':
        sys.stdout.write(shifted(Level(args[1]), float(args[2]), {int(i) for i in args[3:]}))
    elif command == 'turn':
        level = Level(args[1])
        print(level.object_values(int(args[2]))[6])
    elif command == 'added-barriers':
        print(added_barriers(Level(args[1]), Level(args[2])))
    elif command == 'fill-quads':
        sys.stdout.write(fill_quads(Level(args[1]), int(args[2])))
    elif command == 'quads':
        level = Level(args[1])
        print(','.join(level.values[:level.quads_end]))
    elif command == 'faces':
        print(faces(Level(args[1]), args[2]))
    else:
        sys.exit('levelfile.py: no command ' + command)


if __name__ == '__main__':
    try:
        main(sys.argv[1:])
        sys.stdout.flush()
    except BrokenPipeError:
        # The reader had what it wanted (grep -q stops at its line): that is no failure of ours.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        sys.exit(0)
