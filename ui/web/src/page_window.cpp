/*
 * Makes sure the window's style sheet is in the head, then finds the window the page's HTML holds
 * or appends an empty one to host. It then looks up each control's element by id, in tab order,
 * into PageWindow's slots. Labels and frames are not kept, and option buttons are kept as their
 * radio inputs.
 */
#include "web_ui/page_window.h"

#include <stdexcept>
#include <string>

#include "page_rules/window_markup.h"
#include "web_ui/style_sheet.h"

namespace web_ui {

namespace {

using emscripten::val;

val& slot(PageWindow::Elements& elements, const design::ControlId& id) {
    // The slot is the control's index; at() throws when it is past the count the vector was sized
    // with.
    return elements.at(static_cast<std::size_t>(id.index));
}

}  // namespace

PageWindow buildPageWindow(val host, const design::WindowDesign& design) {
    const val document = host["ownerDocument"];
    installStyleSheet(document, design);
    PageWindow page;
    page.window = document.call<val>("getElementById", std::string(design.designName));
    page.startsShown = !page.window.isNull();
    if (!page.startsShown) {
        host.call<void>("insertAdjacentHTML", std::string("beforeend"),
                        page_rules::windowMarkup(design));
        // insertAdjacentHTML with "beforeend" puts the window last in host, so it is host's last
        // element child.
        page.window = host["lastElementChild"];
    }
    for (const design::ControlId& id : design.tabOrder) {
        val element = document.call<val>("getElementById", elementId(id));
        // Each control in tab order must be in the page, whether the page's HTML or windowMarkup
        // built the window; one missing throws, naming its id.
        if (element.isNull()) {
            throw std::logic_error("the page's window lacks a control: " + elementId(id));
        }
        switch (design::control(id).kind) {
            case design::ControlKind::OptionButton:
                slot(page.options, id) = element.call<val>("querySelector", std::string("input"));
                break;
            case design::ControlKind::CommandButton:
                slot(page.commands, id) = element;
                break;
            case design::ControlKind::TextBox:
                page.transcript = element;
                break;
            case design::ControlKind::ListBox:
                slot(page.lists, id) = element;
                break;
            case design::ControlKind::Label:
            case design::ControlKind::Frame:
                break;
        }
    }
    return page;
}

}  // namespace web_ui
