/*
 * Turns the command line into a TOptions, or throws a std::runtime_error whose text names the
 * faulty option or value. Parse walks the arguments once and hands values to the small parsers,
 * which check them in full, so that out-of-range numbers do not reach the options.
 */
#include "host/app/Options.h"

#include <charconv>
#include <stdexcept>

// The limits stated here are repeated in ParseSize and ParseFrames and must change with them.
const char* const TOptions::theUsage = R"(Usage: kvhost [--module PATH] [--out DIR] [--size WxH] [--frames N]

Loads an effect module, lists its effects, and writes icons.png and the frames of a built-in scene.

  --module PATH  the module (default: libKVStream.so beside this program)
  --out DIR      the folder for the pictures, made if need be (default: frames)
  --size WxH     the size of a frame, up to 8192x4320 (default: 1280x720)
  --frames N     how many frames the scene is shown in, up to 10000 (default: 25)
  --help         this text
)";

namespace
{

/// 0 unless the whole text is a number from 1 to pMost.
int ParseCount(std::string_view pText, int pMost)
{
    int count = 0;
    // Stops at the first character that is no digit, so "12a" fails the test of the end, and a
    // number too big for an int gives an error.
    const auto [end, error] = std::from_chars(pText.begin(), pText.end(), count);
    return error == std::errc() && end == pText.end() && count > 0 && count <= pMost ? count : 0;
}

wxSize ParseSize(const std::string& pText)
{
    const std::size_t cross = pText.find('x');
    // Without an x, cross + 1 wraps round to 0 and both halves are the whole text, which is
    // harmless as the check below rejects it. "1x2x3" fails too, because "2x3" is no number.
    const wxSize size(ParseCount(pText.substr(0, cross), 8192), ParseCount(pText.substr(cross + 1), 4320));
    if (cross == std::string::npos || size.x == 0 || size.y == 0)
        throw std::runtime_error("--size takes a size from 1x1 to 8192x4320, not \"" + pText + '"');
    return size;
}

int ParseFrames(const std::string& pText)
{
    const int frames = ParseCount(pText, 10000);
    if (frames == 0)
        throw std::runtime_error("--frames takes a number from 1 to 10000, not \"" + pText + '"');
    return frames;
}

} // namespace

TOptions TOptions::Parse(std::span<char* const> pArguments)
{
    TOptions options;
    // The link leads to the running program, so the default does not depend on the current folder.
    options.Module = std::filesystem::read_symlink("/proc/self/exe").replace_filename("libKVStream.so");
    // No step here, because takeValue also moves next on.
    for (auto next = pArguments.begin(); next != pArguments.end();)
    {
        const std::string option = *next++;
        const auto takeValue = [&]() -> std::string {
            // An empty value counts as missing.
            if (next == pArguments.end() || **next == '\0')
                throw std::runtime_error(option + " needs a value");
            return *next++;
        };
        if (option == "--module")
            options.Module = takeValue();
        else if (option == "--out")
            options.Out = takeValue();
        else if (option == "--size")
            options.Size = ParseSize(takeValue());
        else if (option == "--frames")
            options.Frames = ParseFrames(takeValue());
        else if (option == "--help")
            options.Help = true;
        else
            throw std::runtime_error("unknown option \"" + option + "\" (try --help)");
    }
    return options;
}
