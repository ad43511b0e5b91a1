// kvhost: stands in for the editor. Loads the module, says what it offers, and renders a scene with it.
#include "host/app/Catalog.h"
#include "host/app/Options.h"
#include "host/app/Picture.h"
#include "host/app/Scene.h"
#include "host/app/Toolkit.h"

#include <iostream>

namespace
{

/// Throws if anything that was printed has been lost.
void FlushOutput()
{
    // Output is buffered, so a full disk may show only here.
    if (!std::cout.flush())
        throw std::system_error(errno, std::generic_category(), "cannot write the standard output");
}

void Run(const TOptions& pOptions)
{
    // Declared first so that it is destroyed last, after the module and the scene.
    const TToolkit toolkit;
    const TKVModule module(pOptions.Module);

    std::error_code error;
    std::filesystem::create_directories(pOptions.Out, error);
    // The error code is tested, not the result, which is also false when the folder already
    // exists.
    if (error)
        throw std::system_error(error, "cannot make the folder " + pOptions.Out.string());
    SavePng(DrawIconSheet(module), pOptions.Out / "icons.png");

    PrintCatalog(module, std::cout);
    std::cout << "\nIcons: " << (pOptions.Out / "icons.png").string() << '\n';
    // The catalog is out before any rendering starts, even if that fails.
    FlushOutput();

    const TScene scene(module, pOptions.Size);
    for (int frame = 0; frame < pOptions.Frames; ++frame)
    {
        // Spreads the frames over the whole duration, both ends included: of 25, frame 0 is at 0
        // and frame 24 at theDuration. A single frame would divide by zero, so it takes time 0.
        const int time = pOptions.Frames > 1 ? frame * TScene::theDuration / (pOptions.Frames - 1) : 0;
        const std::filesystem::path path = pOptions.Out / wxString::Format(L"frame-%04d.png", frame).utf8_string();
        SavePng(ComposeFrame(scene.Render(time).GetOutput(), pOptions.Size), path);
        std::cout << "Frame " << frame + 1 << " of " << pOptions.Frames << ": " << path.string() << '\n';
        FlushOutput();
    }
}

} // namespace

int main(int pCount, char** pArguments)
{
    try
    {
        const TOptions options = TOptions::Parse({pArguments + 1, pArguments + pCount});
        if (options.Help)
            std::cout << TOptions::theUsage;
        else
            Run(options);
        FlushOutput();
        // A printed assertion fails the run even though all the output was written.
        return TToolkit::HasPrintedAssertion() ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    catch (const std::bad_alloc&)
    {
        // Must be caught before std::exception, its base class, or this message would not be
        // reached.
        std::cerr << "kvhost: out of memory\n";
        return EXIT_FAILURE;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "kvhost: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
