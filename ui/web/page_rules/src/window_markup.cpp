/*
 * Builds the window's HTML as one string by walking the description's tab order. markup() opens
 * each control's element with opened(), closes it with closed() unless it is a frame, and gathers
 * the results as the children of the window's div. Controls marked insideFrame are appended to the
 * frame's still-open element, which is closed only after the walk, so they end up inside its
 * fieldset. With no state, lists and transcript are empty, no button is disabled and nothing has
 * autofocus; with a state, items, text, enabled flags and autofocus come from it.
 */
#include "page_rules/window_markup.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "page_rules/line_breaks.h"
#include "page_rules/window_style.h"
#include "worksheets/html_text.h"

namespace page_rules {

namespace {

// Enough rows that the browser draws a list box rather than a drop-down; the height comes from
// the style sheet.
constexpr std::string_view kListBoxRows = "6";

// Appends name="value" after a leading space, the value passed through worksheets::appendEscaped.
void appendAttribute(std::string& html, std::string_view name, std::string_view value) {
    html += ' ';
    html += name;
    html += "=\"";
    worksheets::appendEscaped(html, value);
    html += '"';
}

// closed() calls this again for the end tag, so a control's start and end tags always match; a
// kind not listed throws rather than writing a tag with no name.
std::string_view tagOf(design::ControlKind kind) {
    switch (kind) {
        case design::ControlKind::Label:
            return "h1";  // the window's heading, as its caption bar would be on a desktop
        case design::ControlKind::Frame:
            return "fieldset";
        case design::ControlKind::OptionButton:
            return "label";  // around the radio input
        case design::ControlKind::CommandButton:
            return "button";
        case design::ControlKind::TextBox:
            return "textarea";
        case design::ControlKind::ListBox:
            return "select";
    }
    throw std::logic_error("a control of an unknown kind");
}

// The control's element without its closing tag, which a frame's comes after its controls.
std::string opened(const design::Control& control, const presenter::FirstState* state) {
    const design::ControlId& id = control.id;
    std::string html = "<";
    html += tagOf(control.kind);
    appendAttribute(html, "id", elementId(id));
    appendAttribute(html, "class", kindClass(control.kind));
    // An option's name goes on its input, below.
    if (control.kind != design::ControlKind::OptionButton &&
        control.accessibleName != control.caption && !control.accessibleName.empty()) {
        // Written only where the accessible name adds to the caption: one that is empty or equal
        // to the caption leaves the visible caption as the element's name.
        appendAttribute(html, "aria-label", control.accessibleName);
    }
    if (!control.accessibleDescription.empty()) {
        // For a frame, aria-describedby points at its legend's id, such as "Frame1_caption", so
        // the legend's caption is what is referenced, not accessibleDescription; other kinds carry
        // accessibleDescription itself in aria-description.
        appendAttribute(
            html,
            control.kind == design::ControlKind::Frame ? "aria-describedby" : "aria-description",
            control.kind == design::ControlKind::Frame ? elementId(id) + "_caption"
                                                       : control.accessibleDescription);
    }
    // With no state nothing is focused, so the empty window has no autofocus.
    const bool focused = state != nullptr && state->focused == id;
    switch (control.kind) {
        case design::ControlKind::Label:
            html += '>';
            worksheets::appendEscaped(html, control.caption);
            break;
        case design::ControlKind::Frame:
            html += "><legend";
            // The legend's id is the one the frame's aria-describedby above names.
            appendAttribute(html, "id", elementId(id) + "_caption");
            html += '>';
            worksheets::appendEscaped(html, control.caption);
            html += "</legend>";
            break;
        case design::ControlKind::OptionButton:
            html += "><input type=\"radio\"";
            // Radios sharing a name attribute form one group, which the browser treats as one
            // keyboard stop; the accessible name goes on the input, as the aria-label check above
            // skips options.
            appendAttribute(html, "name", id.name);
            appendAttribute(html, "value", control.caption);
            appendAttribute(html, "aria-label", control.accessibleName);
            html += focused ? " autofocus><span>" : "><span>";
            worksheets::appendEscaped(html, control.caption);
            html += "</span>";
            break;
        case design::ControlKind::CommandButton:
            html += " type=\"button\"";
            // Enabled flags are indexed by the command's index; at() throws if the state holds
            // fewer flags.
            if (state != nullptr && !state->enabled.at(static_cast<std::size_t>(id.index))) {
                html += " disabled";
            }
            html += focused ? " autofocus>" : ">";
            worksheets::appendEscaped(html, control.caption);
            break;
        case design::ControlKind::TextBox: {
            html += focused ? " spellcheck=\"false\" autofocus>" : " spellcheck=\"false\">";
            const std::string text =
                state != nullptr ? toTextareaLineBreaks(state->transcript) : std::string();
            // The parser drops a line break straight after the start tag.
            if (text.starts_with('\n')) {
                // For a transcript "\nA" this writes "\n\nA"; the parser drops the first break and
                // the textarea holds "\nA" as meant.
                html += '\n';
            }
            worksheets::appendEscaped(html, text);
            break;
        }
        case design::ControlKind::ListBox:
            appendAttribute(html, "size", kListBoxRows);
            html += focused ? " autofocus>" : ">";
            if (state != nullptr) {
                // The state's items for this list, found by its index, each as a plain option with
                // its text escaped; without a state the select has none.
                for (const std::string& item :
                     state->lists.at(static_cast<std::size_t>(id.index))) {
                    html += "<option>";
                    worksheets::appendEscaped(html, item);
                    html += "</option>";
                }
            }
            break;
    }
    return html;
}

std::string closed(const design::Control& control) {
    std::string html = "</";
    html += tagOf(control.kind);
    html += '>';
    return html;
}

std::string markup(const design::WindowDesign& design, const presenter::FirstState* state) {
    std::vector<std::string> children;
    // frameAt is the frame's position in children, where controls inside it are appended.
    std::size_t frameAt = 0;
    bool frameSeen = false;
    const design::Control* frame = nullptr;
    for (const design::ControlId& id : design.tabOrder) {
        const design::Control& control = design::control(id);
        std::string element = opened(control, state);
        if (control.kind != design::ControlKind::Frame) {
            element += closed(control);
        }
        if (control.kind == design::ControlKind::Frame) {
            frame = &control;
            frameAt = children.size();
            frameSeen = true;
            children.push_back(std::move(element));
        } else if (control.insideFrame) {
            if (!frameSeen) {
                // A control inside the frame must come after it in tab order, as until then there
                // is no element to append it to.
                throw std::logic_error("a control inside the frame comes before the frame");
            }
            children[frameAt] += element;
        } else {
            children.push_back(std::move(element));
        }
    }
    // The end tag comes after the walk, so inside controls land in the fieldset wherever they
    // follow it. For tab order frame, option, command with only the option inside, children
    // becomes the fieldset holding the option, then the button.
    if (frame != nullptr) {
        children[frameAt] += closed(*frame);
    }
    std::string html = "<div";
    // buildPageWindow finds a window already in the page by this id.
    appendAttribute(html, "id", design.designName);
    html += '>';
    for (const std::string& child : children) {
        html += child;
    }
    html += "</div>";
    return html;
}

}  // namespace

// A null state selects the empty window in opened().
std::string windowMarkup(const design::WindowDesign& design) { return markup(design, nullptr); }

std::string windowMarkup(const design::WindowDesign& design, const presenter::FirstState& state) {
    return markup(design, &state);
}

}  // namespace page_rules
