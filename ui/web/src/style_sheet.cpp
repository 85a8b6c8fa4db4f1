#include "web_ui/style_sheet.h"

namespace web_ui {

void installStyleSheet(const emscripten::val& document, const design::WindowDesign& window) {
    const std::string id = page_rules::windowStyleSheetId(window);
    if (!document.call<emscripten::val>("getElementById", id).isNull()) {
        return;  // the page's HTML has it, or the window was built before
    }
    emscripten::val style = document.call<emscripten::val>("createElement", std::string("style"));
    style.set("id", id);
    style.set("textContent", page_rules::windowStyleSheet(window));
    document["head"].call<void>("appendChild", style);
}

}  // namespace web_ui
