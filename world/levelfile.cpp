// levelfile.cpp: writing and reading the level file, section by section, and loading what it names.
#include "world/level.h"

#include "core/files.h"
#include "core/program.h"
#include "core/tokens.h"
#include "geometry/fieldreader.h"
#include "geometry/modelfile.h"
#include "geometry/notice.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

// Writers, one per section in file order. Free entries are a single token; navigation points are
// always written in full.

void write_quads(std::ostream& out, const gamemap& m)
{
    for(const v3dquad& q : m.mapquads)
    {
        f_flag_put(out, q.used, ',');
        if(!q.used) continue;
        save_quad_corners(q, out);
        save_quad_surface(q, out);
    }
}

void write_barriers(std::ostream& out, const gamemap& m)
{
    for(const mapbarrier& b : m.barriers)
    {
        f_int_put(out, b.type, ',');
        if(b.type < 0) continue;
        for(const v3dpoint& c : b.corners)
        {
            f_float_put(out, c.x, ',');
            f_float_put(out, c.y, ',');
            f_float_put(out, c.z, '\n');
        }
    }
}

void write_objects(std::ostream& out, const gamemap& m)
{
    for(const gameobject& o : m.objects)
    {
        f_int_put(out, o.model, ',');
        if(o.model < 0) continue;
        f_int_put(out, o.kind, ',');
        f_int_put(out, o.subtype, ',');
        f_int_put(out, o.extra, ',');
        f_float_put(out, o.amount, ',');
        f_float_put(out, o.power, ',');
        f_int_put(out, truncated_int(o.angy), ',');
        f_int_put(out, truncated_int(o.angx), ',');
        f_float_put(out, o.pos.x, ',');
        f_float_put(out, o.pos.y, ',');
        f_float_put(out, o.pos.z, ',');
        f_float_put(out, o.pos2.x, ',');
        f_float_put(out, o.pos2.y, ',');
        f_float_put(out, o.pos2.z, '\n');
    }
}

void write_navpts(std::ostream& out, const gamemap& m)
{
    for(const navpt& n : m.navpts)
    {
        for(int l : n.links) f_int_put(out, l, ',');
        f_float_put(out, n.x, ',');
        f_float_put(out, n.y, ',');
        f_float_put(out, n.z, ',');
        f_int_put(out, n.type, '\n');
    }
}

void write_skybox(std::ostream& out, const gamemap& m)
{
    f_flag_put(out, m.hasskybox, ',');
    if(m.hasskybox) save_model(m.skybox, out);
}

void write_textureset(std::ostream& out, const gamemap& m)
{
    f_flag_put(out, m.alttextures, ',');
    if(m.alttextures) f_str_put(out, m.alttexname, '\n');
}

void write_modeltable(std::ostream& out, const gamemap& m)
{
    for(int i = 0; i < numofmodels; ++i)
    {
        f_flag_put(out, m.custommodels[i], ',');
        if(m.custommodels[i]) f_str_put(out, m.custommodelfiles[i], '\n');
    }
}

void write_trailer(std::ostream& out)
{
    out << '\n' << makernotice << '\n';
}

// Readers, one per section. Each returns false when the stream ends before the section does; what
// was read stays, the rest of the record keeps its values.

bool read_quads(std::istream& in, gamemap& m)
{
    for(v3dquad& q : m.mapquads)
    {
        if(!read_flag(in, q.used)) return false;
        if(!q.used) continue;
        if(!load_quad_corners(q, in) || !load_quad_surface(q, in)) return false;
    }
    return true;
}

bool read_barriers(std::istream& in, gamemap& m)
{
    for(mapbarrier& b : m.barriers)
    {
        if(!read_int(in, b.type)) return false;
        if(b.type < 0) continue;
        for(v3dpoint& c : b.corners)
            if(!read_point(in, c)) return false;
    }
    return true;
}

bool read_objects(std::istream& in, gamemap& m)
{
    for(gameobject& o : m.objects)
    {
        if(!read_int(in, o.model)) return false;
        if(o.model < 0) continue;
        int angy = 0, angx = 0;
        bool complete = read_int(in, o.kind) && read_int(in, o.subtype) && read_int(in, o.extra);
        float amount = 0, power = 0;
        complete = complete && read_float(in, amount) && read_float(in, power);
        if(complete)
        {
            o.amount = amount;
            o.power = power;
        }
        o.flag = false;
        complete = complete && read_int(in, angy) && read_int(in, angx);
        if(complete)
        {
            o.angy = angy;
            o.angx = angx;
        }
        complete = complete && read_point(in, o.pos) && read_point(in, o.pos2);
        start_object_animations(o);
        if(!complete) return false;
    }
    return true;
}

bool read_navpts(std::istream& in, gamemap& m)
{
    for(navpt& n : m.navpts)
    {
        for(int& l : n.links)
            if(!read_int(in, l)) return false;
        if(!read_float(in, n.x) || !read_float(in, n.y) || !read_float(in, n.z) || !read_int(in, n.type))
            return false;
    }
    return true;
}

bool read_skybox(std::istream& in, gamemap& m)
{
    if(!read_flag(in, m.hasskybox)) return false;
    return !m.hasskybox || load_model(m.skybox, in);
}

bool read_path(std::istream& in, std::string& path)
{
    if(f_at_end(in)) return false;
    path = cut_path(f_str_get(in));
    return true;
}

bool read_textureset(std::istream& in, gamemap& m)
{
    if(!read_flag(in, m.alttextures)) return false;
    return !m.alttextures || read_path(in, m.alttexname);
}

bool read_modeltable(std::istream& in, gamemap& m)
{
    for(int i = 0; i < numofmodels; ++i)
    {
        if(!read_flag(in, m.custommodels[i])) return false;
        if(m.custommodels[i] && !read_path(in, m.custommodelfiles[i])) return false;
    }
    return true;
}

} // namespace

bool level_path_openable(const std::string& path, const char* what)
{
    if(is_inside_working_folder(path)) return true;
    std::cerr << (programname.empty() ? "level" : programname) << ": " << what << " \"" << path
              << "\" is not a relative path inside the working folder; not loaded\n";
    return false;
}

void gamemap::save_map(std::ostream& out) const
{
    write_quads(out, *this);
    write_barriers(out, *this);
    write_objects(out, *this);
    write_navpts(out, *this);
    write_skybox(out, *this);
    write_textureset(out, *this);
    write_modeltable(out, *this);
    write_trailer(out);
}

fileresult gamemap::load_map(std::istream& in)
{
    struct section
    {
        bool (*read)(std::istream&, gamemap&);
        const char* name;
    };
    const section sections[] = {
        {read_quads, "quads"},         {read_barriers, "barriers"},      {read_objects, "objects"},
        {read_navpts, "navigation points"}, {read_skybox, "sky box"}, {read_textureset, "texture set"},
        {read_modeltable, "model table"},
    };
    fileresult r;
    for(const section& s : sections)
        if(!s.read(in, *this))
        {
            r.reason = std::string("the file ends early, in the ") + s.name;
            return r;
        }
    r.ok = true;
    return r;
}

fileresult gamemap::save_map(const std::string& file) const
{
    fileresult r;
    r.ok = write_file_atomically(file, [&](std::ostream& out) { save_map(out); }, &r.reason);
    return r;
}

fileresult gamemap::load_map(const std::string& file, const texturesetloader& textures)
{
    // Read over a copy, so that a damaged file leaves the level as it was; a whole file replaces
    // the level in place, as reading over the record would.
    auto read = std::make_unique<gamemap>(*this);
    fileresult r;
    {
        std::ifstream in(host_path(file), std::ios::in | std::ios::binary);
        if(!file_exists(file) || !in)
        {
            r.reason = "cannot open the file";
            return r;
        }
        r = read->load_map(in);
    }
    if(!r.ok) return r;
    *this = std::move(*read);
    if(alttextures) load_alternate_textures(textures);
    load_custom_models();
    return r;
}

bool gamemap::load_alternate_textures(const texturesetloader& textures)
{
    if(!alttextures) return false;
    if(!level_path_openable(alttexname, "texture set")) return false;
    std::string error;
    if(textures && !textures(alttexname, &error))
        std::fprintf(stderr, "kvl3: texture set %s not loaded: %s\n", alttexname.c_str(), error.c_str());
    return true;
}
