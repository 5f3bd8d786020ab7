#pragma once
// The last screen: how many questions were right, how many were tried, and the percentage.
void show_score();
