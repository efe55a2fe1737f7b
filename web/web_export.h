// web_export: marks a function of the web engine as one the page calls.
// Under Emscripten it keeps the function and exports it to the page's
// script; in a native build (the lint build) it is nothing.
#pragma once

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define KINDAY_WEB EMSCRIPTEN_KEEPALIVE
#else
#define KINDAY_WEB
#endif
