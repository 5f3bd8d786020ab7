#pragma once
// The check-up's screens: its opening card, one screen an item, and its closing card. No mark
// is shown: it tells the teacher what the pupil can do before any teaching.
#include "checkup/checkup_items.h"

// "CHECK-UP" and what to do, then the pause.
void show_check_up_card();
// "Question N of 20", the item's sum and "What is the answer?"; the typed answer is marked
// (told to the record and counted in the tally, never shown), then the pause. True when right.
bool ask_check_up_item(const checkup::CheckUpItem& item);
// How many of the items were answered, then the pause.
void show_check_up_end(int answered);
