#pragma once

#include "app/frame/CaptureWindow.h"

namespace captureapp {

// The header look-ups every capture window declares: making steps and equipment of the suite,
// departments, and the quantity of a production work order.
frame::CaptureLookups captureLookups();

} // namespace captureapp
