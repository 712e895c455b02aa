// The code editor tests' pictures of an inner window.
#pragma once

#include "support/window_shot.h"

namespace corvane::controls::test_edit {

using Shot = corvane::test::WindowShot;

}  // namespace corvane::controls::test_edit
