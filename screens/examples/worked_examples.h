#pragma once
// The three animated worked examples.
void show_example_1();
void show_example_2();
void show_example_3();
