// commandline.cpp: parsing kvl3tool's options and running its commands.
#include "tool/commandline.h"

#include "tool/check.h"
#include "tool/convert.h"
#include "tool/nav.h"
#include "tool/plan.h"
#include "tool/report.h"
#include "tool/thumbnail.h"

#include "core/commandline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

namespace {

const char usage[] = "Usage: kvl3tool COMMAND [OPTION]... FILE...\n";
const char tryhelp[] = "Try 'kvl3tool --help' for more information.\n";

// One option a command takes: its name, a second name or none, whether a value follows it
// ("--root DIR" or "--root=DIR"), and what taking it does to the command's own options. `take`
// says why a value is refused.
struct option
{
    const char* name;
    const char* alias;
    // False for a switch: parse then calls `take` with an empty string and turns down a "=value"
    // attached to it.
    bool valued;
    // An empty answer means the value was accepted; any other text is the refusal, which parse
    // prints before it gives up.
    std::function<std::string(const std::string&)> take;
};

// The lambda holds a reference to the caller's field, so the option must not outlive it; the
// commands declare their options struct first and build the list inside the call to parse. Any
// text is accepted, the empty one included, and a repeated option overwrites the earlier value.
option text(const char* name, std::string& into, const char* alias = nullptr)
{
    return option{name, alias, true, [&into](const std::string& v) {
                      into = v;
                      return std::string();
                  }};
}

// There is no way to switch a flag back off: taking it stores true and ignores the value, and a
// repeat changes nothing.
option flag(const char* name, bool& into)
{
    return option{name, nullptr, false, [&into](const std::string&) {
                      into = true;
                      return std::string();
                  }};
}

option pixels(const char* name, int& into)
{
    return option{name, nullptr, true, [&into, name](const std::string& v) {
                      char* end = nullptr;
                      long px = std::strtol(v.c_str(), &end, 10);
                      // `*end` refuses trailing text such as "512px". A number too big for long
                      // comes back from strtol as the largest or smallest long, so the range test
                      // refuses it too, and what passes surely fits the int below.
                      if(v.empty() || *end || px < 16 || px > 20000)
                          return std::string(name) + " takes a number of pixels from 16 to 20000";
                      into = int(px);
                      return std::string();
                  }};
}

// A number as a command line gives it ("2", "-0.5", "1e3"); false for anything else.
bool number_text(const std::string& v, double& into)
{
    // strtod reports no error for an empty text: it leaves `end` on the terminator, which looks
    // like a number read to its end, hence the separate test for empty. isfinite turns away "inf",
    // "nan" and overflow such as "1e999". `into` is written even when the answer is false, so
    // callers pass a scratch variable.
    char* end = nullptr;
    into = std::strtod(v.c_str(), &end);
    return !v.empty() && !*end && std::isfinite(into);
}

// Zero and negative scales are refused along with anything that is no number; the value goes
// through `x`, so a refusal leaves the field as it was.
option scale(const char* name, double& into)
{
    return option{name, nullptr, true, [&into, name](const std::string& v) {
                      double x = 0;
                      if(!number_text(v, x) || x <= 0) return std::string(name) + " takes a number above 0";
                      into = x;
                      return std::string();
                  }};
}

option point(const char* name, double (&into)[3])
{
    return option{name, nullptr, true, [&into, name](const std::string& v) {
                      std::string rest = v;
                      double xyz[3];
                      // Each pass reads one number off the front of `rest`. For "1,-0.5,2" the
                      // commas are found at 1 and 4, leaving "-0.5,2" and then "2", which the last
                      // pass takes whole. With "1,2" the second pass finds no comma and refuses;
                      // with "1,2,3,4" the last pass gets "3,4", which number_text refuses at the
                      // comma.
                      for(int k = 0; k < 3; ++k)
                      {
                          std::string::size_type comma = k < 2 ? rest.find(',') : rest.size();
                          if(comma == std::string::npos || !number_text(rest.substr(0, comma), xyz[k]) ||
                             (k == 2) != (comma == rest.size()))
                              return std::string(name) + " takes three numbers: X,Y,Z";
                          rest = k < 2 ? rest.substr(comma + 1) : std::string();
                      }
                      // Copied only once all three numbers have been read, so a refused value
                      // never leaves half a point behind.
                      std::copy(xyz, xyz + 3, into);
                      return std::string();
                  }};
}

// A list of words from `known`, separated by commas.
option words(const char* name, std::set<std::string>& into, const std::vector<std::string>& known)
{
    // `known` is copied into the lambda, not referred to, because the parameter may be bound to a
    // temporary list.
    return option{name, nullptr, true, [&into, name, known](const std::string& v) {
                      std::string list;
                      // Builds the list for the refusal: nav, spawns, barriers becomes "nav,
                      // spawns and barriers".
                      for(const std::string& k : known) list += (list.empty() ? "" : k == known.back() ? " and " : ", ") + k;
                      std::string::size_type at = 0;
                      // The test is <= so that an empty last word is looked at too: "nav," has
                      // size 4, the second pass starts at 4, finds the empty word and refuses it,
                      // as it does a wholly empty value. For "nav,spawns" the words start at 0 and
                      // 4, and the min turns the missing last comma into the end of the text, so
                      // `at` becomes 11 and the loop ends.
                      while(at <= v.size())
                      {
                          std::string::size_type comma = std::min(v.find(',', at), v.size());
                          std::string word = v.substr(at, comma - at);
                          if(std::find(known.begin(), known.end(), word) == known.end())
                              return std::string(name) + " takes " + list + ", not " + word;
                          // Words go into the set as they are met, so a repeated option adds to
                          // the earlier ones and duplicates merge. Words ahead of a refused one
                          // stay in the set, which does not matter as the command then ends.
                          into.insert(word);
                          at = comma + 1;
                      }
                      return std::string();
                  }};
}

// Names must match in full, with no abbreviations. The pointer leads into `options` and is good
// only as long as that vector; null means the command has no such option.
const option* find_option(const std::vector<option>& options, const std::string& name)
{
    for(const option& o : options)
        if(name == o.name || (o.alias && name == o.alias)) return &o;
    return nullptr;
}

// For a command line of the wrong shape. A value that an option refuses is reported without the
// usage lines, since its own text says what is expected.
void usage_error(std::ostream& err, const std::string& text)
{
    report_run(err, text);
    err << usage << tryhelp;
}

// Reads the arguments after the command name into the command's options and its files ("--"
// ends the options; "-" is a file). False, with the reason on `err`, for an option this command
// does not take, one without its value, or a value it refuses.
bool parse(const std::string& command, const std::vector<std::string>& args, const std::vector<option>& options,
           std::vector<std::string>& files, std::ostream& err, std::vector<std::string>* given = nullptr)
{
    bool more = true;
    // Starts at 1 because args[0] is the command's name. Options and files may come in any order,
    // and files keep the order they were given in, which convert relies on to tell input from
    // output.
    for(size_t i = 1; i < args.size(); ++i)
    {
        std::string a = args[i];
        if(!more || a.empty() || a[0] != '-' || a == "-")
        {
            files.push_back(a);
            continue;
        }
        if(a == "--")
        {
            more = false;
            continue;
        }
        std::string value;
        // Only names starting with "--" are split, at the first "=": "--root=a=b" gives the value
        // "a=b". A short "-o=x" stays whole and so is not found among the options.
        std::string::size_type eq = a.compare(0, 2, "--") == 0 ? a.find('=') : std::string::npos;
        if(eq != std::string::npos)
        {
            value = a.substr(eq + 1);
            a.resize(eq);
        }
        const option* o = find_option(options, a);
        if(!o || (!o->valued && eq != std::string::npos))
        {
            // Quotes args[i] and not `a`, which may have lost its "=value" by now.
            usage_error(err, command + " takes no option " + args[i]);
            return false;
        }
        // Asks whether there was an "=", not whether the value is empty, so "--root=" passes an
        // empty value on and does not swallow the next argument.
        if(o->valued && eq == std::string::npos)
        {
            if(i + 1 >= args.size())
            {
                usage_error(err, a + " needs a value");
                return false;
            }
            // The next argument is taken whatever it looks like, so "--offset -1,0,2" works.
            // Moving `i` on keeps it from being read again as a file or an option.
            value = args[++i];
        }
        if(std::string refused = o->take(value); !refused.empty())
        {
            report_run(err, refused);
            return false;
        }
        // Records the main name even when the alias was typed, and only after the value was
        // accepted, so whoever reads the list need compare with one spelling.
        if(given) given->push_back(o->name);
    }
    return true;
}

// Like the other command functions, it answers 2 when parse has failed, as parse has already said
// why. The number of files is not tested here; the list goes to check_command as it is.
int check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    checkoptions o;
    if(!parse("check", args, {text("--as", o.as), flag("--json", o.json), text("--root", o.root)}, o.files, err))
        return 2;
    return check_command(o, out, err);
}

// The output stream is unnamed because this command does not use it; the parameter stays so that
// the function fits the pointer type in the command table.
int plan(const std::vector<std::string>& args, std::ostream&, std::ostream& err)
{
    planoptions o;
    std::vector<std::string> files;
    if(!parse("plan", args,
              {text("--output", o.output, "-o"), pixels("--size", o.size), text("--root", o.root),
               text("--textures", o.textures)},
              files, err))
        return 2;
    if(files.size() != 1)
    {
        usage_error(err, "plan draws one level: kvl3tool plan LEVEL.map -o OUT");
        return 2;
    }
    o.level = files[0];
    return plan_command(o, err);
}

// The files go straight into o.models with no test for exactly one, since several models make a
// contact sheet.
int thumbnail(const std::vector<std::string>& args, std::ostream&, std::ostream& err)
{
    thumbnailoptions o;
    if(!parse("thumbnail", args,
              {text("--output", o.output, "-o"), pixels("--size", o.size), text("--view", o.view),
               text("--root", o.root), text("--textures", o.textures)},
              o.models, err))
        return 2;
    return thumbnail_command(o, err);
}

int convert(const std::vector<std::string>& args, std::ostream&, std::ostream& err)
{
    convertoptions o;
    std::vector<std::string> files;
    // `o.given` gets the names of the options typed. convert_command needs them to refuse an
    // option meant for the other direction, which the values alone could not show when one equals
    // its default.
    if(!parse("convert", args,
              {text("--textures", o.textures), text("--root", o.root),
               words("--with", o.with, {"nav", "spawns", "barriers"}), scale("--scale", o.scale),
               point("--offset", o.offset), text("--into", o.into), flag("--no-barriers", o.nobarriers),
               flag("--flip", o.flip)},
              files, err, &o.given))
        return 2;
    if(files.size() != 2)
    {
        usage_error(err, "convert takes two names: kvl3tool convert IN OUT");
        return 2;
    }
    // Order decides the roles here; which way the conversion runs is worked out later from the two
    // extensions.
    o.input = files[0];
    o.output = files[1];
    return convert_command(o, err);
}

int nav(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    navoptions o;
    std::vector<std::string> files;
    if(!parse("nav", args, {text("--output", o.output, "-o"), flag("--replace", o.replace)}, files, err)) return 2;
    if(files.size() != 1)
    {
        usage_error(err, "nav builds one level's navigation: kvl3tool nav LEVEL.map [-o OUT.map] [--replace]");
        return 2;
    }
    o.level = files[0];
    return nav_command(o, out, err);
}

struct command
{
    const char* name;
    // The functions in the table must all have this signature, used or not, and return the exit
    // status.
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
// A new command needs its row here and its own lines in tool_help, which is not made from this
// table.
const command commands[] = {{"check", check}, {"convert", convert}, {"nav", nav}, {"plan", plan}, {"thumbnail", thumbnail}};

} // namespace

// Opens with the same usage line that errors print. The commands and options below are written by
// hand, so a change to a parse call above has to be repeated here.
std::string tool_help()
{
    return std::string(usage) +
           "Check, draw and convert the level, model, cube-set and animation files of the KVL3 content tools,\n"
           "and build a level's navigation.\n"
           "\n"
           "Commands:\n"
           "  check FILE...            check files of every kind and report each problem as\n"
           "                           FILE:LINE:COLUMN: error|warning|note: text, sorted by place,\n"
           "                           then a summary line per file; exit 1 when there are errors\n"
           "  nav LEVEL.map            build the level's navigation as the level editor's N does:\n"
           "                           points where players stand, linked where a player walks;\n"
           "                           the level is written back (-o: elsewhere), the old one\n"
           "                           kept as NAME.bak\n"
           "  plan LEVEL.map -o OUT    draw a level from above (OUT .png, .svg or .pdf)\n"
           "  thumbnail MODEL.mdl... -o OUT\n"
           "                           draw one model from the front, the side, the top and at an\n"
           "                           angle, or a contact sheet of several models (a level\n"
           "                           .map with its objects, its angle from above; any 3D\n"
           "                           file convert reads)\n"
           "  convert IN OUT           convert a model or a level: .mdl or .map to .obj or .glb\n"
           "                           (glTF 2), or any 3D file the Open Asset Import Library\n"
           "                           reads to .mdl or .map\n"
           "\n"
           "Options:\n"
           "  --as KIND                read the files as level, model, cubeset or animations,\n"
           "                           whatever their names (check)\n"
           "  --json                   print the messages as JSON lines (check)\n"
           "  --root DIR               look up the paths that files name (models, texture sets)\n"
           "                           under DIR, and maintext.dat in it (default: .)\n"
           "  --textures FILE          the texture datafile whose colours fill the pictures, or\n"
           "                           whose textures convert writes beside an export (a level's\n"
           "                           own texture set or maintext.dat under --root otherwise)\n"
           "  --with LIST              convert LEVEL.map: also export nav (navigation points and\n"
           "                           links), spawns and barriers (outlines), each in a node\n"
           "  --scale S, --offset X,Y,Z\n"
           "                           convert FILE OUT.map: enlarge the faces by S (default 1),\n"
           "                           then move them by X,Y,Z\n"
           "  --flip                   convert FILE OUT.map: turn every face to its other side (a\n"
           "                           room modelled from outside)\n"
           "  --no-barriers            convert FILE OUT.map: make no barriers (else each face is a\n"
           "                           floor, ceiling or wall barrier by its facing)\n"
           "  --into LEVEL.map         convert FILE OUT.map: add the faces into that level's free\n"
           "                           slots, all or none\n"
           "  --size PX                the longer side of a picture (plan: 1600; thumbnail: 512\n"
           "                           for one model, 2400 for a sheet)\n"
           "  --view VIEW              thumbnail: all (default), front, side, top or angle\n"
           "  --replace                nav: make every navigation point anew (else the points in\n"
           "                           use stay and take part)\n"
           "  -o, --output FILE        the picture to write (plan, thumbnail), the level (nav)\n"
           "  --help                   display this help and exit\n"
           "  --version                output version information and exit\n"
           "\n"
           "Exit status: 0 when all went well (check: no errors), 1 when a file has errors or\n"
           "could not be read or written, 2 for a command line that is not understood.\n"
           "\n"
           "Examples:\n"
           "  kvl3tool check maps/arena.map models/*.mdl animations.dat\n"
           "  kvl3tool nav --replace maps/arena.map\n"
           "  kvl3tool plan --root work maps/arena.map -o arena.png\n"
           "  kvl3tool thumbnail --view angle --size 256 models/dude.mdl -o dude.png\n"
           "  kvl3tool convert models/dude.mdl dude.glb\n"
           "  kvl3tool convert --with nav,spawns maps/arena.map arena.glb\n"
           "  kvl3tool convert --scale 100 --flip blockout.obj maps/new.map\n";
}

int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if(args.empty())
    {
        err << usage << tryhelp;
        return 2;
    }
    // Help and version are looked for before the command is, so they work with no command or an
    // unknown one, and the first of the two wins. The search ends at "--", after which "--help" is
    // a file name for the command to read.
    for(const std::string& a : args)
    {
        if(a == "--") break;
        if(a == "--help")
        {
            out << tool_help();
            return 0;
        }
        if(a == "--version")
        {
            out << versionline("kvl3tool") << "\n";
            return 0;
        }
    }
    // The command has to be the first argument: with "--json check" the tool looks for a command
    // called "--json" and ends in the usage error below.
    for(const command& c : commands)
        if(args[0] == c.name) return c.run(args, out, err);
    usage_error(err, "unknown command " + args[0]);
    return 2;
}
