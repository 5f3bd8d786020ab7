/*
 * Each function sets font, direction and size together, so a style wholly replaces the one before
 * it.
 */
#include "toolkit/text_styles.h"

#include "toolkit/graphics_surface.h"

void set_banner_style() { settextstyle(DEFAULT_FONT, HORIZ_DIR, 6); }
void set_report_style() { settextstyle(DEFAULT_FONT, HORIZ_DIR, 2); }
void set_label_style() { settextstyle(SMALL_FONT, HORIZ_DIR, 7); }
void set_numeral_style() { settextstyle(SMALL_FONT, HORIZ_DIR, 14); }
