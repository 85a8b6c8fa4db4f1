/*
 * Binds the view's controls to the engine and drives start-up and clicks. The constructor picks a
 * random source, asks the view for every control, builds the engine on them and runs start().
 * Members are initialised in declaration order, so random_ and the owning arrays exist before
 * controls_ and engine_ use them. commandClicked records the focus and the transcript, runs the
 * command, turns exceptions into a message, then scrolls, reports or announces, and moves the
 * focus if needed.
 */
#include "presenter/main_form_presenter.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "design/main_form_design.h"
#include "design/runtime_error_texts.h"
#include "engine/clock_random_source.h"
#include "engine/runtime_error.h"
#include "engine/scenario_templates.h"

namespace presenter {

namespace {

// A null source is replaced by one seeded from the clock, so engine_ always has a source.
std::unique_ptr<engine::RandomSource> orClockSeeded(std::unique_ptr<engine::RandomSource> random) {
    return random ? std::move(random) : std::make_unique<engine::ClockRandomSource>();
}

// The first entry of the design's tab order whose kind takes focus. If none does, the window has
// nowhere to start, which is a logic_error.
const design::ControlId& firstFocusStop() {
    for (const design::ControlId& id : design::mainForm().tabOrder) {
        if (design::takesFocus(design::control(id).kind)) {
            return id;
        }
    }
    throw std::logic_error("no control of the main window takes the focus");
}

}  // namespace

// A fixed separator is wrapped in a lambda that returns a copy, so both constructors share one
// path.
MainFormPresenter::MainFormPresenter(MainFormView& view, std::string decimalSeparator,
                                     std::unique_ptr<engine::RandomSource> random)
    : MainFormPresenter(
          view, [separator = std::move(decimalSeparator)] { return separator; },
          std::move(random)) {}

MainFormPresenter::MainFormPresenter(MainFormView& view,
                                     engine::MainFormLogic::DecimalSeparatorSource decimalSeparator,
                                     std::unique_ptr<engine::RandomSource> random)
    : view_(view),
      random_(orClockSeeded(std::move(random))),
      controls_(bindControls()),
      engine_(controls_, *random_, std::move(decimalSeparator)) {
    start();
}

engine::FormControls MainFormPresenter::bindControls() {
    engine::FormControls controls;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        lists_[i] = view_.bindList(static_cast<int>(i));
        controls.List1[i] = lists_[i].get();
    }
    transcript_ = view_.bindTranscript();
    controls.Text1 = transcript_.get();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i] = view_.bindOption(static_cast<int>(i));
        controls.Option1[i] = options_[i].get();
    }
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        commands_[i] = view_.bindCommand(static_cast<int>(i));
        controls.Command1[i] = commands_[i].get();
    }
    return controls;
}

void MainFormPresenter::start() {
    // A window drawn as it starts before the program ran may have been used since: its lists and
    // text are already these, and the focus and the transcript's view are the user's.
    const bool shown = view_.startsShown();
    if (!shown) {
        engine::fillDesignTimeLists(controls_.List1);
        transcript_->setText(design::mainForm().introText);
    }
    // load() runs in both cases, so "Сметки" starts disabled even in a window drawn beforehand.
    engine_.load();
    if (!shown) {
        view_.focus(firstFocusStop());
        view_.showFirstLines();
    }
}

void MainFormPresenter::commandClicked(int index) {
    // Ignored before the view is touched, so a stray index has no effect.
    if (index < 0 || index >= engine::kCommandCount) {
        return;  // not a button of the window's
    }
    const design::ControlId clicked = design::commandId(index);
    // Taken before the command runs, because the command may disable the very button that holds
    // the focus.
    const bool clickedHadFocus = view_.hasFocus(clicked);
    const std::string before = transcript_->text();
    std::optional<std::string_view> failure;
    try {
        engine_.commandClick(index);
    } catch (const engine::RuntimeError& error) {
        failure = design::runtimeErrorText(error.kind());
    } catch (const std::exception&) {
        failure = design::unexpectedErrorText();
    }
    // Scrolled even after a failure, because the command may have written part of its text.
    view_.showNewestLines();
    if (failure) {
        view_.reportError({design::runtimeErrorTitle(), *failure, design::runtimeErrorAdvice()});
        return;
    }
    const std::string after = transcript_->text();
    // Only the added tail is announced when the old text is a prefix; for example, before "A" and
    // after "AB" announces "B". A new problem replaces the transcript, so its whole text is
    // announced.
    view_.announce(after.starts_with(before) ? std::string_view(after).substr(before.size())
                                             : std::string_view(after));
    // Solving disables "Сметки"; if that button had the focus, the focus moves to the make-problem
    // button.
    if (clickedHadFocus && !view_.isEnabled(clicked)) {
        view_.focus(design::commandId(engine::kMakeProblemCommand));
    }
}

}  // namespace presenter
