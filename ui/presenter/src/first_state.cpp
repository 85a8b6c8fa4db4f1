/*
 * Runs the real presenter's start-up against a view over in-memory controls, then reads back what
 * it left: each list's items, the transcript, every command's enabled state and the focus. The
 * view creates each control when the presenter binds it and keeps a raw pointer to it, while the
 * presenter owns it. Every read therefore happens while the presenter is still in scope. Start-up
 * draws nothing and writes no answer, so the empty scripted source and the "," separator are never
 * consulted.
 */
#include "presenter/first_state.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/in_memory/in_memory_controls.h"
#include "engine/in_memory/scripted_random_source.h"
#include "presenter/main_form_presenter.h"

namespace presenter {

namespace {

namespace in_memory = engine::in_memory;

// A view over controls in memory, which it keeps sight of once bound, and that notes where the
// presenter puts the focus.
class InMemoryView final : public MainFormView {
public:
    std::array<in_memory::ListBox*, engine::kListCount> lists{};
    in_memory::TextBox* transcript = nullptr;
    std::array<in_memory::CommandButton*, engine::kCommandCount> commands{};
    std::optional<design::ControlId> focused;

private:
    // at() throws std::out_of_range for an index outside the array, instead of writing past it.
    std::unique_ptr<engine::ListBox> bindList(int index) override {
        return kept(lists.at(static_cast<std::size_t>(index)));
    }
    std::unique_ptr<engine::TextBox> bindTranscript() override { return kept(transcript); }
    // Option buttons are not kept. Each one refers to the view's shared group, which outlives the
    // presenter because the view is declared first.
    std::unique_ptr<engine::OptionButton> bindOption(int index) override {
        return std::make_unique<in_memory::OptionButton>(options_, index);
    }
    std::unique_ptr<engine::CommandButton> bindCommand(int index) override {
        return kept(commands.at(static_cast<std::size_t>(index)));
    }
    bool hasFocus(const design::ControlId& control) const override { return focused == control; }
    bool isEnabled(const design::ControlId& control) const override {
        // Every control asked about is taken to be a command button and is looked up by its index.
        return commands.at(static_cast<std::size_t>(control.index))->isEnabled();
    }
    void focus(const design::ControlId& control) override { focused = control; }
    void showFirstLines() override {}
    void showNewestLines() override {}
    void reportError(const ErrorMessage& /*message*/) override {}

    // Makes the control and records it in the view's pointer before handing ownership to the
    // caller.
    template <typename Control>
    static std::unique_ptr<Control> kept(Control*& sight) {
        auto control = std::make_unique<Control>();
        sight = control.get();
        return control;
    }

    in_memory::OptionGroup options_;
};

}  // namespace

FirstState firstState() {
    InMemoryView view;
    // Start-up draws nothing, so nothing is scripted.
    const MainFormPresenter presenter(view, ",",
                                      std::make_unique<in_memory::ScriptedRandomSource>());
    // The view's startsShown() stays false, so start() must have set the focus; if it did not,
    // there is no first state to report.
    if (!view.focused) {
        throw std::logic_error("the window started with the focus nowhere");
    }
    FirstState state;
    // These pointers are valid only while the presenter is alive, which is why they are read here
    // inside its scope.
    for (std::size_t i = 0; i < state.lists.size(); ++i) {
        state.lists[i] = view.lists[i]->items();
    }
    state.transcript = view.transcript->text();
    for (std::size_t i = 0; i < state.enabled.size(); ++i) {
        state.enabled[i] = view.commands[i]->isEnabled();
    }
    state.focused = *view.focused;
    return state;
}

}  // namespace presenter
