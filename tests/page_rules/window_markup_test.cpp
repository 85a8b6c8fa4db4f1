/*
 * Checks the window's pre-rendered HTML by counting fragments in two renderings: one with the
 * start-up state and one with none. Each row gives the expected count for both renderings, so a
 * fragment that only start-up adds, such as options or autofocus, must be absent from the empty
 * rendering.
 */
#include "page_rules/window_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "design/main_form_design.h"

namespace {

// Counts non-overlapping occurrences: each search resumes just past the previous match. For
// example, "aaaa" contains "aa" twice, not three times.
std::size_t count(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

// The page's HTML before the program runs, against the window as its start-up leaves it.
TEST(WindowMarkupTest, ShowsTheWindowAsStartUpLeavesIt) {
    const presenter::FirstState state = presenter::firstState();
    const std::string started = page_rules::windowMarkup(design::mainForm(), state);
    const std::string empty = page_rules::windowMarkup(design::mainForm());
    struct Row {
        std::string_view what;
        std::string_view part;
        std::size_t inStarted;
        std::size_t inEmpty;
    };
    // The expected number of <option> elements is the total item count over every list in the
    // first state.
    std::size_t items = 0;
    for (const auto& list : state.lists) {
        items += list.size();
    }
    const Row rows[] = {
        {"the window", "<div id=\"MainForm\">", 1, 1},
        {"a list box per list", "<select ", engine::kListCount, engine::kListCount},
        {"every list's items", "<option>", items, 0},
        {"the radio buttons, in one group", "name=\"Option1\"", 6, 6},
        {"\"Сметки\" disabled", "type=\"button\" disabled>", 1, 0},
        {"the focus where start-up puts it", " autofocus", 1, 0},
        {"the transcript's text with LF alone", "\r", 0, 0},
        {"the frame's controls inside it, closed once", "</fieldset>", 1, 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(count(started, row.part), row.inStarted) << row.what;
        EXPECT_EQ(count(empty, row.part), row.inEmpty) << row.what << ", empty";
    }
    // Start-up must focus the transcript, and its textarea must carry autofocus immediately before
    // the start of its text.
    EXPECT_EQ(state.focused, design::transcriptId());
    EXPECT_NE(started.find("spellcheck=\"false\" autofocus>Задачите, в които"), std::string::npos);
}

}  // namespace
