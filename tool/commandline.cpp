// commandline.cpp: parsing kvl3tool's options and running its commands.
#include "tool/commandline.h"

#include "tool/check.h"
#include "tool/convert.h"
#include "tool/plan.h"
#include "tool/report.h"
#include "tool/thumbnail.h"

#include "core/commandline.h"

#include <cstdlib>
#include <functional>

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
    bool valued;
    std::function<std::string(const std::string&)> take;
};

option text(const char* name, std::string& into, const char* alias = nullptr)
{
    return option{name, alias, true, [&into](const std::string& v) {
                      into = v;
                      return std::string();
                  }};
}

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
                      if(v.empty() || *end || px < 16 || px > 20000)
                          return std::string(name) + " takes a number of pixels from 16 to 20000";
                      into = int(px);
                      return std::string();
                  }};
}

const option* find_option(const std::vector<option>& options, const std::string& name)
{
    for(const option& o : options)
        if(name == o.name || (o.alias && name == o.alias)) return &o;
    return nullptr;
}

void usage_error(std::ostream& err, const std::string& text)
{
    report_run(err, text);
    err << usage << tryhelp;
}

// Reads the arguments after the command name into the command's options and its files ("--"
// ends the options; "-" is a file). False, with the reason on `err`, for an option this command
// does not take, one without its value, or a value it refuses.
bool parse(const std::string& command, const std::vector<std::string>& args, const std::vector<option>& options,
           std::vector<std::string>& files, std::ostream& err)
{
    bool more = true;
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
        std::string::size_type eq = a.compare(0, 2, "--") == 0 ? a.find('=') : std::string::npos;
        if(eq != std::string::npos)
        {
            value = a.substr(eq + 1);
            a.resize(eq);
        }
        const option* o = find_option(options, a);
        if(!o || (!o->valued && eq != std::string::npos))
        {
            usage_error(err, command + " takes no option " + args[i]);
            return false;
        }
        if(o->valued && eq == std::string::npos)
        {
            if(i + 1 >= args.size())
            {
                usage_error(err, a + " needs a value");
                return false;
            }
            value = args[++i];
        }
        if(std::string refused = o->take(value); !refused.empty())
        {
            report_run(err, refused);
            return false;
        }
    }
    return true;
}

int check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    checkoptions o;
    if(!parse("check", args, {text("--as", o.as), flag("--json", o.json), text("--root", o.root)}, o.files, err))
        return 2;
    return check_command(o, out, err);
}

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
    if(!parse("convert", args, {text("--textures", o.textures)}, files, err)) return 2;
    if(files.size() != 2)
    {
        usage_error(err, "convert takes two names: kvl3tool convert IN OUT");
        return 2;
    }
    o.input = files[0];
    o.output = files[1];
    return convert_command(o, err);
}

struct command
{
    const char* name;
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
const command commands[] = {{"check", check}, {"convert", convert}, {"plan", plan}, {"thumbnail", thumbnail}};

} // namespace

std::string tool_help()
{
    return std::string(usage) +
           "Check, draw and convert the level, model, cube-set and animation files of the KVL3 content tools.\n"
           "\n"
           "Commands:\n"
           "  check FILE...            check files of every kind and report each problem as\n"
           "                           FILE:LINE:COLUMN: error|warning|note: text, sorted by place,\n"
           "                           then a summary line per file; exit 1 when there are errors\n"
           "  plan LEVEL.map -o OUT    draw a level from above (OUT .png, .svg or .pdf)\n"
           "  thumbnail MODEL.mdl... -o OUT\n"
           "                           draw one model from the front, the side, the top and at an\n"
           "                           angle, or a contact sheet of several models (a level\n"
           "                           .map is drawn the same way from its quads)\n"
           "  convert IN OUT           convert a model: .mdl to .obj or .glb (glTF 2), or any 3D\n"
           "                           file the Open Asset Import Library reads to .mdl\n"
           "\n"
           "Options:\n"
           "  --as KIND                read the files as level, model, cubeset or animations,\n"
           "                           whatever their names (check)\n"
           "  --json                   print the messages as JSON lines (check)\n"
           "  --root DIR               look up the paths that files name (models, texture sets)\n"
           "                           under DIR, and maintext.dat in it (default: .)\n"
           "  --textures FILE          the texture datafile whose colours fill the pictures, or\n"
           "                           whose textures convert writes beside an exported model\n"
           "  --size PX                the longer side of a picture (plan: 1600; thumbnail: 512\n"
           "                           for one model, 2400 for a sheet)\n"
           "  --view VIEW              thumbnail: all (default), front, side, top or angle\n"
           "  -o, --output FILE        the picture to write (plan, thumbnail)\n"
           "  --help                   display this help and exit\n"
           "  --version                output version information and exit\n"
           "\n"
           "Exit status: 0 when all went well (check: no errors), 1 when a file has errors or\n"
           "could not be read or written, 2 for a command line that is not understood.\n"
           "\n"
           "Examples:\n"
           "  kvl3tool check maps/arena.map models/*.mdl animations.dat\n"
           "  kvl3tool plan --root work maps/arena.map -o arena.png\n"
           "  kvl3tool thumbnail --view angle --size 256 models/dude.mdl -o dude.png\n"
           "  kvl3tool convert models/dude.mdl dude.glb\n";
}

int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if(args.empty())
    {
        err << usage << tryhelp;
        return 2;
    }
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
    for(const command& c : commands)
        if(args[0] == c.name) return c.run(args, out, err);
    usage_error(err, "unknown command " + args[0]);
    return 2;
}
