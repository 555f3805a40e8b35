// The floor check section: per storey the shear per unit floor area, and per grid axis of each
// direction the shear of the axis and, for the floor to the next axis, its shear, its strength
// and the required strength and strength ratio accumulated from either side.
#pragma once

int DrawFloorCheckPage(double scale, int pageNumber);
