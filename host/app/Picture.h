// Pictures for people to look at.
#pragma once

#include "DLL/Bas/StreamInt.h"

#include <wx/image.h>

#include <filesystem>

/// The stream's image at its position in a frame that is otherwise transparent. pStream may be null.
wxImage ComposeFrame(const IKVVideoStream* pStream, const wxSize& pFrameSize);

/// Throws std::runtime_error on failure.
void SavePng(const wxImage& pImage, const std::filesystem::path& pPath);
