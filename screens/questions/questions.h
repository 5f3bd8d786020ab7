#pragma once
// The ten practice questions, each answered in stages and marked right or wrong.
void ask_question_1();
void ask_question_2();
void ask_question_3();
void ask_question_4();
void ask_question_5();
void ask_question_6();
void ask_question_7();
void ask_question_8();
void ask_question_9();
void ask_question_10();
