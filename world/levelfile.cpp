// levelfile.cpp: writing and reading the level file, section by section, and loading what it names.
#include "world/level.h"

#include "core/files.h"
#include "core/tokens.h"
#include "geometry/fieldreader.h"
#include "geometry/modelfile.h"
#include "geometry/notice.h"

#include <memory>

namespace {

// Writers, one per section in file order. Free entries are a single token; navigation points are
// always written in full.

void write_quads(std::ostream& out, const gamemap& m)
{
    for(const v3dquad& q : m.mapquads)
    {
        // No slot number is written: an entry's place in the sequence is its slot, so a free quad
        // still has to leave its flag behind.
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
        // read_objects takes both angles back with read_int, so only the whole part of an angle
        // survives a save.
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
        // The type, which marks a point as free, comes last, so read_navpts cannot know early that
        // an entry is free. That is why each point is written in full, links first.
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

// Readers, one per section. Each returns false when the text ends before the section does; what
// was read stays, the rest of the record keeps its values.

bool read_quads(tokenreader& in, gamemap& m)
{
    for(int i = 0; i < numofmapquads; ++i)
    {
        tokenreader::scope entry(in, "quad", i);
        v3dquad& q = m.mapquads[i];
        if(!in.read_flag(q.used, "used")) return false;
        // A free entry ends here. The slot keeps whatever corners and surface it held before; only
        // the flag says they no longer count.
        if(!q.used) continue;
        if(!load_quad_corners(q, in) || !load_quad_surface(q, in)) return false;
    }
    return true;
}

bool read_barriers(tokenreader& in, gamemap& m)
{
    for(int i = 0; i < numofbarriers; ++i)
    {
        tokenreader::scope entry(in, "barrier", i);
        mapbarrier& b = m.barriers[i];
        if(!in.read_int(b.type, "type")) return false;
        if(b.type < 0) continue;
        for(int c = 0; c < 4; ++c)
        {
            tokenreader::scope corner(in, "corner", c);
            if(!read_point(in, b.corners[c])) return false;
        }
    }
    return true;
}

bool read_objects(tokenreader& in, gamemap& m)
{
    for(int i = 0; i < numofobjects; ++i)
    {
        tokenreader::scope entry(in, "object", i);
        gameobject& o = m.objects[i];
        if(!in.read_int(o.model, "model")) return false;
        if(o.model < 0) continue;
        int angy = 0, angx = 0;
        // The && chain stops at the first missing token, and complete carries that result through
        // the steps below, so nothing more is asked of the reader once one field has failed.
        bool complete = in.read_int(o.kind, "kind") && in.read_int(o.subtype, "subtype") && in.read_int(o.extra, "extra");
        float amount = 0, power = 0;
        complete = complete && in.read_float(amount, "amount") && in.read_float(power, "power");
        // Amount and power are stored together or not at all: if the text ends after amount, the
        // object keeps both its old values. The two angles below are handled the same way.
        if(complete)
        {
            o.amount = amount;
            o.power = power;
        }
        // The flag has no token in the file, so it is reset here for each object in use, even one
        // whose record is cut short.
        o.flag = false;
        complete = complete && in.read_int(angy, "angy") && in.read_int(angx, "angx");
        if(complete)
        {
            o.angy = angy;
            o.angx = angx;
        }
        if(complete)
        {
            tokenreader::scope pos(in, "position");
            complete = read_point(in, o.pos);
        }
        if(complete)
        {
            tokenreader::scope pos2(in, "end point");
            complete = read_point(in, o.pos2);
        }
        // This comes before the failure return on purpose of order: a half-read object already has
        // its new model number in the level, and its animations must be started for that model
        // too.
        start_object_animations(o);
        if(!complete) return false;
    }
    return true;
}

bool read_navpts(tokenreader& in, gamemap& m)
{
    for(int i = 0; i < numofnavpts; ++i)
    {
        tokenreader::scope entry(in, "navigation point", i);
        navpt& n = m.navpts[i];
        for(int k = 0; k < numoflinks; ++k)
            if(!in.read_int(n.links[k], navlinkfields[k])) return false;
        if(!in.read_float(n.x, "x") || !in.read_float(n.y, "y") || !in.read_float(n.z, "z") ||
           !in.read_int(n.type, "type"))
            return false;
    }
    return true;
}

bool read_skybox(tokenreader& in, gamemap& m)
{
    tokenreader::scope entry(in, "sky box");
    if(!in.read_flag(m.hasskybox, "flag")) return false;
    // Without a sky box the section is just its flag, and m.skybox keeps its former contents.
    return !m.hasskybox || load_model(m.skybox, in);
}

bool read_path(tokenreader& in, std::string& path)
{
    if(!in.read_string(path, "path")) return false;
    // place_piece passes the paths it adds to the model table through cut_path as well, so both
    // ways into the table store the same form.
    path = cut_path(path);
    return true;
}

bool read_textureset(tokenreader& in, gamemap& m)
{
    tokenreader::scope entry(in, "texture set");
    if(!in.read_flag(m.alttextures, "flag")) return false;
    return !m.alttextures || read_path(in, m.alttexname);
}

bool read_modeltable(tokenreader& in, gamemap& m)
{
    for(int i = 0; i < numofmodels; ++i)
    {
        tokenreader::scope entry(in, "model table entry", i);
        if(!in.read_flag(m.custommodels[i], "flag")) return false;
        if(m.custommodels[i] && !read_path(in, m.custommodelfiles[i])) return false;
    }
    return true;
}

} // namespace

// read_navpts indexes this table with the link number, so it needs one name for each of the
// numoflinks links. With fewer, the remaining pointers would be null.
const char* const navlinkfields[numoflinks] = {"link 0", "link 1", "link 2", "link 3", "link 4",
                                               "link 5", "link 6", "link 7", "link 8", "link 9"};

// The sections carry no headings, so their order alone tells a reader what a token means. Any
// change of order here, or within a writer, needs the same change in load_map and the matching
// reader.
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

bool gamemap::load_map(tokenreader& in)
{
    // The chain stops at the first section that ends early, and the sections before it have
    // already overwritten this level. A caller that needs all or nothing has to read into a copy,
    // as the overload taking a file name does.
    return read_quads(in, *this) && read_barriers(in, *this) && read_objects(in, *this) && read_navpts(in, *this) &&
           read_skybox(in, *this) && read_textureset(in, *this) && read_modeltable(in, *this);
}

bool gamemap::load_map(std::istream& in)
{
    return read_stream(in, [&](tokenreader& reader) { return load_map(reader); });
}

outcome gamemap::save_map(const std::string& file) const
{
    // The text is produced by the stream overload, so a level saved to a file and one saved to
    // another stream have the same contents.
    return replace_file(file, [&](std::ostream& out) { save_map(out); });
}

outcome gamemap::load_map(const std::string& file, const texturesetloader& textures)
{
    // Read over a copy, so that a damaged file leaves the level as it was; a whole file replaces
    // the level in place, as reading over the record would.
    auto read = std::make_unique<gamemap>(*this);
    outcome r = read_file(file, [&](tokenreader& in) { return read->load_map(in); });
    if(!r) return r;
    *this = std::move(*read);
    // From here on the new level is in place. A texture set or model that fails to load does not
    // bring the old one back; it is only added to the problems of the result.
    if(outcome t = load_alternate_textures(textures); !t) r.problems.push_back(t);
    outcome models = load_custom_models();
    r.problems.insert(r.problems.end(), models.problems.begin(), models.problems.end());
    return r;
}

// Runs up to three steps, each only if the one before succeeded: the path check, the test that the
// file exists, and the loader. An empty loader skips the last step, so the outcome then speaks for
// the path and file alone.
outcome gamemap::load_alternate_textures(const texturesetloader& textures)
{
    if(!alttextures) return outcome();
    outcome r = level_path_openable(alttexname, "texture set");
    if(r && !file_exists(alttexname)) r = failure(missingreason, alttexname);
    if(r && textures) r = textures(alttexname);
    // Set last because the steps above may have replaced the whole outcome; this way a result from
    // any of them carries the same label.
    r.what = "texture set";
    return r;
}
