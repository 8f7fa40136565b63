// fuzz_check.cpp: the checker on any bytes, as every kind of file: it never fails, its output
// always ends with the file's summary line, and no byte of it is one a terminal would act on. A first byte 'M', 'C' or 'A' checks the rest as a
// model, a cube set or an animation table; any other input is checked whole as a level. Paths the
// input names are looked up under a folder that does not exist, so nothing is opened.
#include "fuzz/fuzzinput.h"
#include "tool/check.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text = inputtext(data, size);
    filekind kind = filekind::level;
    if(size > 0 && (data[0] == 'M' || data[0] == 'C' || data[0] == 'A'))
    {
        kind = data[0] == 'M' ? filekind::model : data[0] == 'C' ? filekind::cubeset : filekind::animations;
        text.remove_prefix(1);
    }
    checkoptions options;
    options.root = "/nonexistent/kvl3-fuzz-root";
    options.json = size > 0 && (data[size - 1] & 1);
    std::ostringstream out;
    checkreport r = check_and_print("input", text, kind, options, out);
    std::string printed = out.str();
    FUZZ_REQUIRE(!printed.empty() && printed.back() == '\n', "the output ends with a whole line");
    std::string::size_type lastline = printed.rfind('\n', printed.size() - 2);
    std::string last = printed.substr(lastline == std::string::npos ? 0 : lastline + 1);
    std::string summary = summary_counts(r);
    FUZZ_REQUIRE(last == "input: " + summary + "\n" || last.find("\"summary\":\"" + summary + "\"") != std::string::npos,
                 "the last line is the summary");
    std::string::size_type start = 0;
    for(std::string::size_type end; (end = printed.find('\n', start)) != std::string::npos; start = end + 1)
    {
        std::string line = printed.substr(start, end - start);
        FUZZ_REQUIRE(terminal_text(line) == line, "every byte a terminal acts on is shown escaped");
    }
    for(const checkmessage& m : r.messages)
        FUZZ_REQUIRE(m.line >= 1 && m.column >= 1 && m.offset <= text.size(), "every message stands inside the file");
    return 0;
}
