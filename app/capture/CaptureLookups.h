#pragma once

#include "app/frame/CaptureWindow.h"

namespace captureapp {

// The header look-ups every capture window declares: making steps and equipment of the suite,
// departments, the quantity of a production work order and whether a pending-inspection note
// exists.
frame::CaptureLookups captureLookups();

} // namespace captureapp
