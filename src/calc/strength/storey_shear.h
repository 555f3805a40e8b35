// The seismic storey shear of the building law for the current plan: from the weight each storey
// supports, the weight ratio, height, natural period, vibration characteristic, shear distribution,
// shear coefficient and the required strength, with and without snow.
#pragma once

// From the supported weights gStoreyLoad17 (snow gStoreyLoad24) of the current plan's storeys.
void ComputeStoreyShear();

// The supported weights of the simple weight table, then the storey shear.
void ComputeSimpleWeightShear();

// The storey shear of the current plan as a document starts with it, for the methods that compute
// none, so that a method changed within a document leaves none of the previous one's behind.
void ClearStoreyShear();
