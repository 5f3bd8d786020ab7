#pragma once
// The two screens before the worked examples.
void show_title();
void show_introduction();
