// scenefile.cpp: scenes written through memory and the guarded save; OBJ faces checked by line.
#include "tool/scenefile.h"

#include "core/files.h"
#include "tool/inputs.h"
#include "tool/report.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/Exporter.hpp>
#include <assimp/IOStream.hpp>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace {

// A file the writer makes, held in memory.
class memorystream : public Assimp::IOStream
{
public:
    explicit memorystream(std::string& bytes) : bytes(bytes) {}
    size_t Read(void*, size_t, size_t) override { return 0; }
    size_t Write(const void* data, size_t size, size_t count) override
    {
        size_t n = size * count;
        if(at + n > bytes.size()) bytes.resize(at + n, '\0');
        std::memcpy(&bytes[at], data, n);
        at += n;
        return count;
    }
    aiReturn Seek(size_t offset, aiOrigin origin) override
    {
        // As in a file, a place past the end is taken: writing there fills the gap with zeros.
        size_t base = origin == aiOrigin_SET ? 0 : origin == aiOrigin_CUR ? at : bytes.size();
        at = base + offset;
        return aiReturn_SUCCESS;
    }
    size_t Tell() const override { return at; }
    size_t FileSize() const override { return bytes.size(); }
    void Flush() override {}

private:
    std::string& bytes;
    size_t at = 0;
};

// Files opened for writing go to memory, in the order they were made; reads go to the disk.
class memoryfiles : public Assimp::DefaultIOSystem
{
public:
    std::vector<std::pair<std::string, std::string>> files; // name, bytes

    Assimp::IOStream* Open(const char* name, const char* mode) override
    {
        if(!std::strchr(mode, 'w') && !std::strchr(mode, 'a')) return DefaultIOSystem::Open(name, mode);
        for(auto& f : files)
            if(f.first == name)
            {
                f.second.clear();
                return new memorystream(f.second);
            }
        files.emplace_back(name, std::string());
        return new memorystream(files.back().second);
    }
    void Close(Assimp::IOStream* stream) override { delete stream; }
};

} // namespace

std::string exporter_for(const std::string& path)
{
    std::string ext = lower_extension(path);
    if(ext == ".glb") return "glb2";
    if(ext == ".gltf") return "gltf2";
    if(ext == ".obj") return "obj";
    Assimp::Exporter ex;
    for(size_t i = 0; i < ex.GetExportFormatCount(); ++i)
    {
        const aiExportFormatDesc* d = ex.GetExportFormatDescription(i);
        if(ext == std::string(".") + d->fileExtension) return d->id;
    }
    return std::string();
}

outcome write_scene(const aiScene& scene, const std::string& format, const std::string& path,
                    std::vector<sidefile> beside)
{
    Assimp::Exporter ex;
    auto* io = new memoryfiles; // the exporter owns it
    ex.SetIOHandler(io);
    if(ex.Export(&scene, format, host_path(path)) != AI_SUCCESS) return failure(ex.GetErrorString(), path);
    // The file named on the command line last: a reader that finds it finds what it names.
    std::stable_partition(io->files.begin(), io->files.end(),
                          [&](const sidefile& f) { return f.first != host_path(path); });
    beside.insert(beside.end(), io->files.begin(), io->files.end());
    return replace_files(beside);
}

std::string folder_of_output(const std::string& path)
{
    std::string host = host_path(path);
    std::string::size_type slash = host.rfind('/');
    return slash == std::string::npos ? std::string() : host.substr(0, slash + 1);
}

namespace {

// One number of a face corner ("7" of "7/3/1"): where it stands, whether it is there and is a number.
struct objindex
{
    long value = 0;
    bool given = false, number = false;
    size_t at = 0;
};

// The vertex and texture coordinate numbers of the corner in text[at, stop).
void parse_corner(const std::string& text, size_t at, size_t stop, objindex& v, objindex& t)
{
    objindex* parts[2] = {&v, &t};
    for(int k = 0; k < 2 && at <= stop; ++k)
    {
        size_t slash = std::min(text.find('/', at), stop);
        objindex& x = *parts[k];
        x.at = at;
        x.given = slash > at;
        if(x.given)
        {
            std::string digits = text.substr(at, slash - at);
            char* end = nullptr;
            x.value = std::strtol(digits.c_str(), &end, 10);
            x.number = *end == '\0' && digits.size() < 12;
        }
        at = slash + 1;
    }
}

// Calls f(first word, start of the rest, end of the line, the line's first character, line
// number) for each line of the text.
template<class fn> void for_lines(const std::string& text, fn f)
{
    size_t start = 0;
    for(int line = 1; start < text.size(); ++line)
    {
        size_t end = std::min(text.find('\n', start), text.size());
        size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
        size_t w = text.find_first_not_of(" \t", start);
        if(w < stop)
        {
            size_t wend = std::min(text.find_first_of(" \t", w), stop);
            f(text.substr(w, wend - w), wend, stop, start, line);
        }
        start = end + 1;
    }
}

const int mostcoordwarnings = 5;

// What an OBJ holds: its vertices and texture coordinates, in all and before the line being read.
struct objcounts
{
    long vertices = 0, coords = 0;
    long vbefore = 0, tbefore = 0;
};

// Checks the corners of one face (the text from `rest` to `stop` on line `line`, which starts at
// `linestart`): the first corner naming a vertex the file lacks fails it; a face naming texture
// coordinates the file lacks is counted in `badfaces`, with a warning while few are listed.
outcome check_obj_face(const std::string& path, const std::string& text, const objcounts& n, size_t rest, size_t stop,
                       size_t linestart, int line, std::vector<outcome>& warnings, int& badfaces)
{
    auto placed = [&](const std::string& reason, size_t at) {
        outcome r = failure(reason, path);
        r.at = textposition{line, int(at - linestart) + 1};
        return r;
    };
    bool warned = false;
    int corner = 0;
    for(size_t at = text.find_first_not_of(" \t", rest); at < stop;
        at = text.find_first_not_of(" \t", std::min(text.find_first_of(" \t", at), stop)))
    {
        size_t end = std::min(text.find_first_of(" \t", at), stop);
        objindex v, t;
        parse_corner(text, at, end, v, t);
        std::string name = "face corner " + std::to_string(++corner);
        long vertex = v.value < 0 ? n.vbefore + v.value + 1 : v.value;
        if(!v.number || vertex < 1 || vertex > n.vertices)
            return placed(name + ": " +
                              (v.number ? "vertex " + std::to_string(v.value) + " does not exist"
                                        : "\"" + text.substr(at, end - at) + "\" names no vertex") +
                              " (the file has " + std::to_string(n.vertices) + " vertices)",
                          at);
        long coord = t.value < 0 ? n.tbefore + t.value + 1 : t.value;
        if(!t.given || warned || (t.number && coord >= 1 && coord <= n.coords)) continue;
        warned = true;
        if(++badfaces <= mostcoordwarnings)
            warnings.push_back(placed(name + ": texture coordinate " +
                                          text.substr(t.at, std::min(text.find('/', t.at), end) - t.at) +
                                          " does not exist (the file has " + std::to_string(n.coords) +
                                          "): such corners take 0, 0",
                                      t.at));
    }
    return outcome();
}

// Checks every face ("f") of an OBJ against the vertices ("v") and texture coordinates ("vt")
// of the file: positive numbers count from the file's first, as the library reads them,
// negative ones back from the last before the face. The first corner naming a vertex the file
// lacks fails the file, at its place; corners naming texture coordinates it lacks are warnings
// (the library gives them 0, 0), one a face, the first few listed.
outcome check_obj_faces(const std::string& path, const std::string& text, std::vector<outcome>& warnings)
{
    objcounts n;
    for_lines(text, [&](const std::string& word, size_t, size_t, size_t, int) {
        n.vertices += word == "v";
        n.coords += word == "vt";
    });
    int badfaces = 0;
    outcome fault;
    for_lines(text, [&](const std::string& word, size_t rest, size_t stop, size_t linestart, int line) {
        n.vbefore += word == "v";
        n.tbefore += word == "vt";
        if(word == "f" && fault) fault = check_obj_face(path, text, n, rest, stop, linestart, line, warnings, badfaces);
    });
    if(badfaces > mostcoordwarnings)
        warnings.push_back(failure(std::to_string(badfaces - mostcoordwarnings) +
                                       " more faces name texture coordinates that do not exist",
                                   path));
    return fault;
}

} // namespace

outcome read_scene(Assimp::Importer& library, const std::string& path, const aiScene*& scene,
                   std::vector<outcome>& warnings)
{
    scene = nullptr;
    if(outcome r = check_content_file(path); !r) return r;
    if(lower_extension(path) == ".obj")
    {
        std::string text;
        if(outcome r = read_file_text(path, text); !r) return r;
        if(outcome r = check_obj_faces(path, text, warnings); !r) return r;
    }
    scene = library.ReadFile(host_path(path), 0);
    if(!scene || !scene->mRootNode)
    {
        std::string why = library.GetErrorString();
        return failure(why.empty() ? std::string("the file could not be read") : why, path);
    }
    return outcome();
}

outcome read_scene(Assimp::Importer& library, const std::string& path, const aiScene*& scene, std::ostream& err)
{
    std::vector<outcome> warnings;
    outcome r = read_scene(library, path, scene, warnings);
    for(const outcome& w : warnings) report(err, w, severity::warning);
    return r;
}
