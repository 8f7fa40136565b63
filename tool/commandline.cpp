// commandline.cpp: parsing kvl3tool's options and running its commands.
#include "tool/commandline.h"

#include "tool/check.h"
#include "tool/convert.h"
#include "tool/plan.h"
#include "tool/thumbnail.h"

#include "core/commandline.h"

#include <cstdlib>

namespace {

const char usage[] = "Usage: kvl3tool COMMAND [OPTION]... FILE...\n";

// Everything the commands take; each command reads what concerns it.
struct commandline
{
    std::string command;
    std::vector<std::string> files;
    std::string as, root = ".", textures, output, view = "all";
    int size = 0;
    bool json = false;
};

bool wants_value(const std::string& option)
{
    return option == "--as" || option == "--root" || option == "--textures" || option == "--size" ||
           option == "-o" || option == "--output" || option == "--view";
}

// False with the reason on `err` for an unknown option or one without its value.
bool parse(const std::vector<std::string>& args, commandline& c, std::ostream& err)
{
    c.command = args[0];
    bool options = true;
    for(size_t i = 1; i < args.size(); ++i)
    {
        std::string a = args[i];
        if(!options || a.empty() || a[0] != '-' || a == "-")
        {
            c.files.push_back(a);
            continue;
        }
        if(a == "--")
        {
            options = false;
            continue;
        }
        if(a == "--json")
        {
            c.json = true;
            continue;
        }
        std::string value;
        std::string::size_type eq = a.find('=');
        if(a.compare(0, 2, "--") == 0 && eq != std::string::npos)
        {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            if(!wants_value(a))
            {
                err << "kvl3tool: unknown option " << args[i] << "\n" << usage;
                return false;
            }
        }
        else if(wants_value(a))
        {
            if(i + 1 >= args.size())
            {
                err << "kvl3tool: " << a << " needs a value\n" << usage;
                return false;
            }
            value = args[++i];
        }
        else
        {
            err << "kvl3tool: unknown option " << a << "\n" << usage;
            return false;
        }
        if(a == "--as") c.as = value;
        else if(a == "--root") c.root = value;
        else if(a == "--textures") c.textures = value;
        else if(a == "-o" || a == "--output") c.output = value;
        else if(a == "--view") c.view = value;
        else if(a == "--size")
        {
            char* end = nullptr;
            long px = std::strtol(value.c_str(), &end, 10);
            if(value.empty() || *end || px < 16 || px > 20000)
            {
                err << "kvl3tool: --size takes a number of pixels from 16 to 20000\n";
                return false;
            }
            c.size = int(px);
        }
    }
    return true;
}

int thumbnail(const commandline& c, std::ostream& err)
{
    thumbnailoptions o;
    o.models = c.files;
    o.output = c.output;
    o.size = c.size;
    o.view = c.view;
    o.root = c.root;
    o.textures = c.textures;
    return thumbnail_command(o, err);
}

int check(const commandline& c, std::ostream& out, std::ostream& err)
{
    checkoptions o;
    o.files = c.files;
    o.as = c.as;
    o.root = c.root;
    o.json = c.json;
    return check_command(o, out, err);
}

int plan(const commandline& c, std::ostream& err)
{
    if(c.files.size() != 1)
    {
        err << "kvl3tool: plan draws one level: kvl3tool plan LEVEL.map -o OUT\n";
        return 2;
    }
    planoptions o;
    o.level = c.files[0];
    o.output = c.output;
    if(c.size > 0) o.size = c.size;
    o.root = c.root;
    o.textures = c.textures;
    return plan_command(o, err);
}

int convert(const commandline& c, std::ostream& err)
{
    if(c.files.size() != 2)
    {
        err << "kvl3tool: convert takes two names: kvl3tool convert IN OUT\n";
        return 2;
    }
    convertoptions o;
    o.input = c.files[0];
    o.output = c.files[1];
    o.textures = c.textures;
    return convert_command(o, err);
}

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
        err << usage << "Try 'kvl3tool --help' for more information.\n";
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
    commandline c;
    if(!parse(args, c, err)) return 2;
    if(c.command == "check") return check(c, out, err);
    if(c.command == "convert") return convert(c, err);
    if(c.command == "plan") return plan(c, err);
    if(c.command == "thumbnail") return thumbnail(c, err);
    err << "kvl3tool: unknown command " << c.command << "\n" << usage << "Try 'kvl3tool --help' for more information.\n";
    return 2;
}
