#pragma once

#include "platform/motion/Flashes.h"

#include <QtGlobal>

namespace platform {
class GraphicControl;
}

// What flashes when the wheel picture is shown and hidden in turn over the
// table's own wheel, as the screen shows the two at a device pixel ratio.
platform::flashes::Areas WheelFlashAreas(const platform::GraphicControl& table,
                                         const platform::GraphicControl& wheel, qreal devicePixelRatio);
