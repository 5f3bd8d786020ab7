/*
 * An empty test that passes once the test program builds and starts.
 */
#include <gtest/gtest.h>
TEST(Smoke, builds) {}
