#pragma once

#include <string>

#include "design/main_form_design.h"
#include "presenter/first_state.h"

// The window as HTML, made by walking its description: one element with the window's design name
// as its id, holding an element for each control, with its object name as its id and its kind's
// class (window_style.h). The elements follow the description's tab order, so the keyboard
// visits them in that order. The option buttons are radio inputs, each in a label, in a fieldset
// with the frame's caption as its legend, so they form one stop of the keyboard; the lists are
// list boxes (<select size>), the transcript a textarea, the commands buttons.
//
// The build writes the window into the page's HTML as start-up leaves it, so that the browser
// shows it before the program has loaded; the program then takes over the same elements. Where
// the page has no window yet, the program puts one there with its controls empty.
namespace page_rules {

// The window with its controls empty: no items, no text, every button enabled.
std::string windowMarkup(const design::WindowDesign& design);

// The window showing the given state, the focus on the control that has it.
std::string windowMarkup(const design::WindowDesign& design, const presenter::FirstState& state);

}  // namespace page_rules
