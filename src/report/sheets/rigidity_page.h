// The centre-of-rigidity section: per storey the stiffness of the walls of each grid line with
// their moments about the origin and the centre, the totals, the torsional stiffness and the
// eccentricity ratios; in snow areas once without and once with snow.
#pragma once

int DrawRigidityPage(double scale, int pageNumber);
