// The centre-of-gravity section: per storey the weighted areas and moments of its roof and floor
// elements, summed over the storey and those above it into Xg and Yg.
#pragma once

int DrawGravityPage(double scale, int pageNumber);
