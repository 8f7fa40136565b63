# levelfaces.py LEVEL.map ROOT: what an export of the level holds, read from the files themselves:
# the faces of its .obj (the level's quads, each object's model quads, the sky box's quads) and the
# triangles of its .glb (the same with each model's quads once, two triangles a quad).
# levelfaces.py LEVEL.map --quads: the level's quads section as it stands in the file.
import re, sys
text = open(sys.argv[1]).read()
root = sys.argv[2]
t = re.split(r'[,\n]', text)
at = 0
def take(n=1):
    global at
    at += n
    return t[at - n]
def used_quads(tokens_per, flag_at, count):
    n = 0
    for _ in range(count):
        n += t[at + flag_at] == '1'
        take(tokens_per)
    return n
quads = 0
for _ in range(2000):
    if take() == '1':
        quads += 1
        take(26)
if root == '--quads':
    print(','.join(t[:at]))
    sys.exit(0)
for _ in range(500):
    if int(take()) >= 0: take(12)
objects = []
for _ in range(500):
    m = int(take())
    if m >= 0:
        objects.append(m)
        take(13)
take(200 * 14)
sky = 0
if take() == '1':
    sky = used_quads(27, 20, 200)
    take(5)
if take() == '1': take()
table = {}
for slot in range(200):
    if take() == '1': table[slot] = take()
def model_quads(path):
    lines = open(root + '/' + path.replace('\\', '/')).read().split('\n')[:200]
    return sum(1 for l in lines if l.split(',')[20] == '1')
each = sum(model_quads(table[m]) for m in objects)
once = sum(model_quads(table[m]) for m in set(objects))
print(quads + each + sky, 2 * (quads + once + sky))
