/*
 * Builds the typed input for the tests from one table of right answers. keys_for turns a table
 * entry into the keys for one question, and keys_all_right puts these in order between the keys
 * for the opening screens and one for the score. The table and the opening keys are set up at
 * program start, so another file's globals must not depend on them.
 */
#include "support/answer_keys.h"

#include "screens/questions/questions.h"

namespace testing_support {

const std::vector<Question> questions = {
    {"ask_question_1", ask_question_1, {"7", "4/5", "3"}},
    {"ask_question_2", ask_question_2, {"11", "6/8", "1", "1 3/4"}},
    {"ask_question_3", ask_question_3, {"17", "10/12", "2", "2 5/6"}},
    {"ask_question_4", ask_question_4, {"13", "6/8", "2", "2 3/4"}},
    {"ask_question_5", ask_question_5, {"7", "3/5", "4"}},
    {"ask_question_6", ask_question_6, {"11", "4/8", "2", "2 1/2"}},
    {"ask_question_7", ask_question_7, {"7", "2/6", "2", "2 1/3"}},
    {"ask_question_8", ask_question_8, {"9", "6/7", "2"}},
    {"ask_question_9", ask_question_9, {"13", "6/10", "2", "2 3/5"}},
    {"ask_question_10", ask_question_10, {"5", "2/4", "3", "3 1/2"}},
};

const std::string keys_before_the_questions = "k" "k" "kkkkk" "kkkkkk" "kkkkk";

std::string keys_for(const Question& question, int wrong_stage) {
    std::string keys;
    for (int stage = 0; stage < static_cast<int>(question.right_answers.size()); ++stage) {
        // Stops at the wrong stage, since the question asks nothing more: question 1 with stage 1
        // wrong gives "7\n4/5 \nk".
        if (stage == wrong_stage) return keys + question.right_answers[stage] + " \n" + "k";
        keys += question.right_answers[stage] + "\n";
    }
    return keys + "k";
}

std::string keys_all_right() {
    std::string keys = keys_before_the_questions;
    for (const auto& question : questions) keys += keys_for(question, -1);
    return keys + "k";
}

}  // namespace testing_support
