// Prints, as CMake's set(name [==[value]==]), what the build fills into the page's files
// (fill_page.cmake writes each from its template, where @name@ stands for the value): the window
// as its start-up leaves it, in HTML with its style sheet, and its colour, from its description,
// and the worksheet and practice pages' words, element ids and limits from the worksheets library.
// Each is written there alone, so that the HTML and the program that finds and fills its elements
// cannot disagree.

#include <iostream>
#include <string>
#include <string_view>

#include "design/main_form_design.h"
#include "page_rules/css_colour.h"
#include "page_rules/document_title.h"
#include "page_rules/window_markup.h"
#include "page_rules/window_style.h"
#include "presenter/first_state.h"
#include "worksheets/html_text.h"
#include "worksheets/page_ids.h"
#include "worksheets/page_words.h"
#include "worksheets/result_line.h"
#include "worksheets/sheet_limits.h"

namespace {

namespace ids = worksheets::ids;
namespace words = worksheets::words;

// The values hold no "]==]".
void printAsIs(std::string_view name, std::string_view value) {
    // The bracket argument carries the value verbatim, quotes, semicolons, backslashes and line
    // breaks included. Only its own closing delimiter would end it early.
    std::cout << "set(" << name << " [==[" << value << "]==])\n";
}

// A value that is HTML text.
void print(std::string_view name, std::string_view value) {
    // Values that are page text go through escapedHtml first. Markup, style sheets and ids that
    // are already in their final form use printAsIs instead.
    printAsIs(name, worksheets::escapedHtml(value));
}

// One range becomes three CMake variables, each holding a decimal number. For example,
// "limit_problems" yields limit_problems_least, limit_problems_most and limit_problems_at_first.
void print(std::string_view name, worksheets::CountRange range) {
    print(std::string(name) + "_least", std::to_string(range.least));
    print(std::string(name) + "_most", std::to_string(range.most));
    print(std::string(name) + "_at_first", std::to_string(range.atFirst));
}

}  // namespace

// Everything goes to standard output as one set() line per value, so the build can read the whole
// output as a CMake script.
int main() {
    // The markup is drawn from the window's description and from firstState(), the presenter's own
    // start-up run on in-memory controls. The HTML therefore shows the lists, the transcript, the
    // disabled button and the focus exactly as the program would leave them.
    printAsIs("window_markup",
              page_rules::windowMarkup(design::mainForm(), presenter::firstState()));
    // The style sheet and its element id are CSS and an identifier, not text, so they are not
    // escaped.
    printAsIs("window_style", page_rules::windowStyleSheet(design::mainForm()));
    printAsIs("window_style_id", page_rules::windowStyleSheetId(design::mainForm()));
    // The class the window's element carries before the program takes over, printed as is.
    printAsIs("window_starting_class", page_rules::kStartingClass);
    // The document title is derived from the design's title through documentTitle, then escaped
    // like any other text.
    print("window_title", page_rules::documentTitle(design::mainForm().title));
    print("word_starting", words::kStarting);
    // The design's background colour is converted to CSS notation, so the page's colour matches
    // the window's before the style sheet applies.
    print("window_colour", page_rules::cssColour(design::mainForm().background));

    // Each limit is a CountRange and expands into three variables through the overload above.
    print("limit_problems", worksheets::kProblemsPerPupil);
    print("limit_variants", worksheets::kVariantCount);
    // The code field's length is a single number, converted to its decimal text before printing.
    print("limit_code_length", std::to_string(worksheets::kCodeFieldLength));

    // Each id printed here comes from the same worksheets::ids constant the page code uses to find
    // its element. The template's id attributes and the lookups therefore name the same strings.
    print("id_sheet_code", ids::kSheetCode);
    print("id_sheet_code_problem", ids::kSheetCodeProblem);
    print("id_sheet_problems", ids::kSheetProblems);
    print("id_sheet_variants", ids::kSheetVariants);
    print("id_sheet_key", ids::kSheetKey);
    print("id_sheet_solutions", ids::kSheetSolutions);
    print("id_sheet_hints", ids::kSheetHints);
    print("id_sheet_whole_answers", ids::kSheetWholeAnswers);
    print("id_sheet_sought", ids::kSheetSought);
    print("id_sheet_new", ids::kSheetNew);
    print("id_sheet_copy", ids::kSheetCopy);
    print("id_sheet_pupils", ids::kSheetPupils);
    print("id_sheet_print", ids::kSheetPrint);
    print("id_sheet_link_box", ids::kSheetLinkBox);
    print("id_sheet_link", ids::kSheetLink);
    print("id_sheet_pupils_box", ids::kSheetPupilsBox);
    print("id_sheet_pupils_link", ids::kSheetPupilsLink);
    print("id_sheet_pupils_note", ids::kSheetPupilsNote);
    print("id_sheet_status", ids::kSheetStatus);
    print("id_sheet_moodle", ids::kSheetMoodle);
    print("id_sheets", ids::kSheets);
    print("id_results", ids::kResults);
    print("id_results_paste", ids::kResultsPaste);
    print("id_results_download", ids::kResultsDownload);
    print("id_results_print", ids::kResultsPrint);
    print("id_results_status", ids::kResultsStatus);
    print("id_results_shown", ids::kResultsShown);
    print("id_practice_refusal", ids::kPracticeRefusal);
    print("id_practice_start", ids::kPracticeStart);
    print("id_practice_sheet_fields", ids::kPracticeSheetFields);
    print("id_practice_code", ids::kPracticeCode);
    print("id_practice_problems", ids::kPracticeProblems);
    print("id_practice_number", ids::kPracticeNumber);
    print("id_practice_answers", ids::kPracticeAnswers);
    print("id_practice_variant_name", ids::kPracticeVariantName);
    print("id_practice_score", ids::kPracticeScore);
    print("id_practice_problems_list", ids::kPracticeProblemsList);
    print("id_practice_result", ids::kPracticeResult);
    print("id_practice_result_name", ids::kPracticeResultName);
    print("id_practice_result_number", ids::kPracticeResultNumber);
    print("id_practice_result_missing", ids::kPracticeResultMissing);
    print("id_practice_result_line", ids::kPracticeResultLine);
    print("id_practice_copy_result", ids::kPracticeCopyResult);
    print("id_practice_result_status", ids::kPracticeResultStatus);

    // The page words come from worksheets::words, escaped as HTML text because they land in
    // element content or attributes.
    print("word_code_label", words::kCodeLabel);
    print("word_needs_javascript", words::kNeedsJavaScript);
    print("word_sheet_title", words::kSheetTitle);
    print("word_new_sheet", words::kNewSheet);
    print("word_problems_per_pupil", words::kProblemsPerPupilLabel);
    print("word_variant_count", words::kVariantCountLabel);
    print("word_key", words::kKeyLabel);
    print("word_solutions", words::kSolutionsLabel);
    print("word_hints", words::kHintsLabel);
    print("word_whole_answers", words::kWholeAnswersLabel);
    print("word_sought", words::kSoughtLabel);
    print("word_sought_any", words::kSoughtAny);
    print("word_sought_count", words::kSoughtCount);
    print("word_sought_time", words::kSoughtTime);
    print("word_sought_amount", words::kSoughtAmount);
    print("word_copy_link", words::kCopyLink);
    print("word_pupils_link", words::kPupilsLink);
    print("word_print", words::kPrint);
    print("word_link_label", words::kLinkLabel);
    print("word_pupils_link_label", words::kPupilsLinkLabel);
    print("word_practice_title", words::kPracticeTitle);
    print("word_problem_count", words::kProblemCountLabel);
    print("word_pupil_number", words::kPupilNumberLabel);
    print("word_to_problems", words::kToProblems);
    print("word_check", words::kCheck);
    print("word_download_moodle", words::kDownloadMoodle);
    print("word_results_title", words::kResultsTitle);
    print("word_results_paste_label", words::kResultsPasteLabel);
    print("word_results_kept_nowhere", words::kResultsKeptNowhere);
    print("word_download_table", words::kDownloadTable);
    print("word_print_table", words::kPrintTable);
    print("word_result_title", words::kResultTitle);
    print("word_result_name_label", words::kResultNameLabel);
    print("word_copy_result", words::kCopyResult);
    print("word_result_note", words::kResultNote);
    print("word_result_needs_number", words::kResultNeedsNumber);
    // A number placed among the words; like the other limits it is printed as its decimal digits.
    print("limit_longest_name", std::to_string(worksheets::kLongestName));
    print("word_more_links", words::kMoreLinks);
    print("word_sheet_for_the_class", words::kSheetForTheClass);
    // Nothing above reports failure, so the script's output is complete whenever main returns.
    return 0;
}
