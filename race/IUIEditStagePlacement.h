#pragma once

#include <cmath>

#include "data/entities/GDEditorMapItem.h"
#include "data/entities/GDVecter3.h"
#include "engine/Math.h"

// Where a placed item of a custom stage stands: its position in hundredths of a scene unit
// made scene units (a marker 0.01 higher, so it shows above the ground), and its turn about
// the vertical, mirrored as the editor's turns are. An item whose numbers are not finite
// has no place (the stage builder skips it).
struct IUIEditStagePlacement {
    static constexpr float MarkerLift = 0.01f;

    engine::Vector3 position{0.0f};
    float yaw = 0.0f;

    static bool Of(const GDEditorMapItem& item, bool marker, IUIEditStagePlacement& out)
    {
        const GDVecter3 zero{};
        const GDVecter3& p = item.Position ? *item.Position : zero;
        const float turn = item.Rotation ? item.Rotation->Y : 0.0f;
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z) || !std::isfinite(turn)) {
            return false;
        }
        out.position = {p.X / 100.0f, p.Y / 100.0f, p.Z / 100.0f};
        if (marker) {
            out.position.y += MarkerLift;
        }
        out.yaw = -turn;
        return std::isfinite(out.position.x) && std::isfinite(out.position.y) && std::isfinite(out.position.z);
    }
};
