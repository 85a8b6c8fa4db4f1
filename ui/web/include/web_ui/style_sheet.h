#pragma once

#include <emscripten/val.h>

#include "design/main_form_design.h"
#include "page_rules/window_style.h"

namespace web_ui {

using page_rules::elementId;
using page_rules::kFillingScreenClass;
using page_rules::kindClass;
using page_rules::kScaleProperty;
using page_rules::kWindowLeftProperty;
using page_rules::kWindowTopProperty;

// Puts the window's style sheet (page_rules::windowStyleSheet) in the document's head, unless
// the page's HTML or an earlier window put it there.
void installStyleSheet(const emscripten::val& document, const design::WindowDesign& window);

}  // namespace web_ui
