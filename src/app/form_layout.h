// Placing a control of a form at design time: the platform's helpers, which forms below the main
// window use too.
#pragma once

#include "platform/core/form_layout.h"
