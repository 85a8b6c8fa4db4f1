#pragma once

#include <array>
#include <string>
#include <vector>

#include "design/main_form_design.h"
#include "engine/form_controls.h"

namespace presenter {

// What the main window shows once it has started, before any command: what a front-end that
// draws the window before the program runs (the page's HTML) draws, so that the program then
// takes over a window already as its start-up leaves it.
struct FirstState {
    std::array<std::vector<std::string>, engine::kListCount> lists;
    std::string transcript;  // in the engine's line breaks, CR LF
    std::array<bool, engine::kCommandCount> enabled{};
    design::ControlId focused;
};

// The window's start-up, carried out on controls held in memory.
FirstState firstState();

}  // namespace presenter
