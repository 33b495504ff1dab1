#include "tests/support/play_test.h"
