// The view state shared by the drawing views.
#pragma once

#include <cstdint>

namespace idraven {

// The screen size in pixels as the views store it.
extern std::int32_t larghezza_video;
extern std::int32_t altezza_video;

}  // namespace idraven
