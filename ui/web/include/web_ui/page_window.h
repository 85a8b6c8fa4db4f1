#pragma once

#include <emscripten/val.h>

#include <vector>

#include "design/main_form_design.h"
#include "engine/form_controls.h"

namespace web_ui {

// The window's elements (page_rules/window_markup.h); the description's stacking order becomes
// their z-index in the style sheet.
struct PageWindow {
    using Elements = std::vector<emscripten::val>;

    emscripten::val window = emscripten::val::undefined();
    Elements lists = Elements(engine::kListCount, emscripten::val::undefined());  // <select size>
    emscripten::val transcript = emscripten::val::undefined();                    // <textarea>
    Elements options = Elements(engine::kOptionCount, emscripten::val::undefined());    // radios
    Elements commands = Elements(engine::kCommandCount, emscripten::val::undefined());  // <button>
    // Whether the page's HTML held the window, as start-up leaves it.
    bool startsShown = false;
};

// The window the page's HTML holds, or else one built at the end of host with its controls empty
// (no items, no text); and its style sheet in the document's head, once per document.
PageWindow buildPageWindow(emscripten::val host, const design::WindowDesign& design);

}  // namespace web_ui
