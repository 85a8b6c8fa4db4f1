/*
 * Builds the main window's logic on the bound controls and turns a command button's click into a
 * command. Both RandomSource constructors delegate to the UniformSource one. That constructor
 * refuses a form that lacks any control, then the RandomSource constructors remember their source
 * so that load() can seed it from the clock. The separator-source constructor also clears the
 * stored separator, so the separator is fetched on first use. commandClick sets the solve button's
 * enabled state only after the command returns.
 */
#include "engine/main_form_logic.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// True only when no pointer in the array is null; a zero-length array gives true.
template <typename Control, std::size_t N>
bool allSet(const std::array<Control*, N>& controls) {
    for (const Control* control : controls) {
        if (control == nullptr) {
            return false;
        }
    }
    return true;
}

}  // namespace

MainFormLogic::MainFormLogic(const FormControls& controls, RandomSource& random,
                             std::string decimalSeparator)
    : MainFormLogic(controls, static_cast<UniformSource&>(random), std::move(decimalSeparator)) {
    // Set after delegation, because the delegated constructor sees only the UniformSource view. A
    // form built directly from a UniformSource keeps this null, and load() then leaves its source
    // unseeded.
    clockSeeded_ = &random;
}

MainFormLogic::MainFormLogic(const FormControls& controls, RandomSource& random,
                             DecimalSeparatorSource decimalSeparator)
    : MainFormLogic(controls, static_cast<UniformSource&>(random), std::string()) {
    clockSeeded_ = &random;
    // The delegated constructor stored an empty string as the separator. Resetting it makes
    // decimalSeparator() call the source when the first answer is written, instead of answering
    // with "".
    decimalSeparator_.reset();
    decimalSeparatorSource_ = std::move(decimalSeparator);
}

MainFormLogic::MainFormLogic(const FormControls& controls, UniformSource& draws,
                             std::string decimalSeparator)
    : controls_(controls), draws_(draws), decimalSeparator_(std::move(decimalSeparator)) {
    if (!allSet(controls.List1) || controls.Text1 == nullptr || !allSet(controls.Option1) ||
        !allSet(controls.Command1)) {
        throw std::invalid_argument("MainFormLogic needs every control of the window");
    }
}

// The first call fills the cache from the source, and later calls return the cached string. With a
// std::string constructor the optional is already set, so the source is never called.
const std::string& MainFormLogic::decimalSeparator() {
    if (!decimalSeparator_) {
        decimalSeparator_ = decimalSeparatorSource_();
    }
    return *decimalSeparator_;
}

void MainFormLogic::load() {
    if (clockSeeded_ != nullptr) {
        clockSeeded_->seedFromClock();
    }
    // Disabling here means "Сметки" cannot be clicked until a problem has been generated.
    controls_.Command1[kSolveCommand]->setEnabled(false);
}

void MainFormLogic::commandClick(int index) {
    // The button changes only once the procedure has finished: an error thrown inside it
    // leaves the solve button as it was.
    switch (index) {
        case kMakeProblemCommand:
            GenerateProblem();
            controls_.Command1[kSolveCommand]->setEnabled(true);
            break;
        case kSolveCommand:
            SolveProblem();
            controls_.Command1[kSolveCommand]->setEnabled(false);
            break;
        default:
            break;
    }
}

}  // namespace engine
