/*
 * Ties the page's window to the presenter. The constructor finds or builds the window and its
 * scaling, sets the document's title, removes the starting class, then makes the presenter and one
 * click listener per command. The bind methods wrap the elements PageWindow collected in the
 * DOM-backed control classes; the view's queries find a control by its element id within the
 * window.
 */
#include "web_ui/main_form.h"

#include <string>
#include <utility>

#include "design/main_form_design.h"
#include "page_rules/document_title.h"
#include "presenter/main_form_presenter.h"
#include "web_ui/browser_language.h"
#include "web_ui/dom_controls.h"
#include "web_ui/style_sheet.h"
#include "web_ui/textarea_text_box.h"

namespace web_ui {

using emscripten::val;

MainForm::MainForm(val host, std::unique_ptr<engine::RandomSource> random)
    : page_(buildPageWindow(host, design::mainForm())),
      errorDialog_(host),
      announcer_(host),
      scaling_(page_.window, design::mainForm()) {
    host["ownerDocument"].set("title", page_rules::documentTitle(design::mainForm().title));
    // The window is fitted now (scaling_): the page's CSS no longer does it.
    host["ownerDocument"]["documentElement"]["classList"].call<void>(
        "remove", std::string(page_rules::kStartingClass));
    // The form passes itself to the presenter as its view.
    presenter::MainFormView& view = *this;
    // The browser's number formatting is slow to start, so it is asked at the first answer.
    presenter_ = std::make_unique<presenter::MainFormPresenter>(
        view, engine::MainFormLogic::DecimalSeparatorSource(userDecimalSeparator),
        std::move(random));
    for (int index = 0; index < engine::kCommandCount; ++index) {
        // Made after presenter_, as each click calls presenter_->commandClicked with its index;
        // the lambdas capture this, so clicks_ must not outlive the form.
        clicks_[static_cast<std::size_t>(index)] = std::make_unique<EventListener>(
            page_.commands[static_cast<std::size_t>(index)], "click",
            [this, index](const val&) { presenter_->commandClicked(index); });
    }
}

MainForm::~MainForm() = default;

val MainForm::element(const design::ControlId& control) const {
    // Searches only within the window's element; for an option button the radio input, not its
    // label, is what takes focus and carries disabled.
    val element = page_.window.call<val>("querySelector", "#" + elementId(control));
    // An option button's element is the label around its radio input.
    if (design::control(control).kind == design::ControlKind::OptionButton) {
        return element.call<val>("querySelector", std::string("input"));
    }
    return element;
}

std::unique_ptr<engine::ListBox> MainForm::bindList(int index) {
    return std::make_unique<SelectListBox>(page_.lists.at(static_cast<std::size_t>(index)));
}

std::unique_ptr<engine::TextBox> MainForm::bindTranscript() {
    return std::make_unique<TextareaTextBox>(page_.transcript);
}

std::unique_ptr<engine::OptionButton> MainForm::bindOption(int index) {
    return std::make_unique<RadioOptionButton>(page_.options.at(static_cast<std::size_t>(index)));
}

std::unique_ptr<engine::CommandButton> MainForm::bindCommand(int index) {
    return std::make_unique<ButtonCommandButton>(
        page_.commands.at(static_cast<std::size_t>(index)));
}

bool MainForm::hasFocus(const design::ControlId& control) const {
    // strictlyEquals compares DOM objects, true only when this element is the document's active
    // element.
    return element(control).strictlyEquals(page_.window["ownerDocument"]["activeElement"]);
}

bool MainForm::isEnabled(const design::ControlId& control) const {
    return !element(control)["disabled"].as<bool>();
}

void MainForm::focus(const design::ControlId& control) { element(control).call<void>("focus"); }

void MainForm::showFirstLines() {
    // Caret and scroll both at the start, so the first lines show.
    page_.transcript.call<void>("setSelectionRange", 0, 0);
    page_.transcript.set("scrollTop", 0);
}

void MainForm::showNewestLines() {
    val& transcript = page_.transcript;
    const val end = transcript["textLength"];
    // Caret at the text's end; scrollTop set to scrollHeight, which the browser limits to the
    // furthest scroll, so the newest lines show.
    transcript.call<void>("setSelectionRange", end, end);
    transcript.set("scrollTop", transcript["scrollHeight"]);
}

void MainForm::reportError(const presenter::ErrorMessage& message) { errorDialog_.show(message); }

void MainForm::announce(std::string_view added) { announcer_.announce(added); }

}  // namespace web_ui
