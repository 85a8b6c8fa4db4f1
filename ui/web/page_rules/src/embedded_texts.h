#pragma once

#include <string_view>

// Parts of the page written in their own languages, in files beside the sources, which the build
// compiles in as they are (embed_text.cmake).
namespace page_rules::embedded {

// main_form.css: the window's look that its description does not decide.
extern const std::string_view kMainFormStyleSheet;

}  // namespace page_rules::embedded
