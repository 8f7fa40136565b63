// roundtrip_test.cpp: seeded random records of the four file formats save, load and save again as
// the same text, and write the same bytes under a decimal-comma locale as under the C locale.
#include "geometry/animation.h"
#include "geometry/modelfile.h"
#include "world/cubefile.h"
#include "world/level.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>
#include <random>
#include <sstream>

namespace {

// Values each format can hold: floats of 6 significant digits within the ranges the editors use,
// flags, texture numbers, indices in range, and paths of letters, digits, '\' and '.'.
class recordmaker
{
public:
    // Within one build the same seed draws the same record, so a failure reported with its seed
    // can be repeated. Adding or moving a draw changes all values after it.
    explicit recordmaker(unsigned seed) : rng(seed) {}

    // Both ends are included, so callers that index an array pass its size less one.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool flag() { return between(0, 1) == 1; }

    // Within -range .. range, at magnitudes down to a hundred-thousandth of it.
    float number(double range)
    {
        double v = std::uniform_real_distribution<double>(-range, range)(rng) / std::pow(10.0, between(0, 5));
        char buf[32];
        // Goes through text of six significant digits, so 123.456789 becomes the float nearest to
        // 123.457 and loses nothing when a format writes six digits. to_chars and from_chars do
        // not look at the locale.
        auto text = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
        float f = 0;
        // to_chars writes no closing zero, so the end of the text has to come from text.ptr.
        std::from_chars(buf, text.ptr, f);
        return f;
    }

    v3dpoint point(double range) { return v3dpoint{number(range), number(range), number(range)}; }

    std::string path()
    {
        static const char chars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\\.";
        std::string p;
        // sizeof counts the closing zero too: 64 characters give 65, and 65 - 2 = 63 is the last
        // index that may be drawn. The length starts at 1, so no path is empty.
        for(int n = between(1, maxpathlength); n > 0; --n) p += chars[between(0, int(sizeof chars) - 2)];
        return p;
    }

    v3dquad quad()
    {
        v3dquad q;
        q.used = flag();
        for(int c = 0; c < 4; ++c)
        {
            q.points[c] = point(1000);
            q.texcoords[c][0] = between(0, 1);
            q.texcoords[c][1] = between(-2, 2);
        }
        q.texture = between(-1, 499);
        // number gives both signs; dropping the sign keeps a colour within 0 to 1.
        q.r = std::fabs(number(1));
        q.g = std::fabs(number(1));
        q.b = std::fabs(number(1));
        q.masked = flag();
        q.farcoloronly = flag();
        return q;
    }

    void model(v3dmodel& m)
    {
        for(v3dquad& q : m.quads) q = quad();
        m.x = number(1000);
        m.y = number(1000);
        m.z = number(1000);
        m.angy = number(360);
        m.angx = number(360);
    }

    void animation(v3danimation& a)
    {
        for(int p = 0; p < numofaniparts; ++p)
        {
            for(int k = 0; k < akeypoints; ++k)
            {
                a.keytime[p][k] = std::fabs(number(100));
                a.keymove[p][k] = point(10);
                a.keyrotx[p][k] = number(6.28);
                a.keyroty[p][k] = number(6.28);
                a.keyrotz[p][k] = number(6.28);
                a.keyscale[p][k] = std::fabs(number(5));
                a.keypivot[p][k] = point(50);
            }
            for(auto& quadflags : a.vertexpart[p])
                for(bool& f : quadflags) f = flag();
        }
        a.length = number(100);
        a.loop = flag();
        for(bool& f : a.aniflags) f = flag();
    }

    void cube(v3dcube& c)
    {
        // Drawn through a table, so the four constants need not be consecutive numbers.
        const int barriers[] = {barriernone, barrierwall, barrierfloor, barrierceiling};
        for(v3dpoint& v : c.vertices) v = point(100);
        for(int f = 0; f < numofcubefaces; ++f)
        {
            c.texture[f] = between(-1, 499);
            c.flip[f] = between(0, 1);
            c.barrier[f] = barriers[between(0, 3)];
            for(auto& st : c.texcoords[f])
            {
                st[0] = between(0, 1);
                st[1] = between(0, 1);
            }
        }
    }

    void level(gamemap& m)
    {
        // About one quad in four is filled and the rest keep their defaults, so saving meets gaps
        // between filled slots.
        for(v3dquad& q : m.mapquads) q = between(0, 3) == 0 ? quad() : v3dquad();
        for(mapbarrier& b : m.barriers)
        {
            b.type = between(-1, lastbarriertype);
            for(v3dpoint& c : b.corners) c = point(1000);
        }
        for(gameobject& o : m.objects)
        {
            o.model = between(-3, numofmodels - 1);
            o.kind = between(0, 4);
            o.subtype = between(0, 66);
            o.extra = between(-1, 20);
            o.amount = std::fabs(number(500));
            o.power = std::fabs(number(100));
            o.angy = between(0, 359); // written as whole degrees
            o.angx = between(-90, 90);
            o.pos = point(1000);
            o.pos2 = point(1000);
        }
        for(navpt& n : m.navpts)
        {
            n.type = between(-1, 5);
            n.x = number(1000);
            n.y = number(1000);
            n.z = number(1000);
            // Either a valid index into navpts or -1, one below the first.
            for(int& l : n.links) l = between(-1, numofnavpts - 1);
        }
        m.hasskybox = flag();
        model(m.skybox);
        m.alttextures = flag();
        m.alttexname = path();
        for(int i = 0; i < numofmodels; ++i)
        {
            // Flag and path are drawn apart, so a path can also stand beside a flag that is off.
            m.custommodels[i] = flag();
            m.custommodelfiles[i] = path();
        }
    }

private:
    std::mt19937 rng;
};

// One format: `make` fills its record from the maker, `save` writes the record to a stream,
// `savefile` to a file, and `load` reads a stream into a fresh record.
struct format
{
    const char* name;
    // Plain function pointers: a lambda converts to one just when it captures nothing, which is
    // why the records the lambdas work on are variables of the namespace.
    void (*make)(recordmaker&);
    void (*save)(std::ostream&);
    void (*savefile)(const std::string&);
    bool (*load)(std::istream&);
};

v3dmodel model;
v3dcube cubes[numofclipcubes];
std::unique_ptr<gamemap> level = std::make_unique<gamemap>();

// The order matters: the starter content test picks a format by its index, 0 for models to 3 for
// levels. An ASSERT inside a lambda leaves that lambda and not the test that called it.
const format formats[] = {
    {"model", [](recordmaker& r) { r.model(model); }, [](std::ostream& o) { save_model(model, o); },
     [](const std::string& f) { ASSERT_TRUE(save_model_file(f, model)); },
     [](std::istream& in) { return load_model(model, in); }},
    {"animations", [](recordmaker& r) { for(v3danimation& a : animations) r.animation(a); },
     [](std::ostream& o) { save_animations(o); },
     [](const std::string& f) { ASSERT_TRUE(save_animations_file(f)); },
     [](std::istream& in) { return load_animations(in); }},
    {"cube set", [](recordmaker& r) { for(v3dcube& c : cubes) r.cube(c); },
     [](std::ostream& o) { savecubes(o, cubes); },
     [](const std::string& f) { ASSERT_TRUE(savecubes(f, cubes)); },
     [](std::istream& in) {
         // Clears the cubes first, so that a value the load fails to set cannot pass as read
         // because it was still there from before.
         for(v3dcube& c : cubes) c = v3dcube();
         return loadcubes(in, cubes);
     }},
    {"level", [](recordmaker& r) { r.level(*level); }, [](std::ostream& o) { level->save_map(o); },
     [](const std::string& f) { ASSERT_TRUE(level->save_map(f)); },
     [](std::istream& in) {
         // A new map replaces the old one, which is freed here; no pointer into the earlier map
         // may be kept over a load.
         level = std::make_unique<gamemap>();
         return level->load_map(in);
     }},
};

std::string saved(const format& f)
{
    // A stream takes the global locale at the moment it is made, so the text depends on whether a
    // commalocale is alive during this call.
    std::ostringstream out;
    f.save(out);
    return out.str();
}

// Loads `text` into a fresh record and saves that again.
std::string reloaded(const format& f, const std::string& text)
{
    std::istringstream in(text);
    EXPECT_TRUE(f.load(in)) << f.name;
    return saved(f);
}

// A locale that writes numbers with a decimal comma and groups thousands with a full stop, in the
// C++ streams and, where the system has de_DE.UTF-8, in the C library too.
struct commalocale
{
    struct commapunct : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The one character has the value 3, not the digit: groups of three, so 1234567 would be
        // written as 1.234.567.
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale previous;
    bool clibrary = false;

    commalocale()
    {
        // The classic locale stands in where the system has no de_DE.UTF-8; the commas in the C++
        // streams then still come from commapunct.
        std::locale base = std::locale::classic();
        try
        {
            base = std::locale("de_DE.UTF-8");
        }
        catch(const std::runtime_error&)
        {
        }
        // The new locale owns the facet and deletes it with its last copy. Adding a facet leaves
        // the locale without a name, so this call does not set a matching C library locale and
        // setlocale has to follow.
        previous = std::locale::global(std::locale(base, new commapunct));
        // A null result means the C library kept its locale; the flag puts that into the failure
        // message.
        clibrary = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~commalocale()
    {
        // The C library goes back first; if the previous locale has a name, the call after this
        // sets the C library to it as well.
        std::setlocale(LC_ALL, "C");
        std::locale::global(previous);
    }
};

TEST(roundtrip, random_records_save_load_and_save_as_the_same_text)
{
    for(const format& f : formats)
        for(unsigned seed = 1; seed <= 4; ++seed)
        {
            recordmaker maker(seed);
            f.make(maker);
            std::string first = saved(f);
            // The load overwrites the record that `first` was saved from, so `first` has to be
            // taken before this call.
            EXPECT_EQ(reloaded(f, first), first) << f.name << ", seed " << seed;
        }
}

TEST(roundtrip, a_decimal_comma_locale_writes_and_reads_the_same_bytes)
{
    // Files saved by a user whose system writes "0,5" must still be the files of the formats.
    workfolder dir;
    for(const format& f : formats)
    {
        recordmaker maker(7);
        f.make(maker);
        // Taken before the comma locale comes into force, as the text to compare with.
        std::string want = saved(f);
        {
            // Lives to the end of this block, so the streams made inside, those of savefile
            // included, start with the comma locale.
            commalocale comma;
            std::ostringstream probe;
            probe << 0.5;
            ASSERT_EQ(probe.str(), "0,5"); // the locale is in force
            f.savefile("saved.txt");
            EXPECT_EQ(readfile("saved.txt"), want) << f.name << (comma.clibrary ? "" : " (C library locale missing)");
            // Binary mode keeps line ends as they are in the file.
            std::ifstream in("saved.txt", std::ios::in | std::ios::binary);
            EXPECT_TRUE(f.load(in)) << f.name;
        }
        // The locale is back by now, so a difference comes from the reading: a load that expected
        // a comma could stop at the full stop and make 0.5 a 0.
        EXPECT_EQ(saved(f), want) << f.name << ": read under the comma locale";
    }
}

TEST(roundtrip, starter_content_loads_and_saves_as_the_same_bytes)
{
    std::filesystem::path content = KVL_CONTENT_DIR;
    // The sample map stands for the whole folder: without it the test is skipped and does not
    // fail.
    if(!std::filesystem::exists(content / "sample.map")) GTEST_SKIP() << "no starter content in " << content;
    auto check = [](const format& f, const std::filesystem::path& file) {
        std::string text = readfile(file.string());
        // Compares the whole text, so a content file edited by hand must keep the exact form that
        // saving writes, spacing and number format included.
        EXPECT_EQ(reloaded(f, text), text) << file;
    };
    for(const auto& entry : std::filesystem::directory_iterator(content / "models"))
        if(entry.path().extension() == ".mdl") check(formats[0], entry.path());
    check(formats[1], content / "animations.dat");
    check(formats[2], content / "sample.cub");
    check(formats[3], content / "sample.map");
}

} // namespace
