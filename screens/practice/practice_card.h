#pragma once
// The card that opens a practice set, in the style of the examples' title cards: "PRACTICE"
// alone for two seconds; when the denominators chosen hold fewer questions than were asked,
// a line beneath it says how many the set has.
void show_practice_card(int questions, bool fewer_than_asked);
